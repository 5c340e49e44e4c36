/*
 * Shows an information text in a message box, and also in a holder control when one is given. The
 * three overloads differ only in how the holder is set. The holder is emptied first, so a failed
 * read leaves it blank. On a read failure a Critical box names the file and the reason. Otherwise
 * the assembled text fills the holder and is shown with the caller's icon, whether or not the end
 * marker was reached.
 */
#include "core/ShowInfoText.h"

#include "core/App.h"
#include "core/InfoText.h"

#include <QPlainTextEdit>
#include <QTextEdit>

#include <functional>

namespace {

void show(App& app, const std::function<void(const QString&)>& setHolder, const QString& windowsPath,
          const QString& title, Dialogs::Icon icon)
{
    setHolder(QString());
    QString error;
    const std::optional<InfoText::Text> text = InfoText::read(app.services.drive, windowsPath, &error);
    if (!text) {
        app.services.dialogs.message(InfoText::failureMessage(windowsPath, error), title,
                                     Dialogs::Icon::Critical, Dialogs::Buttons::OK);
        return;
    }
    const QString shown = QString::fromStdString(text->shown);
    setHolder(shown);
    app.services.dialogs.message(shown, title, icon, Dialogs::Buttons::OK);
}

} // namespace

void showInformationText(App& app, QTextEdit* holder, const QString& windowsPath, const QString& title,
                         Dialogs::Icon icon)
{
    show(
        app, [holder](const QString& t) { holder->setPlainText(t); }, windowsPath, title, icon);
}

void showInformationText(App& app, QPlainTextEdit* holder, const QString& windowsPath, const QString& title,
                         Dialogs::Icon icon)
{
    show(
        app, [holder](const QString& t) { holder->setPlainText(t); }, windowsPath, title, icon);
}

void showInformationText(App& app, const QString& windowsPath, const QString& title, Dialogs::Icon icon)
{
    // The no-op setter lets the same routine run with no holder at all.
    show(app, [](const QString&) {}, windowsPath, title, icon);
}
