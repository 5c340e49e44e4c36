// Mouse and keyboard on the console grid CCost, and its dump.
#include "console/Form1.h"
#include "core/ConsoleDocument.h"
#include "tests/support/ScenarioContext.h"
#include "widgets/MatrixModel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QPixmap>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QWidget>

namespace tabrix {

namespace {
using Args = ScenarioArgs;
using Ctx = ScenarioContext;

// The widget and point a user clicks for grid cell (r, c): the cell in the viewport, or the
// header section (or corner button) where the cell is drawn as a fixed header.
struct Spot {
    // The widget that receives the synthesised mouse events; pos is in that widget's own
    // coordinates, as QTest's mouse functions take it.
    QWidget* widget;
    QPoint pos;
};

// Grid rows and columns count the fixed ones, so a cell in a fixed row or column maps to a header
// section shifted by the fixed count. Out-of-range or unreachable cells become failures rather
// than clicks at a wrong place.
Spot cellSpot(Form1& console, int r, int c)
{
    Matrix& m = console.matrix();
    if (!m.contains(r, c))
        throw ScenarioFailure("cell (" + std::to_string(r) + ", " + std::to_string(c) + ") is outside the " +
                              std::to_string(m.Rows()) + " x " + std::to_string(m.Cols()) + " grid");
    QTableView* grid = console.grid();
    const bool headerRow = r < m.FixedRows();
    const bool headerCol = c < m.FixedCols();
    if (headerRow && headerCol) {
        // QTableView keeps its corner button as a QAbstractButton child; findChild returns the
        // first such child it meets.
        auto* corner = grid->findChild<QAbstractButton*>();
        if (!corner || !corner->isVisible())
            throw ScenarioFailure("the grid's corner is not visible");
        return {corner, corner->rect().center()};
    }
    if (headerRow || headerCol) {
        QHeaderView* header = headerRow ? grid->horizontalHeader() : grid->verticalHeader();
        // With one fixed row and one fixed column, cell (0, 3) is in the fixed row and maps to
        // horizontal header section 2.
        const int section = headerRow ? c - m.FixedCols() : r - m.FixedRows();
        if (!header->isVisible())
            throw ScenarioFailure("the grid's header is not visible");
        // The header scrolls with the body, so scrolling a body cell in the same section brings
        // the header section into view. When the model has no row 0 (or column 0) the index is
        // invalid and no scroll happens.
        const QModelIndex body =
            headerRow ? console.model()->index(0, section) : console.model()->index(section, 0);
        if (body.isValid())
            grid->scrollTo(body);
        // The middle of the section in the header viewport: a section starting at 40 and 30 wide
        // gives 55.
        const int at = header->sectionViewportPosition(section) + header->sectionSize(section) / 2;
        return {header->viewport(),
                headerRow ? QPoint(at, header->height() / 2) : QPoint(header->width() / 2, at)};
    }
    const QModelIndex index = console.model()->indexOf(r, c);
    grid->scrollTo(index);
    const QRect rect = grid->visualRect(index);
    // After scrolling, the cell's centre must lie inside the viewport; a cell that still cannot be
    // shown there is reported instead of clicked.
    if (!rect.isValid() || !grid->viewport()->rect().contains(rect.center()))
        throw ScenarioFailure("cell (" + std::to_string(r) + ", " + std::to_string(c) + ") is not on screen");
    return {grid->viewport(), rect.center()};
}

// Without a third word this is a plain left click; "right" and "double" choose the other two
// sequences.
void clickcellCmd(Ctx& ctx, const Args& a)
{
    Form1& console = ctx.console(true);
    const Spot spot = cellSpot(console, a.integer(0, "the row"), a.integer(1, "the column"));
    const std::string how = a.size() == 3 ? a.text(2) : std::string();
    if (how.empty()) {
        QTest::mouseClick(spot.widget, Qt::LeftButton, Qt::NoModifier, spot.pos);
    } else if (how == "right") {
        // As on X11, the context menu request follows the press; a window that ignores it
        // passes it on to its parents.
        QPointer<QWidget> target = spot.widget;
        // Each event can run a handler that deletes the widget. The QPointer then turns null, and
        // the later events are skipped instead of going to a deleted object.
        QTest::mousePress(target, Qt::RightButton, Qt::NoModifier, spot.pos);
        if (target) {
            // The menu request carries the local point and the same point mapped to the screen, as
            // a real right click would.
            QContextMenuEvent menu(QContextMenuEvent::Mouse, spot.pos, target->mapToGlobal(spot.pos));
            QApplication::sendEvent(target, &menu);
        }
        if (target)
            QTest::mouseRelease(target, Qt::RightButton, Qt::NoModifier, spot.pos);
    } else if (how == "double") {
        // What a window receives for a double click: press, release, double-click, release.
        QPointer<QWidget> target = spot.widget;
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, spot.pos);
        if (target)
            QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, spot.pos);
        if (target)
            QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, spot.pos);
    } else {
        // Any other third word is rejected with the usage line.
        throw ScenarioFailure("usage: clickcell R C [right|double]");
    }
}

