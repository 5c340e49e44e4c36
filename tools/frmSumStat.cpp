#include "tools/frmSumStat.h"

#include "base/Matrix.h"
#include "base/NumberFormat.h"
#include "core/App.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "tools/FittedAxis.h"
#include "tools/Histogram.h"
#include "tools/ModesListModel.h"
#include "tools/SummaryStatistics.h"
#include "ui_frmSumStat.h"
#include "widgets/ScrollContents.h"
#include "widgets/WholeEntries.h"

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
    scrollContents(this);
    wireToolWindow(
        app_, this,
        {"cmdExit", nullptr, "cmdPrint", "cmdWhat", "C:\\VORN\\Text\\SumInfo.txt", nullptr, "frmSumInfo"});
    modes_ = new ModesListModel(this);
    ui_->lstModes->setModel(modes_);
    // Entries run down the columns of the box, as a list box with several columns does, each
    // column as wide as its widest entry.
    ui_->lstModes->setFlow(QListView::TopToBottom);
    ui_->lstModes->setWrapping(true);
    showEntriesWhole(ui_->lstModes);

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
    clearResults();
    drawHistogram(nullptr);
}

void frmSumStat::clearResults()
{
    for (QLabel* label : {ui_->Label20, ui_->Label21, ui_->Label22, ui_->Label23, ui_->Label24, ui_->Label25,
                          ui_->Label26, ui_->Label27, ui_->Label28, ui_->Label29, ui_->Label30, ui_->Label31,
                          ui_->Label32, ui_->Label33, ui_->Label35, ui_->Label36})
        label->clear();
    ui_->Label1->clear();
    ui_->lblNote->clear();
    ui_->Label18->setVisible(false);
    ui_->Label19->setVisible(false);
    modes_->clear();
}

void frmSumStat::computeField(int position)
{
    Matrix& matrix = app_.matrix();
    const int column = position + 1;
    if (position < 0 || column >= matrix.Cols())
        return;
    const auto records = static_cast<std::size_t>(matrix.Rows() - 1);

    BusyCursor::Scope busy(app_.services.busy);
    // Nothing of the previous field stays on view, whether this one is computed or not; the
    // histogram is replaced once, by this field's or by an empty one.
    clearResults();
    const auto values = readNumericField(records, [&](std::size_t i) {
        return std::string_view(matrix.cell(static_cast<int>(i) + 1, column));
    });
    ui_->Label1->setText(QString::fromStdString(matrix.cell(0, column)));
    if (!values) {
        ui_->lblNote->setText(notNumericNote(matrix, column));
        drawHistogram(nullptr);
        app_.services.dialogs.message(
            QStringLiteral("Selected Field Contains non-numeric data - statictics not computed"),
            QStringLiteral("Non-Numeric Data"), Dialogs::Icon::Exclamation, Dialogs::Buttons::OK);
        return;
    }
    matrix.setCurrent(0, column);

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
    if (!s.sorted.empty())
        modes_->setList(ModesList(s.sorted));
    drawHistogram(s.sorted.empty() ? nullptr : &s);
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

void frmSumStat::drawHistogram(const SummaryStatistics* s)
{
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setTitle(tr("Histogram"));
    const Histogram h = s ? histogramOf(s->sorted) : Histogram();
    if (!h.counts.empty()) {
        const double width = h.width > 0 ? h.width : 1;
        const double end = h.start + width * static_cast<double>(h.counts.size());
        auto* xAxis = new QValueAxis;
        const FittedAxis* fitted = new FittedAxis(chart, xAxis, Qt::AlignBottom, h.start, end);
        const double unit = fitted->unit();
        // The bars as one filled outline: up and down at every bin edge, in the axis's units.
        auto* outline = new QLineSeries;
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
        const double highest = static_cast<double>(*std::max_element(h.counts.begin(), h.counts.end()));
        yAxis->setRange(0, highest);
        // Counts are whole numbers: ticks on whole steps, so no grid line sits between two labels
        // that print the same.
        yAxis->setTickType(QValueAxis::TicksDynamic);
        yAxis->setTickAnchor(0);
        yAxis->setTickInterval(std::max(1.0, std::ceil(highest / 5)));
        yAxis->setLabelFormat(QStringLiteral("%d"));
        chart->addAxis(yAxis, Qt::AlignLeft);
        bars->attachAxis(xAxis);
        bars->attachAxis(yAxis);
    }
    QChart* old = histogram_->chart();
    histogram_->setChart(chart);
    delete old;
}

QString frmSumStat::notNumericNote(const Matrix& matrix, int column)
{
    const NumberReader parse;
    for (int r = 1; r < matrix.Rows(); ++r) {
        const std::string& text = matrix.cell(r, column);
        if (parse(text))
            continue;
        const QString field = QString::fromStdString(matrix.cell(0, column));
        const QString record = QString::fromStdString(matrix.cell(r, 0));
        if (text.find_first_not_of(' ') == std::string::npos)
            return QStringLiteral("%1 is not computed: record %2 (%3) is empty.")
                .arg(field)
                .arg(r)
                .arg(record);
        return QStringLiteral("%1 is not computed: record %2 (%3) holds \"%4\", which is not a number.")
            .arg(field)
            .arg(r)
            .arg(record, QString::fromStdString(text));
    }
    return QString();
}

} // namespace tabrix
