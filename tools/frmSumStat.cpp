/*
 * Computes summary statistics for a field clicked in the list and shows them. prepareLaunch fills
 * the list from the header row, starting at column 1, and blanks every result. A click on list
 * position p runs summarizeField on matrix column p + 1 under a busy cursor. showReport then
 * pushes every labelled figure, the two notices, the modes list and the histogram. A failure
 * message comes after the report is shown, so whatever the report holds is already on view behind
 * it. drawHistogram replaces the view's chart on each call and deletes the previous one.
 */
#include "tools/frmSumStat.h"

#include "base/Matrix.h"
#include "core/App.h"
#include "core/ScrollContents.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "tools/FittedAxis.h"
#include "tools/Histogram.h"
#include "tools/ModesListModel.h"
#include "tools/SummaryReport.h"
#include "tools/ToolWindowParts.h"
#include "ui_frmSumStat.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace tabrix {

namespace {

// Which figure of the result each label shows.
const FigureLabel<SummaryReport> kFigures[] = {
    {"field", &SummaryReport::field, "Label1"},
    {"count", &SummaryReport::count, "Label20"},
    {"mean", &SummaryReport::mean, "Label21"},
    {"geometric mean", &SummaryReport::geometricMean, "Label22"},
    {"harmonic mean", &SummaryReport::harmonicMean, "Label23"},
    {"median", &SummaryReport::median, "Label24"},
    {"variance", &SummaryReport::variance, "Label25"},
    {"standard deviation", &SummaryReport::standardDeviation, "Label26"},
    {"probable error", &SummaryReport::probableError, "Label27"},
    {"smallest", &SummaryReport::smallest, "Label28"},
    {"largest", &SummaryReport::largest, "Label29"},
    {"range", &SummaryReport::range, "Label30"},
    {"Pearsonian skewness", &SummaryReport::pearsonianSkewness, "Label31"},
    {"third moment", &SummaryReport::thirdMoment, "Label33"},
    {"standardized skewness", &SummaryReport::standardizedSkewness, "Label36"},
    {"fourth moment", &SummaryReport::fourthMoment, "Label32"},
    {"standardized kurtosis", &SummaryReport::standardizedKurtosis, "Label35"},
    {"note", &SummaryReport::note, "lblNote"},
};

} // namespace

frmSumStat::frmSumStat(App& app) : app_(app), ui_(std::make_unique<Ui::frmSumStat>())
{
    ui_->setupUi(this);
    scrollContents(this);
    wireToolWindow(
        app_, this,
        {"cmdExit", nullptr, "cmdPrint", "cmdWhat", "C:\\VORN\\Text\\SumInfo.txt", nullptr, "frmSumInfo"});
    modes_ = new ModesListModel(this);
    // Entries run down the columns of the box, as a list box with several columns does.
    ui_->lstModes->setFlow(QListView::TopToBottom);
    ui_->lstModes->setWrapping(true);
    showModesWhole(ui_->lstModes, modes_);

    // The chart view fills the histogram frame through a layout with no margins.
    histogram_ = new QChartView(ui_->fraHistogram);
    histogram_->setObjectName(QStringLiteral("chtHistogram"));
    histogram_->setRenderHint(QPainter::Antialiasing);
    auto* layout = new QVBoxLayout(ui_->fraHistogram);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(histogram_);

    connect(ui_->lstFields, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { computeField(ui_->lstFields->row(item)); });
}

frmSumStat::~frmSumStat() = default;

void frmSumStat::prepareLaunch()
{
    ui_->lstFields->setVisible(true);
    blankResults();
    ui_->lstFields->clear();
    Matrix& matrix = app_.matrix();
    // Field names are the header row's cells from column 1 on, matching computeField's position p
    // to column p + 1.
    for (int c = 1; c < matrix.Cols(); ++c)
        ui_->lstFields->addItem(QString::fromStdString(matrix.cell(0, c)));
    // Only when the matrix has a field column; with 4 columns the current cell becomes row 0,
    // column 3.
    if (matrix.Cols() > 1)
        matrix.setCurrent(0, matrix.Cols() - 1);
}

