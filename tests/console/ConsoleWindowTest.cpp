// The console window: its controls, leaving it, the toolbar message and the mouse on the grid.

#include "tests/console/ConsoleFixture.h"
#include "tools/ToolLauncher.h"

#include "files/frmSaveFile.h"
#include "startup/frmIntro.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolBar>

namespace tabrix {

namespace {

using Call = ScriptedDialogs::Call;
using Icon = Dialogs::Icon;
using Buttons = Dialogs::Buttons;

// One control checked by object name: its expected caption and tooltip; an empty tooltip expects
// none.
struct ControlCase {
    const char* name;
    const char* caption;
    const char* toolTip;
};

// Captions and tooltips are compared exactly, including their spacing and spelling, so any change
// to a control's text must be made here too.
const ControlCase kControls[] = {
    {"CmdTab", "TAB", ""},
    {"cmdNewLine", "New Line", ""},
    {"cmdPgUp", "PgUp", ""},
    {"cmdPgDn", "PgDn", ""},
    {"cmdHom", "Home", ""},
    {"cmdEnd", "End", ""},
    {"cmdASCII", "ANSI", "Switch input code between ASCII and ANSI"},
    {"cmdHome", "Home", "Back to select input"},
    {"cmdExit", "Exit", "Exit Tabrix"},
    {"cmdContinue", "SaveFile", "Finished Editing?- Best to save your hard work now!"},
    {"optSetMrk", "Set Mark ", "Or RightClick or Double Click on any cell to use its location as a mark"},
    {"optShowMark", "Show Mark", "Reminder of the MARK position"},
    {"optRemoveMrk", "Remove  Mark", "This option removes the mark."},
    {"optAddRowAfterMark", "Add Record After  Mark", "Insert a new row after the mark"},
    {"optAddRowBeforeMark", "Add Record Before  Mark", "Insert a new row before the mark"},
    {"optAddColumnLeftMark", "Add Field Left Of Mark", "Insert a new column to the left of the mark"},
    {"optAddColumnRightMark", "Add Field Right Of Mark", "Insert a new column to the right of the mark."},
    {"optDeleteMarkedRow", "Delete  Marked Record", "Delete the marked row"},
    {"optDeleteMarkedColumn", "Delete Marked Field", "Delete the marked comumn"},
    {"optClearRow", "Clear Marked Row", "Clear Row"},
    {"optClearColumn", "Clear Marked Column", "Clear the marked column"},
    {"optClearCell", "Clear the Cell", "Cleat the Cell"},
    {"optClr", "Clear the Matrix", "Clear Entire Matrix"},
    {"optCompact", "CompactMatrix", "Eliminates null rows/columns"},
    {"optCut_Row", "Cut Marked Record", "Remove marked row-save it on clipboard"},
    {"optCopyMarkedRow", "Copy Marked Record", "Copy marked row to the clipboard"},
    {"optPasteMarkedRow", "Paste Marked Record", "Paste the clipboard into marked row"},
    {"optCutMarkedColumn", "Cut Marked Field", "Cut the marked column-place it on the clipboard"},
    {"optCopyMarkedColumn", "Copy Marked Field", "Copy the marked column to the clipboard"},
    {"optPasteMarkedColumn", "Paste Marked Field", "Paste the clipboard into the marked column"},
    {"optUnsel", "Unselect Selection", "Remove the selection indicator"},
    {"optCutSel", "Cut Selection", "Cut and move selected text to a temporary area"},
    {"optCopySel", "Copy Selection", "Copy the saved selection to a temporary area"},
    {"optPasteSel", "Paste Selection at MARK", "Pasted the selection at the 'Marked Position'"},
    {"RESTORE", "Restore Matrix Data", "Restore only the matrix data"},
    {"cmdBookMark", "Bookmark", "Save currnt database to workspace"},
    {"cmdShowmark", "Show Bookmark", "Show most recent bookmark workspace"},
    {"cmnRestoreBookMark", "Restore Bookmark", "Restore database from bookmarked workspace"},
    {"cmdPrintF", "Print this form", ""},
    {"cmdID", "AutoID Records", "Apply record identifiers"},
};

// Exact text of the information box shown by the first toolbar action.
const QString kToolbarMessage = QStringLiteral(
    " The toolbar is a portal to data reduction applications. This version contains methods to compute and"
    " display : Central Moments,Random and Prime number tables,Correlation tables,t-tables,ANOVA tables,"
    "Forecasting tables,Cash-Flow tables,and Passkey tables. Of course you may , at any time , use the menu "
    "item"
    " 'VBA' to 'SHELL OUT' to use your own program to process the database. Many more tools of data analysis"
    " will be added as functions of time and resources.");

// The view's index (0,0) is matrix cell (1,1): with one fixed row and one fixed column, those are
// drawn as headers and model indexes start after them.
TEST_F(ConsoleTest, ANewConsoleHasItsControlsAndATenByTenGridWithHeaders)
{
    EXPECT_EQ(console->windowTitle(), "Tabrix DATA CONSOLE");
    EXPECT_EQ(MatrixModel::fromQColor(console->palette().color(QPalette::Window)), kCyan);
    EXPECT_EQ(grid()->objectName(), "CCost");
    EXPECT_EQ(grid()->toolTip(), "Edit Grid");
    EXPECT_EQ(m().Rows(), 10);
    EXPECT_EQ(m().Cols(), 10);
    EXPECT_EQ(m().FixedRows(), 1);
    EXPECT_EQ(m().FixedCols(), 1);
    EXPECT_TRUE(grid()->horizontalHeader()->isVisible());
    EXPECT_TRUE(grid()->verticalHeader()->isVisible());
    EXPECT_EQ(m().Row(), 1);
    EXPECT_EQ(m().Col(), 1);
    EXPECT_EQ(grid()->currentIndex(), console->model()->index(0, 0));

    for (const ControlCase& c : kControls) {
        // control() already records a failure when a name is missing; skipping avoids
        // dereferencing null so the other controls are still checked.
        auto* button = control(c.name);
        if (!button)
            continue;
        EXPECT_EQ(button->text(), QString::fromUtf8(c.caption)) << c.name;
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(c.toolTip)) << c.name;
        EXPECT_TRUE(button->isVisible()) << c.name;
    }
    // Only these three buttons are checked for the red BackColor.
    for (const char* red : {"cmdASCII", "cmdExit", "cmdContinue"})
        EXPECT_EQ(control(red)->property("BackColor").toUInt(), kRed) << red;
    // The mark options must be children of the "MARK Operations" group box, as seen for the first
    // and last ones.
    auto* frame = control<QGroupBox>("Frame1");
    EXPECT_EQ(frame->title(), "MARK Operations");
    EXPECT_EQ(control<QRadioButton>("optSetMrk")->parent(), frame);
    EXPECT_EQ(control<QRadioButton>("optDeleteMarkedColumn")->parent(), frame);