// Presses on one body cell, moves through the midpoint and releases on another. Start (10, 10) and
// end (110, 50) give a middle move to (60, 30), so the view sees movement before the release.
void dragCmd(Ctx& ctx, const Args& a)
{
    Form1& console = ctx.console(true);
    const int r1 = a.integer(0, "the row"), c1 = a.integer(1, "the column");
    const int r2 = a.integer(2, "the row"), c2 = a.integer(3, "the column");
    const Spot start = cellSpot(console, r1, c1);
    QWidget* viewport = console.grid()->viewport();
    const Matrix& m = console.matrix();
    const bool endInBody = m.contains(r2, c2) && r2 >= m.FixedRows() && c2 >= m.FixedCols();
    // cellSpot returns the viewport only for body cells, so a start in a header or the corner is
    // caught by the widget test.
    if (start.widget != viewport || !endInBody)
        throw ScenarioFailure("a drag runs from body cell to body cell, not over the fixed headers");
    // The user sees both cells at once: the end cell must be on screen beside the start cell.
    const QRect endRect = console.grid()->visualRect(console.model()->indexOf(r2, c2));
    if (!endRect.isValid() || !viewport->rect().contains(endRect.center()))
        throw ScenarioFailure("cell (" + std::to_string(r2) + ", " + std::to_string(c2) +
                              ") is not on screen together with the start cell");
    const Spot end{viewport, endRect.center()};
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start.pos);
    QTest::mouseMove(viewport, (start.pos + end.pos) / 2);
    QTest::mouseMove(viewport, end.pos);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, end.pos);
}

// One key event's data. An empty text means the key types no character.
struct KeyStroke {
    Qt::Key key;
    QString text;
    Qt::KeyboardModifiers modifiers;
};

void send(QWidget* target, const KeyStroke& k)
{
    // QTest::Click sends a press followed by a release to the target.
    QTest::sendKeyEvent(QTest::Click, target, k.key, k.text, k.modifiers);
}

// The key and shift state that type this character on a US keyboard.
KeyStroke strokeFor(const QString& ch)
{
    // The first code point; an empty string gives 0.
    const char32_t u = ch.toUcs4().value(0);
    if (u == '\r' || u == '\n')
        return {Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier};
    if (u == '\t')
        return {Qt::Key_Tab, QStringLiteral("\t"), Qt::NoModifier};
    if (u == '\b')
        return {Qt::Key_Backspace, QStringLiteral("\b"), Qt::NoModifier};
    if (u < 0x80) {
        static const QString shifted = QStringLiteral("~!@#$%^&*()_+{}|:\"<>?");
        const char c = static_cast<char>(u);
        // Upper-case letters and the listed symbols need Shift: "A" gives Key_A with Shift, "a"
        // gives Key_A without it.
        const bool shift = (c >= 'A' && c <= 'Z') || shifted.contains(QLatin1Char(c));
        return {QTest::asciiToKey(c), ch, shift ? Qt::ShiftModifier : Qt::NoModifier};
    }
    // Letters beyond ASCII: Qt's key code is the upper-case character.
    const QString upper = ch.toUpper();
    // When upper-casing changes the length ("ß" becomes "SS"), the key is the character's own code
    // point.
    const int key =
        upper.size() == ch.size() ? static_cast<int>(upper.toUcs4().value(0)) : static_cast<int>(u);
    // Shift is set only for a character that is already upper case and has a distinct lower case.
    // "É" gets Shift, while "é" gets key "É" without it.
    return {static_cast<Qt::Key>(key), ch,
            upper == ch && ch.toLower() != ch ? Qt::ShiftModifier : Qt::NoModifier};
}