void frmSumStat::blankResults()
{
    clearResults();
    // An empty histogram draws a chart with only its title.
    drawHistogram(Histogram());
}

void frmSumStat::clearResults()
{
    clearFigures<SummaryReport>(this, kFigures);
    // The notices tied to noGeometricMean and noHarmonicMean stay hidden until a report sets them.
    ui_->Label18->setVisible(false);
    ui_->Label19->setVisible(false);
    modes_->clear();
}

void frmSumStat::computeField(int position)
{
    const Matrix& matrix = app_.matrix();
    const int column = position + 1;
    // A position of -1, as when no item is given, or one past the last column changes nothing, so
    // the previous results stay.
    if (position < 0 || column >= matrix.Cols())
        return;
    BusyCursor::Scope busy(app_.services.busy);
    SummaryReport report = summarizeField(ChosenField(matrix, column));
    showReport(report);
    if (report.failure)
        showToolFailure(app_, this, *report.failure, Dialogs::Icon::Exclamation);
}

void frmSumStat::showReport(SummaryReport& report)
{
    // Nothing of the previous field stays on view, whether this one is computed or not.
    showFigures<SummaryReport>(this, kFigures, report);
    ui_->Label18->setVisible(report.noGeometricMean);
    ui_->Label19->setVisible(report.noHarmonicMean);
    // The report is taken by non-const reference because its modes are moved into the list,
    // leaving them empty in the report.
    modes_->setList(std::move(report.modes));
    drawHistogram(report.histogram);
}

void frmSumStat::drawHistogram(const Histogram& h)
{
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setTitle(tr("Histogram"));
    if (!h.counts.empty()) {
        // A width of zero or less falls back to 1, so the bins never collapse onto one edge.
        const double width = h.width > 0 ? h.width : 1;
        // Start 10, width 2.5 and 4 bins give an end of 20.
        const double end = h.start + width * static_cast<double>(h.counts.size());
        auto* xAxis = new QValueAxis;
        const FittedAxis* fitted = new FittedAxis(chart, xAxis, Qt::AlignBottom, h.start, end);
        const double unit = fitted->unit();
        // The bars as one filled outline: up and down at every bin edge, in the axis's units.
        auto* outline = new QLineSeries;
        // With start 0, width 1, unit 1 and counts 2 and 5, the points are (0,0), (0,2), (1,2),
        // (1,5), (2,5), (2,0).
        double x = h.start;
        outline->append(x / unit, 0);
        for (std::size_t count : h.counts) {
            outline->append(x / unit, static_cast<double>(count));
            x += width;
            outline->append(x / unit, static_cast<double>(count));
        }
        outline->append(x / unit, 0);
        auto* bars = new QAreaSeries(outline);
        // The area series does not own its outline: it goes with the bars.
        outline->setParent(bars);
        bars->setColor(QColor(0x4f, 0x81, 0xbd));
        bars->setBorderColor(QColor(0x2f, 0x4f, 0x7f));
        chart->addSeries(bars);
        auto* yAxis = new QValueAxis;
        // The counts are not empty here, so max_element has an element to return.
        const double highest = static_cast<double>(*std::max_element(h.counts.begin(), h.counts.end()));
        yAxis->setRange(0, highest);
        // Counts are whole numbers: ticks on whole steps, so no grid line sits between two labels
        // that print the same.
        yAxis->setTickType(QValueAxis::TicksDynamic);
        yAxis->setTickAnchor(0);
        // A highest count of 12 gives a step of 3 and ticks from 0 to 12; a highest count of 3
        // gives steps of 1.
        yAxis->setTickInterval(std::max(1.0, std::ceil(highest / 5)));
        yAxis->setLabelFormat(QStringLiteral("%d"));
        chart->addAxis(yAxis, Qt::AlignLeft);
        bars->attachAxis(xAxis);
        bars->attachAxis(yAxis);
    }
    QChart* old = histogram_->chart();
    histogram_->setChart(chart);
    // The view has switched before the old chart is deleted; deleting a null chart does nothing.
    delete old;
}

} // namespace tabrix
