#pragma once

#include <QString>

namespace tabrix {

class App;

// The program's entry: the login window opens (window-modal) and this returns at once; its
// answer continues the start-up: Cancel ends the program, OK clears MarkActive and shows the
// start screen. A file given (the command line's) is opened instead of the start screen; when it
// cannot be, the start screen follows its message.
void runStartProcedure(App& app, const QString& fileToOpen = QString());

} // namespace tabrix
