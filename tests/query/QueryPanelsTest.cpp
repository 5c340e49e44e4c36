// The sort and find panels in a host window, over the program's matrix.

#include "base/Matrix.h"
#include "console/FindPanel.h"
#include "console/SortPanel.h"
#include "core/App.h"
#include "query/frmPresent.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/ShownWhole.h"
#include "tests/support/TestApp.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace tabrix {
namespace {

class QueryPanels : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&host);
        grid = new QWidget(&host);
        sort = new SortPanel(env.app, &host);
        find = new FindPanel(env.app, grid, &host);
        layout->addWidget(grid);
        layout->addWidget(sort);
        layout->addWidget(find);
        // The find panel reaches the sort panel only through this callback, so any close request
        // from the find panel lands on the sort panel built here.
        find->closeSortPanel = [this] { sort->close(); };
        host.resize(900, 700);
        // A child widget counts as visible only while its ancestors are shown, so showing the host
        // is what makes the isVisible checks below mean anything.
        host.show();
    }

    // Copies rows into the matrix, with row 0 as the field names and column 0 as the record
    // identifiers; the width comes from rows[0], so rows must be non-empty and all rows the same
    // length.
    void load(const std::vector<std::vector<std::string>>& rows)
    {
        TextTable t(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
        for (int r = 0; r < t.rows(); ++r)
            for (int c = 0; c < t.cols(); ++c)
                t(r, c) = rows[r][c];
        m().assign(t);
    }
    Matrix& m() { return env.app.matrix(); }
    // A missing child is reported as a non-fatal failure naming it, and the pointer is still
    // returned, null included.
    template <class T> T* in(QWidget* w, const char* name)
    {
        T* c = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Reads column 0 of the lstSorted model from top to bottom, which gives the sorted keys in the
    // order the panel lists them.
    QStringList sortedShown()
    {
        QStringList out;
        auto* view = in<QAbstractItemView>(sort, "lstSorted");
        for (int r = 0; r < view->model()->rowCount(); ++r)
            out << view->model()->index(r, 0).data().toString();
        return out;
    }
    // Item 0 of lstSort is the first field after the identifier column, so sortOn(0) sorts on
    // "Name"; a mouse click on the item's centre takes the same path a user's click does.
    void sortOn(int field)
    {
        auto* list = in<QListWidget>(sort, "lstSort");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(field)).center());
    }
    // Lists the identifiers of rows 1 onward in matrix order, which shows whether whole records
    // moved with their keys.
    QStringList ids()
    {
        QStringList out;
        for (int r = 1; r < m().Rows(); ++r)
            out << QString::fromStdString(m().cell(r, 0));
        return out;
    }
    // A click toggles the box, so clicking a box that is still checked unchecks it.
    void check(const char* box) { in<QCheckBox>(find, box)->click(); }

    TestApp env;
    QWidget host;
    QWidget* grid = nullptr;
    SortPanel* sort = nullptr;
    FindPanel* find = nullptr;
};