    // Each of these lists and combo boxes starts hidden.
    for (const char* hidden : {"lstGrid", "lstSort", "lstSorted", "List1", "List2", "cboCInput", "cboCDests"})
        EXPECT_FALSE(control<QWidget>(hidden)->isVisible()) << hidden;
    auto* lstGrid = control<QListWidget>("lstGrid");
    EXPECT_EQ(lstGrid->toolTip(), "Grid Appearance");
    QStringList entries;
    for (int i = 0; i < lstGrid->count(); ++i)
        entries << lstGrid->item(i)->text();
    // The appearance test picks items by these positions, so reordering the list breaks it.
    EXPECT_EQ(entries, QStringList({"Fixed Columns ON", "Fixed Rows ON", "Fixed Columns OFF",
                                    "Fixed Rows OFF", "Font", "Grid Color Fixed", "No Grid Lines",
                                    "Grid Lines Flat", "Grid Lines Inset", "Grid Lines Raised"}));
}

// With the fixed column on, header section 1 is matrix column 2 and vertical section 2 is matrix
// row 3. Unfixing rows hides only the horizontal header, and unfixing columns hides the vertical
// one.
TEST_F(ConsoleTest, HeadersFollowTheFixedSettingsAndShowRowAndColumnZero)
{
    m().setCell(0, 2, "Price");
    m().setCell(3, 0, "R3");
    EXPECT_EQ(grid()->model()->headerData(1, Qt::Horizontal).toString(), "Price");
    EXPECT_EQ(grid()->model()->headerData(2, Qt::Vertical).toString(), "R3");
    m().setFixedRows(0);
    EXPECT_FALSE(grid()->horizontalHeader()->isVisible());
    EXPECT_TRUE(grid()->verticalHeader()->isVisible());
    m().setFixedCols(0);
    EXPECT_FALSE(grid()->verticalHeader()->isVisible());
    // Row 0 and column 0 are now ordinary cells the view can reach.
    grid()->setCurrentIndex(console->model()->indexOf(0, 2));
    EXPECT_EQ(m().Row(), 0);
    EXPECT_EQ(m().Col(), 2);
    m().setFixedRows(1);
    EXPECT_TRUE(grid()->horizontalHeader()->isVisible());
}

// Checks each menu caption with its "&" mnemonic. The Setup list stays shown until a click lands
// on a grid cell.
TEST_F(ConsoleTest, MenuBarItemsAndSetupShowsTheAppearanceListUntilTheGridIsClicked)
{
    struct Item {
        const char* name;
        const char* caption;
    };
    for (const Item& item :
         {Item{"mnuHELP", "&HELP"}, Item{"EditRecords", "&Edit by Record"}, Item{"mnuFind", "&Find"},
          Item{"mnuShow", "&Show"}, Item{"SORT", "So&rt"}, Item{"mnuSnapshot", "S&napshot"},
          Item{"Setup", "Se&tup"}, Item{"mnuVBA", "&VBA"}}) {
        auto* action = console->findChild<QAction*>(QString::fromLatin1(item.name));
        ASSERT_NE(action, nullptr) << item.name;
        EXPECT_EQ(action->text(), QString::fromLatin1(item.caption));
    }
    console->findChild<QAction*>("Setup")->trigger();
    auto* lstGrid = control<QListWidget>("lstGrid");
    EXPECT_TRUE(lstGrid->isVisible());
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, cellPoint(5, 5));
    EXPECT_FALSE(lstGrid->isVisible());
}

