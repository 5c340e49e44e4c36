/*
 * These tests drive the keyboard-entry window inside a TestApp whose dialogs are scripted. Answers
 * queued before a button press are used in order by the input and message boxes that the press
 * raises. Every call is recorded, so the prompts, titles and defaults can be checked afterwards.
 * Fixture helpers find the window's children by object name, press only buttons that exist and are
 * enabled, and read the console's Matrix by row or by column. The tests follow the entry from the
 * counts through Continue (identifiers, names, values) or EDIT. They check which controls are
 * shown, what reaches the grid and the document state, and when the session ends.
 */
#include "base/Matrix.h"
#include "console/Form1.h"
#include "files/frmInput.h"
#include "startup/frmIntro.h"
#include "tests/support/TestApp.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tabrix {

namespace {

using Kind = ScriptedDialogs::Kind;

// Each test gets a fresh TestApp, so queued answers and recorded calls never carry over between
// tests.
class KeyboardWindow : public ::testing::Test {
protected:
    frmInput* window() { return t.app.forms.get<frmInput>(); }
    QPushButton* button(const char* name)
    {
        return window()->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    QLabel* label(const char* name) { return window()->findChild<QLabel*>(QString::fromLatin1(name)); }
    // The ASSERTs here return only from this helper, not from the calling test. Pressing a missing
    // or disabled button is reported, and the test goes on.
    void press(const char* name)
    {
        QPushButton* b = button(name);
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->isEnabled()) << name;
        b->click();
    }
    // Queues input-box answers in the order the window will ask for them.
    void inputs(std::initializer_list<const char*> answers)
    {
        for (const char* a : answers)
            t.dialogs.answerInput(QString::fromUtf8(a));
    }
    // The input boxes asked so far, as (prompt, title, default).
    std::vector<std::tuple<QString, QString, QString>> inputCalls() const
    {
        // Keeps only the input-box calls, dropping message boxes, so the indexes match the order
        // of prompts.
        std::vector<std::tuple<QString, QString, QString>> out;
        for (const auto& c : t.dialogs.calls())
            if (c.kind == Kind::Input)
                out.emplace_back(c.text, c.title, c.defaultText);
        return out;
    }
    Matrix& grid() { return t.app.matrix(); }
    std::vector<std::string> row(int r)
    {
        std::vector<std::string> out;
        for (int c = 0; c < grid().Cols(); ++c)
            out.push_back(grid().cell(r, c));
        return out;
    }
    std::vector<std::string> column(int c)
    {
        std::vector<std::string> out;
        for (int r = 0; r < grid().Rows(); ++r)
            out.push_back(grid().cell(r, c));
        return out;
    }
    // Start Input asks for the record count first and then the field count, so the two answers are
    // queued in that order.
    void startWith(const char* records, const char* fields)
    {
        window()->showMaximized();
        inputs({records, fields});
        press("cmdStartInput");
    }

