/*
 * Checks DelimitedImport, which turns comma separated text into a grid, and CsvExport, which
 * writes a grid in a form the import reads back. parse works on a string with optional Settings,
 * and read works on a path with Settings and a Progress callback. Both return either the grid or a
 * failure with a reason and a cancelled flag. The cases cover how lines and items split, size
 * bounds checked before allocation, files from other programs, progress and stopping, and the
 * export's search for cells the import would split.
 */
#include "files/DelimitedImport.h"
#include "files/CsvExport.h"
#include "tests/files/FileTestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>

namespace tabrix {

namespace {

struct ParseCase {
    const char* name;
    std::string text;
    TextTable expected;
};

TEST(DelimitedImport, ParsesLinesIntoRowsAndItemsIntoColumns)
{
    // Each line is a row and each comma ends an item, so a trailing comma adds no column ("a,b,\n"
    // gives 2 cells). Short lines are padded to the widest, quotes are dropped without protecting
    // commas, CR is ignored, and the final line end adds no row. Even an empty text gives one
    // empty cell.
    const std::vector<ParseCase> cases = {
        {"export layout", "Name,Price,Qty,\nA1,3.5,10,\n",
         tableOf({{"Name", "Price", "Qty"}, {"A1", "3.5", "10"}})},
        {"export layout in quotes with CR LF", "\"Name,Price,Qty,\"\r\n\"A1,3.5,10,\"\r\n",
         tableOf({{"Name", "Price", "Qty"}, {"A1", "3.5", "10"}})},
        {"no comma after the last item", "Name,Price,Qty\nA1,3.5,10\n",
         tableOf({{"Name", "Price", "Qty"}, {"A1", "3.5", "10"}})},
        {"no final line end", "Name,Price,\nA1,3.5,", tableOf({{"Name", "Price"}, {"A1", "3.5"}})},
        {"no final line end nor last comma", "a,b\nc,d", tableOf({{"a", "b"}, {"c", "d"}})},
        {"ragged lines take the widest", "a,b,c\nd\ne,f,\n",
         tableOf({{"a", "b", "c"}, {"d", "", ""}, {"e", "f", ""}})},
        {"widest line first", "a,b,c,d,\ne,\n", tableOf({{"a", "b", "c", "d"}, {"e", "", "", ""}})},
        {"blanks are kept", " x , y ,\n", tableOf({{" x ", " y "}})},
        {"quotes dropped, comma inside still splits", "\"a,b\",c,\n\"say \"\"hi\"\"\",\n",
         tableOf({{"a", "b", "c"}, {"say hi", "", ""}})},
        {"CR ignored anywhere", "a\r,b,\r\nc,d\r\r,\r\n", tableOf({{"a", "b"}, {"c", "d"}})},
        {"empty cells", ",,,\n,x,,\n", tableOf({{"", "", ""}, {"", "x", ""}})},
        {"blank line is a row of empty cells", "a,b,\n\nc,d,\n", tableOf({{"a", "b"}, {"", ""}, {"c", "d"}})},
        {"no comma: one column", "a\nb\nc\n", tableOf({{"a"}, {"b"}, {"c"}})},
        {"no line end: one row", "a,b,c", tableOf({{"a", "b", "c"}})},
        {"neither", "abc", tableOf({{"abc"}})},
        {"empty file", "", tableOf({{""}})},
        {"non-ASCII", "Größe,€,\n", tableOf({{"Größe", "€"}})},
    };
    for (const ParseCase& c : cases) {
        const auto grid = DelimitedImport::parse(c.text);
        ASSERT_TRUE(grid) << c.name << ": " << grid.failure().reason.toStdString();
        EXPECT_EQ(*grid, c.expected) << c.name << "\n" << dump(*grid);
    }
}

// lines lines, each of commas commas (and text before each), every line ended unless told.
std::string sheet(int lines, int commas, bool lastLineEnded = true)
{
    std::string line;
    for (int c = 0; c < commas; ++c)
        line += "v" + std::to_string(c) + ",";
    std::string text;
    for (int l = 0; l < lines; ++l)
        text += line + (l + 1 < lines || lastLineEnded ? "\n" : "");
    return text;
}

// Files far beyond the old parsing grid (2000 or 3000 lines, 50 or 100 items) load whole.
TEST(DelimitedImport, TakesAnyNumberOfLinesAndItems)
{
    struct Size {
        const char* name;
        std::string text;
        int rows;
        int cols;
    };
    // The last case ends with a 150-item line and no line end, so it becomes row 2501 and sets the
    // width of all 2500 rows above it.
    const std::vector<Size> cases = {
        {"20,000 lines", sheet(20000, 3), 20000, 3},
        {"300 items a line", sheet(3, 300), 3, 300},
        {"a wide last line without its line end", sheet(2500, 2) + sheet(1, 150, false), 2501, 150},
    };
    for (const Size& c : cases) {
        const auto grid = DelimitedImport::parse(c.text);
        ASSERT_TRUE(grid) << c.name << ": " << grid.failure().reason.toStdString();
        EXPECT_EQ(grid->rows(), c.rows) << c.name;
        EXPECT_EQ(grid->cols(), c.cols) << c.name;
        // v0 in the last row shows the unended last line was kept, and v1 in row 0 shows the items
        // land in order.
        EXPECT_EQ(grid->at(c.rows - 1, 0), "v0") << c.name;
        EXPECT_EQ(grid->at(0, 1), "v1") << c.name;
    }
}

// A grid that would not fit is refused before it is allocated, naming the line where it outgrew
// the bound; one cell fewer than the bound still loads.
TEST(DelimitedImport, RefusesAGridBeyondMemoryNamingTheLine)
{
    struct Bound {
        const char* name;
        std::string text;
        std::size_t maxCells;
        int failingLine; // 0: loads
    };
    const std::vector<Bound> cases = {
        {"exactly the bound", sheet(4, 3), 12, 0},
        {"one line more", sheet(5, 3), 12, 5},
        {"a last line without its line end", sheet(4, 3) + "x", 12, 5},
        {"a wide line late in the file", sheet(3, 2) + sheet(1, 40) + sheet(3, 2), 100, 4},
        {"many blank lines under a wide first line", sheet(1, 10) + std::string(50, '\n'), 200, 21},
    };
    for (const Bound& c : cases) {
        DelimitedImport::Settings settings;
        settings.maxCells = c.maxCells;
        const auto grid = DelimitedImport::parse(c.text, settings);
        if (c.failingLine == 0) {
            EXPECT_TRUE(grid) << c.name << ": " << grid.failure().reason.toStdString();
            continue;
        }
        ASSERT_FALSE(grid) << c.name;
        const QString reason = grid.failure().reason;
        EXPECT_FALSE(grid.failure().cancelled) << c.name;
        EXPECT_TRUE(reason.startsWith(QStringLiteral("line %1:").arg(c.failingLine)))
            << c.name << ": " << reason.toStdString();
        EXPECT_TRUE(reason.contains(QStringLiteral("fit in this computer's memory"))) << reason.toStdString();
    }
    // The bound of this machine leaves room for millions of cells.
    EXPECT_GT(DelimitedImport::cellsThatFit(), std::size_t(10'000'000));
}

// Files as other programs write them: a byte-order mark, CR LF, Windows-1252, one huge cell.
TEST(DelimitedImport, ReadsFilesOfOtherProgramsAndNamesAMissingOne)
{
    QTemporaryDir dir;
    // 20u << 20 is 20 × 1,048,576 = 20,971,520 bytes of x, all in one cell.
    const std::string huge(20u << 20, 'x');
    struct FileCase {
        const char* name;
        QByteArray bytes;
        TextTable expected;
    };
    const std::vector<FileCase> cases = {
        {"UTF-8 with a byte-order mark",
         QByteArray("\xEF\xBB\xBFName,Gr\xC3\xB6\xC3\x9F"
                    "e\r\nA1,3\r\n"),
         tableOf({{"Name", "Größe"}, {"A1", "3"}})},
        {"Windows-1252", QByteArray("\"Caf\xE9,Pr\xEAt,\x80,\"\r\n"), tableOf({{"Café", "Prêt", "€"}})},
        {"a byte-order mark and nothing else", QByteArray("\xEF\xBB\xBF"), tableOf({{""}})},
        {"a 20 MB cell", QByteArray("id,text\r\n1,") + QByteArray::fromStdString(huge) + "\r\n2,short\r\n",
         tableOf({{"id", "text"}, {"1", huge}, {"2", "short"}})},
    };
    for (const FileCase& c : cases) {
        const QString path = dir.filePath(QStringLiteral("other.csv"));
        writeBytes(path, c.bytes);
        const auto grid = DelimitedImport::read(path);
        ASSERT_TRUE(grid) << c.name << ": " << grid.failure().reason.toStdString();
        // EXPECT_TRUE on the comparison, rather than EXPECT_EQ, keeps a failure from printing both
        // tables with their 20 MB cell.
        EXPECT_TRUE(*grid == c.expected) << c.name;
    }

    // A missing file is an ordinary failure, not a cancel, and its reason names the file.
    const auto missing = DelimitedImport::read(dir.filePath(QStringLiteral("none.txt")));
    ASSERT_FALSE(missing);
    EXPECT_FALSE(missing.failure().cancelled);
    EXPECT_TRUE(missing.failure().reason.contains(QStringLiteral("none.txt")))
        << missing.failure().reason.toStdString();
}

// The reader reports as it goes and stops where it is told: nothing comes out of a stopped read.
TEST(DelimitedImport, ReportsProgressAndStopsWhenTold)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.csv"));
    writeBytes(path, QByteArray::fromStdString(sheet(30000, 12)));

