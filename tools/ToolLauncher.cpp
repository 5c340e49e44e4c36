#include "tools/ToolLauncher.h"

#include "core/App.h"
#include "core/ToolWindow.h"

#include <QWidget>

namespace tabrix {

namespace {

// No key carries the number 9.
constexpr ToolEntry kTools[] = {
    {"Save1", "frmRandom"},    {"Save2", "frmRndPrimes"}, {"Save3", "frmPassKey"},
    {"Save4", "frmSibrel"},    {"Save5", "frmTestM"},     {"Save6", "frmFisher"},
    {"Save7", "frmCorrelate"}, {"Save8", "frmCash"},      {"Save10", "frmSumStat"},
};

} // namespace

std::span<const ToolEntry> toolEntries()
{
    return kTools;
}

QString toolWindowFor(const QString& key)
{
    for (const ToolEntry& e : kTools)
        if (key == QLatin1String(e.key))
            return QString::fromLatin1(e.window);
    return QString();
}

bool launchTool(App& app, const QString& key)
{
    const QString name = toolWindowFor(key);
    if (name.isEmpty() || !app.forms.isRegistered(name))
        return false;
    QWidget* window = app.forms.load(name);
    if (auto* tool = dynamic_cast<ToolLaunch*>(window))
        tool->prepareLaunch();
    window->showMaximized();
    window->raise();
    window->activateWindow();
    return true;
}

} // namespace tabrix