// The ten action keys skip Save9, and the first tooltip begins with a space. The two lists are
// read in toolbar order and matched pairwise.
TEST_F(ConsoleTest, ToolbarHasTenButtonsAndOnlyTheDescriptionShowsSomething)
{
    auto* toolbar = console->findChild<QToolBar*>("tblNew");
    ASSERT_NE(toolbar, nullptr);
    QStringList keys, texts;
    for (QAction* a : toolbar->actions()) {
        keys << a->data().toString();
        texts << a->toolTip();
    }
    EXPECT_EQ(keys, QStringList({"Save", "Save1", "Save2", "Save3", "Save4", "Save5", "Save6", "Save7",
                                 "Save8", "Save10"}));
    EXPECT_EQ(texts, QStringList({"Toolbar Description", "Random Sets", "Prime Numbers", "PassKey",
                                  "Sibrel - The Forecaster", "Gossett - The Mediator",
                                  " Fisher+Tukey - One Way ANOVA", "Correlation", "Cashflow Analysis",
                                  "Summary Statistics"}));

    // Each tool key opens its window through the registry; record which windows were asked for.
    QStringList launched;
    // For each registered tool, a window factory records the tool's key and returns an empty
    // QWidget, so every launch shows up in launched.
    for (const ToolEntry& tool : toolEntries())
        t.app.forms.add(tool.window(), [&launched, tool](App&) -> QWidget* {
            launched << QString::fromLatin1(tool.key);
            return new QWidget;
        });
    // The information box needs a scripted button before the first action is triggered.
    t.dialogs.answerButton(Dialogs::Button::OK);
    toolbar->actions().at(0)->trigger();
    ASSERT_EQ(t.dialogs.calls().size(), 1u);
    const Call& call = t.dialogs.calls().front();
    EXPECT_EQ(call.text, kToolbarMessage);
    EXPECT_EQ(call.title, "INFO");
    EXPECT_EQ(call.icon, Icon::Information);
    EXPECT_EQ(call.buttons, Buttons::OK);

    // Only the Save10 action opens a window. "save1" differs from "Save1" only in case and opens
    // nothing, nor does "Save9"; the single dialog call is still the info box.
    toolbar->actions().at(9)->trigger();
    console->toolbarButtonClick("save1");
    console->toolbarButtonClick("Save9");
    EXPECT_EQ(launched, QStringList({"Save10"}));
    EXPECT_EQ(t.dialogs.calls().size(), 1u);
}

