#pragma once

#include "platform/Dialogs.h"

class QWidget;

namespace tabrix {

class App;

// Shows the information text file at a Windows path on drive C: its items up to "<EOF>", one a
// line, in a message box with an OK button, the given title (none: the application's) and icon.
// A text too long for a message box on this screen goes to a scrollable read-only box instead.
// A file that is missing or unreadable is reported ("The help text FILE could not be read:
// REASON.", exclamation, the same title) and nothing else happens; a file without its marker is
// reported the same way and then shown as far as it goes.
// A holder (a text box with a plainText property) is emptied first and then gets the text, so a
// window that shows it has the text behind the message box.
void showInformationText(App& app, const QString& windowsPath, const QString& title, Dialogs::Icon icon,
                         QWidget* holder = nullptr);

} // namespace tabrix