    TestApp t;
};

TEST_F(KeyboardWindow, OpensWithOnlyStartHomeAndExitOffered)
{
    EXPECT_EQ(window()->windowTitle(), QStringLiteral("Tabrix KEYBOARD INPUT"));
    window()->show();
    // Among the step buttons, only Start, Home and Exit are visible when the window opens.
    for (const char* name : {"cmdStartInput", "cmdHome", "cmdExit"})
        EXPECT_TRUE(button(name)->isVisible()) << name;
    for (const char* name :
         {"cmdContinue", "cmdEdit", "AddAssets", "AddDests", "AddCosts", "cmdRowsIn", "cmdColumnsIn"})
        EXPECT_FALSE(button(name)->isVisible()) << name;
    EXPECT_EQ(button("cmdStartInput")->toolTip(), QStringLiteral("Begin Keyboard Input"));
    EXPECT_EQ(button("cmdColumnsIn")->text(), QStringLiteral("Number of Records       ="));
    EXPECT_EQ(button("cmdRowsIn")->text(), QStringLiteral("Number of Fields           = "));
    EXPECT_EQ(window()->findChild<QComboBox*>(QStringLiteral("lstAssets"))->currentText(),
              QStringLiteral("   Record ID's"));
}

// Which of the step controls each step leaves shown and which disabled, along both ways through
// an entry: by records (identifiers, names, values) and through the EDIT form.
TEST_F(KeyboardWindow, EachStepShowsAndEnablesWhatLeadsOn)
{
    // The joined strings follow this array's order, so every expected string must list its names
    // in the same order.
    const char* const controls[] = {"cmdStartInput", "cmdContinue", "cmdEdit",       "cmdColumnsIn",
                                    "cmdRowsIn",     "lblIntRows",  "lblIntColumns", "AddAssets",
                                    "lstAssets",     "AddDests",    "lstDests",      "AddCosts",
                                    "lstCosts",      "lblRows",     "lblCols"};
    auto shownAndDisabled = [&] {
        QStringList shown;
        QStringList disabled;
        for (const char* name : controls) {
            QWidget* w = window()->findChild<QWidget*>(QString::fromLatin1(name));
            // isHidden reflects each control's own hidden flag, independent of whether its parent
            // is shown.
            if (!w->isHidden())
                shown << QString::fromLatin1(name);
            if (!w->isEnabled())
                disabled << QString::fromLatin1(name);
        }
        return std::pair(shown.join(' '), disabled.join(' '));
    };
    using Expected = std::pair<QString, QString>;
    const QString counts = QStringLiteral("cmdColumnsIn cmdRowsIn lblIntRows lblIntColumns");

    window()->show();
    // At first only Start is shown. Continue and EDIT are hidden and also disabled, so they cannot
    // be triggered before the counts exist.
    EXPECT_EQ(shownAndDisabled(), Expected("cmdStartInput", "cmdContinue cmdEdit"));
    startWith("3", "2");
    // Once the counts are in, Start is hidden, and Continue, EDIT and the count controls appear
    // with nothing disabled.
    EXPECT_EQ(shownAndDisabled(), Expected("cmdContinue cmdEdit " + counts, ""));
    press("cmdContinue");
    EXPECT_EQ(shownAndDisabled(), Expected("cmdContinue " + counts + " AddAssets", ""));
    EXPECT_EQ(window()->focusWidget(), button("AddAssets"));
    // Yes answers the automatic-identifier question that AddAssets raises, so no identifier
    // prompts follow.
    t.dialogs.answerButton(Dialogs::Button::Yes);
    press("AddAssets");
    // After the identifiers, only the names step is usable: AddAssets and AddCosts are disabled.
    EXPECT_EQ(shownAndDisabled(),
              Expected("cmdContinue " + counts + " AddDests lstDests", "AddAssets AddCosts"));
    EXPECT_EQ(window()->focusWidget(), button("AddDests"));
    inputs({"A", "B"});
    press("AddDests");
    EXPECT_EQ(
        shownAndDisabled(),
        Expected("cmdContinue " + counts + " AddAssets lstAssets lstDests AddCosts lstCosts", "AddDests"));
    inputs({"1", "2", "3", "4", "5", "6"});
    press("AddCosts");
    EXPECT_EQ(shownAndDisabled(),
              Expected("cmdContinue " + counts + " AddAssets lstAssets AddDests lstDests AddCosts lstCosts",
                       "AddAssets AddDests AddCosts"));

    // Unloading and settling gives the EDIT path a freshly created window, not the one left by the
    // first path.
    t.app.forms.unload<frmInput>();
    TestApp::settle();
    startWith("2", "2");
    t.dialogs.answerButton(Dialogs::Button::No); // the typed matrix may go unsaved
    press("cmdEdit");
    EXPECT_EQ(shownAndDisabled(), Expected("cmdEdit " + counts + " AddDests lstDests",
                                           "cmdContinue AddAssets AddDests AddCosts"));
}

// Three records, two fields, automatic identifiers, names A and B, values 1 to 6.
TEST_F(KeyboardWindow, EntersAMatrixThroughInputBoxes)
{
    // NewDatabase is set here so the test can show that completing the entry clears it.
    t.app.document().state.NewDatabase = true;
    startWith("3", "2");
    EXPECT_EQ(label("lblIntRows")->text(), QStringLiteral("3"));
    EXPECT_EQ(label("lblIntColumns")->text(), QStringLiteral("2"));
    EXPECT_TRUE(button("cmdContinue")->isVisible());

    press("cmdContinue");
    EXPECT_FALSE(button("cmdEdit")->isVisible());
    t.dialogs.answerButton(Dialogs::Button::Yes);
    press("AddAssets");
    inputs({"A", "B"});
    press("AddDests");
    inputs({"1", "2", "3", "4", "5", "6"});
    press("AddCosts");

    // A 3 by 2 entry becomes a 4 by 3 grid, with one fixed header row and one fixed header column.
    EXPECT_EQ(grid().Rows(), 4);
    EXPECT_EQ(grid().Cols(), 3);
    EXPECT_EQ(row(0), (std::vector<std::string>{"", "A", "B"}));
    // Automatic identifiers are ten times the record's position: 10, 20, 30.
    EXPECT_EQ(column(0), (std::vector<std::string>{"", "10", "20", "30"}));
    EXPECT_EQ(row(1), (std::vector<std::string>{"10", "1", "2"}));
    EXPECT_EQ(row(3), (std::vector<std::string>{"30", "5", "6"}));
    EXPECT_EQ(grid().FixedRows(), 1);
    EXPECT_EQ(grid().FixedCols(), 1);
    EXPECT_TRUE(t.app.forms.get<Form1>()->isVisible());
    EXPECT_FALSE(t.app.document().state.NewDatabase);
    EXPECT_EQ(t.app.document().state.LoadedMatrix(3, 2), "6");
    EXPECT_EQ(t.app.document().state.LastLoad, LoadKind::Keyboard);
    EXPECT_EQ(t.app.document().state.RecordIds[2], "20");
    EXPECT_EQ(t.app.document().state.FieldNames[2], "B");

    const auto msgs = t.dialogs.messages();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, QStringLiteral("Auto ID Records?(Recommended),Yes"));
    EXPECT_EQ(msgs[0].title, QStringLiteral("Record ID's"));
    EXPECT_EQ(msgs[0].icon, Dialogs::Icon::Information);
    EXPECT_EQ(msgs[0].buttons, Dialogs::Buttons::YesNo);

