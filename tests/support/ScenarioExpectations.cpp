// The expectations: each throws ScenarioFailure with what it found when it does not hold.
#include "console/Form1.h"
#include "core/ConsoleDocument.h"
#include "core/WorkingState.h"
#include "tests/support/ScenarioContext.h"
#include "tools/ResultTableModel.h"
#include "widgets/MatrixModel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QBrush>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>

#include <algorithm>
#include <optional>

namespace tabrix {

namespace {
using Args = ScenarioArgs;
using Ctx = ScenarioContext;
using Call = ScriptedDialogs::Call;
using Kind = ScriptedDialogs::Kind;

// Compares byte for byte. On a mismatch both sides are quoted with quoteScenarioText, so blanks,
// line breaks and control characters in either one show up as escapes in the failure message.
void same(const std::string& what, const std::string& expected, const std::string& actual)
{
    if (expected != actual)
        throw ScenarioFailure(what + ": expected " + quoteScenarioText(expected) + ", got " +
                              quoteScenarioText(actual));
}
// Converts both QStrings to UTF-8 std::string and defers to the byte comparison, so Qt text fails
// with the same quoting as plain text.
void same(const std::string& what, const QString& expected, const QString& actual)
{
    same(what, expected.toStdString(), actual.toStdString());
}

// Formats a cell for messages: row 2, column 3 gives "(2, 3)".
std::string cellName(int r, int c)
{
    return "(" + std::to_string(r) + ", " + std::to_string(c) + ")";
}

// Every Matrix read below is guarded by this check, which reports the grid's Rows() x Cols() size
// instead of reaching cell() or color() with a cell that Matrix::contains rejects.
void inside(const Matrix& m, int r, int c)
{
    if (!m.contains(r, c))
        throw ScenarioFailure("cell " + cellName(r, c) + " is outside the " + std::to_string(m.Rows()) +
                              " x " + std::to_string(m.Cols()) + " grid");
}

// &HFF, &HFF&, 0xFF, 255 or "default".
unsigned long long parseColor(const std::string& text)
{
    // "default" maps to kDefaultColor before any number parsing, so it never meets the range check
    // below.
    if (text == "default")
        return kDefaultColor;
    QString t = QString::fromStdString(text);
    int base = 10;
    // The &H form may end in a trailing &, which is dropped, so "&HFF&" and "&HFF" both parse as
    // hex FF, that is 255.
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        t = t.mid(2);
        if (t.endsWith(QLatin1Char('&')))
            t.chop(1);
        base = 16;
    } else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        t = t.mid(2);
        base = 16;
    }
    bool ok = false;
    // Text with no prefix is read as decimal, so "255", "&HFF" and "0xff" all give the same value.
    const unsigned long long v = t.toULongLong(&ok, base);
    // Text that does not parse, or that exceeds 0xFFFFFF (the three bytes of &HBBGGRR), is
    // rejected; "&H1000000" fails here.
    if (!ok || v > 0xFFFFFF)
        throw ScenarioFailure("a colour is written &HBBGGRR or default, not " + quoteScenarioText(text));
    return v;
}

// The expected colour is parsed first, so a badly written colour fails as a usage error before any
// comparison. Both sides are shown through bgrText.
void sameColor(const std::string& where, const std::string& expected, unsigned long long actual)
{
    const unsigned long long want = parseColor(expected);
    if (want != actual)
        throw ScenarioFailure("colour of " + where + ": expected " + bgrText(want) + ", got " +
                              bgrText(actual));
}

// Arguments are row, column and expected text. The cell is read from the console's Matrix, reached
// through console(false) as in every matrix expectation here.
void cellExp(Ctx& ctx, const Args& a)
{
    const Matrix& m = ctx.console(false).matrix();
    const int r = a.integer(0, "the row"), c = a.integer(1, "the column");
    inside(m, r, c);
    same("cell " + cellName(r, c), a.text(2), m.cell(r, c));
}

// Shared by the size, current and fixed expectations. Both numbers must match, and the failure
// shows both pairs, for example "size: expected 5 3, got 4 3".
void pairExp(const std::string& what, const Args& a, int first, int second)
{
    const int want1 = a.integer(0, "the first number"), want2 = a.integer(1, "the second number");
    if (want1 != first || want2 != second)
        throw ScenarioFailure(what + ": expected " + std::to_string(want1) + " " + std::to_string(want2) +
                              ", got " + std::to_string(first) + " " + std::to_string(second));
}

void sizeExp(Ctx& ctx, const Args& a)
{
    const Matrix& m = ctx.console(false).matrix();
    pairExp("size", a, m.Rows(), m.Cols());
}

