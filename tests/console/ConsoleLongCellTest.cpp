// A console holding one very long cell (an imported line of megabytes): the grid draws it cut,
// the headers stay usable, and the matrix and a save keep it whole.

#include "tests/console/ConsoleFixture.h"

#include "files/DatabaseFile.h"
#include "files/frmSaveFile.h"

#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>

namespace tabrix {

namespace {

std::string longText()
{
    std::string text;
    for (int i = 0; i < 200000; ++i)
        text += "quarterly ";
    return text; // 2,000,000 characters
}

TEST_F(ConsoleTest, AVeryLongCellIsDrawnCutAndSavedWhole)
{
    const std::string text = longText();
    const int limit = MatrixModel::kShownLength;
    m().setCell(2, 2, text);
    m().setCell(0, 3, "F" + text); // a field name in the header
    m().setCell(4, 0, "R" + text); // a record identifier in the side header
    m().setCell(0, 0, "C" + text); // the corner
    console->grab();

    // Click the long cell and the one beside it, as a user would, and draw the window again.
    QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, cellPoint(2, 2));
    QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, cellPoint(2, 3));
    console->grab();
    EXPECT_EQ(m().Row(), 2);
    EXPECT_EQ(m().Col(), 3);

    const QString shown = console->model()->data(console->model()->indexOf(2, 2)).toString();
    EXPECT_EQ(shown.size(), limit + 1);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
    EXPECT_EQ(console->model()->headerData(2, Qt::Horizontal).toString().size(), limit + 1);
    EXPECT_EQ(console->model()->headerData(3, Qt::Vertical).toString().size(), limit + 1);
    EXPECT_EQ(control<QLabel>("CCostCorner")->text().size(), limit + 1);
    // A long identifier is elided in the side header; the cells stay on screen beside it.
    EXPECT_LE(grid()->verticalHeader()->width(), 400);
    EXPECT_TRUE(grid()->viewport()->rect().contains(cellPoint(2, 2)));

    // The matrix keeps every character, and the database file gets them all.
    EXPECT_EQ(m().cell(2, 2), text);
    t.writeFile(QStringLiteral("C:\\VORN\\Test\\long.txt"), QByteArray());
    const QString path = t.local(QStringLiteral("C:\\VORN\\Test\\long.txt"));
    t.dialogs.answerFile(path);
    auto* save = t.app.forms.get<frmSaveFile>();
    save->show();
    save->findChild<QRadioButton*>(QStringLiteral("optMBText"))->click();
    TestApp::settle();
    const Result<DatabaseFile::Contents> back = DatabaseFile::read(path);
    ASSERT_TRUE(back) << back.failure().reason.toStdString();
    EXPECT_EQ(back->grid(2, 2), text);
    EXPECT_EQ(back->fieldName(3), "F" + text);
    EXPECT_EQ(back->recordId(4), "R" + text);
}

} // namespace

} // namespace tabrix