    const auto asked = inputCalls();
    // Ten prompts: two counts, two names and six values. Automatic identifiers ask nothing.
    ASSERT_EQ(asked.size(), 10u);
    EXPECT_EQ(asked[0], std::make_tuple(QStringLiteral("INPUT THE NUMBER OF Records"),
                                        QStringLiteral("Row Count"), QString()));
    EXPECT_EQ(asked[1], std::make_tuple(QStringLiteral("INPUT THE NUMBER OF Fields"),
                                        QStringLiteral("Column Count"), QString()));
    // WorkCount, Rows x Cols at "Enter Data using this form", titles the name prompts.
    EXPECT_EQ(asked[2], std::make_tuple(QStringLiteral("Enter the Destination Names "), QStringLiteral("6"),
                                        QStringLiteral("Field Names")));
    // The value prompt also carries the work count of 6 as its title, but it has no default text.
    EXPECT_EQ(asked[4],
              std::make_tuple(QStringLiteral("Enter Database(matrix) data"), QStringLiteral("6"), QString()));
}

// Typing into the identifier list copies both lists into the console's hidden lists, position by
// position, an entry past a list's end counting as empty text.
TEST_F(KeyboardWindow, TypingIntoTheIdentifierListCopiesTheListsToTheConsole)
{
    startWith("3", "2");
    press("cmdContinue");
    t.dialogs.answerButton(Dialogs::Button::Yes);
    press("AddAssets");
    inputs({"A", "B"});
    press("AddDests");

    auto* assets = window()->findChild<QComboBox*>(QStringLiteral("lstAssets"));
    ASSERT_TRUE(assets->isVisible());
    // A single key press in the identifier list's line edit is enough to copy the lists to the
    // console.
    QTest::keyClick(assets->lineEdit(), Qt::Key_X);
    auto items = [this](const char* name) {
        QStringList out;
        auto* combo = t.app.forms.get<Form1>()->findChild<QComboBox*>(QString::fromLatin1(name));
        for (int i = 0; i < combo->count(); ++i)
            out << combo->itemText(i);
        return out;
    };
    // The names list gets as many entries as there are identifiers, so the third name is empty.
    EXPECT_EQ(items("cboCInput"), (QStringList{"10", "20", "30"}));
    EXPECT_EQ(items("cboCDests"), (QStringList{"A", "B", ""}));
    // A second key press appends another copy, giving 6 items, so each copy adds to the console
    // lists without clearing them.
    QTest::keyClick(assets->lineEdit(), Qt::Key_Y);
    EXPECT_EQ(items("cboCInput").size(), 6);
    EXPECT_TRUE(assets->isEnabled());
}

