// The record presentation and the snapshot window, driven through their controls.

#include "base/Matrix.h"
#include "core/App.h"
#include "query/PrintSnapshot.h"
#include "query/frmPresent.h"
#include "query/frmPrint.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestApp.h"
#include "widgets/ClickableLabel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace tabrix {
namespace {

using Call = ScriptedDialogs::Call;

// Drives frmPresent, printSnapshot and frmPrint through TestApp, whose scripted dialogs, recording
// printer and fixed clock are shared by all the windows.
class QueryWindows : public ::testing::Test {
protected:
    // Five records R1..R5 of `fields` fields; cell (r, c) holds "r.c".
    void load(int fields = 3)
    {
        // Six rows give a header row plus five records, and column 0 holds the identifiers, so the
        // table has one column more than the field count.
        TextTable t(6, fields + 1);
        for (int c = 1; c <= fields; ++c)
            t(0, c) = "F" + std::to_string(c);
        for (int r = 1; r <= 5; ++r) {
            t(r, 0) = "R" + std::to_string(r);
            for (int c = 1; c <= fields; ++c)
                t(r, c) = std::to_string(r) + "." + std::to_string(c);
        }
        m().assign(t);
    }
    Matrix& m() { return env.app.matrix(); }
    frmPresent* present() { return env.app.forms.get<frmPresent>(); }
    // The template argument defaults to QPushButton, so a button can be looked up by its name
    // alone.
    template <class T = QPushButton> T* in(QWidget* w, const QString& name)
    {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    // Label2_<n> holds the value line of field n, and Label1_<n> holds its name line.
    QString value(int field) { return in<QLabel>(present(), QStringLiteral("Label2_%1").arg(field))->text(); }
    // This sets the mark the way a selection in the grid would; showMarked and the stepping
    // buttons refuse to work while MarkActive is false.
    void mark(int row, int col)
    {
        env.app.document().state.MarkRow = row;
        env.app.document().state.MarkCol = col;
        env.app.document().state.MarkActive = true;
    }

    TestApp env;
};

TEST_F(QueryWindows, PresentationStepsFromTheMark)
{
    load();
    mark(3, 2);
    // Showing the mark (3,2) presents record 3, and Label4 shows the marked cell's own value.
    present()->showMarked();
    EXPECT_TRUE(present()->isVisible());
    EXPECT_EQ(present()->windowTitle(), "Present");
    EXPECT_EQ(value(1), "3.1");
    EXPECT_EQ(in<QLabel>(present(), "Label4")->text(), "3.2");
    // The date and time come from the test clock, in month-day-year form.
    EXPECT_EQ(in<QLabel>(present(), "Label5")->text(), "01-15-2026");
    EXPECT_EQ(in<QLabel>(present(), "Label6")->text(), "10:30:00");
    EXPECT_EQ(in<QLabel>(present(), "Label1_3")->text(), "F3");

    struct Step {
        const char* button;
        int row;
    };
    // Next wraps from 5 to 1 and Previous stops at 1, the same stepping as presentNext and
    // presentPrevious.
    for (const Step& s : {Step{"cmdNext", 4}, Step{"cmdNext", 5}, Step{"cmdNext", 1}, Step{"cmdPrevious", 1},
                          Step{"cmdLast", 5}, Step{"cmdFirst", 1}, Step{"cmdNext", 2}}) {
        SCOPED_TRACE(s.button);
        QTest::mouseClick(in(present(), s.button), Qt::LeftButton);
        // Each step moves both the presented row and the mark row, so the mark follows the shown
        // record.
        EXPECT_EQ(env.app.document().state.PresentRow, s.row);
        EXPECT_EQ(env.app.document().state.MarkRow, s.row);
        EXPECT_EQ(value(1), QString::number(s.row) + ".1");
    }
    EXPECT_TRUE(env.dialogs.calls().empty());
}

TEST_F(QueryWindows, NothingMarkedIsReportedByEveryPresentingButton)
{
    load();
    // Message boxes are answered with their default buttons, so no answers have to be queued.
    env.dialogs.setDefaultButtons(true);
    present()->showMarked();
    // With no mark, showMarked only reports the fact; that report is the first of the five
    // messages.
    EXPECT_FALSE(present()->isVisible());
    mark(2, 1);
    present()->showMarked();
    env.app.document().state.MarkActive = false;
    for (const char* button : {"cmdNext", "cmdPrevious", "cmdFirst", "cmdLast"})
        QTest::mouseClick(in(present(), button), Qt::LeftButton);
    // One message comes from the unmarked showMarked call and one from each of the four buttons.
    ASSERT_EQ(env.dialogs.messages().size(), 5u);
    for (const Call& c : env.dialogs.messages()) {
        EXPECT_EQ(c.text, "Nothing is Marked");
        EXPECT_EQ(c.title, "Nothing to SHOW");
        EXPECT_EQ(c.icon, Dialogs::Icon::Exclamation);
        EXPECT_EQ(c.buttons, Dialogs::Buttons::OK);
    }
    EXPECT_EQ(value(1), "2.1"); // the window stays on the record it showed
}

TEST_F(QueryWindows, ModifyRecordChangesTheShownRecordOrNothing)
{
    load();
    mark(2, 1);
    present()->showMarked();
    env.dialogs.answerInput(QStringLiteral("new"));
    // Clicking a value line asks for a new value and writes it into the shown record's cell (2,3).
    QTest::mouseClick(in<ClickableLabel>(present(), "Label2_3"), Qt::LeftButton);
    EXPECT_EQ(m().cell(2, 3), "new");
    EXPECT_EQ(value(3), "new");
    // After the change the current cell is reset to (0,0).
    EXPECT_EQ(m().Row(), 0);
    EXPECT_EQ(m().Col(), 0);
    ASSERT_EQ(env.dialogs.calls().size(), 1u);
    EXPECT_EQ(env.dialogs.calls()[0].text, " Input new value:");
    EXPECT_EQ(env.dialogs.calls()[0].title, "Modify Record");

    // The name line of a field changes its value too; Cancel and an empty answer change nothing.
    env.dialogs.answerInput(std::nullopt);
    // Clicking a name line changes that field's value in the record, not the field name in row 0.
    QTest::mouseClick(in<ClickableLabel>(present(), "Label1_1"), Qt::LeftButton);
    env.dialogs.answerInput(QString());
    QTest::mouseClick(in<ClickableLabel>(present(), "Label1_1"), Qt::LeftButton);
    EXPECT_EQ(m().cell(2, 1), "2.1");
    EXPECT_EQ(m().cell(0, 1), "F1");
}

TEST_F(QueryWindows, EveryFieldOfAWideRecordIsShown)
{
    load(40);
    mark(1, 1);
    present()->showMarked();
    EXPECT_EQ(in<QLabel>(present(), "Label1_40")->text(), "F40");
    EXPECT_EQ(value(40), "1.40");
    // A narrower matrix hides the lines it no longer has.
    load(2);
    // The click moves to record 2 and rebuilds the lines for the two-field matrix; isVisibleTo
    // tests visibility within the window itself.
    QTest::mouseClick(in(present(), "cmdNext"), Qt::LeftButton);
    EXPECT_FALSE(in<QLabel>(present(), "Label1_3")->isVisibleTo(present()));
    EXPECT_EQ(value(2), "2.2");
}

TEST_F(QueryWindows, SnapshotAfterSetUpAndCancelledSetUp)
{
    load();
    // The loaded counts describe six rows and four fields, and the snapshot adds one empty row and
    // one empty field to them: 7 by 5.
    env.app.document().state.LoadedRows = 6;
    env.app.document().state.LoadedFields = 4;
    env.dialogs.answerPrinterSetup(true);
    printSnapshot(env.app, true);
    ASSERT_TRUE(env.app.forms.isLoaded<frmPrint>());
    frmPrint* w = env.app.forms.get<frmPrint>();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Tabrix Print");
    EXPECT_EQ(w->snapshot().Rows(), 7);
    EXPECT_EQ(w->snapshot().Cols(), 5);
    EXPECT_EQ(w->snapshot().cell(5, 3), "5.3");
    // The stripes fall on odd rows from column 1 onward, so row 3 is cyan and row 2 is not.
    EXPECT_EQ(w->snapshot().color(3, 1), kCyan);
    EXPECT_NE(w->snapshot().color(2, 1), kCyan);
    ASSERT_EQ(env.dialogs.calls().size(), 1u);
    EXPECT_EQ(env.dialogs.calls()[0].kind, ScriptedDialogs::Kind::PrinterSetup);
    EXPECT_EQ(env.dialogs.calls()[0].title, "Set-Up Printer");

    // Cancelled while Cancel counts as an error: the printer problem, whatever the answer, and no
    // new snapshot.
    env.app.forms.unload<frmPrint>();
    // The unloaded window is cleared away and the recorded calls are dropped, so the checks below
    // see only the second attempt.
    TestApp::settle();
    env.dialogs.clear();
    env.dialogs.answerPrinterSetup(false);
    // Even a Retry answer does not go on to take the snapshot, and the session keeps running.
    env.dialogs.answerButton(Dialogs::Button::Retry);
    printSnapshot(env.app, true);
    EXPECT_FALSE(env.app.forms.isLoaded<frmPrint>());
    ASSERT_EQ(env.dialogs.messages().size(), 1u);
    EXPECT_EQ(env.dialogs.messages()[0].text, " Problem with the Printer - Fix and retry");
    EXPECT_EQ(env.dialogs.messages()[0].title, "Printer Problem");
    EXPECT_EQ(env.dialogs.messages()[0].icon, Dialogs::Icon::Question);
    EXPECT_EQ(env.dialogs.messages()[0].buttons, Dialogs::Buttons::AbortRetryIgnore);
    EXPECT_FALSE(env.session.ended());

    // Cancelled while Cancel is no error: the snapshot is made all the same.
    env.dialogs.clear();
    env.dialogs.answerPrinterSetup(false);
    // With false as the second argument, cancelling the set-up is not treated as an error.
    printSnapshot(env.app, false);
    EXPECT_TRUE(env.app.forms.isLoaded<frmPrint>());
    EXPECT_TRUE(env.dialogs.messages().empty());
}

TEST_F(QueryWindows, PrintNowPrintsTheRangeAndKeepsIt)
{
    load();
    env.dialogs.answerPrinterSetup(true);
    printSnapshot(env.app, true);
    frmPrint* w = env.app.forms.get<frmPrint>();
    in<QLineEdit>(w, "Text1")->setText("R2");
    in<QLineEdit>(w, "Text2")->setText("R3");
    QTest::mouseClick(in(w, "cmdPrintNow"), Qt::LeftButton);
    const QStringList lines = env.printer.lines();
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[1], "TITLE");
    EXPECT_EQ(lines[2], "     01-15-2026     10:30:00");
    EXPECT_EQ(lines[4].simplified(), "Record # 2 Record # 3");
    // The left record's value starts at column 42, and the right record's value at 112.
    EXPECT_EQ(lines[5].mid(42, 3), "2.1");
    EXPECT_EQ(lines[5].mid(112), "3.1");
    // The range stays for a second print.
    EXPECT_EQ(in<QLineEdit>(w, "Text1")->text(), "R2");
    EXPECT_EQ(in<QLineEdit>(w, "Text2")->text(), "R3");
    const auto printedOnce = env.printer.entries().size();
    QTest::mouseClick(in(w, "cmdPrintNow"), Qt::LeftButton);
    EXPECT_EQ(env.printer.entries().size(), 2 * printedOnce);