TEST_F(QueryPanels, SortShowsTheKeysAndMergesOnYes)
{
    load({{"", "Name", "N"}, {"a1", "B", "9"}, {"a2", "B", "10"}, {"a3", "A", "100"}});
    m().setColor(1, 1, kRed);
    sort->open();
    EXPECT_TRUE(in<QWidget>(sort, "srtSort")->isVisible());
    EXPECT_TRUE(in<QRadioButton>(sort, "optAscending")->isChecked());
    ASSERT_EQ(in<QListWidget>(sort, "lstSort")->count(), 2);

    // No: the keys are on view, the matrix is as it was.
    const TextTable before = m().table();
    // The answer is queued before the click because the question is asked during the sort.
    env.dialogs.answerButton(Dialogs::Button::No);
    sortOn(1);
    // The keys are compared as text, not as numbers, so "10" < "100" < "9".
    EXPECT_EQ(sortedShown(), (QStringList{"10", "100", "9"}));
    EXPECT_EQ(m().table(), before);
    const auto& ask = env.dialogs.messages().back();
    EXPECT_EQ(ask.text, "Merge the sort into existing database?");
    EXPECT_EQ(ask.title, "Continue with Merge?");
    EXPECT_EQ(ask.buttons, Dialogs::Buttons::YesNo);
    EXPECT_EQ(ask.icon, Dialogs::Icon::None);

    // Yes: equal keys swap places, identifiers travel, colours stay on their cells.
    env.dialogs.answerButton(Dialogs::Button::Yes);
    sortOn(0);
    EXPECT_EQ(sortedShown(), (QStringList{"A", "B", "B"}));
    EXPECT_EQ(ids(), (QStringList{"a3", "a2", "a1"}));
    // Whole rows move: row 1 now holds a3, whose N value is "100", while the field-name row stays
    // in place.
    EXPECT_EQ(m().cell(1, 2), "100");
    EXPECT_EQ(m().cell(0, 1), "Name");
    EXPECT_EQ(m().color(1, 1), kRed);
    EXPECT_TRUE(in<QWidget>(sort, "lstSorted")->isVisible());

    // Descending, then Exit Sort closes the panel.
    in<QRadioButton>(sort, "optDescending")->click();
    EXPECT_FALSE(in<QRadioButton>(sort, "optAscending")->isChecked());
    env.dialogs.answerButton(Dialogs::Button::Yes);
    sortOn(1);
    // Starting from a3(100), a2(10), a1(9), descending text order gives 9, 100, 10 and moves the
    // identifiers along with their keys.
    EXPECT_EQ(sortedShown(), (QStringList{"9", "100", "10"}));
    EXPECT_EQ(ids(), (QStringList{"a1", "a3", "a2"}));
    in<QRadioButton>(sort, "optExitSort")->click();
    EXPECT_FALSE(sort->isVisible());
}

TEST_F(QueryPanels, SortedKeysAreShownWhole)
{
    // Text order puts the wide keys first and a one-letter key last; one key is wider than the
    // list and scrolls.
    const std::string wide(400, 'W');
    load({{"", "Key"},
          {"r1", "Sorted keys of several words"},
          {"r2", "1006123.5"},
          {"r3", "z"},
          {"r4", "10061234"},
          {"r5", wide}});
    sort->open();
    // Answering No leaves the matrix alone; only the listed keys are checked here.
    env.dialogs.answerButton(Dialogs::Button::No);
    sortOn(0);
    // Pending layout and resize events run first, so the entries are measured at their final size.
    QApplication::processEvents();
    auto* view = in<QAbstractItemView>(sort, "lstSorted");
    ASSERT_EQ(view->model()->rowCount(), 5);
    expectEntriesShownWhole(view, "sorted keys");
}

TEST_F(QueryPanels, SortWithoutRecords)
{
    load({{"", "Name"}});
    sort->open();
    env.dialogs.answerButton(Dialogs::Button::Yes);
    // With only the name row there is nothing to sort; the Yes answer is queued in case the merge
    // question is asked anyway.
    sortOn(0);
    EXPECT_TRUE(sortedShown().isEmpty());
    EXPECT_EQ(m().Rows(), 1);
}

