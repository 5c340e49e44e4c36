#include "tools/frmCorrelate.h"
#include "widgets/FailureBoundary.h"

#include "ui_frmCorrelate.h"

#include "base/NumberFormat.h"
#include "core/App.h"
#include "platform/DriveMap.h"
#include "tools/Correlation.h"
#include "tools/FieldCells.h"
#include "tools/ToolColours.h"
#include "tools/ToolForms.h"
#include "widgets/MatrixGrid.h"
#include "widgets/ScrollContents.h"

#include <exception>

namespace tabrix {

namespace {

const SharedControls kShared{.returnButton = "cmdReturn",
                             .printButton = "cmdPrint",
                             .infoControl = "lblWhatC",
                             .infoFile = "C:\\VORN\\Text\\Correl1.txt",
                             .infoHolder = "frmTestCInfo"};

const QString kCriticalValues = QStringLiteral("c:\\VORN\\Text\\P9599MDB.txt");

} // namespace

frmCorrelate::frmCorrelate(App& app) : app_(app), ui_(std::make_unique<Ui::frmCorrelate>())
{
    ui_->setupUi(this);
    scrollContents(this);
    grdR_ = MatrixGrid::replace(ui_->grdR);
    grdRSIG_ = MatrixGrid::replace(ui_->grdRSIG);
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
    // The run's one failure handler: the window stays with whatever the run wrote.
    if (!ranThrough([this] { run(); }))
        failTool(app_, this, checkDataFailure(/*closeWindow=*/false));
    fitGrid(grdR_);
    fitGrid(grdRSIG_);
}

void frmCorrelate::run()
{
    const auto fail = [] { throw RunFailed(); };
    Matrix& grid = grdR_->matrix();
    grid.clear();
    grid.resetColors();
    ui_->lblNote->clear();

    const StatTableRead read = readStatTable(app_.services.drive.toLocal(kCriticalValues));
    if (!read.table)
        return fail();
    const StatTable& table = *read.table;
    Matrix& sig = grdRSIG_->matrix();
    sig.clear();
    sig.resize(static_cast<int>(table.rows) + 1, static_cast<int>(table.columns) + 1);
    sig.setCell(0, 0, "DF");
    for (std::size_t r = 1; r <= table.rows; ++r)
        sig.setCell(static_cast<int>(r), 0, table.rowLabelTexts[r - 1]);
    for (std::size_t c = 1; c <= table.columns; ++c)
        sig.setCell(0, static_cast<int>(c), table.columnLabelTexts[c - 1]);
    for (std::size_t r = 1; r <= table.rows; ++r)
        for (std::size_t c = 1; c <= table.columns; ++c)
            sig.setCell(static_cast<int>(r), static_cast<int>(c), table.textAt(r, c));

    const Matrix& console = app_.matrix();
    std::vector<int> columns;
    std::vector<std::vector<CellNumber>> fields;
    for (int p = 0; p < ui_->lstVar->count(); ++p) {
        if (!ui_->lstVar->item(p)->isSelected())
            continue;
        columns.push_back(p + 1);
        fields.push_back(recordCells(console, p + 1));
    }
    const int k = static_cast<int>(columns.size());
    grid.resize(k + 1, k + 1);
    const CorrelationResult result = correlateCells(fields);
    if (result.failure != CorrelationFailure::None)
        return fail();

    CriticalR critical;
    const CriticalLookup lookup = criticalRFor(table, result.records, critical);
    if (lookup == CriticalLookup::TableTooNarrow && k > 0)
        return fail();
    if (lookup == CriticalLookup::NoRow && k > 0)
        ui_->lblNote->setText(
            QStringLiteral("%1 records leave fewer degrees of freedom than the table's first "
                           "row: no coefficient is judged significant.")
                .arg(result.records));
    for (int a = 1; a <= k; ++a) {
        for (int b = 1; b <= k; ++b) {
            const double r = result.at(a - 1, b - 1);
            grid.setCell(a, b, formatPattern(r, u"#.0000").toStdString());
            BgrColor colour = kWhite;
            if (a != b && lookup == CriticalLookup::Found)
                colour = significanceColour(significanceOfR(r, critical), kGreen);
            grid.setColor(a, b, colour);
        }
    }
    for (int i = 0; i < k; ++i) {
        const std::string& name = console.cell(0, columns[i]);
        grid.setCell(0, i + 1, name);
        grid.setCell(i + 1, 0, name);
    }
}

} // namespace tabrix