void typeCmd(Ctx& ctx, const Args& a)
{
    QWidget* grid = ctx.console(true).grid();
    const QString text = a.qtext(0);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is sent as one character, so strokeFor sees a whole code point; a high
        // surrogate at the very end goes alone.
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        send(grid, strokeFor(text.mid(i, n)));
        // Skips the low surrogate just sent.
        i += n - 1;
    }
}

// Turns a name such as "Ctrl+Left", "KeypadEnter", "F5" or "Shift+a" into one keystroke, or fails.
KeyStroke namedKey(const std::string& spec)
{
    std::string name = spec;
    Qt::KeyboardModifiers mods;
    // Each prefix is tried once, in the order Shift, Ctrl, Alt. "Shift+Ctrl+X" parses, but
    // "Ctrl+Shift+X" leaves "Shift+X" as the name and fails.
    for (const auto& [prefix, mod] :
         {std::pair<std::string, Qt::KeyboardModifier>{"Shift+", Qt::ShiftModifier},
          {"Ctrl+", Qt::ControlModifier},
          {"Alt+", Qt::AltModifier}}) {
        if (name.rfind(prefix, 0) == 0) {
            mods |= mod;
            name = name.substr(prefix.size());
        }
    }
    // Keys that type a character carry it as text; navigation and Delete carry none.
    static const std::map<std::string, std::pair<Qt::Key, QString>> keys = {
        {"Enter", {Qt::Key_Return, QStringLiteral("\r")}},
        {"Backspace", {Qt::Key_Backspace, QStringLiteral("\b")}},
        {"Tab", {Qt::Key_Tab, QStringLiteral("\t")}},
        {"Escape", {Qt::Key_Escape, QStringLiteral("\x1b")}},
        {"Space", {Qt::Key_Space, QStringLiteral(" ")}},
        {"Delete", {Qt::Key_Delete, QString()}},
        {"Left", {Qt::Key_Left, QString()}},
        {"Right", {Qt::Key_Right, QString()}},
        {"Up", {Qt::Key_Up, QString()}},
        {"Down", {Qt::Key_Down, QString()}},
        {"Home", {Qt::Key_Home, QString()}},
        {"End", {Qt::Key_End, QString()}},
        {"PageUp", {Qt::Key_PageUp, QString()}},
        {"PageDown", {Qt::Key_PageDown, QString()}},
    };
    if (const auto it = keys.find(name); it != keys.end())
        return {it->second.first, it->second.second, mods};
    if (name.rfind("Keypad", 0) == 0) {
        // Six is the length of "Keypad". KeypadModifier is added before the rest is known; a rest
        // other than a digit, "Decimal" or "Enter" matches none of the later cases and fails.
        const std::string rest = name.substr(6);
        mods |= Qt::KeypadModifier;
        if (rest.size() == 1 && rest[0] >= '0' && rest[0] <= '9')
            return {static_cast<Qt::Key>(Qt::Key_0 + (rest[0] - '0')), QString(QLatin1Char(rest[0])), mods};
        if (rest == "Decimal")
            return {Qt::Key_Period, QStringLiteral("."), mods};
        if (rest == "Enter")
            return {Qt::Key_Enter, QStringLiteral("\r"), mods};
    }
    // Only F1 to F12 exist: "F5" gives Key_F1 + 4, and "F13" fails.
    if (name.size() >= 2 && name[0] == 'F' && name.find_first_not_of("0123456789", 1) == std::string::npos) {
        const int n = std::stoi(name.substr(1));
        if (n >= 1 && n <= 12)
            return {static_cast<Qt::Key>(Qt::Key_F1 + n - 1), QString(), mods};
    }
    // Applies only when Shift is the sole modifier. "Shift+1" becomes '!', and strokeFor gives it
    // Shift again.
    if (name.size() == 1 && std::isdigit(static_cast<unsigned char>(name[0])) && mods == Qt::ShiftModifier) {
        // Shift with a digit key: Qt reports the shifted character's key, as a US keyboard types it.
        static const char shiftedDigits[] = ")!@#$%^&*(";
        return strokeFor(QString(QLatin1Char(shiftedDigits[name[0] - '0'])));
    }
    // Letters and digits take the key of their upper-case form. "Ctrl+c" gives Key_C with no text;
    // "Shift+a" gives Key_A typing "A"; "a" types "a".
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        // Ctrl and Alt chords type no character.
        const bool types = !(mods & (Qt::ControlModifier | Qt::AltModifier));
        const QChar shown =
            (mods & Qt::ShiftModifier) ? QLatin1Char(c) : QChar(QLatin1Char(name[0])).toLower();
        return {QTest::asciiToKey(c), types ? QString(shown) : QString(), mods};
    }
    throw ScenarioFailure("no key named " + spec);
}

