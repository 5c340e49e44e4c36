#pragma once

#include "core/ConsoleData.h"
#include "core/Forms.h"
#include "core/WorkingState.h"
#include "platform/Services.h"

#include <memory>

namespace tabrix {

class Matrix;
class Navigation;

// What every window is handed: the platform services, the working state, the window registry,
// the ways between windows and the console's data.
class App {
public:
    explicit App(Services services);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The registered name of the console window.
    static QString consoleWindow() { return QStringLiteral("Form1"); }

    Services services;
    WorkingState state;

private:
    // Declared before the registry: the windows go first, the console's data after them.
    std::shared_ptr<ConsoleData> console_;
    std::unique_ptr<Navigation> navigation_;

public:
    Forms forms;

    // The console's data; referring to it loads the console window without showing it.
    ConsoleData& console();
    // The console grid's matrix, as console().matrix.
    Matrix& matrix() { return console().matrix; }

    Navigation& navigation();
    void setNavigation(std::unique_ptr<Navigation> navigation);

    // Called by the console window as it loads: fresh data for a fresh console. The window keeps
    // a share, so its view outlives the data's release until the window itself is gone.
    std::shared_ptr<ConsoleData> openConsole();
    // Called by the registry for every window it unloads.
    void windowUnloaded(const QString& name);
};

} // namespace tabrix
