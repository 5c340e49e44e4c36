/*
 * A window, never shown, that holds one read-only text box named so that lookups by that name find
 * it.
 */
#include "widgets/InfoTextHolder.h"

#include "core/App.h"

#include <QTextEdit>
#include <QVBoxLayout>

namespace tabrix {

InfoTextHolder::InfoTextHolder(const QString& title, const QString& textBoxName, bool acceptRichText)
{
    setWindowTitle(title);
    text_ = new QTextEdit(this);
    text_->setObjectName(textBoxName);
    text_->setReadOnly(true);
    text_->setAcceptRichText(acceptRichText);
    (new QVBoxLayout(this))->addWidget(text_);
}

InfoTextHolder* InfoTextHolder::load(App& app, const QString& name)
{
    // qobject_cast gives nullptr for a missing form or for one of another class.
    return qobject_cast<InfoTextHolder*>(app.forms.load(name));
}

} // namespace tabrix
