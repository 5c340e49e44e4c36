/*
 * Builds and prints the snapshot report. snapshotCells copies the console into a table one row and
 * one column larger, and paintStripes colours alternate records of the last load. snapshotReport
 * lays the records out in pairs as a list of ReportSteps, which printReport replays on a Printer.
 * The steps are plain data, so the whole layout is settled before the printer is called.
 */
#include "query/SnapshotReport.h"

#include <algorithm>

namespace tabrix {

namespace {

constexpr int kNameWidth = 27;
constexpr int kValueWidth = 30;
constexpr int kRuleWidth = 110;
constexpr int kHeadingGap = 70;

ReportStep line(PrintLine items)
{
    return {ReportStep::Kind::Line, std::move(items)};
}

int length(const std::string& text)
{
    // Counts characters of the decoded text, not bytes: "Größe" is 7 bytes in UTF-8 but pads as 5
    // characters.
    return static_cast<int>(QString::fromStdString(text).size());
}

} // namespace

TextTable snapshotCells(const TextTable& console)
{
    // The extra row and column are left unassigned, so they keep the table's empty cells.
    TextTable snapshot(console.rows() + 1, console.cols() + 1);
    for (int r = 0; r < console.rows(); ++r)
        for (int c = 0; c < console.cols(); ++c)
            snapshot(r, c) = console(r, c);
    return snapshot;
}

void paintStripes(Matrix& snapshot, std::optional<int> loadedRows, std::optional<int> loadedFields)
{
    if (!loadedRows || !loadedFields)
        return;
    // The bounds are capped at the snapshot's size, and the loop stays below them: for loadedRows
    // 6, rows 1, 3 and 5 are striped.
    const int lastRow = std::min(*loadedRows, snapshot.Rows()); // rows below this
    const int lastCol = std::min(*loadedFields, snapshot.Cols());
    Matrix::Batch batch(snapshot);
    for (int r = 1; r < lastRow; r += 2)
        for (int c = 1; c < lastCol; ++c)
            snapshot.setColor(r, c, kCyan);
}

std::optional<int> findRecordRow(const TextTable& snapshot, const QString& id)
{
    const std::string wanted = id.toStdString();
    // The column check guards the read of column 0 on a table with no columns.
    for (int r = 0; r < snapshot.rows(); ++r)
        if (snapshot.cols() > 0 && snapshot(r, 0) == wanted)
            return r;
    return std::nullopt;
}

QString printedDate(const QDateTime& when)
{
    return when.toString(QStringLiteral("MM-dd-yyyy"));
}

QString printedTime(const QDateTime& when)
{
    return when.toString(QStringLiteral("HH:mm:ss"));
}

std::vector<ReportStep> snapshotReport(const TextTable& snapshot, int fromRow, int toRow,
                                       const QString& title, const QDateTime& when)
{
    std::vector<ReportStep> steps;
    steps.push_back(line({}));
    steps.push_back({ReportStep::Kind::NewPage, {}});
    steps.push_back(line({PrintItem::of(title), PrintItem::spaces(5), PrintItem::of(printedDate(when)),
                          PrintItem::spaces(5), PrintItem::of(printedTime(when))}));

    // i + 1 and i + 2 are the pair's records: fromRow 1 and toRow 4 give pairs (1, 2) and (3, 4).
    // An odd toRow such as 3 still prints row 4, and valueOr makes a row past the table empty.
    for (int i = fromRow - 1; i <= toRow - 1; i += 2) {
        steps.push_back(line({PrintItem::of(QString(kRuleWidth, QLatin1Char('_')))}));
        steps.push_back(
            line({PrintItem::of(QStringLiteral("Record #")), PrintItem::of(printedNumber(i + 1)),
                  PrintItem::zone(), PrintItem::spaces(kHeadingGap),
                  PrintItem::of(QStringLiteral("Record #")), PrintItem::of(printedNumber(i + 2))}));
        // Starts at 1, so the identifier column is not printed; field names come from row 0.
        for (int j = 1; j < snapshot.cols(); ++j) {
            const std::string& name = snapshot.valueOr(0, j);
            const std::string& left = snapshot.valueOr(i + 1, j);
            const std::string& right = snapshot.valueOr(i + 2, j);
            const QString n = QString::fromStdString(name);
            steps.push_back(
                line({PrintItem::spaces(2), PrintItem::of(n), PrintItem::spaces(kNameWidth - length(name)),
                      PrintItem::zone(), PrintItem::of(QString::fromStdString(left)),
                      PrintItem::spaces(kValueWidth - length(left)), PrintItem::zone(), PrintItem::of(n),
                      PrintItem::spaces(kNameWidth - length(name)), PrintItem::zone(),
                      PrintItem::of(QString::fromStdString(right))}));
        }
    }
    return steps;
}

void printReport(Printer& printer, const std::vector<ReportStep>& steps)
{
    for (const ReportStep& step : steps) {
        if (step.kind == ReportStep::Kind::NewPage)
            printer.newPage();
        else
            printer.printLine(step.line);
    }
    // Ends the document once after the last step, even when there are no steps.
    printer.endDocument();
}

} // namespace tabrix
