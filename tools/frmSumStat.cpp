#include "tools/frmSumStat.h"

#include "base/Matrix.h"
#include "base/NumberFormat.h"
#include "core/App.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "tools/Histogram.h"
#include "tools/ModesListModel.h"
#include "tools/SummaryStatistics.h"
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

const QString kPattern = QStringLiteral("########.000");

void showValue(QLabel* label, const std::optional<double>& value)
{
    if (value)
        label->setText(formatPattern(*value, kPattern));
}

} // namespace

frmSumStat::frmSumStat(App& app) : app_(app), ui_(std::make_unique<Ui::frmSumStat>())
{
    ui_->setupUi(this);
    wireToolWindow(
        app_, this,
        {"cmdExit", nullptr, "cmdPrint", "cmdWhat", "C:\\VORN\\Text\\SumInfo.txt", nullptr, "frmSumInfo"});
    modes_ = new ModesListModel(this);
    ui_->lstModes->setModel(modes_);
    // Entries run down the columns of the box, as a list box with several columns does; uniform
    // sizes keep a million entries cheap.
    ui_->lstModes->setUniformItemSizes(true);
    ui_->lstModes->setFlow(QListView::TopToBottom);
    ui_->lstModes->setWrapping(true);
    ui_->lstModes->setLayoutMode(QListView::Batched);
    ui_->lstModes->setBatchSize(5000);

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
    for (int c = 1; c < matrix.Cols(); ++c)
        ui_->lstFields->addItem(QString::fromStdString(matrix.cell(0, c)));
    if (matrix.Cols() > 1)
        matrix.setCurrent(0, matrix.Cols() - 1);
}

void frmSumStat::blankResults()
{
    for (QLabel* label : {ui_->Label20, ui_->Label21, ui_->Label22, ui_->Label23, ui_->Label24, ui_->Label25,
                          ui_->Label26, ui_->Label27, ui_->Label28, ui_->Label29, ui_->Label30, ui_->Label31,
                          ui_->Label32, ui_->Label33, ui_->Label35, ui_->Label36})
        label->clear();
    modes_->clear();
    drawHistogram(SummaryStatistics());
}

void frmSumStat::computeField(int position)
{
    ui_->Label18->setVisible(false);
    ui_->Label19->setVisible(false);
    Matrix& matrix = app_.matrix();
    const int column = position + 1;
    if (position < 0 || column >= matrix.Cols())
        return;
    const auto records = static_cast<std::size_t>(matrix.Rows() - 1);

    BusyCursor::Scope busy(app_.services.busy);
    const auto values = readNumericField(records, [&](std::size_t i) {
        return std::string_view(matrix.cell(static_cast<int>(i) + 1, column));
    });
    if (!values) {
        app_.services.dialogs.message(
            QStringLiteral("Selected Field Contains non-numeric data - statictics not computed"),
            QStringLiteral("Non-Numeric Data"), Dialogs::Icon::Exclamation, Dialogs::Buttons::OK);
        return;
    }
    matrix.setCurrent(0, column);
    ui_->Label1->setText(QString::fromStdString(matrix.cell(0, column)));
    blankResults();

    const SummaryStatistics s = computeSummaryStatistics(*values);
    showStatistics(s);
    if (s.failed)
        app_.services.dialogs.message(QStringLiteral("Input error - please correct and Smooth again"),
                                      QStringLiteral("Input format error"), Dialogs::Icon::Exclamation,
                                      Dialogs::Buttons::OK);
}

void frmSumStat::showStatistics(const SummaryStatistics& s)
{
    ui_->Label20->setText(QString::number(s.count));
    showValue(ui_->Label21, s.mean);
    if (!s.geometricPossible) {
        ui_->Label18->setVisible(true);
        ui_->Label22->setText(QStringLiteral("XXXXX"));
    }
    showValue(ui_->Label22, s.geometricMean);
    if (!s.harmonicPossible) {
        ui_->Label19->setVisible(true);
        ui_->Label23->setText(QStringLiteral("XXXXX"));
    }
    showValue(ui_->Label23, s.harmonicMean);
    if (!s.sorted.empty()) {
        modes_->setList(ModesList(s.sorted));
        drawHistogram(s);
    }
    if (s.median)
        ui_->Label24->setText(formatGeneral(*s.median));
    showValue(ui_->Label25, s.variance);
    showValue(ui_->Label26, s.standardDeviation);
    showValue(ui_->Label27, s.probableError);
    showValue(ui_->Label28, s.smallest);
    showValue(ui_->Label29, s.largest);
    showValue(ui_->Label30, s.range);
    showValue(ui_->Label31, s.pearsonianSkewness);
    showValue(ui_->Label33, s.thirdMoment);
    showValue(ui_->Label36, s.standardizedSkewness);
    showValue(ui_->Label32, s.fourthMoment);
    showValue(ui_->Label35, s.standardizedKurtosis);
}

void frmSumStat::drawHistogram(const SummaryStatistics& s)
{
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setTitle(tr("Histogram"));
    const Histogram h = histogramOf(s.sorted);
    if (!h.counts.empty()) {
        // The bars as one filled outline: up and down at every bin edge.
        // The area series does not own its outline: the chart does, and deletes it with itself.
        auto* outline = new QLineSeries(chart);
        double x = h.start;
        const double width = h.width > 0 ? h.width : 1;
        outline->append(x, 0);
        for (std::size_t count : h.counts) {
            outline->append(x, static_cast<double>(count));
            x += width;
            outline->append(x, static_cast<double>(count));
        }
        outline->append(x, 0);
        auto* bars = new QAreaSeries(outline);
        bars->setColor(QColor(0x4f, 0x81, 0xbd));
        bars->setBorderColor(QColor(0x2f, 0x4f, 0x7f));
        chart->addSeries(bars);
        auto* xAxis = new QValueAxis;
        xAxis->setRange(h.start, x);
        xAxis->setLabelFormat(QStringLiteral("%.4g"));
        auto* yAxis = new QValueAxis;
        const double highest = static_cast<double>(*std::max_element(h.counts.begin(), h.counts.end()));
        yAxis->setRange(0, highest);
        // Counts are whole numbers: ticks on whole steps, so no grid line sits between two labels
        // that print the same.
        yAxis->setTickType(QValueAxis::TicksDynamic);
        yAxis->setTickAnchor(0);
        yAxis->setTickInterval(std::max(1.0, std::ceil(highest / 5)));
        yAxis->setLabelFormat(QStringLiteral("%d"));
        chart->addAxis(xAxis, Qt::AlignBottom);
        chart->addAxis(yAxis, Qt::AlignLeft);
        bars->attachAxis(xAxis);
        bars->attachAxis(yAxis);
    }
    QChart* old = histogram_->chart();
    histogram_->setChart(chart);
    delete old;
}

} // namespace tabrix
