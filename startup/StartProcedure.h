#pragma once

namespace tabrix {

class App;

// The program's entry: the login window opens (window-modal) and this returns at once; its
// answer continues the start-up: Cancel ends the program, OK clears MarkActive and shows the
// start screen.
void runStartProcedure(App& app);

} // namespace tabrix
