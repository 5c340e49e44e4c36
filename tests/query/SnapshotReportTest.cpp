/*
 * Checks that a console table becomes a snapshot and then a printed report. snapshotCells copies
 * the table and adds an empty row and an empty field, findRecordRow finds a record's row from its
 * identifier, and snapshotReport lays out records from-to in pairs, which printReport then feeds
 * into a RecordingPrinter. The left record sits at columns 0, 2 and 42 and the right one at 84 and
 * 112, under a 110-character underline. paintStripes colours odd rows for a load.
 */
#include "query/SnapshotReport.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/RecordingPrinter.h"

#include <gtest/gtest.h>

namespace tabrix {
namespace {

using Entry = RecordingPrinter::Entry;

// A line with each text starting at its column, blanks between.
QString placed(std::initializer_list<std::pair<int, const char*>> items)
{
    QString line;
    for (const auto& [col, text] : items) {
        // leftJustified pads a line up to the column but never cuts it, so text that runs past a
        // column pushes the next item further right.
        line = line.leftJustified(col, QLatin1Char(' '));
        line += QString::fromUtf8(text);
    }
    return line;
}

TextTable consoleOf(const std::vector<std::vector<std::string>>& rows)
{
    TextTable t(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
    for (int r = 0; r < t.rows(); ++r)
        for (int c = 0; c < t.cols(); ++c)
            t(r, c) = rows[r][c];
    return t;
}

// A fixed moment; the report prints it as "01-05-2026" and "07:08:09", with the month first.
const QDateTime kWhen(QDate(2026, 1, 5), QTime(7, 8, 9));

// The title's trailing newline does not show up in the printed title line.
std::vector<Entry> printed(const TextTable& snapshot, int from, int to, const QString& title = "TITLE\n")
{
    RecordingPrinter printer;
    printReport(printer, snapshotReport(snapshot, from, to, title, kWhen));
    return printer.entries();
}

TEST(SnapshotReport, SmallReportByteForByte)
{
    const TextTable snapshot =
        snapshotCells(consoleOf({{"", "Name", "City"}, {"10", "Anna", "Berlin"}, {"20", "Bert", "Bonn"}}));
    // A 3 by 3 console becomes 4 by 4 with the extra empty row and field.
    ASSERT_EQ(snapshot.rows(), 4);
    ASSERT_EQ(snapshot.cols(), 4);
    ASSERT_EQ(findRecordRow(snapshot, "10"), 1);
    ASSERT_EQ(findRecordRow(snapshot, "20"), 2);

    const auto entries = printed(snapshot, 1, 2);
    const std::vector<std::pair<Entry::Kind, QString>> expected = {
        {Entry::Kind::Line, ""},
        {Entry::Kind::NewPage, ""},
        {Entry::Kind::Line, "TITLE"},
        {Entry::Kind::Line, "     01-05-2026     07:08:09"},
        {Entry::Kind::Line, QString(110, QLatin1Char('_'))},
        {Entry::Kind::Line, placed({{0, "Record # 1 "}, {84, "Record # 2 "}})},
        {Entry::Kind::Line, placed({{2, "Name"}, {42, "Anna"}, {84, "Name"}, {112, "Bert"}})},
        {Entry::Kind::Line, placed({{2, "City"}, {42, "Berlin"}, {84, "City"}, {112, "Bonn"}})},
        {Entry::Kind::Line, QString(112, QLatin1Char(' '))}, // the snapshot's empty extra field
        {Entry::Kind::EndDocument, ""},
    };
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].kind, expected[i].first);
        EXPECT_EQ(entries[i].text, expected[i].second);
    }
}

QStringList headings(const std::vector<Entry>& entries)
{
    QStringList out;
    for (const Entry& e : entries)
        if (e.text.startsWith(QLatin1String("Record #")))
            out << e.text.simplified();
    return out;
}

TEST(SnapshotReport, RangesAndPairs)
{
    std::vector<std::vector<std::string>> rows = {{"", "F"}};
    for (int r = 1; r <= 5; ++r)
        rows.push_back({std::to_string(r * 10), "v" + std::to_string(r)});
    // Five records plus the name row and the extra empty row give rows 0 to 6.
    const TextTable snapshot = snapshotCells(consoleOf(rows));
    struct Case {
        const char* name;
        int from, to;
        QStringList headings;
    };
    const Case cases[] = {
        {"From = To prints From and the next", 2, 2, {"Record # 2 Record # 3"}},
        {"different parity ends with To", 2, 5, {"Record # 2 Record # 3", "Record # 4 Record # 5"}},
        {"equal parity prints one past To", 1, 3, {"Record # 1 Record # 2", "Record # 3 Record # 4"}},
        {"From after To prints the title only", 4, 2, {}},
        {"row 0 pairs the field names", 0, 0, {"Record # 0 Record # 1"}},
        {"a pair past the last row", 5, 6, {"Record # 5 Record # 6"}},
        {"To on the last row has an empty partner", 6, 6, {"Record # 6 Record # 7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto entries = printed(snapshot, c.from, c.to);
        EXPECT_EQ(headings(entries), c.headings);
        EXPECT_EQ(entries.back().kind, Entry::Kind::EndDocument);
    }
    // Record 6 is the empty extra row; its partner lies past the snapshot and prints empty.
    const auto last = printed(snapshot, 6, 6);
    // Index 6 is the first field line, after the blank line, the page break, the title, the date,
    // the underline and the headings; row 7 lies outside the snapshot, so both values are empty
    // and the line is padded to 112.
    EXPECT_EQ(last[6].text, placed({{2, "F"}, {84, "F"}}).leftJustified(112, QLatin1Char(' ')));
}

TEST(SnapshotReport, LongNamesAndValuesPrintUnpadded)
{
    const std::string name(30, 'N');
    const std::string value(33, 'v');
    const TextTable snapshot = snapshotCells(consoleOf({{"", name}, {"1", value}, {"2", "x"}}));
    const auto entries = printed(snapshot, 1, 1);
    // Each item runs past its column and the next one starts at the next zone.
    EXPECT_EQ(entries[6].text,
              placed({{2, name.c_str()}, {42, value.c_str()}, {84, name.c_str()}, {126, "x"}}));
}

TEST(SnapshotReport, RecordLookupAndStripes)
{
    const TextTable console = consoleOf({{"", "A", "B"}, {"7", "1", "2"}, {"7", "3", "4"}, {"x", "5", "6"}});
    const TextTable snapshot = snapshotCells(console);
    EXPECT_EQ(findRecordRow(snapshot, "7"), 1); // the first of two equal identifiers
    // Matching is case-sensitive: "x" exists but "X" is not found; the empty identifier matches
    // row 0, whose identifier cell is empty.
    EXPECT_EQ(findRecordRow(snapshot, "X"), std::nullopt);
    EXPECT_EQ(findRecordRow(snapshot, ""), 0);

    Matrix m(2, 2);
    m.assign(snapshot);
    // Counts beyond the matrix are harmless here: only the cells it holds get stripes, on odd rows
    // from column 1.
    paintStripes(m, 40, 9); // counts of a larger load than the matrix now holds
    for (int r = 0; r < m.Rows(); ++r)
        for (int c = 0; c < m.Cols(); ++c)
            EXPECT_EQ(m.color(r, c) == kCyan, r % 2 == 1 && c >= 1) << r << "," << c;

    Matrix plain(2, 2);
    plain.assign(snapshot);
    // Without load counts no stripes are painted.
    paintStripes(plain, std::nullopt, std::nullopt);
    EXPECT_NE(plain.color(1, 1), kCyan);
}

} // namespace
} // namespace tabrix
