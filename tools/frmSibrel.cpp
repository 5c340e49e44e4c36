#include "tools/frmSibrel.h"
#include "widgets/FailureBoundary.h"

#include "ui_frmSibrel.h"

#include "base/NumberFormat.h"
#include "core/App.h"
#include "tools/BrownSmoothing.h"
#include "tools/ChartPoints.h"
#include "tools/FieldCells.h"
#include "tools/FittedAxis.h"
#include "tools/ToolForms.h"
#include "widgets/MatrixGrid.h"
#include "widgets/ScrollContents.h"

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <exception>

namespace tabrix {

namespace {

void inputError(App& app)
{
    app.services.dialogs.message(QStringLiteral("Input error - please correct and Smooth again"),
                                 QStringLiteral("Input format error"), Dialogs::Icon::Exclamation);
}

const SharedControls kShared{.returnButton = "cmdReturn",
                             .printButton = "cmdPrint",
                             .infoControl = "cmdSibrel",
                             .infoFile = "\\VORN\\Text\\Sibrel.txt",
                             .infoHolder = "frmSibrelInfo"};

} // namespace

frmSibrel::frmSibrel(App& app) : app_(app), ui_(std::make_unique<Ui::frmSibrel>())
{
    ui_->setupUi(this);
    scrollContents(this);
    grdSmoothed_ = MatrixGrid::replace(ui_->grdSmoothed);
    grdFuture_ = MatrixGrid::replace(ui_->grdFuture);
    showFirstColumnInBody(grdSmoothed_);
    showFirstColumnInBody(grdFuture_);
    wireToolWindow(app_, this, kShared);
    connect(ui_->lstSmooth, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { chooseField(ui_->lstSmooth->row(item)); });
    connect(ui_->cmdSmooth, &QPushButton::clicked, this, &frmSibrel::smooth);

    clearChart();
    ui_->chtForecast->setRenderHint(QPainter::Antialiasing);
}

frmSibrel::~frmSibrel() = default;

void frmSibrel::prepareLaunch()
{
    Matrix& console = app_.matrix();
    const int rows = console.Rows();
    const int cols = console.Cols();
    ui_->lstSmooth->clear();
    appendFieldList(ui_->lstSmooth, console);

    Matrix& smoothed = grdSmoothed_->matrix();
    smoothed.resize(rows, 5);
    const char* headings[] = {"Time Interval", "Observed Value", "Smoothed Value", "Observed-Smoothed",
                              "Percent Difference"};
    for (int c = 0; c < 5; ++c)
        smoothed.setCell(0, c, headings[c]);
    // The future grid keeps its two columns even for a matrix of identifiers only.
    Matrix& future = grdFuture_->matrix();
    future.resize(rows, std::max(cols, 2));
    future.setCell(0, 0, "Time Interval");
    future.setCell(0, 1, "Smoothed Value");
    fitGrid(grdSmoothed_);
    fitGrid(grdFuture_);
    // Whatever the grids held before, the first run clears it.
    runShown_ = true;
}

void frmSibrel::chooseField(int index)
{
    app_.state.SmoothField = static_cast<std::int16_t>(index);
    showField(index);
    // A new field leaves nothing of the previous field's run on view.
    if (runShown_)
        clearResults();
    runShown_ = false;
}

void frmSibrel::showField(int index)
{
    const Matrix& console = app_.matrix();
    const int n = console.Rows() - 1;
    Matrix& grid = grdSmoothed_->matrix();
    if (grid.Rows() < n + 1)
        grid.setRows(n + 1);
    Matrix::Batch batch(grid);
    const bool inMatrix = index + 1 < console.Cols();
    for (int t = 1; t <= n; ++t) {
        for (int c = 1; c <= 4; ++c)
            grid.setCell(t, c, std::string());
        grid.setCell(t, 0, std::to_string(t));
        if (inMatrix)
            grid.setCell(t, 1, console.cell(t, index + 1));
    }
}

void frmSibrel::clearResults()
{
    for (QLabel* label : {ui_->AObserved, ui_->ASmoothed, ui_->ADifference, ui_->APercentDiff, ui_->lblMAD1,
                          ui_->lblMSE1, ui_->lblAFinal, ui_->lblBFinal, ui_->lblCfinal})
        label->clear();
    Matrix& future = grdFuture_->matrix();
    {
        Matrix::Batch batch(future);
        for (int r = 1; r < future.Rows(); ++r)
            for (int c = 0; c < 2; ++c)
                future.setCell(r, c, std::string());
    }
    clearChart();
}

void frmSibrel::clearChart()
{
    // A fresh chart: one that only lost its series and axes keeps drawing their grid. The view
    // does not own the chart it gives up.
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Observed, smoothed and future values"));
    chart->legend()->setAlignment(Qt::AlignRight);
    QChart* old = ui_->chtForecast->chart();
    ui_->chtForecast->setChart(chart);
    delete old;
}

void frmSibrel::smooth()
{
    // The run's one failure handler: the periods computed before the failure stay, and every
    // other figure is empty, since the run cleared the earlier run's first.
    if (!ranThrough([this] { runSmoothing(); }))
        inputError(app_);
    fitGrid(grdSmoothed_);
    fitGrid(grdFuture_);
}

void frmSibrel::runSmoothing()
{
    const Matrix& console = app_.matrix();
    const int col = app_.state.SmoothField + 1;
    const int n = console.Rows() - 1;
    // Nothing of an earlier run stays beside this one's figures, whether it succeeds or not.
    if (runShown_) {
        showField(app_.state.SmoothField);
        clearResults();
        runShown_ = false;
    }
    if (col >= console.Cols())
        throw RunFailed();

    SmoothingInput input;
    QLineEdit* entries[] = {ui_->Text1, ui_->Text2, ui_->Text3, ui_->Text4};
    double values[4];
    for (int i = 0; i < 4; ++i) {
        const std::optional<double> v = parseNumber(QStringView(entries[i]->text()));
        if (!v)
            throw RunFailed();
        values[i] = *v;
    }
    input.a = values[0];
    input.b = values[1];
    input.c = values[2];
    input.alpha = values[3];
    for (const CellNumber& cell : recordCells(console, col))
        input.observed.push_back(cell.value);

    const SmoothingResult result = smoothBrown(input);
    Matrix& grid = grdSmoothed_->matrix();
    if (grid.Rows() < n + 1)
        grid.setRows(n + 1);
    runShown_ = true;
    {
        Matrix::Batch batch(grid);
        for (std::size_t i = 0; i < result.periods.size(); ++i) {
            const SmoothedPeriod& p = result.periods[i];
            const int t = static_cast<int>(i) + 1;
            grid.setCell(t, 0, std::to_string(t));
            grid.setCell(t, 1, formatPattern(p.observed, u"########.00").toStdString());
            grid.setCell(t, 2, formatPattern(p.smoothed, u"########.00").toStdString());
            grid.setCell(t, 3, formatPattern(p.difference, u"#######.00").toStdString());
            if (p.percent)
                grid.setCell(t, 4, formatPattern(*p.percent, u"########.00").toStdString());
        }
    }
    if (result.failure != SmoothingFailure::None)
        throw RunFailed();

    ui_->AObserved->setText(formatPattern(result.averageObserved, u"######.00"));
    ui_->ASmoothed->setText(formatPattern(result.averageSmoothed, u"######.00"));
    ui_->ADifference->setText(formatPattern(result.averageDifference, u"######.00"));
    ui_->APercentDiff->setText(formatPattern(result.averagePercent, u"######.00"));
    ui_->lblMAD1->setText(formatPattern(result.mad, u"######.00"));
    ui_->lblMSE1->setText(formatPattern(result.mse, u"######.00"));
    ui_->lblAFinal->setText(formatPattern(result.finalA, u"######.00"));
    ui_->lblBFinal->setText(formatPattern(result.finalB, u"######.00"));
    ui_->lblCfinal->setText(formatPattern(result.finalC, u"######.00"));

    Matrix& future = grdFuture_->matrix();
    if (future.Rows() < n + 1)
        future.setRows(n + 1);
    {
        Matrix::Batch batch(future);
        for (std::size_t i = 0; i < result.future.size(); ++i) {
            const int m = static_cast<int>(i) + 1;
            future.setCell(m, 0, std::to_string(n + m));
            future.setCell(m, 1, formatPattern(result.future[i], u"########.00").toStdString());
        }
    }
    drawChart(result);
}

void frmSibrel::drawChart(const SmoothingResult& result)
{
    QChart* chart = ui_->chtForecast->chart();

    double low = 0, high = 1;
    bool first = true;
    const auto extend = [&](double y) {
        low = first ? y : std::min(low, y);
        high = first ? y : std::max(high, y);
        first = false;
    };
    for (const SmoothedPeriod& p : result.periods) {
        extend(p.observed);
        extend(p.smoothed);
    }
    for (double f : result.future)
        extend(f);

    auto* x = new QValueAxis;
    x->setTitleText(QStringLiteral("Time Interval"));
    x->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(x, Qt::AlignBottom);
    auto* y = new QValueAxis;
    const double unit = (new FittedAxis(chart, y, Qt::AlignLeft, low, high))->unit();

    // A few points a pixel column: the line looks the same and a million periods stay cheap.
    const auto columns = static_cast<std::size_t>(std::max(ui_->chtForecast->width(), 100));
    const std::vector<SmoothedPeriod>& periods = result.periods;
    const double n = double(periods.size());
    QList<QPointF> observed = chartPoints(
        periods.size(), 1, [&](std::size_t i) { return periods[i].observed / unit; }, columns);
    QList<QPointF> smoothed = chartPoints(
        periods.size(), 1, [&](std::size_t i) { return periods[i].smoothed / unit; }, columns);
    QList<QPointF> future = chartPoints(
        result.future.size(), n + 1, [&](std::size_t i) { return result.future[i] / unit; }, columns);

    const std::pair<const char*, QList<QPointF>*> lines[] = {
        {"Observed", &observed}, {"Smoothed", &smoothed}, {"Future", &future}};
    for (const auto& [name, points] : lines) {
        auto* series = new QLineSeries;
        series->setName(QString::fromLatin1(name));
        series->replace(*points);
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    }
    // Whole periods on the time axis: ticks from period 1, at most about ten of them.
    const double last = std::max(2.0, n + double(result.future.size()));
    x->setRange(1, last);
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(1);
    x->setTickInterval(std::max(1.0, std::ceil((last - 1) / 10)));
}

} // namespace tabrix