// Answering No must change nothing: cells, colour, current cell and visibility stay, and no save
// form is loaded. Answering Yes loads and shows frmSaveFile while the console stays loaded with
// its cells as they were.
TEST_F(ConsoleTest, SaveFileNoLeavesTheConsoleAsItWasAndYesOpensTheSaveWindow)
{
    m().setCell(2, 2, "12");
    m().setColor(3, 3, kGreen);
    m().setCurrent(4, 5);
    // Snapshot of the cells to compare after each answer.
    const TextTable cells = m().table();

    t.dialogs.answerButton(Dialogs::Button::No);
    click("cmdContinue");
    ASSERT_EQ(t.dialogs.calls().size(), 1u);
    const Call& call = t.dialogs.calls().front();
    EXPECT_EQ(call.text, "Press Yes to accept and store data,");
    EXPECT_EQ(call.title, "Continue");
    EXPECT_EQ(call.icon, Icon::Question);
    EXPECT_EQ(call.buttons, Buttons::YesNo);
    EXPECT_EQ(m().table(), cells);
    EXPECT_EQ(m().color(3, 3), kGreen);
    EXPECT_EQ(m().Row(), 4);
    EXPECT_EQ(m().Col(), 5);
    EXPECT_TRUE(console->isVisible());
    EXPECT_FALSE(t.app.forms.isLoaded<frmSaveFile>());

    t.dialogs.answerButton(Dialogs::Button::Yes);
    click("cmdContinue");
    ASSERT_TRUE(t.app.forms.isLoaded<frmSaveFile>());
    EXPECT_TRUE(t.app.forms.get<frmSaveFile>()->isVisible());
    EXPECT_TRUE(t.app.forms.isLoaded<Form1>());
    EXPECT_EQ(m().table(), cells);
}

// Exit ends the session and unloads the console without asking anything.
TEST_F(ConsoleTest, ExitUnloadsTheConsoleAndEndsTheProgram)
{
    click("cmdExit");
    TestApp::settle();
    EXPECT_TRUE(t.session.ended());
    EXPECT_FALSE(t.app.forms.isLoaded<Form1>());
    EXPECT_TRUE(t.dialogs.calls().empty());
}

// Closing from the title bar takes the same path as Exit.
TEST_F(ConsoleTest, TitleBarCloseDoesWhatExitDoes)
{
    console->close();
    TestApp::settle();
    EXPECT_TRUE(t.session.ended());
    EXPECT_FALSE(t.app.forms.isLoaded<Form1>());
}

// Default buttons answer any dialog not scripted, since the chooser reports its missing database.
// The option is checked under a QSignalBlocker so checking it does not run its loader.
TEST_F(ConsoleTest, HomeUnloadsTheConsoleAndShowsTheChooserWithItsOptionsCleared)
{
    t.dialogs.setDefaultButtons(true); // the chooser reports the missing Access database
    auto* intro = t.app.forms.get<frmIntro>();
    auto* option = intro->findChild<QRadioButton*>("optFileSelect");
    ASSERT_NE(option, nullptr);
    {
        const QSignalBlocker quiet(option); // chosen earlier, without starting its loader again
        option->setChecked(true);
    }
    m().setCell(1, 1, "kept?");

    // No at the unsaved-changes prompt discards the edit. The console unloads and the session goes
    // on at the chooser, with its option cleared and a fresh, empty matrix.
    t.dialogs.answerButton(Dialogs::Button::No); // not saved: the edit goes with the console
    click("cmdHome");
    TestApp::settle();
    EXPECT_EQ(t.dialogs.messages().back().text,
              "The matrix has changes that are not saved. Save them first?");
    EXPECT_FALSE(t.app.forms.isLoaded<Form1>());
    EXPECT_FALSE(t.session.ended());
    ASSERT_TRUE(t.app.forms.isLoaded<frmIntro>());
    EXPECT_TRUE(intro->isVisible());
    EXPECT_FALSE(option->isChecked());
    // A new console starts with a new, empty matrix.
    EXPECT_EQ(t.app.matrix().cell(1, 1), "");
}