// Row() and Col() give the matrix's current cell, which is compared as a pair.
void currentExp(Ctx& ctx, const Args& a)
{
    const Matrix& m = ctx.console(false).matrix();
    pairExp("current cell", a, m.Row(), m.Col());
}

void fixedExp(Ctx& ctx, const Args& a)
{
    const Matrix& m = ctx.console(false).matrix();
    pairExp("fixed rows and columns", a, m.FixedRows(), m.FixedCols());
}

// Compares the colour the Matrix stores for the cell with a colour written in any form parseColor
// accepts. The cell is bounds-checked first.
void colorExp(Ctx& ctx, const Args& a)
{
    const Matrix& m = ctx.console(false).matrix();
    const int r = a.integer(0, "the row"), c = a.integer(1, "the column");
    inside(m, r, c);
    sameColor("cell " + cellName(r, c), a.text(2), m.color(r, c));
}

// Resolves FORM.CONTROL to an item view that has a model. A control of another type, or a view
// with no model yet, fails here, so callers can use view->model() without further checks.
QAbstractItemView* itemView(Ctx& ctx, const std::string& target)
{
    auto* view = qobject_cast<QAbstractItemView*>(ctx.widget(target));
    if (!view || !view->model())
        throw ScenarioFailure(target + " is not a grid or list");
    return view;
}

// A grid over a Matrix is addressed as the program addresses it, fixed row 0 and column 0
// included; any other grid by the row and column of its model.
QModelIndex gridIndex(QAbstractItemView* view, const std::string& target, int r, int c, const Matrix** matrix)
{
    *matrix = nullptr;
    // For a MatrixModel view no QModelIndex is built. The Matrix pointer is set and an invalid
    // index is returned, so callers must test *matrix before they use the index.
    if (auto* mm = qobject_cast<MatrixModel*>(view->model())) {
        inside(mm->matrix(), r, c);
        *matrix = &mm->matrix();
        return {};
    }
    // Other models are indexed directly by model row and column. An index outside the model is
    // invalid and is reported together with the model's row and column counts.
    const QModelIndex index = view->model()->index(r, c);
    if (!index.isValid())
        throw ScenarioFailure(target + " has no cell " + cellName(r, c) + " (" +
                              std::to_string(view->model()->rowCount()) + " x " +
                              std::to_string(view->model()->columnCount()) + ")");
    return index;
}

// A result grid over a run's vectors is addressed as a grid over a Matrix is: its headings are
// row 0 and its model's rows are rows 1 on. Gives the heading's text for row 0.
std::optional<QString> headedText(QAbstractItemView* view, const std::string& target, int& r, int c)
{
    // Only ResultTableModel grids are shifted. For any other model r is left as it is, and nullopt
    // tells the caller to go on normally.
    if (!qobject_cast<ResultTableModel*>(view->model()))
        return std::nullopt;
    // Row 0 reads the horizontal header. The column is checked against columnCount here, because
    // no model index exists that could validate it.
    if (r == 0) {
        if (c < 0 || c >= view->model()->columnCount())
            throw ScenarioFailure(target + " has no column " + std::to_string(c));
        return view->model()->headerData(c, Qt::Horizontal).toString();
    }
    // Rows 1 and up move down by one through the reference, so script row 1 becomes model row 0.
    // The caller's r is changed.
    --r;
    return std::nullopt;
}

// Order matters here. where is built before headedText may decrement r, so failure messages keep
// the row as the script wrote it, while gridIndex receives the shifted row.
void gridExp(Ctx& ctx, const Args& a)
{
    QAbstractItemView* view = itemView(ctx, a.text(0));
    int r = a.integer(1, "the row");
    const int c = a.integer(2, "the column");
    const std::string where = a.text(0) + " cell " + cellName(r, c);
    if (const std::optional<QString> heading = headedText(view, a.text(0), r, c))
        return same(where, a.text(3), heading->toStdString());
    const Matrix* m = nullptr;
    const QModelIndex index = gridIndex(view, a.text(0), r, c, &m);
    // A Matrix grid is read from the Matrix itself. Any other grid is read from its DisplayRole
    // text.
    const std::string actual = m ? m->cell(r, c) : index.data(Qt::DisplayRole).toString().toStdString();
    same(where, a.text(3), actual);
}

// The whole text matches the regular expression (for drawn numbers and passwords).
void matches(const std::string& what, const QString& pattern, const QString& actual)
{
    // anchoredPattern makes the pattern cover the whole text, so "[0-9]+" rejects "12a".
    const QRegularExpression re(QRegularExpression::anchoredPattern(pattern));
    // An invalid pattern is reported as a script error before any comparison is made.
    if (!re.isValid())
        throw ScenarioFailure("not a regular expression: " + quoteScenarioText(pattern.toStdString()));
    if (!re.match(actual).hasMatch())
        throw ScenarioFailure(what + ": expected text matching " + quoteScenarioText(pattern.toStdString()) +
                              ", got " + quoteScenarioText(actual.toStdString()));
}