void keyCmd(Ctx& ctx, const Args& a)
{
    // The name is parsed before the console is checked, so a bad key name is reported even when
    // the console is not shown.
    const KeyStroke k = namedKey(a.text(0));
    send(ctx.console(true).grid(), k);
}

void dumpCmd(Ctx& ctx, const Args&)
{
    // Reads the console without requiring it visible or the program running.
    Form1& console = ctx.console(false);
    const Matrix& m = console.matrix();
    std::ostream& out = ctx.out;
    // For example "s.txt:12: dump 3 x 4, fixed 1 1, current 1 2", followed by one line per row.
    out << ctx.file << ':' << ctx.line << ": dump " << m.Rows() << " x " << m.Cols() << ", fixed "
        << m.FixedRows() << ' ' << m.FixedCols() << ", current " << m.Row() << ' ' << m.Col() << '\n';
    for (int r = 0; r < m.Rows(); ++r) {
        out << "  " << r << ':';
        for (int c = 0; c < m.Cols(); ++c) {
            out << ' ' << quoteScenarioText(m.cell(r, c));
            // A cell's colour follows its text only when it is not the default.
            if (m.color(r, c) != kDefaultColor)
                out << '[' << bgrText(m.color(r, c)) << ']';
        }
        out << '\n';
    }
}
// Saves a picture of a window, for looking at what a scenario leaves on the screen. The file is
// written relative to the folder the driver runs in, not in the scenario's temporary folder.
void screenshotCmd(Ctx& ctx, const Args& args)
{
    QWidget* window = ctx.form(args.qtext(0));
    if (!window->isVisible())
        throw ScenarioFailure(args.text(0) + " is not visible");
    // The widget is rendered into a pixmap and written as PNG whatever the file's extension.
    if (!window->grab().save(args.qtext(1), "PNG"))
        throw ScenarioFailure("cannot write " + args.text(1));
}
// Keeps the document's state for the point of the history it is at; what was kept for later
// points goes, as the history forgets the steps a new one replaces.
void recordCmd(Ctx& ctx, const Args&)
{
    // Called only for its check that Form1 is loaded as the console; the result is not needed.
    ctx.console(false);
    const ConsoleDocument& document = ctx.env.app.document();
    const std::size_t at = document.history().index();
    // Keys above at belong to steps the history has dropped. With records at 0, 1 and 2 and at
    // equal to 1, the record at 2 goes and the one at 1 is replaced.
    ctx.recorded.erase(ctx.recorded.upper_bound(at), ctx.recorded.end());
    ctx.recorded[at] = documentLines(document);
}
} // namespace

std::vector<std::string> documentLines(const ConsoleDocument& document)
{
    const Matrix& m = document.matrix;
    std::vector<std::string> lines;
    lines.push_back("size " + std::to_string(m.Rows()) + " " + std::to_string(m.Cols()) + ", fixed " +
                    std::to_string(m.FixedRows()) + " " + std::to_string(m.FixedCols()));
    for (const char* name : {"MarkRow", "MarkCol", "MarkActive"})
        lines.push_back(std::string(name) + " " + describeState(document.state, name).value_or("?"));
    // Every cell is listed, row by row, with its text and colour, including fixed and
    // default-coloured ones.
    for (int r = 0; r < m.Rows(); ++r)
        for (int c = 0; c < m.Cols(); ++c)
            lines.push_back("cell (" + std::to_string(r) + ", " + std::to_string(c) + ") " +
                            quoteScenarioText(m.cell(r, c)) + " " + bgrText(m.color(r, c)));
    return lines;
}

ScenarioTable scenarioConsoleActions()
{
    // Each entry pairs a usage line and the least and most number of words after the name with its
    // handler; clickcell's optional third word is why it allows 2 to 3.
    return {
        {"clickcell", {"clickcell R C [right|double]", 2, 3, clickcellCmd}},
        {"drag", {"drag R1 C1 R2 C2", 4, 4, dragCmd}},
        {"type", {"type \"TEXT\"", 1, 1, typeCmd}},
        {"key", {"key NAME", 1, 1, keyCmd}},
        {"dump", {"dump", 0, 0, dumpCmd}},
        {"record", {"record", 0, 0, recordCmd}},
        {"screenshot", {"screenshot FORM FILE.png", 2, 2, screenshotCmd}},
    };
}

} // namespace tabrix
