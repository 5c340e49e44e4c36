/*
 * Tests the table-file layer. TableFile writes and reads .sav, .dta, .xlsx and .ods, by path or
 * from bytes. StatFile turns matrix fields into statistics-file variables, XlsxImport converts
 * spreadsheet date serials, and NumberText decides which cell texts may be stored as numbers. Most
 * tests build a file, either with TableFile::write into a temporary folder or with the in-memory
 * fixtures (zipOf, workbookParts, odsOf, labelledSav, datedFile), then read it back and compare
 * dumps of the resulting TextTable. Refusals are checked through the error's message and its
 * reason, and sheet, value-label and size choices travel in ReadOptions.
 */
#include "files/formats/TableFile.h"
#include "files/formats/NumberText.h"
#include "files/formats/StatFile.h"
#include "files/formats/XlsxImport.h"
#include "tests/files/FileTestSupport.h"
#include "tests/files/formats/StatFixture.h"
#include "tests/files/formats/ZipFixture.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <readstat.h>

#include <cstring>

namespace tabrix {

namespace {

using TableFile::Format;

// The .xlsx export's helper program is found on PATH.
const bool helperOnPath = qputenv("PATH", QByteArray(TABRIX_BINARY_DIR ":") + qgetenv("PATH"));

// Every kind of cell a matrix holds: names that are no variable names, numbers that must keep
// their text ("007", "3.50"), numbers, text, empty cells and letters beyond ASCII.
TextTable sampleTable()
{
    // Row 0 holds the field names and column 0 the record identifiers. The Empty field has no
    // value in any record, and row 2's Code cell ends in a blank, which the statistics formats
    // drop.
    return tableOf({
        {"Id", "Unit Price", "Qty", "Code", "Note", "x", "Empty"},
        {"A1", "3.5", "10", "007", "plain, with comma", "-0.25", ""},
        {"A2", "0.1", "1", " two  blanks\tand a tab ", "two\nlines", "0", ""},
        {"B2", "12", "", "3.50", "Zürich ½", "1e+20", ""},
        {"C3", "", "-4", "x", "", "1234567.125", ""},
    });
}

QString pathIn(const QTemporaryDir& dir, const char* name)
{
    // Latin-1 is enough here because every name passed in is plain ASCII.
    return QDir(dir.path()).filePath(QString::fromLatin1(name));
}

TEST(NumberText, ShortestExactTextAndOnlyThatCountsAsANumber)
{
    // format gives the shortest text that reads back as the same double. 0.1 + 0.2 needs all
    // seventeen digits to do so, while 100000 stays in plain digits and 1.5e20 takes an exponent.
    EXPECT_EQ(NumberText::format(100000), "100000");
    EXPECT_EQ(NumberText::format(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(NumberText::format(-3.5), "-3.5");
    EXPECT_EQ(NumberText::format(1.5e20), "1.5e+20");
    EXPECT_EQ(NumberText::format(0), "0");
    // The cases require exact to accept a text only when it is the very text format would give for
    // its value. Leading or trailing zeros, a plus sign, an exponent without the sign format
    // writes, blanks, inf, nan, a comma, hex and a bare point are all refused.
    for (const char* number : {"0", "-4", "3.5", "1e+20", "0.000001", "123456789012345"})
        EXPECT_TRUE(NumberText::exact(number)) << number;
    for (const char* text : {"", "007", "3.50", "1e5", " 2", "+2", "inf", "nan", "1,5", "0x10", "2."})
        EXPECT_FALSE(NumberText::exact(text)) << text;
}

// Every writable format gives back every cell, the field names and the record identifiers.
TEST(TableFile, EveryFormatReadsBackWhatItWrote)
{
    QTemporaryDir dir;
    // T.XLSX checks that the format is chosen from the ending without regard to case.
    for (const char* name : {"t.sav", "t.dta", "t.xlsx", "T.XLSX", "t.ods"}) {
        SCOPED_TRACE(name);
        const QString path = pathIn(dir, name);
        // write returns an error only on failure, so an empty optional means the file was written.
        const auto error = TableFile::write(sampleTable(), path);
        ASSERT_FALSE(error) << error->message << " / " << error->reason;
        const auto read = TableFile::read(path);
        ASSERT_TRUE(read.ok()) << read.error.message << " / " << read.error.reason;
        // The statistics formats pad strings with blanks, so a value's trailing blanks are not
        // kept; the writer names the first such cell so that the user can be told.
        TextTable expected = sampleTable();
        // For (2, 3), the Code cell of the second record, only the final blank after the tab is
        // lost. pop_back removes that one blank, and the leading blank and inner tab are kept.
        if (TableFile::formatOf(path) == Format::Sav || TableFile::formatOf(path) == Format::Dta) {
            EXPECT_EQ(StatFile::firstCellLosingBlanks(expected), std::make_pair(2, 3));
            expected(2, 3).pop_back();
        }
        EXPECT_EQ(dump(*read.table), dump(expected));
    }
}

TEST(StatFile, FieldsAreNumericOnlyWhenEveryValueReadsBackAsItsText)
{
    for (Format format : {Format::Sav, Format::Dta}) {
        TableFile::Error error;
        // StatFile::write builds the whole file in memory; when it returns nothing, error holds
        // the reason.
        const auto bytes = StatFile::write(sampleTable(), format, &error);
        ASSERT_TRUE(bytes) << error.reason;
        // Read back through ReadStat itself: the type each variable was given.
        struct Types {
            std::vector<readstat_type_t> types;
            std::vector<std::string> names;
        } seen;
        // The handler is a lambda without captures, so it converts to the plain function pointer
        // ReadStat takes. Results reach it through the context pointer passed to the parse call,
        // here &seen.
        readstat_parser_t* parser = readstat_parser_init();
        readstat_set_variable_handler(parser, [](int, readstat_variable_t* v, const char*, void* ctx) {
            static_cast<Types*>(ctx)->types.push_back(readstat_variable_get_type(v));
            static_cast<Types*>(ctx)->names.push_back(readstat_variable_get_name(v));
            return 0;
        });
        // ReadStat parses from a path, so the bytes go through a temporary file first.
        QTemporaryDir dir;
        const QString path = pathIn(dir, format == Format::Sav ? "t.sav" : "t.dta");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes->data(), static_cast<qint64>(bytes->size()));
        file.close();
        const QByteArray local = path.toLocal8Bit();
        ASSERT_EQ(format == Format::Sav ? readstat_parse_sav(parser, local.constData(), &seen)
                                        : readstat_parse_dta(parser, local.constData(), &seen),
                  READSTAT_OK);
        readstat_parser_free(parser);
        // Only "Unit Price" needs changing. The other field names are already valid variable names
        // in both formats.
        const std::vector<std::string> names = {"Id", "Unit_Price", "Qty", "Code", "Note", "x", "Empty"};
        EXPECT_EQ(seen.names, names);
        ASSERT_EQ(seen.types.size(), 7u);
        // Unit Price, Qty and x hold only exact numbers or empty cells, so they become doubles.
        // The one empty cell in Qty does not stop that.
        EXPECT_EQ(seen.types[1], READSTAT_TYPE_DOUBLE);
        EXPECT_EQ(seen.types[2], READSTAT_TYPE_DOUBLE);
        EXPECT_EQ(seen.types[3], READSTAT_TYPE_STRING); // "007" and "3.50" keep their text
        EXPECT_EQ(seen.types[5], READSTAT_TYPE_DOUBLE);
        EXPECT_EQ(seen.types[6], READSTAT_TYPE_STRING); // no value at all
    }
}

TEST(StatFile, VariableNamesFollowEachFormatsRules)
{
    struct Case {
        const char* field;
        Format format;
        const char* name;
    } cases[] = {
        {"Unit Price", Format::Sav, "Unit_Price"},
        {"2024", Format::Sav, "V2024"},
        {"", Format::Sav, "V4"},
        {"with", Format::Sav, "Vwith"},
        {"str12", Format::Dta, "Vstr12"},
        {"_n", Format::Dta, "V_n"},
        {"Größe", Format::Dta, "Gr__e"},
        {"½", Format::Sav, "V_"},
    };
    // The 3 is the field's column. An empty name becomes V followed by that column plus one, as V4
    // shows. Letters beyond ASCII become one underscore each (Größe to Gr__e). Names that cannot
    // stand as they are get V in front, as 2024, with, str12, _n and the underscore left from ½
    // show.
    for (const Case& c : cases)
        EXPECT_EQ(StatFile::variableName(c.field, 3, c.format), c.name) << c.field;
    // Stata allows 32 characters in a variable name, so an 80-letter field is cut to that length.
    EXPECT_EQ(StatFile::variableName(std::string(80, 'a'), 0, Format::Dta).size(), 32u);
    // Names that clash after the change are told apart, and still read back as the fields; fields
    // without a name (the corner too) read back without one, whatever name they were given.
    QTemporaryDir dir;
    // "a b", "a_b" and "a-b" all map to a_b. The last field is empty, and at column 6 it would be
    // named V7, which is the same name as the field before it. The empty corner would likewise
    // become V1.
    const TextTable table =
        tableOf({{"", "a b", "a_b", "a-b", "(no name)", "V7", ""}, {"1", "2", "3", "4", "5", "6", "7"}});
    for (const char* name : {"clash.sav", "clash.dta"}) {
        SCOPED_TRACE(name);
        const QString path = pathIn(dir, name);
        // write returns no error, so these clashes are resolved rather than refused. The read-back
        // then restores the original names and the empty ones.
        ASSERT_FALSE(TableFile::write(table, path));
        const auto read = TableFile::read(path);
        ASSERT_TRUE(read.ok()) << read.error.reason;
        EXPECT_EQ(dump(*read.table), dump(table));
    }
}

TEST(StatFile, ValueLabelsAsTextOrCodeAndMissingValuesEmpty)
{
    // labelledSav is a fixture whose answer variable carries value labels. By default a labelled
    // value reads as its label, a missing value as an empty cell, and an unlabelled value such as
    // 3 as its number.
    const std::string bytes = labelledSav();
    TableFile::ReadOptions options;
    const auto asText = TableFile::readBytes(bytes, Format::Sav, options);
    ASSERT_TRUE(asText.ok()) << asText.error.reason;
    EXPECT_TRUE(asText.valueLabels);
    // The variable's label is no name made from it, so the name stays the field name.
    EXPECT_EQ(dump(*asText.table),
              dump(tableOf({{"id", "answer"}, {"r1", "Yes"}, {"r2", "No"}, {"r3", ""}, {"r4", "3"}})));
    // With ValueLabels::Code, the same cells show their stored codes instead; the missing value is
    // still empty.
    options.labels = TableFile::ValueLabels::Code;
    const auto asCode = TableFile::readBytes(bytes, Format::Sav, options);
    ASSERT_TRUE(asCode.ok());
    EXPECT_EQ(dump(*asCode.table),
              dump(tableOf({{"id", "answer"}, {"r1", "1"}, {"r2", "2"}, {"r3", ""}, {"r4", "3"}})));
}

// Dates and times read as ISO text from each format's own epoch; other numbers, and numbers no
// calendar date could be, stay numbers.
TEST(StatFile, DatesReadAsIsoText)
{
    constexpr double day = 86400;
    // 2024-01-31 is day 19753 after 1970-01-01; SPSS counts from 1582-10-14 (day -141428), Stata
    // from 1960-01-01 (day -3653).
    const double spss = (19753 + 141428) * day;
    // Stata's %td counts days rather than seconds, so no factor of day is applied: 19753 + 3653 =
    // 23406, the number the %9.0g column shows.
    const double stata = 19753 + 3653;
    // Each column pairs a display format with four values. -25508 is the day 1900-03-01 falls on,
    // counting from 1970-01-01, moved to each epoch. 1e300 lies past any calendar date, so it
    // stays a number.
    const std::string sav = datedFile(Format::Sav, {
                                                       {"DATE11", {spss, 0, (-25508 + 141428) * day, 1e300}},
                                                       {"DATETIME23.3", {spss + 47100.25, spss, 0, 1}},
                                                       {"F8.2", {spss, 1, 2, 3}},
                                                   });
    // %tc counts milliseconds. 47100.25 seconds is 13 h 5 min plus 0.25 s, which reads as
    // 13:05:00.250, and a raw 1 reads as .001 past the epoch. The %td value 1e12 is no date and
    // stays a number.
    const std::string dta =
        datedFile(Format::Dta, {
                                   {"%td", {stata, 0, -25508 + 3653, 1e12}},
                                   {"%tc", {(stata * day + 47100.25) * 1000, stata * day * 1000, 0, 1}},
                                   {"%9.0g", {stata, 1, 2, 3}},
                               });
    // F8.2 is not a date format, so its first value shows as a plain number: 13926038400 = (19753
    // + 141428) × 86400. In the DATETIME column, 0 and 1 read as seconds from 1582-10-14.
    const TextTable savExpected = tableOf({{"v0", "v1", "v2"},
                                           {"2024-01-31", "2024-01-31 13:05:00.250", "13926038400"},
                                           {"1582-10-14", "2024-01-31 00:00:00", "1"},
                                           {"1900-03-01", "1582-10-14 00:00:00", "2"},
                                           {"1e+300", "1582-10-14 00:00:01", "3"}});
    const TextTable dtaExpected = tableOf({{"v0", "v1", "v2"},
                                           {"2024-01-31", "2024-01-31 13:05:00.250", "23406"},
                                           {"1960-01-01", "2024-01-31 00:00:00", "1"},
                                           {"1900-03-01", "1960-01-01 00:00:00", "2"},
                                           {"1000000000000", "1960-01-01 00:00:00.001", "3"}});
    for (const auto& [bytes, format, expected] :
         {std::tuple{sav, Format::Sav, savExpected}, std::tuple{dta, Format::Dta, dtaExpected}}) {
        const auto read = TableFile::readBytes(bytes, format);
        ASSERT_TRUE(read.ok()) << read.error.reason;
        // Neither file has value labels, so valueLabels stays false.
        EXPECT_FALSE(read.valueLabels);
        EXPECT_EQ(dump(*read.table), dump(expected));
    }
}

TEST(StatFile, RefusesBrokenAndOverclaimingFiles)
{
    std::string bytes = labelledSav();
    // The header's case count (offset 80) claims two billion records.
    const std::int32_t claim = 2'000'000'000;
    std::memcpy(bytes.data() + 80, &claim, sizeof claim);
    // The inflated count is refused with a "too large" message rather than being read record by
    // record.
    const auto overclaim = TableFile::readBytes(bytes, Format::Sav);
    ASSERT_FALSE(overclaim.ok());
    EXPECT_NE(overclaim.error.message.find("too large"), std::string::npos) << overclaim.error.message;

    for (Format format : {Format::Sav, Format::Dta}) {
        // 300 bytes of x match neither format. The message names the format it could not be read
        // as, and the reason gives the detail.
        const auto garbage = TableFile::readBytes(std::string(300, 'x'), format);
        ASSERT_FALSE(garbage.ok());
        EXPECT_NE(garbage.error.message.find("cannot be read as"), std::string::npos);
        EXPECT_FALSE(garbage.error.reason.empty());
        // The first 200 bytes of a valid .sav are refused both as .sav, where the file ends early,
        // and as .dta, which it is not.
        const auto truncated = TableFile::readBytes(labelledSav().substr(0, 200), format);
        EXPECT_FALSE(truncated.ok());
    }
}

// A save that fails leaves the file that was there whole.
TEST(TableFile, AFailedWriteLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = pathIn(dir, "keep.dta");
    // A first, successful save gives the old bytes to compare against.
    ASSERT_FALSE(TableFile::write(sampleTable(), path));
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray old = before.readAll();
    before.close();
    // Stata strings hold 2045 bytes.
    const auto error = TableFile::write(tableOf({{"id", "long"}, {"r1", std::string(3000, 'z')}}), path);
    ASSERT_TRUE(error);
    EXPECT_NE(error->reason.find("2045"), std::string::npos) << error->reason;
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), old);
    // Only keep.dta remains, so the failed write left no partial or temporary file beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.dta")});

