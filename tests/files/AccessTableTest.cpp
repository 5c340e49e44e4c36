/*
 * Tests for AccessTable, which reads one table of an .mdb file into a TextTable shaped like a
 * bound grid: a header row of field names, an empty column 0, then one row per record. The sample
 * database is checked for field names, text, money and date formats; another fixture covers dates
 * far from the present and line breaks inside fields. formatDate is tested alone on stored day
 * values. Failed reads must name the file and a reason, and a patched copy whose stored row count
 * disagrees with the rows actually read must be reported as damaged.
 */
#include "files/AccessTable.h"
#include "tests/files/FileTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

namespace tabrix {

namespace {

// Fixture folder, fixed when the tests are built.
const QString kFixtures = QStringLiteral(TABRIX_FIXTURES);

// The row whose first field holds key, or -1.
int rowOf(const TextTable& grid, const std::string& key)
{
    for (int r = 1; r < grid.rows(); ++r)
        if (grid(r, 1) == key)
            return r;
    return -1;
}

TEST(AccessTable, ReadsOrdersLikeABoundGrid)
{
    // read returns either a table, tested by its bool conversion and reached with -> and *, or a
    // failure whose reason says why.
    const auto grid = AccessTable::read(kFixtures + QStringLiteral("/nwind.mdb"), "Orders");
    ASSERT_TRUE(grid) << grid.failure().reason.toStdString();
    // 831 rows are the header plus 830 records; 15 columns are the empty column 0 plus 14 fields.
    ASSERT_EQ(grid->rows(), 831);
    ASSERT_EQ(grid->cols(), 15);

    const std::vector<std::string> names = {"",           "OrderID",        "CustomerID",  "EmployeeID",
                                            "OrderDate",  "RequiredDate",   "ShippedDate", "ShipVia",
                                            "Freight",    "ShipName",       "ShipAddress", "ShipCity",
                                            "ShipRegion", "ShipPostalCode", "ShipCountry"};
    for (int c = 0; c < grid->cols(); ++c)
        EXPECT_EQ(grid->at(0, c), names[c]);
    for (int r = 0; r < grid->rows(); ++r)
        ASSERT_EQ(grid->at(r, 0), "") << "row " << r;

    // Rows are found by key, so these checks do not depend on the order in which records come out
    // of the file.
    const int lilas = rowOf(*grid, "10330");
    ASSERT_GT(lilas, 0);
    EXPECT_EQ(grid->at(lilas, 2), "LILAS");
    EXPECT_EQ(grid->at(lilas, 4), "1994-11-16");
    EXPECT_EQ(grid->at(lilas, 8), "12.7500");
    EXPECT_EQ(grid->at(lilas, 10), "Carrera 52 con Ave. Bolívar #65-98 Llano Largo");

    const int bonap = rowOf(*grid, "10331");
    ASSERT_GT(bonap, 0);
    EXPECT_EQ(grid->at(bonap, 9), "Bon app'");
    EXPECT_EQ(grid->at(bonap, 12), ""); // no region
    EXPECT_EQ(grid->at(bonap, 8), "10.1900");
}

TEST(AccessTable, ShowsDatesReadablyBeforeAndAfterTheEnginesRange)
{
    const auto grid = AccessTable::read(kFixtures + QStringLiteral("/dates.mdb"), "DateTest");
    ASSERT_TRUE(grid) << grid.failure().reason.toStdString();
    ASSERT_EQ(grid->at(0, 2), "DateTimeCol");
    struct Expect {
        const char* id;
        const char* dateTime;
        const char* date;
        const char* text;
    };
    // Each row is checked in three columns; dates are written as four-digit years, so year 632
    // appears as "0632".
    for (const Expect& e : {Expect{"1", "2021-12-02", "2021-12-02", "Hello"},
                            Expect{"2", "9999-01-01", "9999-01-01", "Year 9999"},
                            Expect{"3", "1898-01-01", "1899-01-01", "Pre-1900 years"},
                            Expect{"4", "0632-01-01", "0633-01-01", "Pre-1000 years"}}) {
        const int r = rowOf(*grid, e.id);
        ASSERT_GT(r, 0) << e.id;
        EXPECT_EQ(grid->at(r, 2), e.dateTime) << e.id;
        EXPECT_EQ(grid->at(r, 3), e.date) << e.id;
        EXPECT_EQ(grid->at(r, 5), e.text) << e.id;
    }
    const int r = rowOf(*grid, "6");
    ASSERT_GT(r, 0);
    // A CR LF stored inside a field comes through as it is, not split or normalised.
    EXPECT_EQ(grid->at(r, 5), "New line\r\nin field");
}

TEST(AccessTable, FormatsStoredDateValues)
{
    // Day 1 is 1899-12-31 and the fraction is the time of day: 35250.5 shows 12:00:00. Day 60 is
    // followed by day 61 as 1900-03-01, with no February 29. For -1.25 the day is -1 and the
    // quarter still adds 06:00:00, giving 1899-12-29 06:00:00. Values from 0 up to 1 show only a
    // time. 2958465.99999999 rounds past midnight to 10000-01-01.
    const std::vector<std::pair<double, std::string>> cases = {
        {34654.0, "1994-11-16"},
        {35250.5, "1996-07-04 12:00:00"},
        {35250.0 + (13 * 3600 + 5 * 60 + 7) / 86400.0, "1996-07-04 13:05:07"},
        {1.0, "1899-12-31"},
        {2.0, "1900-01-01"},
        {60.0, "1900-02-28"},
        {61.0, "1900-03-01"},
        {-1.25, "1899-12-29 06:00:00"},
        {-728.0, "1898-01-01"},
        {2958465.0, "9999-12-31"},
        {2958465.99999999, "10000-01-01"},
        {0.75, "18:00:00"},
        {0.0, "00:00:00"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(AccessTable::formatDate(value), text) << value;
}

TEST(AccessTable, FailuresNameTheFileAndTheReason)
{
    QTemporaryDir dir;
    const QString notMdb = dir.filePath(QStringLiteral("plain.mdb"));
    // Repeated 200 times so the file is several kilobytes of plain text rather than a tiny file.
    writeBytes(notMdb, QByteArray("this is not a database\r\n").repeated(200));
    struct Case {
        QString path;
        std::string table;
        QString reason;
    };
    const QString nwind = kFixtures + QStringLiteral("/nwind.mdb");
    // The three reasons: a missing file, a table name the database lacks, and a file that is not a
    // database at all.
    for (const Case& c :
         {Case{dir.filePath(QStringLiteral("NWIND.MDB")), "Orders", QStringLiteral("no such file")},
          Case{nwind, "Customerz", QStringLiteral("no table \"Customerz\"")},
          Case{notMdb, "Orders", QStringLiteral("not an Access database")}}) {
        const auto read = AccessTable::read(c.path, c.table);
        ASSERT_FALSE(read);
        const QString error = read.failure().reason;
        // Every reason names the path it failed on, so a report makes sense without further
        // context.
        EXPECT_TRUE(error.contains(c.path)) << error.toStdString();
        EXPECT_TRUE(error.contains(c.reason)) << error.toStdString();
    }
}

// The row count in the table's definition is only a claim: the rows are counted as they are read,
// and a claim that disagrees is damage, whatever its size.
TEST(AccessTable, RowCountThatDisagreesWithThePagesIsDamage)
{
    QFile fixture(kFixtures + QStringLiteral("/nwind.mdb"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray original = fixture.readAll();
    // Byte offset of the Orders table's stored row count in the sample file.
    constexpr int kOrdersRowCount = 919564;
    QTemporaryDir dir;
    // The table really has 830 records, so 831 and 829 are each one off and 0 is far off; all of
    // them must fail the same way as the huge counts.
    for (const quint32 claimed : {0xFFFFFFFFu, 0x7FFFFFFFu, 10'000'000u, 831u, 829u, 0u}) {
        SCOPED_TRACE(claimed);
        QByteArray copy = original;
        qToLittleEndian(claimed, copy.data() + kOrdersRowCount);
        const QString path = dir.filePath(QStringLiteral("%1.mdb").arg(claimed));
        writeBytes(path, copy);
        const auto read = AccessTable::read(path, "Orders");
        ASSERT_FALSE(read);
        // The reason is exactly the path followed by ": the database is damaged", with nothing
        // about the size of the claim.
        EXPECT_EQ(read.failure().reason, path + QStringLiteral(": the database is damaged"));
    }
}

} // namespace

} // namespace tabrix
