#pragma once

#include <QString>

#include <span>

namespace tabrix {

class App;

// The console toolbar's way into the analysis tools: each key ("Save1".."Save10", compared
// exactly) names the window it opens. The window is loaded through the registry by name, told
// to prepare itself from the matrix when it can, and shown maximised over the console.
struct ToolEntry {
    const char* key;
    const char* window;
};

// The launcher's table, in toolbar order ("Save" shows the toolbar description and is not here).
std::span<const ToolEntry> toolEntries();
// The window name for a key, or an empty text when the key opens nothing.
QString toolWindowFor(const QString& key);
// Opens the tool of that key. An unknown key, or a tool whose window is not registered, does
// nothing and gives false.
bool launchTool(App& app, const QString& key);

} // namespace tabrix