// Works like cellExp, except that the third argument is a regular expression that the whole cell
// text must match.
void cellmatchExp(Ctx& ctx, const Args& a)
{
    const Matrix& m = ctx.console(false).matrix();
    const int r = a.integer(0, "the row"), c = a.integer(1, "the column");
    inside(m, r, c);
    matches("cell " + cellName(r, c), a.qtext(2), QString::fromStdString(m.cell(r, c)));
}

// Uses the same addressing as gridExp, including the shift for the heading row, but matches a
// whole-text regular expression instead of testing equality.
void gridmatchExp(Ctx& ctx, const Args& a)
{
    QAbstractItemView* view = itemView(ctx, a.text(0));
    int r = a.integer(1, "the row");
    const int c = a.integer(2, "the column");
    const std::string where = a.text(0) + " cell " + cellName(r, c);
    if (const std::optional<QString> heading = headedText(view, a.text(0), r, c))
        return matches(where, a.qtext(3), *heading);
    const Matrix* m = nullptr;
    const QModelIndex index = gridIndex(view, a.text(0), r, c, &m);
    const QString actual = m ? QString::fromStdString(m->cell(r, c)) : index.data(Qt::DisplayRole).toString();
    matches(where, a.qtext(3), actual);
}

// No heading shift is applied here. Row and column go straight to gridIndex, so a ResultTableModel
// grid is addressed by its model rows.
void gridcolorExp(Ctx& ctx, const Args& a)
{
    QAbstractItemView* view = itemView(ctx, a.text(0));
    const int r = a.integer(1, "the row"), c = a.integer(2, "the column");
    const Matrix* m = nullptr;
    const QModelIndex index = gridIndex(view, a.text(0), r, c, &m);
    // A model cell whose BackgroundRole holds no brush, or holds a NoBrush brush, counts as the
    // default colour.
    unsigned long long actual = kDefaultColor;
    if (m) {
        actual = m->color(r, c);
    } else {
        const QVariant v = index.data(Qt::BackgroundRole);
        if (v.canConvert<QBrush>() && v.value<QBrush>().style() != Qt::NoBrush)
            actual = MatrixModel::fromQColor(v.value<QBrush>().color());
    }
    sameColor(a.text(0) + " cell " + cellName(r, c), a.text(3), actual);
}

void gridtooltipExp(Ctx& ctx, const Args& a)
{
    QAbstractItemView* view = itemView(ctx, a.text(0));
    const int r = a.integer(1, "the row"), c = a.integer(2, "the column");
    const Matrix* m = nullptr;
    QModelIndex index = gridIndex(view, a.text(0), r, c, &m);
    // gridIndex returns no usable index for a Matrix grid, so one is requested from the
    // MatrixModel instead. An invalid index from indexOf is reported as a heading.
    if (m) {
        index = static_cast<MatrixModel*>(view->model())->indexOf(r, c);
        if (!index.isValid())
            throw ScenarioFailure(a.text(0) + " cell " + cellName(r, c) +
                                  " is a heading, which has no tool tip");
    }
    same(a.text(0) + " tool tip of cell " + cellName(r, c), a.qtext(3),
         index.data(Qt::ToolTipRole).toString());
}

// A control painted in its own colour (a label with its background filled); default otherwise.
void backgroundExp(Ctx& ctx, const Args& a)
{
    QWidget* w = ctx.widget(a.text(0));
    unsigned long long actual = kDefaultColor;
    // The palette colour is read only when the widget fills its own background. Otherwise the
    // control counts as default, whatever its palette holds.
    if (w->autoFillBackground())
        actual = MatrixModel::fromQColor(w->palette().color(w->backgroundRole()));
    sameColor("background of " + a.text(0), a.text(1), actual);
}

// What the user reads on a control; a window's caption when no control is named.
QString shownText(Ctx& ctx, const std::string& target)
{
    // A target with no dot names a form, and its window title counts as its text.
    if (target.find('.') == std::string::npos)
        return ctx.form(QString::fromStdString(target))->windowTitle();
    // QAction is tried first because control() may return an object that is not a widget. Actions,
    // buttons, group boxes and menus are passed through withoutMnemonic; labels, edits and combo
    // boxes are returned as they are.
    QObject* o = ctx.control(target);
    if (auto* action = qobject_cast<QAction*>(o))
        return withoutMnemonic(action->text());
    if (auto* button = qobject_cast<QAbstractButton*>(o))
        return withoutMnemonic(button->text());
    if (auto* label = qobject_cast<QLabel*>(o))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(o))
        return edit->text();
    if (auto* rich = qobject_cast<QTextEdit*>(o))
        return rich->toPlainText();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(o))
        return plain->toPlainText();
    if (auto* combo = qobject_cast<QComboBox*>(o))
        return combo->currentText();
    if (auto* group = qobject_cast<QGroupBox*>(o))
        return withoutMnemonic(group->title());
    if (auto* menu = qobject_cast<QMenu*>(o))
        return withoutMnemonic(menu->title());
    // Any other control type fails here, rather than being compared as empty text.
    throw ScenarioFailure(target + " shows no text");
}

