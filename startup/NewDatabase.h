#pragma once

namespace tabrix {

class App;

// "Create a New Database" and "PRESTO": an empty 25 x 10 matrix in the console, no fixed row or
// column, the current cell at the corner. False when the user kept an edited matrix instead
// (the caller then stays where it is); otherwise the caller closes the window it came from.
bool openNewDatabase(App& app);

} // namespace tabrix
