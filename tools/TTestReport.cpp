/*
 * Builds the report of one mean t-test run. tTestFields heads a table with the chosen fields'
 * names and reads each field down to its first empty cell. It then runs meanTTest on all of them;
 * on success showPairs fills the means, deviations, t values, probabilities, colours and tool
 * tips. Failures set report.failure and return early, and only failures in the data also set
 * closesWindow. Fewer than two fields reach the end, so they still get the diagonal marks.
 */
#include "tools/TTestReport.h"

#include "base/NumberFormat.h"

namespace tabrix {

namespace {

// Every data failure carries the same fixed message with reason beside it, and an empty title.
ToolFailure dataError(const QString& reason)
{
    return {{QStringLiteral("Input data error - repair and retry"), reason}, QString()};
}

// Fills the table and the lists of a run whose fields are all read.
void showPairs(TTestReport& report, const MeanTTestResult& result)
{
    // One mean and one deviation per field, in the fields' order, each with three decimals.
    for (const FieldSummary& f : result.fields) {
        report.means << formatPattern(f.mean, u"########.000");
        report.deviations << formatPattern(f.sd, u"#######.000");
    }
    const int k = static_cast<int>(result.fields.size());
    // Only the lower triangle of result.pairs is read (c < r). The t goes below the diagonal at
    // (r, c) and p to its mirror (c, r), e.g. with three fields t of fields 3 and 1 at (3, 1), p
    // at (1, 3).
    for (int r = 1; r <= k; ++r) {
        for (int c = 1; c < r; ++c) {
            const TPair& pair = result.pairs[std::size_t(r - 1)][std::size_t(c - 1)];
            report.table.setCell(r, c, formatPattern(pair.t, u"##.00").toStdString());
            report.table.setCell(c, r, formatPattern(pair.p, u"##.00").toStdString());
            // Only the probability cell is painted, green at the 95% level and cyan at the 99%
            // level.
            report.table.setColor(c, r, significanceColour(pair.significance, kGreen));
            // The colour comes from the exact probability, which two decimals may hide.
            report.toolTips.push_back({c, r,
                                       QStringLiteral("p = %1 with %2 degrees of freedom")
                                           .arg(QString::number(pair.p, 'g', 4), formatGeneral(pair.df))});
        }
    }
}

} // namespace

TTestReport tTestFields(const TTestRequest& request)
{
    TTestReport report;
    const int k = static_cast<int>(request.fields.size());
    // With no field chosen the table takes the console's size; otherwise it is k + 1 square, row 0
    // and column 0 holding the names.
    if (k == 0)
        report.table.resize(request.consoleRows, request.consoleCols);
    else
        report.table.resize(k + 1, k + 1);
    for (int i = 0; i < k; ++i) {
        const std::string& name = request.fields[std::size_t(i)].name();
        report.table.setCell(0, i + 1, name);
        report.table.setCell(i + 1, 0, name);
        report.variables << QString::fromStdString(name);
    }
    // Too few fields is a failure that leaves the window open and still falls through to the
    // diagonal marks.
    if (k < 2) {
        report.failure =
            ToolFailure{{QStringLiteral("Please select 2 or more variables"), QString()}, QString()};
    } else {
        std::vector<DecimalColumn> fields;
        QStringList cutShort;
        for (const ChosenField& field : request.fields) {
            // A non-number above the first gap, or fewer than two values, ends the run. For
            // example, cells 5, empty, 7 give one value and fail.
            const LeadingValues values = valuesToFirstEmpty(fieldNumbers(field));
            const QString name = QString::fromStdString(field.name());
            if (values.notNumberRecord != 0 || values.values.size() < 2) {
                report.failure =
                    dataError(QStringLiteral("%1 has fewer than two numbers before a gap").arg(name));
                report.closesWindow = true;
                return report;
            }
            // Such fields are still used, and only the values above the gap count; the note names
            // them.
            if (values.valuesBelowGap)
                cutShort << name;
            fields.push_back(values.values);
        }
        const MeanTTestResult result = meanTTest(fields);
        if (result.failure != TTestFailure::None) {
            report.failure = dataError(QStringLiteral("the fields give no t value"));
            report.closesWindow = true;
            return report;
        }
        showPairs(report, result);
        if (!cutShort.isEmpty())
            report.note = QStringLiteral("Values below the first empty cell were not used in: %1")
                              .arg(cutShort.join(QStringLiteral(", ")));
    }
    // On the k + 1 square table this marks (1, 1) to (k, k). With no fields it marks the
    // console-sized table's diagonal instead.
    const int diagonal = std::min(report.table.Rows() - 1, report.table.Cols() - 1);
    for (int r = 1; r <= diagonal; ++r)
        report.table.setCell(r, r, "XXXX");
    return report;
}

} // namespace tabrix
