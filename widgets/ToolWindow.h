#pragma once

#include "platform/Dialogs.h"

class QWidget;

namespace tabrix {

class App;

// One row of the table of controls every tool window shares. A control that the window does not
// have is nullptr; an information title of nullptr gives the application's own title.
struct SharedControls {
    const char* returnButton = nullptr;
    const char* homeButton = nullptr;
    const char* printButton = nullptr;
    const char* infoControl = nullptr; // a button or a clickable label
    const char* infoFile = nullptr;    // Windows path on drive C
    const char* infoTitle = nullptr;
    const char* infoHolder = nullptr; // the never-shown window whose text box collects the text
};

// Wires a tool window's shared controls from its row: return unloads the window and brings the
// console forward (and so does the title bar's close); home unloads it and goes back to the
// chooser; print prints the window; the information control shows the information text with the
// information icon, collected in the holder window's text box. The window is unloaded by its registered name
// (its object name).
void wireToolWindow(App& app, QWidget* window, const SharedControls& row);

// A tool window that fills itself from the matrix each time its toolbar button is clicked.
class ToolLaunch {
public:
    virtual ~ToolLaunch() = default;
    virtual void prepareLaunch() = 0;
};

} // namespace tabrix
