#pragma once

class App;

// "Create a New Database" and "PRESTO": an empty 25 x 10 matrix in the console, no fixed row or
// column, the current cell at the corner. The caller closes the window it came from.
void openNewDatabase(App& app);