    // A missing folder and the .txt ending both make write return an error.
    EXPECT_TRUE(TableFile::write(sampleTable(), pathIn(dir, "no/such/folder/t.xlsx")));
    EXPECT_TRUE(TableFile::write(sampleTable(), pathIn(dir, "t.txt")));
}

TEST(XlsxImport, ReadsEveryKindOfCellAsTheSpreadsheetShowsIt)
{
    // Entry 1 is rich text: its runs join into one string and the rPh run is left out. Entry 2
    // keeps its blanks, as xml:space asks.
    const QByteArray shared = "<si><t>Name</t></si>"
                              "<si><r><t>Rich </t></r><r><rPr/><t>text</t></r><rPh><t>ignored</t></rPh></si>"
                              "<si><t xml:space=\"preserve\"> padded </t></si>";
    // Style 1 uses a custom yyyy-mm-dd format and reads as a date, and style 2 uses the built-in
    // format 22, a date with a time. Style 3's only letters sit inside quotes, so its value stays
    // the number 7.
    const QByteArray styles = "<numFmts><numFmt numFmtId=\"164\" formatCode=\"yyyy\\-mm\\-dd\"/>"
                              "<numFmt numFmtId=\"165\" formatCode=\"&quot;Day&quot; 0\"/></numFmts>"
                              "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"164\"/><xf numFmtId=\"22\"/>"
                              "<xf numFmtId=\"165\"/></cellXfs>";
    // Row 1's third cell has no r reference and takes the column after B1. Row 3 is absent and
    // reads as empty cells, and formula cells give their cached value. 45322 is 2024-01-31 and .5
    // adds noon; 0.25 under the date style has no day part and reads as 06:00:00.
    const QByteArray sheet =
        "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c><c "
        "t=\"s\"><v>2</v></c></row>"
        "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>in line</t></is></c><c r=\"B2\"><v>3.5</v></c>"
        "<c r=\"C2\" t=\"b\"><v>1</v></c><c r=\"D2\" t=\"b\"><v>0</v></c><c r=\"E2\" "
        "t=\"e\"><v>#N/A</v></c></row>"
        "<row r=\"4\"><c r=\"A4\" s=\"1\"><v>45322</v></c><c r=\"B4\" s=\"2\"><v>45322.5</v></c>"
        "<c r=\"C4\" s=\"3\"><v>7</v></c><c r=\"D4\"><f>B2*2</f><v>7</v></c>"
        "<c r=\"E4\" t=\"str\"><f>A2&amp;\"!\"</f><v>in line!</v></c><c r=\"F4\" "
        "s=\"1\"><v>0.25</v></c></row>";
    const std::string bytes = zipOf(workbookParts(sheet, shared, styles));
    // Without a sheet option, the first sheet, Data, is read. The table is six columns wide, from
    // row 4.
    const auto read = TableFile::readBytes(bytes, Format::Xlsx);
    ASSERT_TRUE(read.ok()) << read.error.message << " / " << read.error.reason;
    EXPECT_EQ(dump(*read.table), dump(tableOf({
                                     {"Name", "Rich text", " padded ", "", "", ""},
                                     {"in line", "3.5", "TRUE", "FALSE", "#N/A", ""},
                                     {"", "", "", "", "", ""},
                                     {"2024-01-31", "2024-01-31 12:00:00", "7", "7", "in line!", "06:00:00"},
                                 })));

    TableFile::ReadOptions options;
    // A sheet is chosen by its name, and a name the workbook lacks gives a message quoting it.
    options.sheet = "Notes";
    const auto notes = TableFile::readBytes(bytes, Format::Xlsx, options);
    ASSERT_TRUE(notes.ok());
    EXPECT_EQ(dump(*notes.table), dump(tableOf({{"note"}})));
    options.sheet = "Missing";
    const auto missing = TableFile::readBytes(bytes, Format::Xlsx, options);
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error.message, "The workbook has no sheet \"Missing\".");