void textExp(Ctx& ctx, const Args& a)
{
    same("text of " + a.text(0), a.qtext(1), shownText(ctx, a.text(0)));
}

void tooltipExp(Ctx& ctx, const Args& a)
{
    QObject* o = ctx.control(a.text(0));
    // A QAction is not a QWidget, so it is tested first. Anything else that control() returns is
    // treated as a widget.
    const QString tip =
        qobject_cast<QAction*>(o) ? static_cast<QAction*>(o)->toolTip() : static_cast<QWidget*>(o)->toolTip();
    same("tool tip of " + a.text(0), a.qtext(1), tip);
}

void listExp(Ctx& ctx, const Args& a)
{
    QWidget* w = ctx.widget(a.text(0));
    QStringList items;
    // A combo box contributes all of its items, not only the current one.
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
    } else {
        QAbstractItemView* view = itemView(ctx, a.text(0));
        // A view with a valid modelColumn property, such as a QListView, lists that column; any
        // other view lists column 0.
        const int column =
            view->property("modelColumn").isValid() ? view->property("modelColumn").toInt() : 0;
        // Only the rows directly under the view's root index are listed.
        for (int i = 0; i < view->model()->rowCount(view->rootIndex()); ++i)
            items << view->model()->index(i, column, view->rootIndex()).data().toString();
    }
    // Entries are joined with |, so items A, B and C compare as "A|B|C", and an empty list
    // compares as empty text.
    same("entries of " + a.text(0), a.qtext(1), items.join(QLatin1Char('|')));
}

// The selected entries of a list by position, in increasing order.
void selectedExp(Ctx& ctx, const Args& a)
{
    QAbstractItemView* view = itemView(ctx, a.text(0));
    QList<int> rows;
    // selectedIndexes gives one index per selected cell, so a row selected across several columns
    // appears several times. Rows are deduplicated here and sorted below.
    if (view->selectionModel())
        for (const QModelIndex& index : view->selectionModel()->selectedIndexes())
            if (!rows.contains(index.row()))
                rows << index.row();
    std::sort(rows.begin(), rows.end());
    QStringList texts;
    for (int r : rows)
        texts << QString::number(r);
    // Rows 0 and 2 selected compare as "0|2". With nothing selected, or with no selection model,
    // the result is empty text.
    same("selected entries of " + a.text(0), a.qtext(1), texts.join(QLatin1Char('|')));
}

// FORM or FORM.CONTROL as the user sees it.
bool shown(Ctx& ctx, const std::string& target)
{
    // isVisible is false while any ancestor is hidden, so a control on a hidden form reads as
    // hidden.
    if (target.find('.') == std::string::npos)
        return ctx.form(QString::fromStdString(target))->isVisible();
    return ctx.widget(target)->isVisible();
}

void visibleExp(Ctx& ctx, const Args& a)
{
    if (!shown(ctx, a.text(0)))
        throw ScenarioFailure(a.text(0) + " is hidden");
}

void hiddenExp(Ctx& ctx, const Args& a)
{
    if (shown(ctx, a.text(0)))
        throw ScenarioFailure(a.text(0) + " is visible");
}

void absentExp(Ctx& ctx, const Args& a)
{
    const ControlName name = splitControlName(a.text(0));
    QWidget* f = ctx.form(name.form);
    // The form's descendants are searched for both widgets and actions, and finding either one
    // with that name fails the expectation.
    if (f->findChild<QWidget*>(name.control) || f->findChild<QAction*>(name.control))
        throw ScenarioFailure(a.text(0) + " is there");
}

void unloadedExp(Ctx& ctx, const Args& a)
{
    // Checks the application's form registry, not visibility. A form that is hidden but still
    // loaded fails this expectation.
    if (ctx.env.app.forms.find(a.qtext(0)))
        throw ScenarioFailure(a.text(0) + " is loaded");
}

bool enabled(Ctx& ctx, const std::string& target)
{
    // Actions are asked directly. Any other control is treated as a widget.
    QObject* o = ctx.control(target);
    if (auto* action = qobject_cast<QAction*>(o))
        return action->isEnabled();
    return static_cast<QWidget*>(o)->isEnabled();
}