TEST_F(KeyboardWindow, NamedRecordsAndAnEmptyThirdValue)
{
    startWith("3", "2");
    press("cmdContinue");
    // No to automatic identifiers: the first answer goes to a separate asset-name prompt, then the
    // record-name prompts take R1, and the empty answer stops them.
    t.dialogs.answerButton(Dialogs::Button::No);
    inputs({"ignored", "R1", ""}); // the empty name ends the identifiers
    press("AddAssets");
    // Naming the records changes AddAssets' caption to the identifier label text.
    EXPECT_EQ(button("AddAssets")->text(), QStringLiteral("   Record ID's"));
    inputs({"A", "B"});
    press("AddDests");
    EXPECT_TRUE(button("AddAssets")->isVisible());
    // The empty third value ends value entry, so every later cell stays empty, and so do records 2
    // and 3, which got no identifier.
    inputs({"1", "2", ""});
    press("AddCosts");

    EXPECT_EQ(column(0), (std::vector<std::string>{"", "R1", "", ""}));
    EXPECT_EQ(row(1), (std::vector<std::string>{"R1", "1", "2"}));
    EXPECT_EQ(row(2), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(row(3), (std::vector<std::string>{"", "", ""}));
    EXPECT_TRUE(t.app.forms.get<Form1>()->isVisible());

    const auto asked = inputCalls();
    ASSERT_EQ(asked.size(), 2u + 3u + 2u + 3u); // no value asked after the empty one
    EXPECT_EQ(asked[2], std::make_tuple(QStringLiteral("Enter an Assets asset name."),
                                        QStringLiteral("Input Box"), QString()));
    EXPECT_EQ(asked[3], std::make_tuple(QStringLiteral("Enter the Record Names"), QStringLiteral("6"),
                                        QStringLiteral("Record Names")));
}

TEST_F(KeyboardWindow, FieldCountOver50BecomesFifty)
{
    // OK is queued for the message that reports the field cap.
    t.dialogs.answerButton(Dialogs::Button::OK);
    startWith("2", "75");
    const auto msgs = t.dialogs.messages();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, QStringLiteral("The maximum number of columns is set to 50"));
    EXPECT_EQ(msgs[0].title, QStringLiteral("Maximum Fields=50"));
    EXPECT_EQ(msgs[0].icon, Dialogs::Icon::Exclamation);
    EXPECT_EQ(label("lblIntColumns")->text(), QStringLiteral("50"));

    press("cmdContinue");
    t.dialogs.answerButton(Dialogs::Button::Yes);
    press("AddAssets");
    inputs({""});
    press("AddDests");
    inputs({""});
    press("AddCosts");
    // Two records and the capped 50 fields give a 3 by 51 grid. The empty name and the empty value
    // end their steps at once.
    EXPECT_EQ(grid().Rows(), 3);
    EXPECT_EQ(grid().Cols(), 51);
}

