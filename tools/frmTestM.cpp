/*
 * Runs a t-test of means between the fields picked in a selection list. prepareLaunch appends the
 * field names to that list. compute hides the window and the console, runs tTestFields on the
 * chosen columns with the matrix's size, and fills the lists, the note and the means grid with its
 * tool tips. When the report sets closesWindow, nothing of it is shown and the window stays
 * hidden. Otherwise the grid is fitted and the window returns maximized and in front.
 */
#include "tools/frmTestM.h"

#include "ui_frmTestM.h"

#include "base/NumberFormat.h"
#include "core/App.h"
#include "core/MatrixGrid.h"
#include "core/Navigation.h"
#include "core/ScrollContents.h"
#include "platform/BusyCursor.h"
#include "tools/TTestReport.h"
#include "tools/ToolWindowParts.h"

#include <algorithm>

namespace tabrix {

namespace {

const SharedControls kShared{.returnButton = "cmdBack",
                             .printButton = "cmdPrint",
                             .infoControl = "lblWhat",
                             .infoFile = "C:\\VORN\\Text\\Gossett.txt",
                             .infoHolder = "frmTestMInfo"};

} // namespace

frmTestM::frmTestM(App& app) : app_(app), ui_(std::make_unique<Ui::frmTestM>())
{
    ui_->setupUi(this);
    scrollContents(this);
    // The designer's table is swapped for a MatrixGrid in the same place, which holds its own
    // matrix.
    grdMeans_ = MatrixGrid::replace(ui_->grdMeans);
    wireToolWindow(app_, this, kShared);
    connect(ui_->cmdCompute, &QPushButton::clicked, this, &frmTestM::compute);
}

frmTestM::~frmTestM() = default;

void frmTestM::prepareLaunch()
{
    appendFieldList(ui_->tstSelect, app_.matrix());
}

void frmTestM::compute()
{
    TTestReport report;
    {
        BusyCursor::Scope busy(app_.services.busy);
        app_.navigation().setConsoleVisible(false);
        hide();
        const Matrix& console = app_.matrix();
        report = tTestFields(
            {chosenFields(console, chosenColumns(ui_->tstSelect)), console.Rows(), console.Cols()});
        // A failure in the data closes the window, so nothing of it is shown.
        if (!report.closesWindow)
            showReport(report);
    }
    if (report.failure)
        showToolFailure(app_, this, *report.failure, Dialogs::Icon::Critical, report.closesWindow);
    if (report.closesWindow)
        return;
    fitGrid(grdMeans_);
    app_.navigation().setConsoleVisible(true);
    showMaximized();
    raise();
    activateWindow();
}

void frmTestM::showReport(const TTestReport& report)
{
    showList(ui_->lstVariable, report.variables);
    showList(ui_->lstMean, report.means);
    showList(ui_->lstStdDev, report.deviations);
    ui_->lblNote->setText(report.note);
    grdMeans_->matrix().load(report.table.table(), report.table.colors());
    // Old tips are cleared first, so none from an earlier run outlasts it.
    grdMeans_->clearToolTips();
    for (const CellTip& tip : report.toolTips)
        grdMeans_->setToolTip(tip.row, tip.col, tip.text);
}

} // namespace tabrix