TEST_F(QueryPanels, FindPresentsTheFirstMatchAndFindNextGoesOn)
{
    load({{"", "Name", "City"}, {"10", "Anna", "Berlin"}, {"20", "bert", "Bonn"}, {"30", "Carl", " Bern"}});
    m().setCurrent(1, 1);
    // Opening the panel takes the current cell (1,1) as the mark row, without making the mark
    // active.
    find->open();
    EXPECT_EQ(env.app.document().state.MarkRow, 1); // the current cell is where Find Next starts
    EXPECT_FALSE(env.app.document().state.MarkActive.has_value());
    in<QLineEdit>(find, "txtString")->setText("BE");
    check("chkFind");
    // The search text is lowered, so "BE" matches "Berlin", "bert" and " Bern" regardless of case.
    EXPECT_EQ(in<QLineEdit>(find, "txtString")->text(), "be");
    EXPECT_EQ(env.app.document().state.MarkRow, 1);
    EXPECT_EQ(env.app.document().state.MarkCol, 2);
    EXPECT_EQ(env.app.document().state.MarkActive, true);
    // The first hit is painted red and presented, and chkFind unchecks itself after the search.
    EXPECT_EQ(m().color(1, 2), kRed);
    EXPECT_TRUE(env.app.forms.get<frmPresent>()->isVisible());
    EXPECT_FALSE(in<QCheckBox>(find, "chkFind")->isChecked());
    EXPECT_FALSE(in<QCheckBox>(find, "chkCase")->isVisible());

    // Find Next goes on from the mark row by row: (2,1) "bert" is the next hit and is painted
    // yellow.
    check("chkNext");
    EXPECT_EQ(env.app.document().state.MarkRow, 2);
    EXPECT_EQ(env.app.document().state.MarkCol, 1);
    EXPECT_EQ(m().color(2, 1), kYellow);
    check("chkNext");
    EXPECT_EQ(env.app.document().state.MarkRow, 3); // " Bern" with its blank stripped
    EXPECT_EQ(env.app.document().state.MarkCol, 2);
    env.dialogs.answerButton(Dialogs::Button::OK);
    check("chkNext");
    // The wording differs from the first search's "String not found"; the tests rely on each exact
    // text.
    EXPECT_EQ(env.dialogs.messages().back().text, "String Not Found");
    EXPECT_EQ(env.dialogs.messages().back().title, "No Match");
    EXPECT_FALSE(in<QCheckBox>(find, "chkNext")->isChecked());

    // txtExit is a check box, so the helper's click both closes the panel and clears the search
    // text.
    check("txtExit");
    EXPECT_FALSE(find->isVisible());
    EXPECT_TRUE(in<QLineEdit>(find, "txtString")->text().isEmpty());
}

TEST_F(QueryPanels, UnsuccessfulFindKeepsTheUsersMark)
{
    load({{"", "Name"}, {"10", "Anna"}, {"20", "Bert"}, {"30", "Carl"}});
    env.app.document().state.MarkRow = 2;
    env.app.document().state.MarkCol = 1;
    env.app.document().state.MarkActive = true;
    m().setCurrent(1, 1);
    find->open();
    in<QLineEdit>(find, "txtString")->setText("zz");
    env.dialogs.answerButton(Dialogs::Button::OK);
    check("chkFind");
    const auto& msg = env.dialogs.messages().back();
    EXPECT_EQ(msg.text, "String not found");
    EXPECT_EQ(msg.title, "No Matching String");
    // The scan of the single field went through rows 1 to 3 and left the current cell on (3,1).
    EXPECT_EQ(m().Row(), 3); // the scan ended on the last cell
    EXPECT_EQ(m().Col(), 1);
    // Because the mark was active, a failed search does not touch it.
    EXPECT_EQ(env.app.document().state.MarkRow, 2);
    EXPECT_EQ(env.app.document().state.MarkCol, 1);

    // Without a mark the search position follows the last cell, so Find Next finds nothing.
    env.app.document().state.MarkActive = false;
    check("chkFind"); // unchecks: the closing steps only
    EXPECT_EQ(env.app.document().state.MarkRow, 3);
    in<QLineEdit>(find, "txtString")->setText("c");
    env.dialogs.answerButton(Dialogs::Button::OK);
    // The search starts after (3,1), the last cell, so "c" in "Carl" at (3,1) itself is never
    // reached.
    check("chkNext");
    EXPECT_EQ(env.dialogs.messages().back().text, "String Not Found");
}

} // namespace
} // namespace tabrix