TEST_F(KeyboardWindow, UnusableCountsAreAskedAgainAndCancelEndsTheProgram)
{
    window()->show();
    // "abc" and "0" are refused and each retried, "2.6" is accepted as 3 records, and Cancel at
    // the field count is refused too. That makes three Non-Integer messages, the third answered
    // with Cancel.
    inputs({"abc", "0", "2.6"});
    t.dialogs.answerInput(std::nullopt); // Cancel at the field count
    for (int i = 0; i < 2; ++i)
        t.dialogs.answerButton(Dialogs::Button::Retry);
    t.dialogs.answerButton(Dialogs::Button::Cancel);
    press("cmdStartInput");

    const auto msgs = t.dialogs.messages();
    ASSERT_EQ(msgs.size(), 3u);
    for (const auto& m : msgs) {
        EXPECT_EQ(m.text, QStringLiteral("Non-Integer Input"));
        EXPECT_EQ(m.title, QStringLiteral("Input Error"));
        EXPECT_EQ(m.icon, Dialogs::Icon::Question);
        EXPECT_EQ(m.buttons, Dialogs::Buttons::RetryCancel);
    }
    EXPECT_EQ(label("lblIntRows")->text(), QStringLiteral("3")); // 2.6 rounds
    // The grid keeps the 10 rows it had before the entry began.
    EXPECT_EQ(grid().Rows(), 10); // the console keeps its matrix until the entry is completed
    EXPECT_TRUE(t.session.ended());
}

// Cancel at a count over an edited console: the user keeps the edits, and the window is as it
// opened, so "Start Input" begins again.
TEST_F(KeyboardWindow, CancelAtACountOverAnEditedConsoleOffersStartInputAgain)
{
    // The edited cell leaves unsaved changes, so cancelling a count leads to the save question
    // instead of ending the program.
    grid().setCell(1, 1, "edited");
    window()->show();
    // The first pass cancels at the record count; the second gives 2 records and cancels at the
    // field count.
    for (const char* records : {static_cast<const char*>(nullptr), "2"}) {
        t.dialogs.answerInput(records ? std::optional<QString>(QString::fromLatin1(records)) : std::nullopt);
        if (records)
            t.dialogs.answerInput(std::nullopt);
        t.dialogs.answerButton(Dialogs::Button::Cancel); // Non-Integer Input
        t.dialogs.answerButton(Dialogs::Button::Cancel); // the unsaved changes stay
        press("cmdStartInput");
        EXPECT_EQ(t.dialogs.messages().back().text,
                  QStringLiteral("The matrix has changes that are not saved. Save them first?"));
        EXPECT_FALSE(t.session.ended());
        EXPECT_TRUE(button("cmdStartInput")->isVisible());
        // Both passes reset the window to how it opened: the labels are empty and Continue is
        // disabled.
        EXPECT_TRUE(label("lblIntRows")->text().isEmpty());
        EXPECT_FALSE(button("cmdContinue")->isEnabled());
        EXPECT_EQ(grid().cell(1, 1), "edited");
    }
    // After both cancels, Start Input still accepts a complete pair of counts.
    inputs({"2", "3"});
    press("cmdStartInput");
    EXPECT_EQ(label("lblIntRows")->text(), QStringLiteral("2"));
    EXPECT_EQ(label("lblIntColumns")->text(), QStringLiteral("3"));
    EXPECT_TRUE(button("cmdEdit")->isEnabled());
}

TEST_F(KeyboardWindow, EditFormGivesAnEmptyGridOfTheCounts)
{
    grid().setCell(1, 1, "old");
    startWith("5", "4");
    EXPECT_EQ(grid().cell(1, 1), "old");
    // No at the save question discards the edited cell before EDIT replaces the grid.
    t.dialogs.answerButton(Dialogs::Button::No); // the edited cell is not kept
    press("cmdEdit");
    EXPECT_EQ(t.dialogs.messages().back().text,
              QStringLiteral("The matrix has changes that are not saved. Save them first?"));
    // EDIT gives a grid of exactly the counts, 5 by 4, with no fixed rows or columns, the cursor
    // at (0, 0) and every cell empty.
    EXPECT_EQ(grid().Rows(), 5);
    EXPECT_EQ(grid().Cols(), 4);
    EXPECT_EQ(grid().FixedRows(), 0);
    EXPECT_EQ(grid().FixedCols(), 0);
    EXPECT_EQ(grid().Row(), 0);
    EXPECT_EQ(grid().Col(), 0);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(grid().cell(r, c), "");
    EXPECT_TRUE(t.app.forms.get<Form1>()->isVisible());
    EXPECT_FALSE(button("cmdContinue")->isEnabled());
    // The loaded matrix is still grown to the counts plus two: 7 by 6.
    EXPECT_EQ(t.app.document().state.LoadedMatrix.rows(), 7);
    EXPECT_EQ(t.app.document().state.LoadedMatrix.cols(), 6);
}

