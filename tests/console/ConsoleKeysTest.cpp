// Typing into the console grid through real key events, in both entry modes, and moving with
// Enter and the navigation buttons.

#include "tests/console/ConsoleFixture.h"

#include <QPushButton>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace tabrix {

namespace {

// One key stroke: a plain text typed character by character (key 0), or a key with modifiers
// and, where the keyboard would give one, its own text.
struct Stroke {
    // 0 marks a plain text to be typed character by character with keyClicks.
    int key = 0;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    // When set, the event carries exactly this text (é, €, a control character); when empty, the
    // key goes through QTest::keyClick.
    QString text;
};

// Plain text typed one character at a time.
Stroke typed(const char* text)
{
    return {0, Qt::NoModifier, QString::fromUtf8(text)};
}
// A key with modifiers and no text of its own.
Stroke key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    return {k, mods, {}};
}
// A keypad key: the key code with KeypadModifier set.
Stroke keypad(Qt::Key k)
{
    return {k, Qt::KeypadModifier, {}};
}
// An unmodified key whose event carries the given text.
Stroke withText(Qt::Key k, const char* text)
{
    return {k, Qt::NoModifier, QString::fromUtf8(text)};
}

struct KeyCase {
    const char* name;
    bool ansi;
    int rows, cols, fixed; // grid size; fixed row and column on (1) or off (0)
    int row, col;          // the cell moved into before typing
    std::string before;    // its text
    std::vector<Stroke> keys;
    std::string after; // the text of that cell afterwards
    int endRow, endCol;
    // Expected FreshCell after the strokes. In key-code entry, typing into a fresh cell extends
    // its text; in character entry it replaces it.
    bool fresh;
};

// Worked cases: "99" plus "12" gives "9912" in key-code entry but "12" in character entry. Enter
// from row 9 wraps to row 1, never row 0, even in a six-row grid with no fixed row. In the last
// case "5" replaces "old", Enter moves to (3,3) and "6" goes there, so (2,3) keeps "5".
const KeyCase kKeyCases[] = {
    {"character entry replaces a fresh cell", false, 10, 10, 1, 2, 3, "99", {typed("12")}, "12", 2, 3, false},
    {"key-code entry extends a fresh cell", true, 10, 10, 1, 2, 3, "99", {typed("12")}, "9912", 2, 3, false},
    {"key-code entry upper-cases letters",
     true,
     10,
     10,
     1,
     2,
     3,
     "",
     {typed("aB"), key(Qt::Key_C, Qt::ShiftModifier)},
     "ABC",
     2,
     3,
     false},
    {"key-code entry upper-cases other letters",
     true,
     10,
     10,
     1,
     2,
     3,
     "",
     {withText(Qt::Key_Eacute, "é")},
     "É",
     2,
     3,
     false},
    {"character entry keeps the case", false, 10, 10, 1, 2, 3, "", {typed("aB")}, "aB", 2, 3, false},
    {"key-code entry: point and minus type themselves",
     true,
     10,
     10,
     1,
     2,
     3,
     "",
     {typed("-1.5")},
     "-1.5",
     2,
     3,
     false},
    {"key-code entry: keypad digits and point type themselves",
     true,
     10,
     10,
     1,
     2,
     3,
     "",
     {keypad(Qt::Key_3), keypad(Qt::Key_Period), keypad(Qt::Key_5)},
     "3.5",
     2,
     3,
     false},
    {"character entry: keypad digits type themselves",
     false,
     10,
     10,
     1,
     2,
     3,
     "9",
     {keypad(Qt::Key_1), keypad(Qt::Key_0)},
     "10",
     2,
     3,
     false},
    {"key-code entry: arrows append nothing and move",
     true,
     10,
     10,
     1,
     2,
     3,
     "99",
     {key(Qt::Key_Right)},
     "99",
     2,
     4,
     true},
    {"key-code entry: arrows there and back",
     true,
     10,
     10,
     1,
     2,
     3,
     "99",
     {key(Qt::Key_Down), key(Qt::Key_Up), key(Qt::Key_Left), key(Qt::Key_Right)},
     "99",
     2,
     3,
     true},
    {"character entry: arrows leave a fresh cell as it was",
     false,
     10,
     10,
     1,
     2,
     3,
     "99",
     {key(Qt::Key_Left)},
     "99",
     2,
     2,
     true},
    {"keys that type nothing append nothing",
     true,
     10,
     10,
     1,
     2,
     3,
     "7",
     {key(Qt::Key_Shift), key(Qt::Key_F1), key(Qt::Key_Escape), key(Qt::Key_C, Qt::ControlModifier)},
     "7",
     2,
     3,
     false},
    {"character entry drops control characters",
     false,
     10,
     10,
     1,
     2,
     3,
     "7",
     {withText(Qt::Key_C, "\x03"), key(Qt::Key_Escape), typed("8")},
     "8",
     2,
     3,
     false},
    {"Backspace on an empty cell makes it fresh",
     false,
     10,
     10,
     1,
     2,
     3,
     "",
     {typed("x"), key(Qt::Key_Backspace), key(Qt::Key_Backspace)},
     "",
     2,
     3,
     true},
    {"Backspace on a one-character cell leaves it empty, not fresh",
     true,
     10,
     10,
     1,
     2,
     3,
     "7",
     {key(Qt::Key_Backspace)},
     "",
     2,
     3,
     false},
    {"Backspace takes one whole character",
     false,
     10,
     10,
     1,
     2,
     3,
     "",
     {withText(Qt::Key_Eacute, "é"), withText(Qt::Key_unknown, "€"), key(Qt::Key_Backspace)},
     "é",
     2,
     3,
     false},
    {"Backspace then typing extends in character entry",
     false,
     10,
     10,
     1,
     2,
     3,
     "123",
     {key(Qt::Key_Backspace), typed("4")},
     "124",
     2,
     3,
     false},
    {"Enter moves down one row", false, 10, 10, 1, 4, 3, "1", {key(Qt::Key_Return)}, "1", 5, 3, true},
    {"Enter on the last row wraps to row 1",
     true,
     10,
     10,
     1,
     9,
     3,
     "1",
     {key(Qt::Key_Return)},
     "1",
     1,
     3,
     true},
    {"keypad Enter on the last row of an open grid wraps to row 1",
     false,
     6,
     4,
     0,
     5,
     0,
     "",
     {key(Qt::Key_Enter, Qt::KeypadModifier)},
     "",
     1,
     0,
     true},
    {"Enter in a grid of one row stays", false, 1, 4, 0, 0, 2, "x", {key(Qt::Key_Return)}, "x", 0, 2, true},
    {"character entry: type, Enter, type again",
     false,
     10,
     10,
     1,
     2,
     3,
     "old",
     {typed("5"), key(Qt::Key_Return), typed("6")},
     "5",
     3,
     3,
     false},
};

