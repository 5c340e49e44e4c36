#include "tools/frmFisher.h"
#include "widgets/FailureBoundary.h"

#include "ui_frmFisher.h"

#include "base/NumberFormat.h"
#include "core/App.h"
#include "core/Navigation.h"
#include "platform/BusyCursor.h"
#include "platform/DriveMap.h"
#include "tools/FieldCells.h"
#include "tools/OneWayAnova.h"
#include "tools/ToolColours.h"
#include "tools/ToolForms.h"
#include "widgets/MatrixGrid.h"
#include "widgets/ScrollContents.h"

#include <exception>

namespace tabrix {

namespace {

const SharedControls kShared{.returnButton = "cmdBack",
                             .printButton = "cmdPrint",
                             .infoControl = "lblWhat",
                             .infoFile = "C:\\VORN\\Text\\Fisher.txt",
                             .infoHolder = "frmTestFInfo"};

// A failure inside the run: the window closes, so nothing after it may touch the window.

const QString kTable95 = QStringLiteral("c:\\VORN\\Text\\TMDB95.txt");
const QString kTable99 = QStringLiteral("c:\\VORN\\Text\\TMDB99.txt");

void showTable(Matrix& grid, const StatTable& table)
{
    grid.clear();
    grid.resize(static_cast<int>(table.rows) + 1, static_cast<int>(table.columns) + 1);
    for (std::size_t r = 1; r <= table.rows; ++r)
        grid.setCell(static_cast<int>(r), 0, formatGeneral(table.rowLabels[r - 1]).toStdString());
    for (std::size_t c = 1; c <= table.columns; ++c)
        grid.setCell(0, static_cast<int>(c), table.columnLabelTexts[c - 1]);
    for (std::size_t r = 1; r <= table.rows; ++r)
        for (std::size_t c = 1; c <= table.columns; ++c)
            grid.setCell(static_cast<int>(r), static_cast<int>(c),
                         formatGeneral(table.at(r, c)).toStdString());
}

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
    bool ran = false;
    {
        BusyCursor::Scope busy(app_.services.busy);
        ran = ranThrough([this] { run(); });
    }
    if (!ran) {
        failTool(app_, this, checkDataFailure(/*closeWindow=*/true));
        return;
    }
    for (MatrixGrid* grid : {grdTukey95_, grdTukey99_, grdTukey_})
        fitGrid(grid);
}

void frmFisher::run()
{
    const auto fail = [] { throw RunFailed(); };
    const StatTableRead q05 = readStatTable(app_.services.drive.toLocal(kTable95));
    const StatTableRead q01 = readStatTable(app_.services.drive.toLocal(kTable99));
    if (!q05.table || !q01.table)
        return fail();
    showTable(grdTukey95_->matrix(), *q05.table);
    showTable(grdTukey99_->matrix(), *q01.table);

    // The console stays hidden after the run, until the return button brings it back.
    app_.navigation().setConsoleVisible(false);

    Matrix& console = app_.matrix();
    Matrix& tukey = grdTukey_->matrix();
    // Nothing of an earlier run stays beside this one's groups.
    ui_->lstVar1->clear();
    ui_->lstMean->clear();
    for (QLabel* label : {ui_->lblSS1, ui_->lbldf1, ui_->lblMS1, ui_->lblF, ui_->lblAlpha1, ui_->lblSS2,
                          ui_->lbldf2, ui_->lblMS2, ui_->lblHSD05, ui_->lblHsd01})
        label->clear();
    setLabelBackground(ui_->lblF, kWhite);
    setLabelBackground(ui_->lblAlpha1, kWhite);
    ui_->lblNote->clear();
    const std::vector<int> columns = headChosenFields(ui_->tstSelect, console, tukey, ui_->lstVar1);
    const int k = static_cast<int>(columns.size());
    if (k < 3) {
        app_.services.dialogs.message(QStringLiteral("Please select 3 or more variables"), QString(),
                                      Dialogs::Icon::Critical);
        return;
    }

    std::vector<DecimalColumn> groups;
    QStringList notes;
    QStringList cutShort;
    for (int col : columns) {
        const LeadingValues values = valuesToFirstEmpty(recordCells(console, col));
        if (values.notNumberRecord != 0 || values.values.empty())
            return fail();
        if (values.valuesBelowGap)
            cutShort << QString::fromStdString(console.cell(0, col));
        groups.push_back(values.values);
    }
    const AnovaResult anova = oneWayAnova(groups);
    if (anova.failure != AnovaFailure::None)
        return fail();

    for (double mean : anova.means)
        ui_->lstMean->addItem(formatPattern(mean, u"#.000"));
    ui_->lblSS1->setText(formatPattern(anova.ssb, u"######.00"));
    ui_->lblSS2->setText(formatPattern(anova.ssw, u"######.00"));
    ui_->lbldf1->setText(formatPattern(static_cast<double>(anova.df1), u"####"));
    ui_->lbldf2->setText(formatPattern(static_cast<double>(anova.df2), u"####"));
    ui_->lblMS1->setText(formatPattern(anova.msb, u"#####.00"));
    ui_->lblMS2->setText(formatPattern(anova.msw, u"#####.00"));
    ui_->lblF->setText(formatPattern(anova.f, u"###.00"));
    ui_->lblAlpha1->setText(formatPattern(anova.alpha, u"#.0000000"));
    const BgrColor fColour = significanceColour(anova.significance, kRed);
    setLabelBackground(ui_->lblF, fColour);
    setLabelBackground(ui_->lblAlpha1, fColour);

    const TukeyResult tukeyResult = tukeyHsd(anova, *q05.table, *q01.table);
    if (tukeyResult.failure != TukeyFailure::None)
        return fail();
    if (tukeyResult.available) {
        ui_->lblHSD05->setText(formatPattern(tukeyResult.hsd05, u"#####.00"));
        ui_->lblHsd01->setText(formatPattern(tukeyResult.hsd01, u"#####.00"));
    } else {
        ui_->lblHSD05->clear();
        ui_->lblHsd01->clear();
        notes << QStringLiteral("With %1 within-groups degrees of freedom (fewer than 5, where the tables "
                                "begin) no critical difference is given.")
                     .arg(anova.df2);
    }
    bool unequal = false;
    for (std::size_t n : anova.sizes)
        unequal = unequal || n != anova.sizes.front();
    if (unequal && tukeyResult.available)
        notes << QStringLiteral(
                     "The groups differ in size: each pair is judged by its own critical difference "
                     "(Tukey-Kramer); HSD is shown for the harmonic mean size %1.")
                     .arg(formatPattern(tukeyResult.harmonicSize, u"#.00"));
    if (!cutShort.isEmpty())
        notes << QStringLiteral("Values below the first empty cell were not used in: %1.")
                     .arg(cutShort.join(QStringLiteral(", ")));
    ui_->lblNote->setText(notes.join(QLatin1Char(' ')));

    for (int r = 1; r <= k; ++r) {
        for (int c = 1; c <= k; ++c) {
            tukey.setCell(r, c,
                          formatPattern(tukeyResult.differences[r - 1][c - 1], u"#####.00").toStdString());
            if (tukeyResult.significance[r - 1][c - 1] != Significance::None)
                tukey.setColor(r, c, significanceColour(tukeyResult.significance[r - 1][c - 1], kRed));
        }
    }
}

} // namespace tabrix