    std::vector<double> seen;
    // The callback records each fraction and returns true to go on. The fractions must never fall,
    // and the last must lie above 0.9 and not past 1.
    const auto whole = DelimitedImport::read(path, {}, Progress([&](double f) {
                                                 seen.push_back(f);
                                                 return true;
                                             }));
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->rows(), 30000);
    ASSERT_GE(seen.size(), 3u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GT(seen.back(), 0.9);
    EXPECT_LE(seen.back(), 1.0);

    // Stopped in the measuring pass, and in the filling pass.
    for (std::size_t stopAt : {std::size_t(1), seen.size() - 1}) {
        // The callback returns false on report number stopAt. stopAt 1 stops at the very first
        // report, and seen.size() - 1 stops at the one before the last. reports ending equal to
        // stopAt shows the reader asks nothing more once told to stop.
        std::size_t reports = 0;
        const Progress progress([&](double) { return ++reports < stopAt; });
        const auto stopped = DelimitedImport::read(path, {}, progress);
        ASSERT_FALSE(stopped) << stopAt;
        EXPECT_TRUE(stopped.failure().cancelled) << stopAt;
        EXPECT_TRUE(progress.stopped());
        EXPECT_EQ(reports, stopAt);
    }
}

TEST(CsvExport, WritesOneQuotedLinePerRow)
{
    // Each row is one quoted line in which every cell is followed by a comma, ended by CR LF. A
    // row of three empty cells therefore becomes the quoted text ",,,".
    const std::vector<std::pair<TextTable, std::string>> cases = {
        {tableOf({{"Name", "Price", "Qty"}, {"A1", "3.5", "10"}}),
         "\"Name,Price,Qty,\"\r\n\"A1,3.5,10,\"\r\n"},
        {tableOf({{"corner"}}), "\"corner,\"\r\n"},
        {tableOf({{"", "", ""}}), "\",,,\"\r\n"},
        {tableOf({{" a ", "Zürich"}}), "\" a ,Zürich,\"\r\n"},
    };
    for (const auto& [grid, bytes] : cases)
        EXPECT_EQ(CsvExport::format(grid), bytes) << dump(grid);
}

TEST(CsvExport, FindsTheFirstCellTheImportWouldSplit)
{
    using Cell = CsvExport::Cell;
    // Cells are searched row by row, left to right. In the third case the quote at row 0, column 1
    // is found before the comma in row 1; in the fourth the line feed at row 1, column 0 wins over
    // the comma beside it. Blanks and non-ASCII text are not ambiguous, but a lone CR is.
    const std::vector<std::pair<TextTable, std::optional<Cell>>> cases = {
        {tableOf({{"a", " b "}, {"Zürich", ""}}), std::nullopt},
        {tableOf({{"a", "b"}, {"c", "1,5"}}), Cell{1, 1}},
        {tableOf({{"a", "say \"hi\""}, {"x,y", ""}}), Cell{0, 1}},
        {tableOf({{"a", "b"}, {"two\nlines", "c,d"}}), Cell{1, 0}},
        {tableOf({{"a\r", "b"}}), Cell{0, 0}},
    };
    for (const auto& [grid, cell] : cases)
        EXPECT_EQ(CsvExport::firstAmbiguousCell(grid), cell) << dump(grid);
}

TEST(CsvExport, ExportedGridsImportBackAsTheyWere)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::vector<TextTable> grids = {
        tableOf({{"Name", "Price", "Qty"}, {"A1", "3.5", "10"}, {"B2", "4", ""}}),
        tableOf({{""}}),
        tableOf({{"corner"}}),
        tableOf({{"", "", ""}, {"", "", ""}}),
        tableOf({{" lead", "trail ", "Größe"}, {"", "  ", "€"}}),
        tableOf({{"a"}, {""}, {"c"}}),
    };
    for (const TextTable& grid : grids) {
        // Only grids without an ambiguous cell are expected to come back unchanged, so each is
        // checked first.
        ASSERT_FALSE(CsvExport::firstAmbiguousCell(grid));
        const QString path = dir.filePath(QStringLiteral("out.txt"));
        QString error;
        // write reports through its bool and fills error when it fails.
        ASSERT_TRUE(CsvExport::write(path, grid, &error)) << error.toStdString();
        const auto back = DelimitedImport::read(path);
        ASSERT_TRUE(back) << back.failure().reason.toStdString();
        EXPECT_EQ(*back, grid) << dump(grid) << "\n" << dump(*back);
    }

    QString error;
    // A path in a folder that does not exist fails and leaves an error text.
    EXPECT_FALSE(CsvExport::write(dir.filePath(QStringLiteral("no/folder/out.txt")), grids[0], &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace

} // namespace tabrix
