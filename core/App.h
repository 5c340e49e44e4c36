#pragma once

#include "core/ConsoleDocument.h"
#include "core/Forms.h"
#include "core/WorkingState.h"
#include "platform/Services.h"

#include <memory>

namespace tabrix {

class Matrix;
class Navigation;

// What every window is handed: the platform services, the console document, the working state,
// the window registry and the ways between windows.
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
    // Made before the registry and gone after it: every window may look at it.
    std::unique_ptr<ConsoleDocument> document_;
    std::unique_ptr<Navigation> navigation_;

public:
    Forms forms;

    // The console's document, there from start-up; no window is needed to load, edit or save it.
    ConsoleDocument& document() { return *document_; }
    // The console grid's matrix, as document().matrix.
    Matrix& matrix() { return document_->matrix; }

    Navigation& navigation();
    void setNavigation(std::unique_ptr<Navigation> navigation);

    // Called by the registry for every window it unloads. When the console goes, the next one
    // starts from an empty grid as a new console did; the console's variables stay.
    void windowUnloaded(const QString& name);
};

} // namespace tabrix
