#pragma once

#include "core/Forms.h"
#include "core/WorkingState.h"
#include "platform/Services.h"

class Matrix;

// What every window is handed: the platform services, the working state and the window registry.
class App {
public:
    explicit App(Services services) : services(services), forms(*this) {}
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Services services;
    WorkingState state;
    Forms forms;

    // The console grid; referring to it loads the console window without showing it.
    Matrix& matrix();
};
