#pragma once

class QWidget;

namespace tabrix {

class App;

// Lets the user drop a file on the window to open it, as the command line does (the
// unsaved-changes question included). The first local file of a drop counts.
void acceptFileDrops(App& app, QWidget& window);

} // namespace tabrix