// Lets gtest print a failing parameter by its name instead of its raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

class ConsoleKeys : public ConsoleTest, public ::testing::WithParamInterface<KeyCase> {};

// Every case's cell differs from the fixture's start cell (1,1), so setCurrent is a real move and
// must leave the cell fresh. That is asserted before the entry mode is set and any key is sent.
TEST_P(ConsoleKeys, TypingReachesTheCurrentCell)
{
    const KeyCase& c = GetParam();
    m().resize(c.rows, c.cols);
    m().setFixedRows(c.fixed);
    m().setFixedCols(c.fixed);
    m().setCell(c.row, c.col, c.before);
    m().setCurrent(c.row, c.col);
    ASSERT_TRUE(t.app.document().state.FreshCell);
    t.app.document().state.AnsiKeys = c.ansi;

    // Three ways to send a stroke: plain text by keyClicks, a key with given text by sendKeyEvent,
    // or a bare key by keyClick.
    for (const Stroke& s : c.keys) {
        if (s.key == 0)
            QTest::keyClicks(grid(), s.text);
        else if (!s.text.isEmpty())
            QTest::sendKeyEvent(QTest::Click, grid(), static_cast<Qt::Key>(s.key), s.text, s.modifiers);
        else
            QTest::keyClick(grid(), static_cast<Qt::Key>(s.key), s.modifiers);
    }

    EXPECT_EQ(m().cell(c.row, c.col), c.after);
    EXPECT_EQ(m().Row(), c.endRow);
    EXPECT_EQ(m().Col(), c.endCol);
    EXPECT_EQ(t.app.document().state.FreshCell, c.fresh);
    // Focus must stay on the grid after every stroke, and the view's current index must agree with
    // the matrix's current cell.
    EXPECT_EQ(QApplication::focusWidget(), grid());
    // The view shows the grid's current cell.
    EXPECT_EQ(grid()->currentIndex(), console->model()->indexOf(c.endRow, c.endCol));
}