// Placing a mark takes two clicks: a right click sets MarkRequest, then a left click on a cell
// places the mark there. That click paints the cell red, makes it current and sets it as the
// selection anchor.
TEST_F(ConsoleTest, RightClickThenClickPlacesTheMarkAndPaintsItRed)
{
    // A plain click places nothing.
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, cellPoint(2, 2));
    EXPECT_FALSE(t.app.document().state.MarkActive.value_or(false));
    EXPECT_EQ(m().color(2, 2), kDefaultColor);

    QTest::mouseClick(viewport(), Qt::RightButton, {}, cellPoint(3, 4));
    EXPECT_TRUE(t.app.document().state.MarkRequest);
    EXPECT_FALSE(t.app.document().state.MarkActive.value_or(false));
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, cellPoint(3, 4));
    EXPECT_FALSE(t.app.document().state.MarkRequest);
    EXPECT_TRUE(t.app.document().state.MarkActive.value_or(false));
    EXPECT_TRUE(t.app.document().state.MarkLit.value_or(false));
    EXPECT_EQ(t.app.document().state.MarkRow, 3);
    EXPECT_EQ(t.app.document().state.MarkCol, 4);
    EXPECT_EQ(t.app.document().state.MarkLitRow, 3);
    EXPECT_EQ(t.app.document().state.MarkLitCol, 4);
    EXPECT_EQ(m().color(3, 4), kRed);
    EXPECT_EQ(m().Row(), 3);
    EXPECT_EQ(m().Col(), 4);
    EXPECT_EQ(t.app.document().state.SelAnchorRow, 3);
    EXPECT_EQ(t.app.document().state.SelAnchorCol, 4);

    // Once lit, a click does not move the mark.
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, cellPoint(6, 6));
    EXPECT_EQ(t.app.document().state.MarkRow, 3);
    EXPECT_EQ(m().color(6, 6), kDefaultColor);
}

// Ctrl+Z undoes the placing step and clears both MarkActive and MarkRequest, so the next plain
// click only moves the current cell.
TEST_F(ConsoleTest, TakingBackAMarkDoesNotArmTheNextClick)
{
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, cellPoint(2, 2));
    QTest::mouseClick(viewport(), Qt::RightButton, {}, cellPoint(3, 4));
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, cellPoint(3, 4));
    ASSERT_EQ(t.app.document().state.MarkRow, 3);
    QTest::keyClick(grid(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(t.app.document().state.MarkActive.value_or(false));
    EXPECT_FALSE(t.app.document().state.MarkRequest);
    // The right click was asked for before the step began; the undo leaves no request behind, so
    // a plain click only moves the cell.
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, cellPoint(5, 1));
    EXPECT_FALSE(t.app.document().state.MarkActive.value_or(false));
    EXPECT_EQ(m().color(5, 1), kDefaultColor);
    EXPECT_EQ(m().Row(), 5);
}

// A double click arms the mark like a right click. Placing it sets both FixedRows and FixedCols to
// 0.
TEST_F(ConsoleTest, DoubleClickArmsTheMarkAndAMarkSetByButtonFollowsTheNextClick)
{
    QTest::mouseDClick(viewport(), Qt::LeftButton, {}, cellPoint(2, 5));
    EXPECT_TRUE(t.app.document().state.MarkRequest);
    EXPECT_FALSE(t.app.document().state.MarkActive.value_or(false));
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, cellPoint(4, 1));
    EXPECT_EQ(t.app.document().state.MarkRow, 4);
    EXPECT_EQ(t.app.document().state.MarkCol, 1);
    EXPECT_EQ(m().color(4, 1), kRed);
    // Placing the mark unfixes the headers.
    EXPECT_EQ(m().FixedRows(), 0);
    EXPECT_EQ(m().FixedCols(), 0);

    // A mark set by button but not yet lit follows the next click, unpainting the old cell.
    t.app.document().state.MarkLit = false;
    t.app.document().state.MarkNew = false;
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, cellPoint(5, 2));
    EXPECT_EQ(t.app.document().state.MarkRow, 5);
    EXPECT_EQ(t.app.document().state.MarkCol, 2);
    EXPECT_EQ(m().color(4, 1), kWhite);
    EXPECT_EQ(m().color(5, 2), kGreen);
}

// A right click near the window's bottom-right corner, on the form itself, also sets MarkRequest.
TEST_F(ConsoleTest, RightClickOnTheWindowArmsTheMark)
{
    QTest::mouseClick(console, Qt::RightButton, {}, QPoint(console->width() - 5, console->height() - 5));
    EXPECT_TRUE(t.app.document().state.MarkRequest);
}