// The count labels re-enter a count: refused unless usable, and entry then covers the new count.
TEST_F(KeyboardWindow, ReenteredCountsGrowTheEntry)
{
    startWith("2", "2");
    // Retry answers the refusal of "x". Despite its name, cmdRowsIn asks for the record count, and
    // "4" is taken as the new count.
    t.dialogs.answerButton(Dialogs::Button::Retry);
    inputs({"x", "4"});
    press("cmdRowsIn");           // asks for the number of records
    EXPECT_EQ(grid().Rows(), 10); // the console is not the entry's until it is completed
    EXPECT_EQ(label("lblIntRows")->text(), QStringLiteral("4"));
    EXPECT_EQ(t.app.document().state.LoadedRows, 4);
    EXPECT_EQ(t.dialogs.messages().back().text, QStringLiteral("Non-Integer Input"));

    // Cancel here keeps the field count of 2 and, unlike Cancel at Start Input, does not end the
    // session.
    t.dialogs.answerInput(std::nullopt);
    t.dialogs.answerButton(Dialogs::Button::Cancel);
    press("cmdColumnsIn"); // Cancel keeps the field count
    EXPECT_EQ(label("lblIntColumns")->text(), QStringLiteral("2"));
    EXPECT_FALSE(t.session.ended());

    press("cmdContinue");
    t.dialogs.answerButton(Dialogs::Button::Yes);
    press("AddAssets");
    inputs({"A", "B"});
    press("AddDests");
    // Four records by two fields takes eight values, and the fourth record gets the automatic
    // identifier 40.
    inputs({"1", "2", "3", "4", "5", "6", "7", "8"});
    press("AddCosts");
    EXPECT_EQ(grid().Rows(), 5);
    EXPECT_EQ(column(0), (std::vector<std::string>{"", "10", "20", "30", "40"}));
    EXPECT_EQ(row(4), (std::vector<std::string>{"40", "7", "8"}));
}

TEST_F(KeyboardWindow, HomeReturnsToTheChooserAndResetCountsEmptiesTheLabels)
{
    startWith("2", "3");
    // resetCounts empties the count labels and disables both Continue and EDIT.
    window()->resetCounts();
    EXPECT_TRUE(label("lblIntRows")->text().isEmpty());
    EXPECT_FALSE(button("cmdContinue")->isEnabled());
    EXPECT_FALSE(button("cmdEdit")->isEnabled());

    // Default buttons answer whatever messages the chooser raises when it opens.
    t.dialogs.setDefaultButtons(true); // the chooser reports the missing Access database
    press("cmdHome");
    TestApp::settle();
    // Home unloads the keyboard window and shows the chooser, and the program keeps running.
    EXPECT_FALSE(t.app.forms.isLoaded<frmInput>());
    ASSERT_TRUE(t.app.forms.isLoaded<frmIntro>());
    EXPECT_TRUE(t.app.forms.get<frmIntro>()->isVisible());
    EXPECT_FALSE(t.session.ended());
}

TEST_F(KeyboardWindow, ExitEndsTheProgram)
{
    window()->show();
    // Exit both ends the session and unloads the window once events have settled.
    press("cmdExit");
    TestApp::settle();
    EXPECT_TRUE(t.session.ended());
    EXPECT_FALSE(t.app.forms.isLoaded<frmInput>());
}

} // namespace

} // namespace tabrix
