/*
 * Connects the controls named in a SharedControls row to returning to the console, going home,
 * printing and showing the information text. It also routes the title bar's close to the return
 * action through equipWindow.
 */
#include "widgets/ToolWindow.h"

#include "core/App.h"
#include "core/Navigation.h"
#include "widgets/ClickableLabel.h"
#include "widgets/InfoTextHolder.h"
#include "widgets/PrintWindow.h"
#include "widgets/ShowInfoText.h"
#include "widgets/WindowKit.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTextEdit>

namespace tabrix {

namespace {

void returnToConsole(App& app, QWidget* window)
{
    app.forms.unload(window->objectName());
    app.navigation().showConsole();
}

template <class Handler> void onClick(QWidget* window, const char* name, Handler handler)
{
    // A null name means the window lacks that control, so nothing is connected.
    if (!name)
        return;
    QObject* control = window->findChild<QObject*>(QString::fromLatin1(name));
    // Only buttons and clickable labels are wired; a control that is absent or of another kind is
    // skipped without notice.
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        QObject::connect(button, &QAbstractButton::clicked, window, handler);
    else if (auto* label = qobject_cast<ClickableLabel*>(control))
        QObject::connect(label, &ClickableLabel::clicked, window, handler);
}

} // namespace

void wireToolWindow(App& app, QWidget* window, const SharedControls& row)
{
    // The handlers capture this QPointer instead of the raw window pointer.
    QPointer<QWidget> w = window;
    onClick(window, row.returnButton, [&app, w] { returnToConsole(app, w); });
    onClick(window, row.homeButton, [&app, w] {
        app.forms.unload(w->objectName());
        app.navigation().goHome();
    });
    onClick(window, row.printButton, [&app, w] { printWindow(app, w); });
    if (row.infoControl && row.infoFile) {
        const QString file = QString::fromLatin1(row.infoFile);
        const QString title = row.infoTitle ? QString::fromLatin1(row.infoTitle) : QString();
        const QString holder = row.infoHolder ? QString::fromLatin1(row.infoHolder) : QString();
        onClick(window, row.infoControl, [&app, file, title, holder] {
            // The holder window is looked up on each click, and only when a holder name was given;
            // its text box then receives the text.
            InfoTextHolder* box = holder.isEmpty() ? nullptr : InfoTextHolder::load(app, holder);
            showInformationText(app, file, title, Dialogs::Icon::Information, box ? box->text() : nullptr);
        });
    }
    // Only windows with a return button get the kit, so their close box does what return does.
    if (row.returnButton)
        equipWindow(app, *window, {.exit = [&app, w] { returnToConsole(app, w); }});
}

} // namespace tabrix