// The press cell stays current while the release cell becomes RowSel/ColSel. SelTop, SelLeft,
// SelBottom and SelRight record the rectangle (2,2)–(4,5), and only its cells turn red.
TEST_F(ConsoleTest, DragPaintsTheSelectionRedAndKeepsTheStartCellCurrent)
{
    QTest::mousePress(viewport(), Qt::LeftButton, {}, cellPoint(2, 2));
    QTest::mouseMove(viewport(), cellPoint(3, 4));
    QTest::mouseMove(viewport(), cellPoint(4, 5));
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, cellPoint(4, 5));
    const ConsoleState& s = t.app.document().state;
    EXPECT_EQ(m().RowSel(), 4);
    EXPECT_EQ(m().ColSel(), 5);
    EXPECT_EQ(m().Row(), 2);
    EXPECT_EQ(m().Col(), 2);
    EXPECT_TRUE(s.SelShown.value_or(false));
    EXPECT_TRUE(s.SelHeld);
    EXPECT_EQ(s.SelTop, 2);
    EXPECT_EQ(s.SelLeft, 2);
    EXPECT_EQ(s.SelBottom, 4);
    EXPECT_EQ(s.SelRight, 5);
    // The checked area is one cell wider on every side, so any paint outside the rectangle fails.
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 6; ++c)
            EXPECT_EQ(m().color(r, c), r >= 2 && r <= 4 && c >= 2 && c <= 5 ? kRed : kDefaultColor)
                << r << "," << c;
    EXPECT_EQ(grid()->currentIndex(), console->model()->indexOf(2, 2));
    // Typing goes into the cell the drag began on.
    QTest::keyClicks(grid(), "7");
    EXPECT_EQ(m().cell(2, 2), "7");

    // While the selection is held, another drag records nothing.
    QTest::mousePress(viewport(), Qt::LeftButton, {}, cellPoint(6, 6));
    QTest::mouseMove(viewport(), cellPoint(7, 7));
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, cellPoint(7, 7));
    EXPECT_EQ(s.SelBottom, 4);
    EXPECT_EQ(m().color(7, 7), kDefaultColor);
}

// Record names fill List1 and cboCInput, and field names fill List2 and cboCDests, keeping empty
// names as entries. A later call replaces the earlier entries.
TEST_F(ConsoleTest, NameListsHoldRecordAndFieldNames)
{
    console->setRecordNames({"10", "20", "30"});
    console->setFieldNames({"Price", ""});
    // Reads every row of a list view's model as display text.
    auto items = [](QListView* list) {
        QStringList out;
        for (int i = 0; i < list->model()->rowCount(); ++i)
            out << list->model()->index(i, 0).data().toString();
        return out;
    };
    auto entries = [](QComboBox* combo) {
        QStringList out;
        for (int i = 0; i < combo->count(); ++i)
            out << combo->itemText(i);
        return out;
    };
    EXPECT_EQ(items(control<QListView>("List1")), QStringList({"10", "20", "30"}));
    EXPECT_EQ(entries(control<QComboBox>("cboCInput")), QStringList({"10", "20", "30"}));
    EXPECT_EQ(items(control<QListView>("List2")), QStringList({"Price", ""}));
    EXPECT_EQ(entries(control<QComboBox>("cboCDests")), QStringList({"Price", ""}));
    console->setRecordNames({"A"});
    EXPECT_EQ(items(control<QListView>("List1")), QStringList({"A"}));
}

} // namespace

namespace {

// The corner label shows matrix cell (0,0), both text and colour, and is sized to the vertical
// header's width and the horizontal header's height. It is hidden while the fixed column is off.
TEST_F(ConsoleTest, TheCornerCellIsShownWhereTheFixedHeadersMeet)
{
    auto* corner = control<QLabel>("CCostCorner");
    m().setCell(0, 0, "Name");
    m().setColor(0, 0, kGreen);
    ASSERT_TRUE(corner->isVisible());
    EXPECT_EQ(corner->text(), "Name");
    // kGreen is expected to appear in the label's palette as pure green, QColor(0,255,0).
    EXPECT_EQ(corner->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(corner->geometry().size(),
              QSize(grid()->verticalHeader()->width(), grid()->horizontalHeader()->height()));

    // Without a fixed column the corner is an ordinary cell of the header row.
    m().setFixedCols(0);
    EXPECT_FALSE(corner->isVisible());
    m().setFixedCols(1);
    EXPECT_TRUE(corner->isVisible());
}

} // namespace

} // namespace tabrix
