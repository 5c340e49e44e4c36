#pragma once

namespace tabrix {

// The ways between the subsystems' windows. A window that leads to another subsystem's window
// goes through here; the program's composition (app/) gives the one implementation, which is the
// only code that knows every window.
class Navigation {
public:
    virtual ~Navigation() = default;

    // The console, loaded when needed, enabled, its grid visible, shown and brought forward.
    // With focusGrid the grid takes the keyboard focus.
    virtual void showConsole(bool focusGrid = true) = 0;
    // Shows or hides the console window as it is, loading it when needed.
    virtual void setConsoleVisible(bool visible) = 0;
    // Hides or shows the console's grid (loaders hide it while they fill it).
    virtual void setConsoleGridVisible(bool visible) = 0;
    // Gives the console grid the focus when the console is loaded.
    virtual void focusConsoleGrid() = 0;

    // The input-format chooser, shown, with the input options every "Home" clears unselected.
    virtual void showChooser() = 0;
    // The chooser unloads when it is loaded: a file opened from elsewhere (a drop, the recent
    // files, the command line) took the place of what it would load.
    virtual void closeChooser() = 0;

    // The console's "Home": the console unloads, the keyboard window's counts are cleared and the
    // chooser is shown.
    virtual void leaveConsoleHome() = 0;
    // A tool's "Home": back to the chooser with every input option unselected and the keyboard
    // window's counts cleared; the console stays loaded.
    virtual void goHome() = 0;

    // Asked wherever the program would end or drop the console's matrix. When the matrix has
    // changes that are not saved: "Yes" opens the save window (the caller stops), "No" goes on,
    // "Cancel" stays. True when the caller may go on, and always when nothing would be lost.
    virtual bool mayDropMatrix() = 0;

    // Each loaded when needed, shown and brought forward.
    virtual void showStartScreen() = 0;
    virtual void showHelp() = 0;
    virtual void showAbout() = 0;
    // The save window, over the console.
    virtual void showSaveWindow() = 0;

    // SHOW: the record presentation of the marked record, or the message that nothing is marked.
    virtual void presentMarkedRecord() = 0;
    // "S&napshot": the printer set-up, then the snapshot window. A cancelled set-up is a failure
    // only while the console's dialog treats Cancel as an error.
    virtual void printSnapshot(bool cancelRaisesError) = 0;
};

} // namespace tabrix