    QTemporaryDir dir;
    QFile file(pathIn(dir, "book.xlsx"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    file.close();
    // sheetNames takes a path, so the bytes are written to a file first. The names come back in
    // workbook order.
    const auto names = TableFile::sheetNames(file.fileName());
    ASSERT_TRUE(names);
    EXPECT_EQ(*names, (std::vector<std::string>{"Data", "Notes"}));
}

TEST(XlsxImport, DatesOfBothSystems)
{
    struct Case {
        double serial;
        bool from1904;
        const char* text;
    } cases[] = {
        {1, false, "1900-01-01"},     {59, false, "1900-02-28"},
        {60, false, "1900-02-29"},    {61, false, "1900-03-01"},
        {45322, false, "2024-01-31"}, {0.5, false, "12:00:00"},
        {0, true, "1904-01-01"},      {43860.75, true, "2024-01-31 18:00:00"},
    };
    // The 1900 system counts 1 as 1900-01-01 and keeps serial 60 as 1900-02-29, so 61 is
    // 1900-03-01, and a bare fraction gives only a time. The 1904 system starts at 0, so 43860.75
    // is 45322 − 1462 days, 2024-01-31, plus 18 hours.
    for (const Case& c : cases)
        EXPECT_EQ(XlsxImport::dateText(c.serial, c.from1904), c.text) << c.serial;
}

TEST(OdsImport, RepeatedRowsAndCellsAndEveryValueType)
{
    // The header row repeats "Same" twice, turns text:s with c=3 into three blanks, and joins its
    // two paragraphs with a newline; the column repeat adds no cells. Float and percentage cells
    // give office:value as shortest text, dates and times come from their value attributes, and
    // the covered cell is empty.
    const QByteArray tables =
        "<table:table table:name=\"First\"><table:table-column table:number-columns-repeated=\"4\"/>"
        "<table:table-header-rows><table:table-row><table:table-cell><text:p>Id</text:p></table:table-cell>"
        "<table:table-cell table:number-columns-repeated=\"2\"><text:p>Same</text:p></table:table-cell>"
        "<table:table-cell><text:p>Two<text:s "
        "text:c=\"3\"/>words</text:p><text:p>lines</text:p></table:table-cell>"
        "</table:table-row></table:table-header-rows>"
        "<table:table-row table:number-rows-repeated=\"2\"><table:table-cell office:value-type=\"float\" "
        "office:value=\"3.50\"><text:p>3.5</text:p></table:table-cell>"
        "<table:table-cell office:value-type=\"percentage\" "
        "office:value=\"0.25\"><text:p>25%</text:p></table:table-cell>"
        "<table:table-cell office:value-type=\"date\" office:date-value=\"2024-01-31\"/>"
        "<table:table-cell office:value-type=\"date\" "
        "office:date-value=\"2024-01-31T13:05:00\"/></table:table-row>"
        "<table:table-row table:number-rows-repeated=\"1000000000\"><table:table-cell "
        "table:number-columns-repeated=\"16384\"/></table:table-row>"
        "<table:table-row><table:table-cell office:value-type=\"boolean\" office:boolean-value=\"true\"/>"
        "<table:table-cell office:value-type=\"time\" office:time-value=\"PT13H05M09S\"/>"
        "<table:covered-table-cell/><table:table-cell office:value-type=\"currency\" office:value=\"-12\"/>"
        "</table:table-row></table:table>"
        "<table:table table:name=\"Second\"><table:table-row><table:table-cell><text:p>b</text:p>"
        "</table:table-cell></table:table-row></table:table>";
    const std::string bytes = odsOf(tables);
    TableFile::ReadOptions options;
    options.sheet = "Second";
    // The second sheet is chosen by name and does not reach the oversized rows of the first.
    const auto second = TableFile::readBytes(bytes, Format::Ods, options);
    ASSERT_TRUE(second.ok()) << second.error.reason;
    EXPECT_EQ(dump(*second.table), dump(tableOf({{"b"}})));

    // Rows of repeated empty cells a billion times over only move the row count on; the cells of
    // a row after them then lie beyond any table, which is refused.
    const auto first = TableFile::readBytes(bytes, Format::Ods);
    ASSERT_FALSE(first.ok());
    EXPECT_NE(first.error.message.find("too large"), std::string::npos) << first.error.message;

    // With two repeats instead, those rows become two empty rows. The 16384 empty cells in them do
    // not widen the table past its four columns.
    const QByteArray fits = QByteArray(tables).replace("1000000000", "2");
    const auto read = TableFile::readBytes(odsOf(fits), Format::Ods);
    ASSERT_TRUE(read.ok()) << read.error.reason;
    EXPECT_EQ(dump(*read.table), dump(tableOf({
                                     {"Id", "Same", "Same", "Two   words\nlines"},
                                     {"3.5", "0.25", "2024-01-31", "2024-01-31 13:05:00"},
                                     {"3.5", "0.25", "2024-01-31", "2024-01-31 13:05:00"},
                                     {"", "", "", ""},
                                     {"", "", "", ""},
                                     {"TRUE", "13:05:09", "", "-12"},
                                 })));
}

// Makes every header of the part (local and central) claim the given unpacked size.
void claimUnpackedSize(std::string& bytes, const std::string& part, std::uint32_t claim)
{
    // Each occurrence of the name must sit right after a ZIP header. A central directory header
    // has 46 fixed bytes before the name, with the unpacked size at offset 24; a local header has
    // 30, with the size at 22.
    for (std::size_t at = bytes.find(part); at != std::string::npos; at = bytes.find(part, at + 1)) {
        const bool central = at >= 46 && bytes.compare(at - 46, 4, "PK\x01\x02") == 0;
        const bool local = at >= 30 && bytes.compare(at - 30, 4, "PK\x03\x04") == 0;
        ASSERT_TRUE(central || local);
        // Overwrites the four size bytes of that header in place with claim.
        std::memcpy(bytes.data() + at - (central ? 46 - 24 : 30 - 22), &claim, sizeof claim);
    }
}

// Workbooks that claim or hold more than a table may: each is refused with a message, before
// its cells are kept.
TEST(TableFile, OversizedWorkbooksAreRefused)
{
    struct Case {
        const char* what;
        std::string bytes;
        Format format;
        TableFile::Limits limits;
    };
    std::vector<Case> cases;
    // The dimension element claims 10^9 rows though only one cell is present, so the claim alone
    // must lead to the refusal.
    cases.push_back({"a sheet that claims 10^9 rows",
                     zipOf(workbookParts("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>", {}, {},
                                         "<dimension ref=\"A1:B1000000000\"/>")),
                     Format::Xlsx,
                     {}});
    cases.push_back({"a cell in row 10^9",
                     zipOf(workbookParts("<row r=\"1000000000\"><c r=\"C1000000000\"><v>1</v></c></row>")),
                     Format::Xlsx,
                     {}});
    // 64 MB of one repeated text packs into some 64 KB: more than 1000 times.
    const QByteArray bomb = "<si><t>" + QByteArray(64 << 20, 'a') + "</t></si>";
    // The shared string unpacks to 64 MB while the archive stays small, and the workbook is
    // refused.
    cases.push_back({"a zip bomb",
                     zipOf(workbookParts("<row r=\"1\"><c t=\"s\"><v>0</v></c></row>", bomb)),
                     Format::Xlsx,
                     {}});
    // A string table that claims 4 GB is refused by its claim alone (as one of 10 GB would be);
    // one small string used in more cells than the text limit allows, by the count of its uses.
    std::string huge =
        zipOf(workbookParts("<row r=\"1\"><c t=\"s\"><v>0</v></c></row>", "<si><t>a</t></si>"));
    // 0xFFFFFFF0 is 4294967280 bytes, just under 4 GB, written into both of the part's headers.
    claimUnpackedSize(huge, "xl/sharedStrings.xml", 0xFFFFFFF0u);
    cases.push_back({"a string table that claims 4 GB", huge, Format::Xlsx, {}});
    QByteArray uses;
    for (int i = 1; i <= 300; ++i)
        uses += "<row r=\"" + QByteArray::number(i) + "\"><c t=\"s\"><v>0</v></c></row>";
    TableFile::Limits small;
    // maxTextBytes is 1 MB, while 300 uses of one 8 KB string make 2457600 bytes of cell text.
    // That is past the limit although the string is stored once.
    small.maxTextBytes = 1 << 20;
    cases.push_back({"a shared string used past the text limit",
                     zipOf(workbookParts(uses, "<si><t>" + QByteArray(8 << 10, 'b') + "</t></si>")),
                     Format::Xlsx, small});
    // Repeating a row with content 10^9 times must be refused, unlike repeated empty rows, which
    // only move the row count on.
    cases.push_back(
        {"an .ods row of content repeated 10^9 times",
         odsOf("<table:table table:name=\"T\"><table:table-row table:number-rows-repeated=\"1000000000\">"
               "<table:table-cell><text:p>x</text:p></table:table-cell></table:table-row></table:table>"),
         Format::Ods,
         {}});
    cases.push_back(
        {"an .ods cell repeated 10^9 times",
         odsOf("<table:table table:name=\"T\"><table:table-row><table:table-cell "
               "table:number-columns-repeated=\"1000000000\"><text:p>x</text:p></table:table-cell>"
               "</table:table-row></table:table>"),
         Format::Ods,
         {}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TableFile::ReadOptions options;
        options.limits = c.limits;
        const auto read = TableFile::readBytes(c.bytes, c.format, options);
        ASSERT_FALSE(read.ok());
        // rfind from position 0 checks that the message starts with this prefix.
        EXPECT_EQ(read.error.message.rfind("The file is too large to open: ", 0), 0u) << read.error.message;
    }
}

// A part whose directory entry understates its size is cut off where it claims to end.
TEST(TableFile, APartThatUnpacksToMoreThanItClaimsIsRefused)
{
    // The shared string is 100000 letters long, but its headers are made to claim 200 bytes.
    std::string bytes = zipOf(workbookParts("<row r=\"1\"><c t=\"s\"><v>0</v></c></row>",
                                            "<si><t>" + QByteArray(100000, 'c') + "</t></si>"));
    claimUnpackedSize(bytes, "xl/sharedStrings.xml", 200);
    const auto read = TableFile::readBytes(bytes, Format::Xlsx);
    ASSERT_FALSE(read.ok());
    // Both the message and the reason must be filled for the cut-off part.
    EXPECT_FALSE(read.error.message.empty());
    EXPECT_FALSE(read.error.reason.empty());
}

TEST(TableFile, BrokenWorkbooksSayWhy)
{
    struct Case {
        const char* what;
        std::string bytes;
        Format format;
        const char* reason;
    } cases[] = {
        {"not a zip", "just text", Format::Xlsx, "not a zip archive"},
        {"no workbook", zipOf({{QStringLiteral("a.txt"), "a"}}), Format::Xlsx, "xl/workbook.xml"},
        {"broken XML", zipOf(workbookParts("<row><c><v>1</v></row>")), Format::Xlsx, "line"},
        {"missing shared string", zipOf(workbookParts("<row><c t=\"s\"><v>5</v></c></row>")), Format::Xlsx,
         "shared string"},
        {"no content", zipOf({{QStringLiteral("mimetype"), "x"}}), Format::Ods, "content.xml"},
    };
    // Each reason names what went wrong: no zip archive, the missing xl/workbook.xml, a line of
    // the broken XML, the missing shared string 5, or the missing content.xml.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = TableFile::readBytes(c.bytes, c.format);
        ASSERT_FALSE(read.ok());
        // rfind from position 0 checks the message's common prefix, which is followed by the
        // format's name.
        EXPECT_EQ(read.error.message.rfind("The file cannot be read as ", 0), 0u) << read.error.message;
        EXPECT_NE(read.error.reason.find(c.reason), std::string::npos) << read.error.reason;
    }
}

} // namespace

} // namespace tabrix
