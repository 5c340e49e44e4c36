#include "tools/frmTestM.h"
#include "widgets/FailureBoundary.h"

#include "ui_frmTestM.h"

#include "base/NumberFormat.h"
#include "core/App.h"
#include "core/Navigation.h"
#include "platform/BusyCursor.h"
#include "tools/FieldCells.h"
#include "tools/MeanTTest.h"
#include "tools/ToolColours.h"
#include "tools/ToolForms.h"
#include "widgets/MatrixGrid.h"
#include "widgets/ScrollContents.h"

#include <algorithm>
#include <exception>

namespace tabrix {

namespace {

const SharedControls kShared{.returnButton = "cmdBack",
                             .printButton = "cmdPrint",
                             .infoControl = "lblWhat",
                             .infoFile = "C:\\VORN\\Text\\Gossett.txt",
                             .infoHolder = "frmTestMInfo"};

const ToolFailure kDataError{QStringLiteral("Input data error - repair and retry"), QString(),
                             Dialogs::Icon::Critical, /*closeWindow=*/true};

// A failure inside the run: the window closes, so nothing after it may touch the window.

} // namespace

frmTestM::frmTestM(App& app) : app_(app), ui_(std::make_unique<Ui::frmTestM>())
{
    ui_->setupUi(this);
    scrollContents(this);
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
    bool ran = false;
    {
        BusyCursor::Scope busy(app_.services.busy);
        app_.navigation().setConsoleVisible(false);
        hide();
        ran = ranThrough([this] { run(); });
    }
    if (!ran) {
        failTool(app_, this, kDataError);
        return;
    }
    fitGrid(grdMeans_);
    app_.navigation().setConsoleVisible(true);
    showMaximized();
    raise();
    activateWindow();
}

void frmTestM::run()
{
    Matrix& console = app_.matrix();
    Matrix& table = grdMeans_->matrix();

    // Nothing of an earlier run stays beside this one's fields.
    ui_->lstVariable->clear();
    ui_->lstMean->clear();
    ui_->lstStdDev->clear();
    ui_->lblNote->clear();
    grdMeans_->clearToolTips();
    const std::vector<int> columns = headChosenFields(ui_->tstSelect, console, table, ui_->lstVariable);

    const int k = static_cast<int>(columns.size());
    if (k < 2) {
        app_.services.dialogs.message(QStringLiteral("Please select 2 or more variables"), QString(),
                                      Dialogs::Icon::Critical);
    } else {
        std::vector<DecimalColumn> fields;
        QStringList cutShort;
        for (int col : columns) {
            const LeadingValues values = valuesToFirstEmpty(recordCells(console, col));
            if (values.notNumberRecord != 0 || values.values.size() < 2)
                throw RunFailed();
            if (values.valuesBelowGap)
                cutShort << QString::fromStdString(console.cell(0, col));
            fields.push_back(values.values);
        }
        const MeanTTestResult result = meanTTest(fields);
        if (result.failure != TTestFailure::None)
            throw RunFailed();
        for (const FieldSummary& f : result.fields) {
            ui_->lstMean->addItem(formatPattern(f.mean, u"########.000"));
            ui_->lstStdDev->addItem(formatPattern(f.sd, u"#######.000"));
        }
        Matrix::Batch batch(table);
        for (int r = 1; r <= k; ++r) {
            for (int c = 1; c < r; ++c) {
                const TPair& pair = result.pairs[r - 1][c - 1];
                table.setCell(r, c, formatPattern(pair.t, u"##.00").toStdString());
                table.setCell(c, r, formatPattern(pair.p, u"##.00").toStdString());
                table.setColor(c, r, significanceColour(pair.significance, kGreen));
                // The colour comes from the exact probability, which two decimals may hide.
                grdMeans_->setToolTip(c, r,
                                      QStringLiteral("p = %1 with %2 degrees of freedom")
                                          .arg(QString::number(pair.p, 'g', 4), formatGeneral(pair.df)));
            }
        }
        if (!cutShort.isEmpty())
            ui_->lblNote->setText(QStringLiteral("Values below the first empty cell were not used in: %1")
                                      .arg(cutShort.join(QStringLiteral(", "))));
    }
    const int diagonal = std::min(table.Rows() - 1, table.Cols() - 1);
    for (int r = 1; r <= diagonal; ++r)
        table.setCell(r, r, "XXXX");
}

} // namespace tabrix
