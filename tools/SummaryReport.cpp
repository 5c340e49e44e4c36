/*
 * Builds the summary-statistics report for one chosen field. summarizeField reads the field's
 * records as numbers, computes the statistics and formats each figure for its label. When a record
 * is not a number, notNumericNote scans the records again to name the first one that fails and say
 * why, and that note also becomes the failure's detail.
 */
#include "tools/SummaryReport.h"

#include "base/NumberFormat.h"

namespace tabrix {

namespace {

QString shown(const std::optional<double>& value)
{
    // Figures not computed stay empty; the others all use the same fixed pattern.
    return value ? formatPattern(*value, u"########.000") : QString();
}

// Which record stops a field from being numeric, for the note under the results.
QString notNumericNote(const ChosenField& field)
{
    const NumberReader parse;
    const QString name = QString::fromStdString(field.name());
    // Records count from 1, as the field's accessors take them.
    for (int r = 1; r <= field.records(); ++r) {
        const std::string& text = field.text(r);
        // The first record the reader cannot parse is the one named; the note is empty only when
        // every record parses.
        if (parse(text))
            continue;
        const QString record = QString::fromStdString(field.recordId(r));
        // Text that is empty or only spaces is reported as empty rather than quoted.
        if (text.find_first_not_of(' ') == std::string::npos)
            return QStringLiteral("%1 is not computed: record %2 (%3) is empty.")
                .arg(name)
                .arg(r)
                .arg(record);
        return QStringLiteral("%1 is not computed: record %2 (%3) holds \"%4\", which is not a number.")
            .arg(name)
            .arg(r)
            .arg(record, QString::fromStdString(text));
    }
    return QString();
}

} // namespace

SummaryReport summarizeField(const ChosenField& field)
{
    SummaryReport report;
    report.field = QString::fromStdString(field.name());
    const auto values =
        readNumericField(static_cast<std::size_t>(std::max(field.records(), 0)),
                         [&](std::size_t i) { return std::string_view(field.text(int(i) + 1)); });
    if (!values) {
        report.note = notNumericNote(field);
        report.failure =
            ToolFailure{{QStringLiteral("Selected Field Contains non-numeric data - statictics not computed"),
                         report.note},
                        QStringLiteral("Non-Numeric Data")};
        return report;
    }

    const SummaryStatistics s = computeSummaryStatistics(*values);
    report.count = QString::number(s.count);
    report.mean = shown(s.mean);
    report.noGeometricMean = !s.geometricPossible;
    // The XXXXX marker and the flag above are set from the same test, so the label and the
    // explanation beside it agree.
    report.geometricMean = s.geometricPossible ? shown(s.geometricMean) : QStringLiteral("XXXXX");
    report.noHarmonicMean = !s.harmonicPossible;
    report.harmonicMean = s.harmonicPossible ? shown(s.harmonicMean) : QStringLiteral("XXXXX");
    // The modes and the histogram need at least one value.
    if (!s.sorted.empty()) {
        report.modes = ModesList(s.sorted);
        report.histogram = histogramOf(s.sorted);
    }
    // The median uses general format instead of the fixed pattern.
    if (s.median)
        report.median = formatGeneral(*s.median);
    report.variance = shown(s.variance);
    report.standardDeviation = shown(s.standardDeviation);
    report.probableError = shown(s.probableError);
    report.smallest = shown(s.smallest);
    report.largest = shown(s.largest);
    report.range = shown(s.range);
    report.pearsonianSkewness = shown(s.pearsonianSkewness);
    report.thirdMoment = shown(s.thirdMoment);
    report.standardizedSkewness = shown(s.standardizedSkewness);
    report.fourthMoment = shown(s.fourthMoment);
    report.standardizedKurtosis = shown(s.standardizedKurtosis);
    // The figures computed before the arithmetic failed are already filled in, and adding the
    // failure does not clear them.
    if (s.failed)
        report.failure = ToolFailure{{QStringLiteral("Input error - please correct and Smooth again"),
                                      QStringLiteral("the statistics stop where the arithmetic fails")},
                                     QStringLiteral("Input format error")};
    return report;
}

} // namespace tabrix