    // An unknown identifier: the range error; Abort returns to the window, nothing printed.
    env.printer.clear();
    // Identifiers are matched with case, so "r3" is not the record "R3".
    in<QLineEdit>(w, "Text2")->setText("r3");
    env.dialogs.answerButton(Dialogs::Button::Abort);
    QTest::mouseClick(in(w, "cmdPrintNow"), Qt::LeftButton);
    EXPECT_TRUE(env.printer.entries().empty());
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(env.session.ended());
    const Call& c = env.dialogs.messages().back();
    EXPECT_EQ(c.text, "The From/To Record cannot be found");
    EXPECT_EQ(c.title, "Incorrect Record Number");
    EXPECT_EQ(c.icon, Dialogs::Icon::Question);
    EXPECT_EQ(c.buttons, Dialogs::Buttons::AbortRetryIgnore);

    // A printer failure is reported; Retry prints after all.
    env.printer.failNext = true;
    in<QLineEdit>(w, "Text2")->setText("R2");
    env.dialogs.answerButton(Dialogs::Button::Retry);
    QTest::mouseClick(in(w, "cmdPrintNow"), Qt::LeftButton);
    EXPECT_EQ(env.dialogs.messages().back().text, " Problem with the Printer - Fix and retry");
    EXPECT_EQ(env.printer.entries().back().kind, RecordingPrinter::Entry::Kind::EndDocument);

    QTest::mouseClick(in(w, "cmdDateTime"), Qt::LeftButton);
    EXPECT_EQ(in(w, "cmdDateTime")->text(), "01-15-2026   10:30:00");
}

} // namespace
} // namespace tabrix
