#pragma once

#include "platform/Dialogs.h"

class App;
class QPlainTextEdit;
class QTextEdit;

// Shows an information text: the holder (a text box of a window that is loaded for the purpose)
// is emptied, filled with the file's items up to "<EOF>", and its text is shown in a message box
// with an OK button; without a title the box carries the application's. A file that cannot be
// read gets a message naming it, and the holder stays empty.
void showInformationText(App& app, QTextEdit* holder, const QString& windowsPath, const QString& title,
                         Dialogs::Icon icon);
// Without a holder: the text goes to the message box only.
void showInformationText(App& app, const QString& windowsPath, const QString& title, Dialogs::Icon icon);
void showInformationText(App& app, QPlainTextEdit* holder, const QString& windowsPath, const QString& title,
                         Dialogs::Icon icon);
