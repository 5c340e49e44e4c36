#pragma once

class App;

// The program's entry: login, then the start screen.
void runStartProcedure(App& app);
