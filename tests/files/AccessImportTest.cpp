#include "base/Matrix.h"
#include "console/Form1.h"
#include "startup/frmIntro.h"
#include "tests/support/TestApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QtEndian>

#include <gtest/gtest.h>

namespace tabrix {

namespace {

const QString kDatabase = QStringLiteral("C:\\VORN\\Test\\NWIND.MDB");

class AccessImport : public ::testing::Test {
protected:
    void placeDatabase(const QString& fixture)
    {
        const QString target = t.local(kDatabase);
        QDir().mkpath(QFileInfo(target).path());
        ASSERT_TRUE(QFile::copy(QStringLiteral(TABRIX_FIXTURES "/") + fixture, target));
    }
    void chooseAccess()
    {
        frmIntro* chooser = t.app.forms.get<frmIntro>();
        chooser->show();
        chooser->findChild<QRadioButton*>(QStringLiteral("optAccessIn"))->click();
        TestApp::settle();
    }

    TestApp t;
};

TEST_F(AccessImport, OrdersFillTheConsole)
{
    placeDatabase(QStringLiteral("nwind.mdb"));
    t.app.document().state.NewDatabase = true;
    chooseAccess();
    EXPECT_TRUE(t.dialogs.calls().empty());

    const Matrix& m = t.app.matrix();
    ASSERT_EQ(m.Rows(), 831);
    ASSERT_EQ(m.Cols(), 15);
    const std::vector<std::string> names = {"",           "OrderID",        "CustomerID",  "EmployeeID",
                                            "OrderDate",  "RequiredDate",   "ShippedDate", "ShipVia",
                                            "Freight",    "ShipName",       "ShipAddress", "ShipCity",
                                            "ShipRegion", "ShipPostalCode", "ShipCountry"};
    for (int c = 0; c < 15; ++c)
        EXPECT_EQ(m.cell(0, c), names[static_cast<std::size_t>(c)]);
    for (int r = 1; r < 831; ++r)
        ASSERT_EQ(m.cell(r, 0), "") << r;
    EXPECT_EQ(m.cell(1, 1), "10330");
    EXPECT_EQ(m.cell(1, 2), "LILAS");
    EXPECT_EQ(m.cell(1, 4), "1994-11-16");
    EXPECT_EQ(m.cell(1, 8), "12.7500");
    EXPECT_EQ(m.cell(1, 10), "Carrera 52 con Ave. Bolívar #65-98 Llano Largo");
    EXPECT_EQ(m.cell(2, 12), ""); // no region

    EXPECT_EQ(m.color(0, 0), kGreen);
    EXPECT_EQ(m.Row(), 0);
    EXPECT_EQ(m.Col(), 0);
    EXPECT_EQ(m.FixedRows(), 1);
    EXPECT_EQ(m.FixedCols(), 1);

    const ConsoleState& s = t.app.document().state;
    EXPECT_EQ(s.LoadedRows, 831);
    EXPECT_EQ(s.LoadedFields, 15);
    EXPECT_EQ(s.FieldNames[0], "[...]"); // the empty corner
    EXPECT_EQ(s.FieldNames[8], "Freight");
    EXPECT_EQ(s.RecordIds[5], "[...]");
    EXPECT_EQ(s.LoadedMatrix.rows(), 833);
    EXPECT_EQ(s.LoadedMatrix(1, 1), "10330");
    EXPECT_EQ(s.LastLoad, LoadKind::Access);
    EXPECT_FALSE(s.NewDatabase);
    EXPECT_FALSE(t.app.forms.isLoaded<frmIntro>());
    EXPECT_TRUE(t.app.forms.get<Form1>()->isVisible());
}

TEST_F(AccessImport, MissingDatabaseIsReportedAndGivesTheEmptyGrid)
{
    t.dialogs.answerButton(Dialogs::Button::OK);
    chooseAccess();
    const auto msgs = t.dialogs.messages();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_TRUE(msgs[0].text.contains(kDatabase)) << msgs[0].text.toStdString();
    EXPECT_TRUE(msgs[0].text.contains(QStringLiteral("Orders")));
    EXPECT_EQ(msgs[0].title, QStringLiteral("MS Access MDB File"));
    EXPECT_EQ(msgs[0].icon, Dialogs::Icon::Exclamation);

    const Matrix& m = t.app.matrix();
    ASSERT_EQ(m.Rows(), 50);
    ASSERT_EQ(m.Cols(), 50);
    for (int r = 0; r < 50; ++r)
        for (int c = 0; c < 50; ++c)
            ASSERT_EQ(m.cell(r, c), "");
    EXPECT_EQ(t.app.document().state.RecordIds[1], "[...]");
    EXPECT_EQ(t.app.document().state.FieldNames[49], "[...]");
}

// A file that is no database at all is reported the same way, naming the reason.
TEST_F(AccessImport, DamagedDatabaseIsReported)
{
    t.writeFile(kDatabase, QByteArray(4096, 'x'));
    t.dialogs.answerButton(Dialogs::Button::OK);
    chooseAccess();
    ASSERT_EQ(t.dialogs.messages().size(), 1u);
    EXPECT_EQ(t.app.matrix().Rows(), 50);
}

// Damaged copies of the sample database: row counts that lie, and two damages on which libmdb
// itself never ends (catalog properties whose first record is 0 bytes long, so its parser does not
// move; a property value whose chain of pages leads back to itself, so the reader keeps growing
// its buffer). Each gives the message naming the database, the empty grid, and a chooser that goes
// on, and the program itself never runs libmdb.
TEST_F(AccessImport, DamagedDatabasesAreReportedAndTheChooserGoesOn)
{
    QFile fixture(QStringLiteral(TABRIX_FIXTURES "/nwind.mdb"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray original = fixture.readAll();
    auto patched = [&](std::initializer_list<std::pair<int, quint32>> words,
                       std::initializer_list<std::pair<int, char>> bytes = {}) {
        QByteArray copy = original;
        for (const auto& [offset, value] : words)
            qToLittleEndian(value, copy.data() + offset);
        for (const auto& [offset, value] : bytes)
            copy[offset] = value;
        return copy;
    };
    constexpr int kOrdersRowCount = 919564;
    constexpr int kPage = 2048;
    const QString damaged = QStringLiteral("the database is damaged");
    const QString tooLong = QStringLiteral("took longer than 1 s");
    struct Case {
        const char* name;
        QByteArray file;
        QString reason;
    };
    const Case cases[] = {
        {"row count 0xFFFFFFFF", patched({{kOrdersRowCount, 0xFFFFFFFFu}}), damaged},
        {"row count 0x7FFFFFFF", patched({{kOrdersRowCount, 0x7FFFFFFFu}}), damaged},
        {"row count 10,000,000", patched({{kOrdersRowCount, 10'000'000u}}), damaged},
        {"catalog properties that never advance", patched({{1484878, 0u}}), tooLong},
        // The property value's header becomes a chain starting at page 25 row 0, whose link points
        // back at itself.
        {"catalog property chain in a loop",
         patched({{1461705, 25u << 8}, {25 * kPage + 12, 25u << 8}}, {{1461704, 0}}), tooLong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp app;
        // The runaways are stopped after a second; a damaged count is found long before any limit.
        if (c.reason == tooLong)
            app.launcher.timeLimitMs = 1000;
        app.dialogs.setDefaultButtons(true);
        app.writeFile(kDatabase, c.file);
        frmIntro* chooser = app.app.forms.get<frmIntro>();
        const auto msgs = app.dialogs.messages();
        ASSERT_EQ(msgs.size(), 1u);
        EXPECT_EQ(msgs[0].text,
                  QStringLiteral("The table \"Orders\" of the Access database %1 could not be read: %2.")
                      .arg(kDatabase, c.reason));
        EXPECT_EQ(msgs[0].icon, Dialogs::Icon::Exclamation);

        // The chooser goes on: the Access option gives the empty grid, another loader still works.
        chooser->show();
        chooser->findChild<QRadioButton*>(QStringLiteral("optAccessIn"))->click();
        TestApp::settle();
        EXPECT_EQ(app.app.matrix().Rows(), 50);
        EXPECT_EQ(app.app.matrix().Cols(), 50);
        EXPECT_FALSE(app.session.ended());
    }
}

} // namespace

} // namespace tabrix
