// The grid appearance list and the shell-out, through the real console.

#include "ConsoleFixture.h"

#include <QAction>
#include <QHeaderView>
#include <QListWidget>

namespace tabrix {

namespace {

// Fixture for the "Grid Appearance" list (lstGrid) that the Setup action shows. Its item indexes
// follow the order checked in the window test: 0–3 fix and unfix headers, 4 Font, 5 Grid Color
// Fixed, 6–9 line styles.
class ConsoleAppearance : public ConsoleTest {
protected:
    QListWidget* list() { return control<QListWidget>("lstGrid"); }

    // "Se&tup", then a real click on item k of the list.
    void choose(int item)
    {
        // Setup is triggered on every call because a completed choice hides the list again. A
        // failed ASSERT here only returns from choose, so the caller's checks still run.
        console->findChild<QAction*>("Setup")->trigger();
        ASSERT_TRUE(list()->isVisible());
        // A real click at the item's centre in the viewport goes through the list's own click
        // handling, not a programmatic selection.
        const QRect at = list()->visualItemRect(list()->item(item));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, at.center());
    }

    // The horizontal header draws row 0, the name row, so it tracks FixedRows; the vertical header
    // draws column 0 and tracks FixedCols.
    bool rowHeaderShown() { return grid()->horizontalHeader()->isVisible(); }
    bool columnHeaderShown() { return grid()->verticalHeader()->isVisible(); }
};

// Each step picks one item and checks the resulting fixed counts, both headers, the hidden list,
// focus back on the grid and a white current cell. The last step unfixes rows a second time from a
// different starting state.
TEST_F(ConsoleAppearance, HeaderItemsFixAndUnfixTheNameRowAndIdentifierColumn)
{
    ASSERT_EQ(m().FixedRows(), 1);
    ASSERT_EQ(m().FixedCols(), 1);
    m().setCell(0, 3, "Price");
    m().setCell(4, 0, "R4");

    struct Step {
        int item;
        int fixedRows, fixedCols;
    };
    // "Columns" in the captions fix the name row, "Rows" the identifier column.
    for (const Step& step : {Step{2, 0, 1}, Step{3, 0, 0}, Step{0, 1, 0}, Step{1, 1, 1}, Step{3, 1, 0}}) {
        SCOPED_TRACE(list()->item(step.item)->text().toStdString());
        choose(step.item);
        EXPECT_EQ(m().FixedRows(), step.fixedRows);
        EXPECT_EQ(m().FixedCols(), step.fixedCols);
        EXPECT_EQ(rowHeaderShown(), step.fixedRows == 1);
        EXPECT_EQ(columnHeaderShown(), step.fixedCols == 1);
        EXPECT_FALSE(list()->isVisible());
        EXPECT_TRUE(grid()->hasFocus());
        // The then current cell is painted white.
        EXPECT_EQ(m().color(m().Row(), m().Col()), kWhite);
    }
    // With the name row fixed, its texts are the header captions.
    EXPECT_EQ(console->model()->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), "Price");
    EXPECT_EQ(m().Col(), 0);
}

// A nullopt scripted answer stands for Cancel: the font stays and the list stays shown. A chosen
// font is applied whole, with bold, italic, underline and strike-out.
TEST_F(ConsoleAppearance, FontAndFixedGridColourApplyWhatIsChosenAndCancelChangesNothing)
{
    const QFont before = grid()->font();
    t.dialogs.answerFont(std::nullopt);
    choose(4);
    EXPECT_EQ(grid()->font(), before);
    EXPECT_TRUE(list()->isVisible()); // a cancelled dialog leaves the list shown

    QFont chosen(QStringLiteral("Monospace"), 15);
    chosen.setBold(true);
    chosen.setItalic(true);
    chosen.setUnderline(true);
    chosen.setStrikeOut(true);
    t.dialogs.answerFont(chosen);
    choose(4);
    EXPECT_EQ(grid()->font(), chosen);
    EXPECT_FALSE(list()->isVisible());

    t.dialogs.answerColor(std::nullopt);
    choose(5);
    // With the colour dialog cancelled, no GridColorFixed property is set and the header style
    // sheets stay empty.
    EXPECT_FALSE(grid()->property("GridColorFixed").isValid());
    EXPECT_TRUE(grid()->horizontalHeader()->styleSheet().isEmpty());
    EXPECT_TRUE(list()->isVisible());

    t.dialogs.answerColor(QColor(0x12, 0x34, 0x56));
    choose(5);
    // The property stores the colour as 0xBBGGRR, so QColor(0x12,0x34,0x56) gives 0x563412, while
    // both header style sheets use the #RRGGBB form "#123456".
    EXPECT_EQ(grid()->property("GridColorFixed").toUInt(), 0x563412u); // blue-green-red
    EXPECT_TRUE(grid()->horizontalHeader()->styleSheet().contains("#123456"));
    EXPECT_TRUE(grid()->verticalHeader()->styleSheet().contains("#123456"));
    EXPECT_FALSE(list()->isVisible());

    // Two font and two colour dialogs were opened in order; empty queues show every scripted
    // answer was used.
    const auto& calls = t.dialogs.calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].kind, ScriptedDialogs::Kind::Font);
    EXPECT_EQ(calls[3].kind, ScriptedDialogs::Kind::Color);
    EXPECT_TRUE(t.dialogs.queuesEmpty());
}

