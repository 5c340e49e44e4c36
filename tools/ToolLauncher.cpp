/*
 * Turns a toolbar key into an open analysis window. One fixed table pairs each key with the
 * button's text, a standard icon and a function that gives the window's registry name. toolEntries
 * drops the first, descriptive row, and toolWindowFor searches the remaining rows by exact key.
 * launchTool loads the named window from the app's form registry, lets it prepare itself if it
 * implements ToolLaunch, and then shows it maximised and in front.
 */
#include "tools/ToolLauncher.h"

#include "core/App.h"
#include "tools/frmCash.h"
#include "tools/frmCorrelate.h"
#include "tools/frmFisher.h"
#include "tools/frmPassKey.h"
#include "tools/frmRandom.h"
#include "tools/frmRndPrimes.h"
#include "tools/frmSibrel.h"
#include "tools/frmSumStat.h"
#include "tools/frmTestM.h"
#include "widgets/ToolWindow.h"

#include <QWidget>

namespace tabrix {

namespace {

// No key carries the number 9.
constexpr ToolEntry kToolbar[] = {
    {"Save", "Toolbar Description", QStyle::SP_MessageBoxInformation, nullptr},
    {"Save1", "Random Sets", QStyle::SP_BrowserReload, &Forms::nameOf<frmRandom>},
    {"Save2", "Prime Numbers", QStyle::SP_FileDialogListView, &Forms::nameOf<frmRndPrimes>},
    {"Save3", "PassKey", QStyle::SP_DialogApplyButton, &Forms::nameOf<frmPassKey>},
    {"Save4", "Sibrel - The Forecaster", QStyle::SP_ArrowForward, &Forms::nameOf<frmSibrel>},
    {"Save5", "Gossett - The Mediator", QStyle::SP_FileDialogDetailedView, &Forms::nameOf<frmTestM>},
    {"Save6", " Fisher+Tukey - One Way ANOVA", QStyle::SP_FileDialogContentsView, &Forms::nameOf<frmFisher>},
    {"Save7", "Correlation", QStyle::SP_ToolBarHorizontalExtensionButton, &Forms::nameOf<frmCorrelate>},
    {"Save8", "Cashflow Analysis", QStyle::SP_DriveHDIcon, &Forms::nameOf<frmCash>},
    {"Save10", "Summary Statistics", QStyle::SP_FileDialogInfoView, &Forms::nameOf<frmSumStat>},
};

} // namespace

std::span<const ToolEntry> toolbarEntries()
{
    // The array converts to a span over all ten of its entries, and its static storage keeps that
    // span valid for the program's whole life.
    return kToolbar;
}

std::span<const ToolEntry> toolEntries()
{
    // Every entry but the description opens a tool.
    return toolbarEntries().subspan(1);
}

QString toolWindowFor(const QString& key)
{
    // A linear scan over the nine tool rows. The comparison is case-sensitive, so "save1" gives an
    // empty name. Starting after the description row also means its null window function is never
    // called.
    for (const ToolEntry& e : toolEntries())
        if (key == QLatin1String(e.key))
            return e.window();
    return QString();
}

bool launchTool(App& app, const QString& key)
{
    const QString name = toolWindowFor(key);
    // The name is checked against the registry before loading, so an unregistered name never
    // reaches load.
    if (name.isEmpty() || !app.forms.isRegistered(name))
        return false;
    QWidget* window = app.forms.load(name);
    // Only windows that derive from ToolLaunch are prepared; any other window is shown just as it
    // was loaded.
    if (auto* tool = dynamic_cast<ToolLaunch*>(window))
        tool->prepareLaunch();
    window->showMaximized();
    window->raise();
    window->activateWindow();
    return true;
}

} // namespace tabrix
