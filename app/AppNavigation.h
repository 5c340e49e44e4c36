#pragma once

#include "core/Navigation.h"

namespace tabrix {

class App;

// The ways between windows, for the program as composed in this folder.
class AppNavigation : public Navigation {
public:
    explicit AppNavigation(App& app) : app_(app) {}

    void showConsole(bool focusGrid = true) override;
    void setConsoleVisible(bool visible) override;
    void setConsoleGridVisible(bool visible) override;
    void focusConsoleGrid() override;
    void showChooser() override;
    void closeChooser() override;
    void leaveConsoleHome() override;
    void goHome() override;
    bool mayDropMatrix() override;
    void showStartScreen() override;
    void showHelp() override;
    void showAbout() override;
    void showSaveWindow() override;
    void presentMarkedRecord() override;
    void printSnapshot(bool cancelRaisesError) override;

private:
    // Loads the window when needed, shows it and brings it forward.
    template <class Window> Window* bringForward();

    App& app_;
};

} // namespace tabrix