void enabledExp(Ctx& ctx, const Args& a)
{
    if (!enabled(ctx, a.text(0)))
        throw ScenarioFailure(a.text(0) + " is disabled");
}

void disabledExp(Ctx& ctx, const Args& a)
{
    if (enabled(ctx, a.text(0)))
        throw ScenarioFailure(a.text(0) + " is enabled");
}

bool checked(Ctx& ctx, const std::string& target)
{
    // Only actions and buttons have a checked state. Any other control fails as a script error
    // rather than reading as unchecked.
    QObject* o = ctx.control(target);
    if (auto* action = qobject_cast<QAction*>(o))
        return action->isChecked();
    if (auto* button = qobject_cast<QAbstractButton*>(o))
        return button->isChecked();
    throw ScenarioFailure(target + " cannot be checked");
}

void checkedExp(Ctx& ctx, const Args& a)
{
    if (!checked(ctx, a.text(0)))
        throw ScenarioFailure(a.text(0) + " is not checked");
}

void uncheckedExp(Ctx& ctx, const Args& a)
{
    if (checked(ctx, a.text(0)))
        throw ScenarioFailure(a.text(0) + " is checked");
}

void endedExp(Ctx& ctx, const Args&)
{
    // Depends only on the session's ended flag; whether any window is still visible plays no part.
    if (!ctx.env.session.ended())
        throw ScenarioFailure("the program is still running");
}

void runningExp(Ctx& ctx, const Args&)
{
    if (ctx.env.session.ended())
        throw ScenarioFailure("the program has ended");
}

// The next recorded dialog call of the given kinds after the cursor, which moves past it.
std::string describePrinted(const tabrix::RecordingPrinter::Entry& e)
{
    using Kind = tabrix::RecordingPrinter::Entry::Kind;
    // Renders a printer entry for failure messages. Lines are quoted, and a window entry is shown
    // by its text.
    switch (e.kind) {
    case Kind::Line: return "the line " + quoteScenarioText(e.text.toStdString());
    case Kind::NewPage: return "a new page";
    case Kind::Window: return "the window " + e.text.toStdString();
    case Kind::EndDocument: return "the end of the document";
    }
    return "?";
}

// cursor counts the calls of the given kinds already checked, not positions in the full list. Each
// search starts from the beginning, counts only matching calls and returns the cursor-th one. For
// calls Message, Input, Message with cursor 1 and kinds {Message}, the third call is returned and
// cursor becomes 2.
const Call& nextCall(Ctx& ctx, std::size_t& cursor, std::initializer_list<Kind> kinds, const char* what)
{
    const auto& calls = ctx.env.dialogs.calls();
    std::size_t seen = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (std::find(kinds.begin(), kinds.end(), calls[i].kind) == kinds.end())
            continue;
        if (seen++ == cursor) {
            ++cursor;
            return calls[i];
        }
    }
    // When the calls run out this fails, and the cursor stays where it was.
    throw ScenarioFailure(std::string("no further ") + what + " was shown");
}

const char* iconName(Dialogs::Icon icon)
{
    // These names are the exact words messageExp accepts, so its comparison is between the same
    // spellings.
    switch (icon) {
    case Dialogs::Icon::None: return "none";
    case Dialogs::Icon::Information: return "information";
    case Dialogs::Icon::Question: return "question";
    case Dialogs::Icon::Exclamation: return "exclamation";
    case Dialogs::Icon::Critical: return "critical";
    }
    return "?";
}

const char* buttonsName(Dialogs::Buttons buttons)
{
    switch (buttons) {
    case Dialogs::Buttons::OK: return "OK";
    case Dialogs::Buttons::OKCancel: return "OKCancel";
    case Dialogs::Buttons::YesNo: return "YesNo";
    case Dialogs::Buttons::YesNoCancel: return "YesNoCancel";
    case Dialogs::Buttons::RetryCancel: return "RetryCancel";
    case Dialogs::Buttons::AbortRetryIgnore: return "AbortRetryIgnore";
    }
    return "?";
}