// gtest accepts only letters, digits and underscores in parameter names, so every other character
// of the case name becomes '_'.
INSTANTIATE_TEST_SUITE_P(Console, ConsoleKeys, ::testing::ValuesIn(kKeyCases), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

// One navigation: the button clicked from the start cell and the cell expected afterwards.
struct NavCase {
    const char* button; // empty: the Tab key pressed in the grid
    int row, col;
    int endRow, endCol;
};

// On the fixture's 10×10 grid with fixed row and column: TAB from column 9 and the Tab key from
// column 9 wrap to column 1. New Line from row 9 wraps to row 1. PgUp reaches row 0, PgDn row 9,
// Home column 1 and End column 9.
const NavCase kNavCases[] = {
    {"cmdNewLine", 4, 3, 5, 3}, {"cmdNewLine", 9, 3, 1, 3}, {"CmdTab", 4, 3, 4, 4},  {"CmdTab", 4, 9, 4, 1},
    {"", 4, 8, 4, 9},           {"", 4, 9, 4, 1},           {"cmdPgUp", 4, 3, 0, 3}, {"cmdPgDn", 4, 3, 9, 3},
    {"cmdHom", 4, 6, 4, 1},     {"cmdEnd", 4, 3, 4, 9},
};

TEST_F(ConsoleTest, NavigationButtonsMoveTheCurrentCellAndWrapToOne)
{
    for (const NavCase& c : kNavCases) {
        SCOPED_TRACE(std::string(*c.button ? c.button : "Tab key") + " from " + std::to_string(c.row) + "," +
                     std::to_string(c.col));
        m().setCurrent(c.row, c.col);
        // Focus is given back before each case so the Tab key case reaches the grid wherever the
        // previous button click left focus.
        console->focusGrid();
        if (*c.button)
            click(c.button);
        else
            QTest::keyClick(grid(), Qt::Key_Tab);
        EXPECT_EQ(m().Row(), c.endRow);
        EXPECT_EQ(m().Col(), c.endCol);
        EXPECT_TRUE(t.app.document().state.FreshCell);
        // Only the PgUp case ends on row 0.
        if (c.endRow == 0) {
            // Row 0 is drawn as the header: the view has no current cell of its own.
            EXPECT_FALSE(grid()->currentIndex().isValid());
        } else {
            EXPECT_EQ(grid()->currentIndex(), console->model()->indexOf(c.endRow, c.endCol));
        }
    }
    // TAB and New Line hand the keys back to the grid.
    click("CmdTab");
    EXPECT_EQ(QApplication::focusWidget(), grid());
    click("cmdNewLine");
    EXPECT_EQ(QApplication::focusWidget(), grid());
}

// PgUp moves to row 0 at column 4. The fixture's key-code entry upper-cases "id" into the field
// name, which shows as header section 3 because section numbers exclude the fixed column. On a
// one-column grid with no fixed column, Home stays on column 0.
TEST_F(ConsoleTest, HomeOnAGridOfOneColumnStaysAndTypingAtRowZeroWritesTheFieldName)
{
    m().setCurrent(3, 4);
    click("cmdPgUp");
    QTest::keyClicks(grid(), "id");
    EXPECT_EQ(m().cell(0, 4), "ID");
    EXPECT_EQ(console->model()->headerData(3, Qt::Horizontal).toString(), "ID");

    m().resize(5, 1);
    m().setFixedCols(0);
    click("cmdHom");
    EXPECT_EQ(m().Col(), 0);
}

// The caption names the current mode. The expected BackColor is red in the first two states and
// white after switching back to ANSI. The second "q" is appended as "Q" because the cell is no
// longer fresh.
TEST_F(ConsoleTest, KeyEntryButtonSwitchesModeCaptionAndColour)
{
    auto* button = control<QPushButton>("cmdASCII");
    EXPECT_EQ(button->text(), "ANSI");
    EXPECT_EQ(button->property("BackColor").toUInt(), kRed);

    click("cmdASCII");
    EXPECT_FALSE(t.app.document().state.AnsiKeys);
    EXPECT_EQ(button->text(), "ASCII");
    EXPECT_EQ(button->property("BackColor").toUInt(), kRed);
    EXPECT_EQ(QApplication::focusWidget(), grid());
    m().setCurrent(1, 1);
    QTest::keyClicks(grid(), "q");
    EXPECT_EQ(m().cell(1, 1), "q");

    click("cmdASCII");
    EXPECT_TRUE(t.app.document().state.AnsiKeys);
    EXPECT_EQ(button->text(), "ANSI");
    EXPECT_EQ(button->property("BackColor").toUInt(), kWhite);
    QTest::keyClicks(grid(), "q");
    EXPECT_EQ(m().cell(1, 1), "qQ");
}

// The matrix and the view follow each other both ways. setCurrent on the cell already current is
// not a move, so FreshCell stays false after typing.
TEST_F(ConsoleTest, ViewAndMatrixFollowEachOther)
{
    m().setCurrent(3, 4);
    EXPECT_EQ(grid()->currentIndex(), console->model()->indexOf(3, 4));
    grid()->setCurrentIndex(console->model()->indexOf(6, 2));
    EXPECT_EQ(m().Row(), 6);
    EXPECT_EQ(m().Col(), 2);
    EXPECT_TRUE(t.app.document().state.FreshCell);
    QTest::keyClicks(grid(), "1");
    EXPECT_FALSE(t.app.document().state.FreshCell);
    // Setting the same cell again is no move: the cell stays as typed into.
    m().setCurrent(6, 2);
    EXPECT_FALSE(t.app.document().state.FreshCell);
}

} // namespace

} // namespace tabrix
