/*
 * Runs the correlation window. The chosen fields, together with a critical-value table read from a
 * file mapped to a local path, go to correlateFields. The resulting report carries a coefficient
 * table, a critical-value table, a note and possibly a failure. Each table is shown in a
 * MatrixGrid that replaces a designer grid, and both grids are then fitted to their new texts.
 */
#include "tools/frmCorrelate.h"

#include "ui_frmCorrelate.h"

#include "base/NumberFormat.h"
#include "core/App.h"
#include "core/MatrixGrid.h"
#include "core/ScrollContents.h"
#include "platform/DriveMap.h"
#include "tools/CorrelationReport.h"
#include "tools/ToolWindowParts.h"

namespace tabrix {

namespace {

const SharedControls kShared{.returnButton = "cmdReturn",
                             .printButton = "cmdPrint",
                             .infoControl = "lblWhatC",
                             .infoFile = "C:\\VORN\\Text\\Correl1.txt",
                             .infoHolder = "frmTestCInfo"};

const QString kCriticalValues = QStringLiteral("c:\\VORN\\Text\\P9599MDB.txt");

// A table of the run in its grid; without one, the grid keeps its size and loses its texts and
// colours.
void showTable(MatrixGrid* grid, const std::optional<Matrix>& table)
{
    Matrix& shown = grid->matrix();
    if (table) {
        // Texts and colours are loaded together, so the report's cell colouring appears with its
        // values.
        shown.load(table->table(), table->colors());
    } else {
        shown.clear();
        shown.resetColors();
    }
}

} // namespace

frmCorrelate::frmCorrelate(App& app) : app_(app), ui_(std::make_unique<Ui::frmCorrelate>())
{
    ui_->setupUi(this);
    scrollContents(this);
    grdR_ = MatrixGrid::replace(ui_->grdR);
    grdRSIG_ = MatrixGrid::replace(ui_->grdRSIG);
    // Only the critical-value grid shows column 0 as body text and hides its row numbers; the
    // coefficient grid keeps its row header.
    showFirstColumnInBody(grdRSIG_);
    wireToolWindow(app_, this, kShared);
    connect(ui_->cmdCompute, &QPushButton::clicked, this, &frmCorrelate::compute);
}

frmCorrelate::~frmCorrelate() = default;

void frmCorrelate::prepareLaunch()
{
    appendFieldList(ui_->lstVar, app_.matrix());
}

void frmCorrelate::compute()
{
    const CorrelationReport report =
        correlateFields({chosenFields(app_.matrix(), chosenColumns(ui_->lstVar)),
                         readStatTable(app_.services.drive.toLocal(kCriticalValues))});
    showTable(grdR_, report.coefficients);
    showTable(grdRSIG_, report.criticalValues);
    ui_->lblNote->setText(report.note);
    // Fitting comes after both tables and the note are set, so the column widths match the new
    // texts.
    fitGrid(grdR_);
    fitGrid(grdRSIG_);
    // The window stays with whatever the run showed.
    if (report.failure)
        showToolFailure(app_, this, *report.failure, Dialogs::Icon::Critical);
}

} // namespace tabrix