void messageExp(Ctx& ctx, const Args& a)
{
    static const std::vector<std::string> icons = {"none", "information", "question", "exclamation",
                                                   "critical"};
    static const std::vector<std::string> sets = {"OK",          "OKCancel",    "YesNo",
                                                  "YesNoCancel", "RetryCancel", "AbortRetryIgnore"};
    // The icon and button words are validated before any call is consumed, so a misspelt word
    // fails without moving messagesChecked.
    if (std::find(icons.begin(), icons.end(), a.text(2)) == icons.end())
        throw ScenarioFailure("no icon " + a.text(2) + " (none information question exclamation critical)");
    if (std::find(sets.begin(), sets.end(), a.text(3)) == sets.end())
        throw ScenarioFailure("no button set " + a.text(3) +
                              " (OK OKCancel YesNo YesNoCancel RetryCancel AbortRetryIgnore)");
    // Consumes the next message box. From here on, a mismatch still leaves that box counted as
    // checked.
    const Call& call = nextCall(ctx, ctx.messagesChecked, {Kind::Message}, "message box");
    // The program names folders on disk; {drive-c} stands for the local folder of drive C.
    QString expected = a.qtext(0);
    expected.replace(QStringLiteral("{drive-c}"), QDir::toNativeSeparators(ctx.env.drive.root()));
    same("message text", expected, call.text);
    // The remaining checks name the box by its text, so a failure says which box it was.
    same("message " + quoteScenarioText(call.text.toStdString()) + " title", a.qtext(1), call.title);
    same("message " + quoteScenarioText(call.text.toStdString()) + " icon", a.text(2), iconName(call.icon));
    same("message " + quoteScenarioText(call.text.toStdString()) + " buttons", a.text(3),
         buttonsName(call.buttons));
}

void inputExp(Ctx& ctx, const Args& a)
{
    const Call& call = nextCall(ctx, ctx.inputsChecked, {Kind::Input}, "input box");
    // The prompt gets the same {drive-c} substitution as message text.
    same("input box prompt",
         QString(a.qtext(0))
             .replace(QStringLiteral("{drive-c}"), QDir::toNativeSeparators(ctx.env.drive.root())),
         call.text);
    const std::string which = "input box " + quoteScenarioText(call.text.toStdString());
    same(which + " title", a.qtext(1), call.title);
    // Extra arguments are told apart by their form: a quoted one is the default text, and a bare
    // masked or plain is the typing mode. Either one may come in any position, and each is
    // compared in turn.
    for (std::size_t i = 2; i < a.size(); ++i) {
        if (a.at(i).quoted)
            same(which + " default", a.qtext(i), call.defaultText);
        else if (a.text(i) == "masked" || a.text(i) == "plain")
            same(which + " typing", a.text(i), call.masked ? "masked" : "plain");
        else
            throw ScenarioFailure("usage: expect input \"PROMPT\" \"TITLE\" [\"DEFAULT\"] [masked|plain]");
    }
}

void choiceExp(Ctx& ctx, const Args& a)
{
    const Call& call = nextCall(ctx, ctx.choicesChecked, {Kind::Choose}, "list to choose from");
    // {drive-c} stands for the local folder of drive C, as in messages.
    const QString driveC = QDir::toNativeSeparators(ctx.env.drive.root());
    same("list prompt", QString(a.qtext(0)).replace(QStringLiteral("{drive-c}"), driveC), call.text);
    const std::string which = "list " + quoteScenarioText(call.text.toStdString());
    same(which + " title", a.qtext(1), call.title);
    // The item list is optional. When it is given, {drive-c} is replaced in it and it is compared
    // with the call's items joined by |.
    if (a.size() > 2)
        same(which + " items", QString(a.qtext(2)).replace(QStringLiteral("{drive-c}"), driveC),
             call.items.join(QLatin1Char('|')));
}

void nomessageExp(Ctx& ctx, const Args&)
{
    const auto messages = ctx.env.dialogs.messages();
    // Fails on the first message box past messagesChecked, so every box shown must have been
    // matched by an expect message before this point.
    if (ctx.messagesChecked < messages.size())
        throw ScenarioFailure("a message box was not checked: " +
                              quoteScenarioText(messages[ctx.messagesChecked].text.toStdString()) + " " +
                              quoteScenarioText(messages[ctx.messagesChecked].title.toStdString()));
}

void filedialogExp(Ctx& ctx, const Args& a)
{
    // The open or save word is checked before any dialog is consumed.
    if (a.text(0) != "open" && a.text(0) != "save")
        throw ScenarioFailure("usage: expect filedialog open|save \"TITLE\" [\"FILTER\" [FOLDER]]");
    // Open and save dialogs share one cursor, so they are checked in the order they were shown,
    // whatever their kind.
    const Call& call = nextCall(ctx, ctx.fileDialogsChecked, {Kind::OpenFile, Kind::SaveFile}, "file dialog");
    same("file dialog kind", a.text(0), call.kind == Kind::OpenFile ? "open" : "save");
    same("file dialog title", a.qtext(1), call.file.title);
    if (a.size() >= 3)
        same("file dialog " + quoteScenarioText(call.file.title.toStdString()) + " filter", a.qtext(2),
             call.file.filter);
    // The folder is compared only when all four arguments are given. Both sides go through
    // cleanPath, so a trailing separator or a . segment makes no difference.
    if (a.size() == 4)
        same("file dialog " + quoteScenarioText(call.file.title.toStdString()) + " folder",
             QDir::cleanPath(ctx.localPath(a.text(3))), QDir::cleanPath(call.file.folder));
}

