#include "console/Form1.h"
#include "base/Matrix.h"
#include "startup/frmIntro.h"
#include "tests/support/TestApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>

#include <gtest/gtest.h>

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
    t.app.state.NewDatabase = true;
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

    const WorkingState& s = t.app.state;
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
    EXPECT_EQ(t.app.state.RecordIds[1], "[...]");
    EXPECT_EQ(t.app.state.FieldNames[49], "[...]");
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

} // namespace
