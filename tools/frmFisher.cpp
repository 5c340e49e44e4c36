/*
 * Runs the one-way ANOVA window. The chosen fields, two Tukey tables read from mapped files and
 * the console matrix's size go to analyseFields under a busy cursor. A report that closes the
 * window ends the run at once. Otherwise the console is hidden, and three grids, two lists and
 * every label in kFigures are filled. F and alpha are then coloured, and any remaining failure is
 * shown before the grids are fitted.
 */
#include "tools/frmFisher.h"

#include "ui_frmFisher.h"

#include "base/NumberFormat.h"
#include "core/App.h"
#include "core/MatrixGrid.h"
#include "core/Navigation.h"
#include "core/ScrollContents.h"
#include "platform/BusyCursor.h"
#include "platform/DriveMap.h"
#include "tools/AnovaReport.h"
#include "tools/ToolWindowParts.h"

namespace tabrix {

namespace {

const SharedControls kShared{.returnButton = "cmdBack",
                             .printButton = "cmdPrint",
                             .infoControl = "lblWhat",
                             .infoFile = "C:\\VORN\\Text\\Fisher.txt",
                             .infoHolder = "frmTestFInfo"};

const QString kTable95 = QStringLiteral("c:\\VORN\\Text\\TMDB95.txt");
const QString kTable99 = QStringLiteral("c:\\VORN\\Text\\TMDB99.txt");

// Which figure of the result each label shows.
const FigureLabel<AnovaReport> kFigures[] = {
    {"sum of squares between groups", &AnovaReport::ssBetween, "lblSS1"},
    {"degrees of freedom between groups", &AnovaReport::dfBetween, "lbldf1"},
    {"mean square between groups", &AnovaReport::msBetween, "lblMS1"},
    {"F", &AnovaReport::f, "lblF"},
    {"alpha", &AnovaReport::alpha, "lblAlpha1"},
    {"sum of squares within groups", &AnovaReport::ssWithin, "lblSS2"},
    {"degrees of freedom within groups", &AnovaReport::dfWithin, "lbldf2"},
    {"mean square within groups", &AnovaReport::msWithin, "lblMS2"},
    {"HSD at 95%", &AnovaReport::hsd05, "lblHSD05"},
    {"HSD at 99%", &AnovaReport::hsd01, "lblHsd01"},
    {"note", &AnovaReport::note, "lblNote"},
};

} // namespace

frmFisher::frmFisher(App& app) : app_(app), ui_(std::make_unique<Ui::frmFisher>())
{
    ui_->setupUi(this);
    scrollContents(this);
    grdTukey95_ = MatrixGrid::replace(ui_->grdTukey95);
    grdTukey99_ = MatrixGrid::replace(ui_->grdTukey99);
    grdTukey_ = MatrixGrid::replace(ui_->grdTukey);
    wireToolWindow(app_, this, kShared);
    connect(ui_->cmdCompute, &QPushButton::clicked, this, &frmFisher::compute);
}

frmFisher::~frmFisher() = default;

void frmFisher::prepareLaunch()
{
    appendFieldList(ui_->tstSelect, app_.matrix());
}

void frmFisher::compute()
{
    AnovaReport report;
    {
        // The inner braces end the busy cursor's scope as soon as the analysis returns, before any
        // dialog appears or any grid is drawn.
        BusyCursor::Scope busy(app_.services.busy);
        const Matrix& console = app_.matrix();
        const DriveMap& drive = app_.services.drive;
        report = analyseFields({chosenFields(console, chosenColumns(ui_->tstSelect)),
                                readStatTable(drive.toLocal(kTable95)),
                                readStatTable(drive.toLocal(kTable99)), console.Rows(), console.Cols()});
    }
    // Whenever closesWindow is set, the report must also carry a failure, because it is
    // dereferenced here without a check.
    if (report.closesWindow) {
        showToolFailure(app_, this, *report.failure, Dialogs::Icon::Critical, /*closeWindow=*/true);
        return;
    }
    // The console stays hidden after the run, until the return button brings it back.
    app_.navigation().setConsoleVisible(false);
    // The 95% and 99% grids get texts only; the third grid also takes the report's colours.
    grdTukey95_->matrix().load(report.tukey95.table());
    grdTukey99_->matrix().load(report.tukey99.table());
    grdTukey_->matrix().load(report.tukey.table(), report.tukey.colors());
    showList(ui_->lstVar1, report.variables);
    showList(ui_->lstMean, report.means);
    showFigures<AnovaReport>(this, kFigures, report);
    // Both labels take the same colour from the report's fColour.
    setLabelBackground(ui_->lblF, report.fColour);
    setLabelBackground(ui_->lblAlpha1, report.fColour);
    // Unlike the closing case, this failure is shown after the results are filled, so the window
    // keeps them behind the message box.
    if (report.failure)
        showToolFailure(app_, this, *report.failure, Dialogs::Icon::Critical);
    // Each grid is fitted only after every table and list has been loaded.
    for (MatrixGrid* grid : {grdTukey95_, grdTukey99_, grdTukey_})
        fitGrid(grid);
}

} // namespace tabrix