void fileExp(Ctx& ctx, const Args& a)
{
    // The file is opened without the Text flag, so no newline conversion is done and its whole
    // content is compared byte for byte.
    QFile f(ctx.localPath(a.text(0)));
    if (!f.open(QIODevice::ReadOnly))
        throw ScenarioFailure("cannot read " + a.text(0) + ": " + f.errorString().toStdString());
    same("content of " + a.text(0), a.text(1), f.readAll().toStdString());
}

// The next thing printed: a line, a page break, a window's image or the end of a document.
void printedExp(Ctx& ctx, const Args& a)
{
    using Entry = tabrix::RecordingPrinter::Entry;
    const auto& entries = ctx.env.printer.entries();
    // A bare word is a keyword and a quoted one is a line, so a quoted "nothing" is expected as a
    // printed line.
    const bool keyword = !a.at(0).quoted;
    if (keyword && a.text(0) == "nothing") {
        // "nothing" does not move the cursor. It fails only when unchecked entries remain.
        if (ctx.printedChecked < entries.size())
            throw ScenarioFailure("more was printed: " + describePrinted(entries[ctx.printedChecked]));
        return;
    }
    if (ctx.printedChecked >= entries.size())
        throw ScenarioFailure("nothing further was printed");
    // The entry is consumed before its kind is compared, so a mismatch still counts it as checked.
    const Entry& e = entries[ctx.printedChecked++];
    if (!keyword) {
        if (a.size() != 1)
            throw ScenarioFailure("usage: expect printed \"LINE\"");
        if (e.kind != Entry::Kind::Line)
            throw ScenarioFailure("expected the line " + quoteScenarioText(a.text(0)) + ", printed was " +
                                  describePrinted(e));
        same("printed line", a.qtext(0), e.text);
        return;
    }
    const std::string& what = a.text(0);
    // An unknown keyword throws from inside the conditional expression itself.
    const Entry::Kind wanted = what == "page"     ? Entry::Kind::NewPage
                               : what == "window" ? Entry::Kind::Window
                               : what == "end"    ? Entry::Kind::EndDocument
                                                  : throw ScenarioFailure("expect printed \"LINE\" | page | "
                                                                             "window FORM | end | nothing");
    // window takes exactly one more argument and the other keywords take none, so "page X" fails
    // and so does "window" on its own.
    if ((wanted == Entry::Kind::Window) != (a.size() == 2))
        throw ScenarioFailure("usage: expect printed window FORM");
    if (e.kind != wanted)
        throw ScenarioFailure("expected " + what + ", printed was " + describePrinted(e));
    if (wanted == Entry::Kind::Window)
        same("printed window", a.qtext(1), e.text);
}

void printerSetupExp(Ctx& ctx, const Args& a)
{
    const Call& call = nextCall(ctx, ctx.printerSetupsChecked, {Kind::PrinterSetup}, "printer set-up dialog");
    // Consumes the next printer set-up dialog through its own cursor and compares only its title.
    same("printer set-up title", a.qtext(0), call.title);
}

void stateExp(Ctx& ctx, const Args& a)
{
    // The console's variables are its document's; the rest belong to no document.
    auto value = describeState(ctx.env.app.document().state, a.text(0));
    // A name not found in the document's state falls back to the application's own state. A name
    // found in neither is a script error.
    if (!value)
        value = describeState(ctx.env.app.state, a.text(0));
    if (!value)
        throw ScenarioFailure("no working-state variable " + a.text(0));
    same(a.text(0), a.text(1), *value);
}

// The document is as "record" found it at this point of its history.
void recordedExp(Ctx& ctx, const Args&)
{
    // console(false) is called only for what it does before the document is read. Its result is
    // not used.
    ctx.console(false);
    const ConsoleDocument& document = ctx.env.app.document();
    // The history index is the key to the snapshots: ctx.recorded maps an index to the document
    // lines saved at that point.
    const std::size_t at = document.history().index();
    const auto kept = ctx.recorded.find(at);
    if (kept == ctx.recorded.end())
        throw ScenarioFailure("nothing was recorded with " + std::to_string(at) + " steps to take back");
    const std::vector<std::string> now = documentLines(document);
    const std::vector<std::string>& then = kept->second;
    // The loop runs to the longer of the two lists, so a missing or extra line shows as
    // "(nothing)" on one side. The first line that differs is reported.
    for (std::size_t i = 0; i < std::max(now.size(), then.size()); ++i) {
        const std::string want = i < then.size() ? then[i] : "(nothing)";
        const std::string got = i < now.size() ? now[i] : "(nothing)";
        if (want != got)
            throw ScenarioFailure("with " + std::to_string(at) + " steps to take back: expected " + want +
                                  ", got " + got);
    }
}

