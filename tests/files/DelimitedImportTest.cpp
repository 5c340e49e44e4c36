#include "files/DelimitedImport.h"
#include "files/CsvExport.h"
#include "tests/files/FileTestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace tabrix {

namespace {

struct ParseCase {
    const char* name;
    std::string text;
    TextTable expected;
};

TEST(DelimitedImport, ParsesLinesIntoRowsAndItemsIntoColumns)
{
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
        const auto grid = DelimitedImport::parse(c.text, DelimitedImport::ascii());
        ASSERT_TRUE(grid) << c.name << ": " << grid.failure().reason.toStdString();
        EXPECT_EQ(*grid, c.expected) << c.name << "\n" << dump(*grid);
    }
}

TEST(DelimitedImport, OptionsDifferOnlyInTheirSettings)
{
    const DelimitedImport::Settings ascii = DelimitedImport::ascii();
    const DelimitedImport::Settings excel = DelimitedImport::excelCsv();
    EXPECT_EQ(ascii.parseRows, 2000);
    EXPECT_EQ(ascii.parseCols, 50);
    EXPECT_EQ(excel.parseRows, 3000);
    EXPECT_EQ(excel.parseCols, 100);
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

TEST(DelimitedImport, LimitsOfEachOption)
{
    struct Limit {
        const char* name;
        DelimitedImport::Settings settings;
        std::string text;
        int rows; // 0: refused
        int cols;
    };
    const auto ascii = DelimitedImport::ascii();
    const auto excel = DelimitedImport::excelCsv();
    const std::vector<Limit> cases = {
        {"ascii widest line", ascii, sheet(2, 49), 2, 49},
        {"ascii 49 commas and text after", ascii, sheet(1, 49) + "\nv0," + std::string(48, ',') + "tail\n", 3,
         50},
        {"ascii 50 commas", ascii, sheet(2, 50), 0, 0},
        {"ascii 50 commas on the last line", ascii, sheet(2, 3) + sheet(1, 50, false), 0, 0},
        {"ascii 1999 line ends", ascii, sheet(1999, 2), 1999, 2},
        {"ascii 1999 line ends and a last open line", ascii, sheet(2000, 2, false), 2000, 2},
        {"ascii 2000 line ends", ascii, sheet(2000, 2), 0, 0},
        {"excel widest line", excel, sheet(2, 99), 2, 99},
        {"excel 100 commas", excel, sheet(2, 100), 0, 0},
        {"excel 2999 line ends", excel, sheet(2999, 99), 2999, 99},
        {"excel 3000 line ends", excel, sheet(3000, 1), 0, 0},
        {"excel takes what ascii refuses", excel, sheet(2500, 60), 2500, 60},
        {"ascii refuses rows excel takes", ascii, sheet(2500, 2), 0, 0},
    };
    for (const Limit& c : cases) {
        const auto grid = DelimitedImport::parse(c.text, c.settings);
        if (c.rows == 0) {
            ASSERT_FALSE(grid) << c.name;
            EXPECT_FALSE(grid.failure().reason.isEmpty()) << c.name;
            continue;
        }
        ASSERT_TRUE(grid) << c.name << ": " << grid.failure().reason.toStdString();
        EXPECT_EQ(grid->rows(), c.rows) << c.name;
        EXPECT_EQ(grid->cols(), c.cols) << c.name;
        EXPECT_EQ(grid->at(c.rows - 1, 0), "v0") << c.name;
    }
}

TEST(DelimitedImport, ReadsFilesInEitherEncodingAndNamesAMissingOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.csv"));
    writeBytes(path, QByteArray("\"Caf\xE9,Pr\xEAt,\"\r\n"));
    const auto grid = DelimitedImport::read(path, DelimitedImport::excelCsv());
    ASSERT_TRUE(grid);
    EXPECT_EQ(*grid, tableOf({{"Café", "Prêt"}}));

    const auto missing =
        DelimitedImport::read(dir.filePath(QStringLiteral("none.txt")), DelimitedImport::ascii());
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.failure().reason.contains(QStringLiteral("none.txt")))
        << missing.failure().reason.toStdString();
}

TEST(CsvExport, WritesOneQuotedLinePerRow)
{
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
        ASSERT_FALSE(CsvExport::firstAmbiguousCell(grid));
        const QString path = dir.filePath(QStringLiteral("out.txt"));
        const Result<void> written = CsvExport::write(path, grid);
        ASSERT_TRUE(written) << written.failure().reason.toStdString();
        const auto back = DelimitedImport::read(path, DelimitedImport::ascii());
        ASSERT_TRUE(back) << back.failure().reason.toStdString();
        EXPECT_EQ(*back, grid) << dump(grid) << "\n" << dump(*back);
    }

    const Result<void> refused =
        CsvExport::write(dir.filePath(QStringLiteral("no/folder/out.txt")), grids[0]);
    ASSERT_FALSE(refused);
    EXPECT_FALSE(refused.failure().reason.isEmpty());
}

} // namespace

} // namespace tabrix
