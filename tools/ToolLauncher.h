#pragma once

#include <QString>
#include <QStyle>

#include <span>

namespace tabrix {

class App;

// The console toolbar and its way into the analysis tools, from one table: each key ("Save1"..
// "Save10", compared exactly) has the button's text and picture and names the window it opens.
// The window is loaded through the registry, told to prepare itself from the matrix when it can,
// and shown maximised over the console.
struct ToolEntry {
    const char* key;
    const char* text;
    QStyle::StandardPixmap picture;
    // The window's name, taken from its class; nullptr for "Save", the toolbar's description.
    QString (*window)();
};

// The whole toolbar, in its order.
std::span<const ToolEntry> toolbarEntries();
// The entries that open a tool window, in toolbar order.
std::span<const ToolEntry> toolEntries();
// The window name for a key, or an empty text when the key opens nothing.
QString toolWindowFor(const QString& key);
// Opens the tool of that key. An unknown key, or a tool whose window is not registered, does
// nothing and gives false.
bool launchTool(App& app, const QString& key);

} // namespace tabrix