void launchedExp(Ctx& ctx, const Args& a)
{
    // Each launched expectation consumes the next started program in order, and the whole command
    // line must match exactly.
    const auto& started = ctx.env.launcher.started;
    if (ctx.launchesChecked >= started.size())
        throw ScenarioFailure("no further program was started");
    const auto& start = started[ctx.launchesChecked++];
    same("program started", a.qtext(0), start.commandLine);
}
} // namespace

ScenarioTable scenarioExpectations()
{
    // Each entry gives the keyword, its usage text, the smallest and largest argument count, and
    // the function that checks it. input, for example, takes 2 to 4 arguments.
    return {
        {"cell", {"expect cell R C \"TEXT\"", 3, 3, cellExp}},
        {"size", {"expect size ROWS COLS", 2, 2, sizeExp}},
        {"current", {"expect current R C", 2, 2, currentExp}},
        {"fixed", {"expect fixed FIXEDROWS FIXEDCOLS", 2, 2, fixedExp}},
        {"color", {"expect color R C HEX", 3, 3, colorExp}},
        {"grid", {"expect grid FORM.GRID R C \"TEXT\"", 4, 4, gridExp}},
        {"cellmatch", {"expect cellmatch R C \"REGEX\"", 3, 3, cellmatchExp}},
        {"gridmatch", {"expect gridmatch FORM.GRID R C \"REGEX\"", 4, 4, gridmatchExp}},
        {"selected", {"expect selected FORM.CONTROL \"N|N\"", 2, 2, selectedExp}},
        {"gridcolor", {"expect gridcolor FORM.GRID R C HEX", 4, 4, gridcolorExp}},
        {"text", {"expect text FORM[.CONTROL] \"TEXT\"", 2, 2, textExp}},
        {"tooltip", {"expect tooltip FORM.CONTROL \"TEXT\"", 2, 2, tooltipExp}},
        {"gridtooltip", {"expect gridtooltip FORM.GRID R C \"TEXT\"", 4, 4, gridtooltipExp}},
        {"background", {"expect background FORM.CONTROL HEX", 2, 2, backgroundExp}},
        {"list", {"expect list FORM.CONTROL \"A|B|C\"", 2, 2, listExp}},
        {"visible", {"expect visible FORM[.CONTROL]", 1, 1, visibleExp}},
        {"hidden", {"expect hidden FORM[.CONTROL]", 1, 1, hiddenExp}},
        {"unloaded", {"expect unloaded FORM", 1, 1, unloadedExp}},
        {"absent", {"expect absent FORM.CONTROL", 1, 1, absentExp}},
        {"enabled", {"expect enabled FORM.CONTROL", 1, 1, enabledExp}},
        {"disabled", {"expect disabled FORM.CONTROL", 1, 1, disabledExp}},
        {"checked", {"expect checked FORM.CONTROL", 1, 1, checkedExp}},
        {"unchecked", {"expect unchecked FORM.CONTROL", 1, 1, uncheckedExp}},
        {"ended", {"expect ended", 0, 0, endedExp}},
        {"running", {"expect running", 0, 0, runningExp}},
        {"message", {"expect message \"TEXT\" \"TITLE\" ICON BUTTONS", 4, 4, messageExp}},
        {"input", {"expect input \"PROMPT\" \"TITLE\" [\"DEFAULT\"] [masked|plain]", 2, 4, inputExp}},
        {"choice", {"expect choice \"PROMPT\" \"TITLE\" [\"A|B|C\"]", 2, 3, choiceExp}},
        {"nomessage", {"expect nomessage", 0, 0, nomessageExp}},
        {"filedialog", {"expect filedialog open|save \"TITLE\" [\"FILTER\" [FOLDER]]", 2, 4, filedialogExp}},
        {"file", {"expect file PATH \"CONTENT\"", 2, 2, fileExp}},
        {"printed", {"expect printed \"LINE\" | page | window FORM | end | nothing", 1, 2, printedExp}},
        {"printersetup", {"expect printersetup \"TITLE\"", 1, 1, printerSetupExp}},
        {"state", {"expect state NAME \"VALUE\"", 2, 2, stateExp}},
        {"recorded", {"expect recorded", 0, 0, recordedExp}},
        {"launched", {"expect launched \"COMMAND LINE\"", 1, 1, launchedExp}},
    };
}

} // namespace tabrix
