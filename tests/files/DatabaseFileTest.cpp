/*
 * Checks DatabaseFile, the text format for a matrix whose first row names fields and whose first
 * column names records; the top-left corner is not stored. format and parse work on strings, while
 * write and read work on paths. Each test goes through one pair and compares the grid that comes
 * back with a tableOf expectation. A good parse gives the record and field counts, the grid, and
 * lookups by grid index; a refusal carries a non-empty reason. The save test also checks that a
 * failed write leaves an existing file and its folder as they were.
 */
#include "files/DatabaseFile.h"
#include "tests/files/FileTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

namespace tabrix {

namespace {

// Price and Qty for the records A1 (3.5, 10) and B2 (4, empty).
TextTable priceQty()
{
    return tableOf({{"", "Price", "Qty"}, {"A1", "3.5", "10"}, {"B2", "4", ""}});
}

TEST(DatabaseFile, WritesTheTenLineExampleByteForByte)
{
    // The ten lines are the record count, the field count, the two identifiers, the two field
    // names, then the four values row by row (3.5, 10, then 4 and the empty value), each quoted
    // and ended by CR LF: 2 + 2 + 2 + 4 = 10.
    EXPECT_EQ(DatabaseFile::format(priceQty()),
              "2\r\n2\r\n\"A1\"\r\n\"B2\"\r\n\"Price\"\r\n\"Qty\"\r\n\"3.5\"\r\n\"10\"\r\n\"4\"\r\n\"\"\r\n");

    const auto contents = DatabaseFile::parse(DatabaseFile::format(priceQty()));
    ASSERT_TRUE(contents) << contents.failure().reason.toStdString();
    EXPECT_EQ(contents->records, 2);
    EXPECT_EQ(contents->fields, 2);
    EXPECT_EQ(contents->grid, priceQty()) << dump(contents->grid);
    // The lookups take grid indexes, so record 2 is grid row 2 (B2) and field 1 is grid column 1
    // (Price).
    EXPECT_EQ(contents->recordId(2), "B2");
    EXPECT_EQ(contents->fieldName(1), "Price");
}

TEST(DatabaseFile, SavedMatricesLoadBackWhateverTheirShapeAndTexts)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::vector<std::pair<const char*, TextTable>> cases = {
        {"texts that need care", tableOf({{"", " lead", "trail ", "a,b"},
                                          {"say \"hi\"", "Zürich", "", "\"\""},
                                          {"", "€ 5, ß", "  ", "x\"y,z\""},
                                          {"R3", "1", "2", "3"}})},
        {"no records, no fields", tableOf({{""}})},
        {"no records", tableOf({{"", "F1", "F2", "F3"}})},
        {"no fields", tableOf({{""}, {"A"}, {"B"}})},
        {"one value", tableOf({{"", "Only"}, {"R", "v"}})},
    };
    // One path is reused for every case, so each write replaces the file the previous case left.
    for (const auto& [name, grid] : cases) {
        const QString path = dir.filePath(QStringLiteral("m.txt"));
        const Result<void> written = DatabaseFile::write(path, grid);
        ASSERT_TRUE(written) << name << ": " << written.failure().reason.toStdString();
        const auto contents = DatabaseFile::read(path);
        ASSERT_TRUE(contents) << name << ": " << contents.failure().reason.toStdString();
        // Counts leave out the header row and column: the 4×4 first case gives 3 records and 3
        // fields, and the 1×1 case gives 0 and 0.
        EXPECT_EQ(contents->records, grid.rows() - 1) << name;
        EXPECT_EQ(contents->fields, grid.cols() - 1) << name;
        EXPECT_EQ(contents->grid, grid) << name << "\n" << dump(contents->grid);
    }
}

TEST(DatabaseFile, CornerIsNotStored)
{
    TextTable grid = priceQty();
    grid(0, 0) = "corner";
    const auto contents = DatabaseFile::parse(DatabaseFile::format(grid));
    ASSERT_TRUE(contents);
    EXPECT_EQ(contents->grid, priceQty());
}

TEST(DatabaseFile, ReadsItemsSharingLinesIgnoresTrailingItemsAndOldEncoding)
{
    // Items may share a line when separated by commas, and unquoted items lose their surrounding
    // blanks ("b  " becomes b, "  7" becomes 7). The two quoted items after the last value are
    // never read.
    auto one = DatabaseFile::parse("1,2\n\"r\",\"a\",b  ,\"x\",  7\n\"extra\"\n\"more\"\n");
    ASSERT_TRUE(one);
    EXPECT_EQ(one->grid, tableOf({{"", "a", "b"}, {"r", "x", "7"}}));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.txt"));
    // These bytes are not UTF-8 and are read in a single-byte encoding; the expectation below
    // gives the texts they must become.
    writeBytes(path, QByteArray("1\r\n1\r\n\"Caf\xE9\"\r\n\"Pr\xEAt\"\r\n\"\x80 3\"\r\n"));
    const auto old = DatabaseFile::read(path);
    ASSERT_TRUE(old);
    EXPECT_EQ(old->grid, tableOf({{"", "Prêt"}, {"Café", "€ 3"}}));
}

TEST(DatabaseFile, RefusesFilesNotMadeForIt)
{
    // Each case must be refused with a reason. In the overflow case 4294967296 is 2^32, so the
    // product of the counts is 2^64, one past the largest unsigned 64-bit value. The case after it
    // exceeds that value with a single count.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty file", ""},
        {"only blanks and line ends", "  \r\n"},
        {"count not a number", "abc\r\n1\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n"},
        {"fractional record count", "1.5\r\n1\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n"},
        {"fractional field count", "1\r\n0.5\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n"},
        {"negative record count", "-1\r\n1\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n"},
        {"negative field count", "1\r\n-2\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n"},
        {"field count missing", "1\r\n"},
        {"too few identifiers", "3\r\n0\r\n\"a\"\r\n\"b\"\r\n"},
        {"too few names", "0\r\n3\r\n\"a\"\r\n"},
        {"too few values",
         "2\r\n2\r\n\"A1\"\r\n\"B2\"\r\n\"Price\"\r\n\"Qty\"\r\n\"3.5\"\r\n\"10\"\r\n\"4\"\r\n"},
        {"absurd record count", "100000000\r\n1\r\n\"a\"\r\n"},
        {"absurd field count", "1\r\n100000000\r\n\"a\"\r\n"},
        {"counts whose product overflows", "4294967296\r\n4294967296\r\n\"a\"\r\n"},
        {"count beyond 64 bits", "99999999999999999999\r\n1\r\n\"a\"\r\n"},
    };
    for (const auto& [name, text] : cases) {
        const auto refused = DatabaseFile::parse(text);
        ASSERT_FALSE(refused) << name;
        EXPECT_FALSE(refused.failure().reason.isEmpty()) << name;
    }

