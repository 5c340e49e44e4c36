#pragma once

namespace tabrix {

class App;

// Makes the program whole: registers every window by name with the registry and gives App the
// ways between windows. Called once, right after App is made.
void composeProgram(App& app);

} // namespace tabrix