// Items 6–9 set GridLines to styles 0–3. Qt's own grid is shown only for Flat (item 7, style 1);
// the other styles turn showGrid off.
TEST_F(ConsoleAppearance, GridLineStyles)
{
    const struct {
        int item;
        int style;
        bool plainGrid;
    } cases[] = {{6, 0, false}, {8, 2, false}, {9, 3, false}, {7, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        choose(c.item);
        EXPECT_EQ(grid()->property("GridLines").toInt(), c.style);
        EXPECT_EQ(grid()->showGrid(), c.plainGrid);
        EXPECT_FALSE(list()->isVisible());
    }
    // Inset lines are drawn as dark and light cell edges.
    choose(8);
    // The grabbed viewport's pixel at the top middle of cell (3,3) must be the palette's Dark
    // colour when Inset lines are chosen.
    const QImage image = grid()->viewport()->grab().toImage();
    const QRect cell = grid()->visualRect(console->model()->indexOf(3, 3));
    const QColor dark = grid()->palette().color(QPalette::Dark);
    EXPECT_EQ(image.pixelColor(cell.left() + cell.width() / 2, cell.top()).rgb(), dark.rgb());
    EXPECT_TRUE(t.dialogs.calls().empty());
}

// The VBA action asks for a command line and hands it to the scripted launcher, maximised. Cancel
// and an empty answer start and report nothing. An answer of blanks, or a program the launcher
// refuses (canStart false), starts nothing and shows one "Application File Error" box.
TEST_F(ConsoleAppearance, ShellOutStartsTheNamedProgramOrReportsIt)
{
    const QString prompt = QStringLiteral("Enter the exact name of the application to activate");
    const struct {
        const char* name;
        std::optional<QString> answer;
        bool canStart;
        bool started;
        bool reported;
    } cases[] = {
        {"Cancel", std::nullopt, true, false, false},
        {"empty answer", QString(), true, false, false},
        {"a program with arguments", QStringLiteral("\"my editor\" notes.txt"), true, true, false},
        {"a program that cannot start", QStringLiteral("nosuchprogram"), false, false, true},
        {"only blanks", QStringLiteral("   "), true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Dialog calls and launcher starts are cleared so each case counts only its own.
        t.dialogs.clear();
        t.launcher.started.clear();
        t.launcher.canStart = c.canStart;
        t.dialogs.answerInput(c.answer);
        // The error box consumes a scripted button answer, so one is queued only for cases that
        // report.
        if (c.reported)
            t.dialogs.answerButton(Dialogs::Button::OK);
        console->findChild<QAction*>("mnuVBA")->trigger();

        const auto& calls = t.dialogs.calls();
        ASSERT_GE(calls.size(), 1u);
        EXPECT_EQ(calls[0].kind, ScriptedDialogs::Kind::Input);
        EXPECT_EQ(calls[0].text, prompt);
        EXPECT_EQ(calls[0].title, "VBA");
        ASSERT_EQ(t.launcher.started.size(), c.started ? 1u : 0u);
        if (c.started) {
            // The whole answer, quoted program name and argument together, is passed as one
            // command line.
            EXPECT_EQ(t.launcher.started[0].commandLine, *c.answer);
            EXPECT_EQ(t.launcher.started[0].state, Launcher::WindowState::Maximized);
        }
        const auto messages = t.dialogs.messages();
        ASSERT_EQ(messages.size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_EQ(messages[0].text, "Application File Error");
            EXPECT_EQ(messages[0].title, "Application Error");
            EXPECT_EQ(messages[0].icon, Dialogs::Icon::None);
            EXPECT_EQ(messages[0].buttons, Dialogs::Buttons::OK);
        }
        EXPECT_TRUE(grid()->hasFocus());
    }
}

} // namespace

} // namespace tabrix
