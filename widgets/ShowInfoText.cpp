/*
 * Reads an information text through the drive service and shows it in a message box, or in a
 * long-text box when it exceeds the screen's message capacity; read failures and a missing marker
 * are reported first.
 */
#include "widgets/ShowInfoText.h"

#include "core/App.h"
#include "core/InfoText.h"

#include <QVariant>
#include <QWidget>

namespace tabrix {

void showInformationText(App& app, const QString& windowsPath, const QString& title, Dialogs::Icon icon,
                         QWidget* holder)
{
    Dialogs& dialogs = app.services.dialogs;
    const char* holderText = "plainText";
    // The holder is emptied before reading, so a failed read leaves no earlier text in it.
    if (holder)
        holder->setProperty(holderText, QString());

    const Result<InfoText::Text> text = InfoText::read(app.services.drive, windowsPath);
    if (!text) {
        dialogs.message(text.failure().message, title, Dialogs::Icon::Exclamation, Dialogs::Buttons::OK);
        return;
    }
    if (!text->complete) {
        dialogs.message(InfoText::failureMessage(windowsPath, InfoText::missingMarkerReason()), title,
                        Dialogs::Icon::Exclamation, Dialogs::Buttons::OK);
        // An incomplete text is still shown after the warning, unless nothing at all was read.
        if (text->shown.empty())
            return;
    }

    const QString shown = QString::fromStdString(text->shown);
    if (holder)
        holder->setProperty(holderText, shown);
    const Dialogs::TextCapacity capacity = dialogs.messageCapacity();
    // The line and column capacity comes from the dialogs service, so the choice of box follows
    // the screen.
    if (InfoText::fits(shown, capacity.lines, capacity.columns))
        dialogs.message(shown, title, icon, Dialogs::Buttons::OK);
    else
        dialogs.longText(shown, title, icon);
}

} // namespace tabrix
