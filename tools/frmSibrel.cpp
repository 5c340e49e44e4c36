/*
 * Smooths one chosen field of the app's matrix, lists each period's observed and smoothed values
 * in one grid and the forecasts in another, and charts all three. prepareLaunch sizes the grids
 * from the matrix. chooseField stores the list position in the app's state and shows the field's
 * raw texts. smooth reads that state and the four text boxes, runs forecastField and shows the
 * report. The runShown_ flag tells chooseField and smooth that a run's figures are on view and
 * must be cleared first, and the grid models read field_ and report_ through captured lambdas each
 * time they draw.
 */
#include "tools/frmSibrel.h"

#include "ui_frmSibrel.h"

#include "base/NumberFormat.h"
#include "core/App.h"
#include "core/ScrollContents.h"
#include "tools/BrownSmoothing.h"
#include "tools/ChartPoints.h"
#include "tools/FittedAxis.h"
#include "tools/ResultTableModel.h"
#include "tools/ToolWindowParts.h"

#include <QChart>
#include <QHeaderView>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace tabrix {

namespace {

const SharedControls kShared{.returnButton = "cmdReturn",
                             .printButton = "cmdPrint",
                             .infoControl = "cmdSibrel",
                             .infoFile = "\\VORN\\Text\\Sibrel.txt",
                             .infoHolder = "frmSibrelInfo"};

// Which figure of the result each label shows.
const FigureLabel<ForecastReport> kFigures[] = {
    {"average observed", &ForecastReport::averageObserved, "AObserved"},
    {"average smoothed", &ForecastReport::averageSmoothed, "ASmoothed"},
    {"average difference", &ForecastReport::averageDifference, "ADifference"},
    {"average percent difference", &ForecastReport::averagePercent, "APercentDiff"},
    {"mean absolute deviation", &ForecastReport::mad, "lblMAD1"},
    {"mean squared error", &ForecastReport::mse, "lblMSE1"},
    {"final A", &ForecastReport::finalA, "lblAFinal"},
    {"final B", &ForecastReport::finalB, "lblBFinal"},
    {"final C", &ForecastReport::finalC, "lblCfinal"},
};

// A grid over a model of the run: row 0 heads every column, column 0 included, and no row
// numbers are drawn.
ResultTableModel* modelFor(QTableView* view)
{
    // The view is the model's parent, so Qt deletes the model with the grid; the raw pointer
    // returned here is never deleted by this window.
    auto* model = new ResultTableModel(view);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->horizontalHeader()->setDefaultSectionSize(80);
    view->verticalHeader()->hide();
    return model;
}

} // namespace

frmSibrel::frmSibrel(App& app) : app_(app), ui_(std::make_unique<Ui::frmSibrel>())
{
    ui_->setupUi(this);
    scrollContents(this);
    smoothed_ = modelFor(ui_->grdSmoothed);
    future_ = modelFor(ui_->grdFuture);
    wireToolWindow(app_, this, kShared);
    // List row i stands for matrix column i + 1, as showField and smooth both take it.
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
    ui_->lstSmooth->clear();
    appendFieldList(ui_->lstSmooth, console);
    // Row 0 of the matrix holds the field names, so a matrix of 11 rows gives 10 grid rows.
    gridRows_ = console.Rows() - 1;
    // The future grid keeps its two columns even for a matrix of identifiers only.
    futureColumns_ = std::max(console.Cols(), 2);
    field_ = TextTable();
    report_ = ForecastReport();
    showSmoothedGrid();
    showFutureGrid();
    // Whatever the grids held before, the first run clears it.
    runShown_ = true;
}

void frmSibrel::chooseField(int index)
{
    // The choice lives in the app's state, where smooth reads it back; the cast narrows it to the
    // state's 16-bit field.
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
    // The row count only grows here, so a matrix that gained rows since the launch still fits.
    gridRows_ = std::max(gridRows_, console.Rows() - 1);
    // A position past the last column leaves an empty table, so the grid shows no field texts.
    field_ = index + 1 < console.Cols() ? console.table() : TextTable();
    fieldColumn_ = index + 1;
    // Freed, not only emptied: a run of a million periods holds tens of megabytes.
    report_.smoothing.periods = {};
    showSmoothedGrid();
}

