#pragma once

#include <functional>

class QWidget;

namespace tabrix {

class App;

// What every window of the program shares, given in one place rather than written into each:
// the window is centred on its screen the first time it shows (the user may move it after), and
// the title bar's close does what the window's own exit control does.
struct WindowKit {
    // After the exit control ran, the window closes always, or only when the exit let it go
    // (unloaded it or ended the program), so a window whose exit the user cancelled stays.
    enum class Closes { Always, WhenLeft };

    // The window's exit control; without one the title bar's close is a plain close.
    std::function<void()> exit = {};
    Closes closes = Closes::Always;
    bool centreOnce = false;
    // Runs once before the first centring, e.g. to fix the window's size.
    std::function<void()> beforeCentring = {};
};

// Gives a window of the registry its kit. The exit control runs only while the window is loaded
// and the program has not ended: a window its own exit already unloaded closes quietly.
void equipWindow(App& app, QWidget& window, WindowKit kit);

} // namespace tabrix