    // A missing file is refused through read, and its reason contains the path.
    const auto missing = DatabaseFile::read(QStringLiteral("/nonexistent/none.txt"));
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.failure().reason.contains(QStringLiteral("/nonexistent/none.txt")))
        << missing.failure().reason.toStdString();
}

TEST(DatabaseFile, FailedSaveLeavesTheOldFileWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A folder that does not exist: nothing is created.
    const QString missing = dir.filePath(QStringLiteral("no/such/folder/m.txt"));
    const Result<void> refused = DatabaseFile::write(missing, priceQty());
    ASSERT_FALSE(refused);
    EXPECT_FALSE(refused.failure().reason.isEmpty());
    EXPECT_FALSE(QFile::exists(missing));

    // The device refuses the bytes part way (file size limit): the old file stays as it was and
    // no temporary file is left beside it.
    const QString target = dir.filePath(QStringLiteral("keep.txt"));
    const QByteArray old = DatabaseFile::format(priceQty()).c_str();
    writeBytes(target, old);
    TextTable big(400, 50);
    for (int r = 0; r < big.rows(); ++r)
        for (int c = 0; c < big.cols(); ++c)
            big(r, c) = "value " + std::to_string(r * c);

    // The soft file size limit drops to 4096 bytes. That is room for the small old file but not
    // for the 400×50 grid of quoted values, so the write fails part way.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 4096;
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the test
    // process.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const Result<void> written = DatabaseFile::write(target, big);
    // The limit and the handler are restored before any assertion, since a failing ASSERT returns
    // from the test and would leave them in place.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    ASSERT_FALSE(written);
    EXPECT_FALSE(written.failure().reason.isEmpty());
    EXPECT_EQ(readBytes(target), old);
    // Only keep.txt remains in the folder, so any temporary file the failed write used is gone.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.txt")});
}

} // namespace

} // namespace tabrix