void frmSibrel::showSmoothedGrid()
{
    const std::vector<SmoothedPeriod>& periods = report_.smoothing.periods;
    const int computed = static_cast<int>(periods.size());
    // Row 0 of the table heads its columns, so records counts only the data rows, and grid row r
    // shows table row r + 1.
    const int records = field_.rows() - 1;
    // Where no period was computed, the field's own texts stand as they are.
    const auto fieldText = [this, records](int row) {
        return row < records ? QString::fromStdString(field_(row + 1, fieldColumn_)) : QString();
    };
    // period turns a formatter into a column function that gives a null QString past the computed
    // periods.
    const auto period = [this](QString (*text)(const SmoothedPeriod&)) {
        return [this, text](int row) {
            const std::vector<SmoothedPeriod>& periods = report_.smoothing.periods;
            return std::size_t(row) < periods.size() ? text(periods[std::size_t(row)]) : QString();
        };
    };
    // value indexes without a bounds check, so it is handed over only with computed as the row
    // count.
    const auto value = [this](double SmoothedPeriod::*member) {
        return [this, member](int row) { return report_.smoothing.periods[std::size_t(row)].*member; };
    };
    std::vector<int> longestText;
    // The longest uncomputed text, with ties kept at the earliest row, joins the observed column's
    // widest rows; for computed 3, records 6 and lengths 2, 5, 5 at rows 3 to 5, it is row 4.
    if (records > computed) {
        int longest = computed;
        for (int row = computed + 1; row < records; ++row)
            if (field_(row + 1, fieldColumn_).size() > field_(longest + 1, fieldColumn_).size())
                longest = row;
        longestText.push_back(longest);
    }
    // Each column is a heading, a text per row and the rows holding its widest texts; the period
    // numbers' widest is the last row, gridRows_ - 1, and a period without a percent counts as 0
    // when its extremes are picked.
    std::vector<ResultTableModel::Column> columns{
        {QStringLiteral("Time Interval"), [](int row) { return QString::number(row + 1); }, {gridRows_ - 1}},
        {QStringLiteral("Observed Value"),
         [fieldText, observed = period(observedText)](int row) {
             // Null, not just empty, marks a row past the computed periods, which then falls back
             // to the field's text.
             return observed(row).isNull() ? fieldText(row) : observed(row);
         },
         extremeRows(computed, value(&SmoothedPeriod::observed))},
        {QStringLiteral("Smoothed Value"), period(smoothedText),
         extremeRows(computed, value(&SmoothedPeriod::smoothed))},
        {QStringLiteral("Observed-Smoothed"), period(differenceText),
         extremeRows(computed, value(&SmoothedPeriod::difference))},
        {QStringLiteral("Percent Difference"), period(percentText),
         extremeRows(
             computed,
             [this](int row) { return report_.smoothing.periods[std::size_t(row)].percent.value_or(0); })},
    };
    columns[1].widest.insert(columns[1].widest.end(), longestText.begin(), longestText.end());
    smoothed_->setColumns(gridRows_, std::move(columns));
    smoothed_->fitColumns(ui_->grdSmoothed);
}

void frmSibrel::showFutureGrid()
{
    const std::vector<double>& future = report_.smoothing.future;
    const int count = static_cast<int>(future.size());
    // Forecasts are numbered on from the last computed period: 20 periods and 5 forecasts give
    // rows 21 to 25.
    const int first = static_cast<int>(report_.smoothing.periods.size()) + 1;
    // Columns past the second stay default-constructed, so the grid keeps as many columns as the
    // launch gave it.
    std::vector<ResultTableModel::Column> columns(static_cast<std::size_t>(futureColumns_));
    columns[0] = {QStringLiteral("Time Interval"),
                  [count, first](int row) { return row < count ? QString::number(first + row) : QString(); },
                  {count - 1}};
    columns[1] = {QStringLiteral("Smoothed Value"),
                  [this](int row) {
                      const std::vector<double>& values = report_.smoothing.future;
                      return std::size_t(row) < values.size() ? futureText(values[std::size_t(row)])
                                                              : QString();
                  },
                  extremeRows(count, [this](int row) { return report_.smoothing.future[std::size_t(row)]; })};
    future_->setColumns(gridRows_, std::move(columns));
    future_->fitColumns(ui_->grdFuture);
}

void frmSibrel::clearResults()
{
    clearFigures<ForecastReport>(this, kFigures);
    report_.smoothing.future = {};
    showFutureGrid();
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
    // The view switches before the old chart is deleted, so it never refers to a deleted one; a
    // null old chart makes the delete do nothing.
    ui_->chtForecast->setChart(chart);
    delete old;
}

void frmSibrel::smooth()
{
    // Nothing of an earlier run stays beside this one's figures, whether it succeeds or not.
    if (runShown_) {
        // Showing the stored field again drops the earlier run's periods and restores the raw
        // texts.
        showField(app_.state.SmoothField);
        clearResults();
        runShown_ = false;
    }
    const Matrix& console = app_.matrix();
    const int col = app_.state.SmoothField + 1;
    ForecastRequest request{col < console.Cols() ? std::optional<ChosenField>(ChosenField(console, col))
                                                 : std::nullopt,
                            {ui_->Text1->text(), ui_->Text2->text(), ui_->Text3->text(), ui_->Text4->text()}};
    // The last run goes before the next is computed, so the two are never held together.
    report_ = ForecastReport();
    report_ = forecastField(request);
    // The periods computed before a failure stay on view; every other figure stays empty.
    runShown_ = !report_.smoothing.periods.empty() || !report_.failure;
    // The grid is refreshed before the failure check so partly computed periods show behind the
    // message.
    showSmoothedGrid();
    if (report_.failure) {
        showToolFailure(app_, this, *report_.failure, Dialogs::Icon::Exclamation);
        return;
    }
    showFigures<ForecastReport>(this, kFigures, report_);
    showFutureGrid();
    drawChart();
}

void frmSibrel::drawChart()
{
    const SmoothingResult& result = report_.smoothing;
    QChart* chart = ui_->chtForecast->chart();

    // low and high span every observed, smoothed and future value, with the first value setting
    // both; values 3, 7 and 5 give 3 to 7, and with no value at all the span stays 0 to 1.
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
    // Every plotted height is divided by the unit the fitted axis reports, so the points are in
    // that axis's scale.
    const double unit = (new FittedAxis(chart, y, Qt::AlignLeft, low, high))->unit();

    // A few points a pixel column: the line looks the same and a million periods stay cheap.
    const auto columns = static_cast<std::size_t>(std::max(ui_->chtForecast->width(), 100));
    const std::vector<SmoothedPeriod>& periods = result.periods;
    const double n = double(periods.size());
    QList<QPointF> observed = chartPoints(
        periods.size(), 1, [&](std::size_t i) { return periods[i].observed / unit; }, columns);
    QList<QPointF> smoothed = chartPoints(
        periods.size(), 1, [&](std::size_t i) { return periods[i].smoothed / unit; }, columns);
    // Forecasts start at x = n + 1, right after the last period: 50 periods put the first forecast
    // at 51.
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
