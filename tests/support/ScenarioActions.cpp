// Actions on the windows and the scripted services: everything but the console grid.
#include "tests/support/ScenarioContext.h"

#include "files/db/DbConnection.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

namespace tabrix {

namespace {
using Args = ScenarioArgs;
using Ctx = ScenarioContext;

void writeBytes(const QString& path, const QByteArray& bytes)
{
    // Creates the parent directories first, so a path into new folders works.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // Fails on an open error or on a short write.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw ScenarioFailure("cannot write " + path.toStdString() + ": " + f.errorString().toStdString());
}

void fileCmd(Ctx& ctx, const Args& a)
{
    // The target goes through localPath; the content is written as the given bytes.
    writeBytes(ctx.localPath(a.text(0)), QByteArray::fromStdString(a.text(1)));
}

void copyCmd(Ctx& ctx, const Args& a)
{
    // The source path is used as given, without localPath; only the copy's target is mapped.
    QFile source(a.qtext(0));
    if (!source.open(QIODevice::ReadOnly))
        throw ScenarioFailure("cannot read " + a.text(0) + ": " + source.errorString().toStdString());
    writeBytes(ctx.localPath(a.text(1)), source.readAll());
}

// An SQLite database file made with the statements given, one an argument.
void sqliteCmd(Ctx& ctx, const Args& a)
{
    const QString path = ctx.localPath(a.text(0));
    QDir().mkpath(QFileInfo(path).path());
    DbConnection::Options options;
    // Allowing creation lets the statements build a new database file.
    options.mayCreateFile = true;
    Result<std::unique_ptr<DbConnection>> db = DbConnection::open(DbPlace::sqlite(path), {}, options);
    if (!db)
        throw ScenarioFailure("cannot make " + path.toStdString() + ": " + db.failure().reason.toStdString());
    // Statements run in argument order from argument 1, each in a fresh query. The first failure
    // throws with the database's error, and earlier statements stay applied.
    for (std::size_t i = 1; i < a.size(); ++i) {
        QSqlQuery query((*db)->database());
        if (!query.exec(a.qtext(i)))
            throw ScenarioFailure(a.text(i) + ": " + query.lastError().text().toStdString());
    }
}

void settingCmd(Ctx& ctx, const Args& a)
{
    ctx.env.settings.setValue(a.qtext(0), a.qtext(1));
}

void startCmd(Ctx& ctx, const Args&)
{
    ctx.start(ctx.env.app);
}

void userCmd(Ctx& ctx, const Args& a)
{
    ctx.env.session.user = a.qtext(0);
}

void clockCmd(Ctx& ctx, const Args& a)
{
    // Only this exact layout parses; any other text gives an invalid time and a failure.
    const QDateTime t = QDateTime::fromString(a.qtext(0), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!t.isValid())
        throw ScenarioFailure("a time is written \"yyyy-MM-dd HH:mm:ss\", not " +
                              quoteScenarioText(a.text(0)));
    ctx.env.clock.time = t;
}

void randomCmd(Ctx& ctx, const Args& a)
{
    // Values are queued in argument order. A bad one throws after earlier ones are already queued;
    // "0.5" passes, "1" fails.
    for (std::size_t i = 0; i < a.size(); ++i) {
        bool ok = false;
        const double v = a.qtext(i).toDouble(&ok);
        if (!ok || v < 0 || v >= 1)
            throw ScenarioFailure("a random value lies in [0, 1): " + quoteScenarioText(a.text(i)));
        ctx.env.rng.queued.push_back(v);
    }
}

Dialogs::Button buttonNamed(const std::string& name)
{
    // Names match exactly and case-sensitively.
    static const std::map<std::string, Dialogs::Button> buttons = {
        {"OK", Dialogs::Button::OK},        {"Cancel", Dialogs::Button::Cancel},
        {"Yes", Dialogs::Button::Yes},      {"No", Dialogs::Button::No},
        {"Retry", Dialogs::Button::Retry},  {"Abort", Dialogs::Button::Abort},
        {"Ignore", Dialogs::Button::Ignore}};
    const auto it = buttons.find(name);
    if (it == buttons.end())
        throw ScenarioFailure("no button " + name + " (OK Cancel Yes No Retry Abort Ignore)");
    return it->second;
}

void answerCmd(Ctx& ctx, const Args& a)
{
    const std::string& kind = a.text(0);
    // The count includes the kind itself, so "button Yes" needs 2.
    const auto needs = [&](std::size_t n) {
        if (a.size() != n)
            throw ScenarioFailure("usage: answer input \"TEXT\" | input-cancel | button NAME | file PATH | "
                                  "file-cancel | printer | printer-cancel | choice N | choice-cancel | "
                                  "progress-cancel N | default");
    };
    if (kind == "input") {
        needs(2);
        ctx.env.dialogs.answerInput(a.qtext(1));
    } else if (kind == "input-cancel") {
        needs(1);
        ctx.env.dialogs.answerInput(std::nullopt);
    } else if (kind == "button") {
        needs(2);
        ctx.env.dialogs.answerButton(buttonNamed(a.text(1)));
    } else if (kind == "file") {
        needs(2);
        // The answered file goes through localPath like other scenario paths.
        ctx.env.dialogs.answerFile(ctx.localPath(a.text(1)));
    } else if (kind == "file-cancel") {
        needs(1);
        ctx.env.dialogs.answerFile(std::nullopt);
    } else if (kind == "default") {
        // From here on, a message box without a queued answer takes its first button.
        needs(1);
        ctx.env.dialogs.setDefaultButtons(true);
    } else if (kind == "choice") {
        needs(2);
        // Answers with an entry index rather than a text.
        ctx.env.dialogs.answerChoiceAt(a.integer(1, "the entry"));
    } else if (kind == "choice-cancel") {
        needs(1);
        ctx.env.dialogs.answerChoice(std::nullopt);
    } else if (kind == "progress-cancel") {
        needs(2);
        ctx.env.dialogs.cancelProgressAtReport(a.integer(1, "the report"));
    } else if (kind == "printer" || kind == "printer-cancel") {
        needs(1);
        // "printer" accepts the setup and "printer-cancel" declines it.
        ctx.env.dialogs.answerPrinterSetup(kind == "printer");
    } else {
        // An unknown kind always fails here: the table requires at least one argument, so a.size()
        // is never 0 and the usage text is thrown.
        needs(0);
    }
}

// Where a user clicks a button: the indicator of a check box or option button (its caption may
// not fill the widget), the middle of anything else.
QPoint clickPoint(QWidget* w)
{
    QStyle::SubElement indicator;
    if (qobject_cast<QRadioButton*>(w))
        indicator = QStyle::SE_RadioButtonIndicator;
    else if (qobject_cast<QCheckBox*>(w))
        indicator = QStyle::SE_CheckBoxIndicator;
    else
        return w->rect().center();
    // The indicator's place depends on the style and the button's text, so the option is filled
    // from the widget and its caption.
    QStyleOptionButton opt;
    opt.initFrom(w);
    opt.text = static_cast<QAbstractButton*>(w)->text();
    return w->style()->subElementRect(indicator, &opt, w).center();
}

// A press and release at the widget, as a user's click. A widget with a clicked() signal (a
// button, or a label made clickable by its class) must then have emitted it.
void clickWidget(QWidget* w, const std::string& target)
{
    // Both signatures are checked, and clicked(bool) is preferred. A widget with neither gets no
    // spy, and its click goes unchecked.
    const bool hasClicked = w->metaObject()->indexOfSignal("clicked()") >= 0;
    const bool hasClickedBool = w->metaObject()->indexOfSignal("clicked(bool)") >= 0;
    std::unique_ptr<QSignalSpy> spy;
    if (hasClickedBool)
        spy = std::make_unique<QSignalSpy>(w, SIGNAL(clicked(bool)));
    else if (hasClicked)
        spy = std::make_unique<QSignalSpy>(w, SIGNAL(clicked()));
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, clickPoint(w));
    // An empty spy means no clicked signal came, for example when the press did not land on the
    // widget.
    if (spy && spy->isEmpty())
        throw ScenarioFailure("the click on " + target + " did not reach it");
}

void clickCmd(Ctx& ctx, const Args& a)
{
    clickWidget(ctx.usableWidget(a.text(0)), a.text(0));
}

void setCmd(Ctx& ctx, const Args& a)
{
    QWidget* w = ctx.usableWidget(a.text(0));
    const QString text = a.qtext(1);
    // setText does not emit textEdited, so it is emitted by hand, after focusing, as a user's
    // typing would.
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        if (edit->isReadOnly())
            throw ScenarioFailure(a.text(0) + " is read-only");
        edit->setFocus();
        edit->setText(text);
        emit edit->textEdited(text);
    } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
        if (rich->isReadOnly())
            throw ScenarioFailure(a.text(0) + " is read-only");
        rich->setPlainText(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        if (plain->isReadOnly())
            throw ScenarioFailure(a.text(0) + " is read-only");
        plain->setPlainText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // A non-editable combo only takes an index, which select handles.
        if (!combo->isEditable())
            throw ScenarioFailure(a.text(0) + " is a list to choose from: use select");
        combo->setEditText(text);
    } else {
        throw ScenarioFailure(a.text(0) + " is not a text box");
    }
}

void selectCmd(Ctx& ctx, const Args& a)
{
    QWidget* w = ctx.usableWidget(a.text(0));
    const int n = a.integer(1, "the entry");
    bool twice = false;
    // The only third argument allowed is "double".
    if (a.size() == 3) {
        if (a.text(2) != "double")
            throw ScenarioFailure("usage: select FORM.CONTROL N [double]");
        twice = true;
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (n < 0 || n >= combo->count())
            throw ScenarioFailure(a.text(0) + " has no entry " + std::to_string(n));
        combo->setCurrentIndex(n);
        // Setting the index does not emit the user-only signals activated and textActivated, so
        // both are emitted here.
        emit combo->activated(n);
        emit combo->textActivated(combo->itemText(n));
        return;
    }
    auto* view = qobject_cast<QAbstractItemView*>(w);
    if (!view || !view->model())
        throw ScenarioFailure(a.text(0) + " is not a list");
    // Views with a modelColumn property use it; others use column 0.
    const int column = view->property("modelColumn").isValid() ? view->property("modelColumn").toInt() : 0;
    const QModelIndex index = view->model()->index(n, column, view->rootIndex());
    if (!index.isValid())
        throw ScenarioFailure(a.text(0) + " has no entry " + std::to_string(n));
    view->scrollTo(index);
    const QRect rect = view->visualRect(index);
    // After scrolling to it, the entry's rectangle must be valid and overlap the viewport, or the
    // click could miss.
    if (!rect.isValid() || !view->viewport()->rect().intersects(rect))
        throw ScenarioFailure("entry " + std::to_string(n) + " of " + a.text(0) + " is not on screen");
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    if (twice) {
        // "double" adds a double-click and a release after the first click.
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }
}

void menuCmd(Ctx& ctx, const Args& a)
{
    ctx.requireRunning();
    QObject* o = ctx.control(a.text(0));
    const ControlName name = splitControlName(a.text(0));
    // The item's form must be showing, as a user could only reach a visible menu.
    if (!ctx.form(name.form)->isVisible())
        throw ScenarioFailure(name.form.toStdString() + " is not visible");
    if (auto* menu = qobject_cast<QMenu*>(o)) {
        if (!menu->isEnabled())
            throw ScenarioFailure(a.text(0) + " is disabled");
        // A menu is not opened; emitting aboutToShow runs whatever fills or updates it.
        emit menu->aboutToShow();
        return;
    }
    auto* action = qobject_cast<QAction*>(o);
    if (!action)
        throw ScenarioFailure(a.text(0) + " is not a menu item");
    if (!action->isVisible())
        throw ScenarioFailure(a.text(0) + " is not visible");
    if (!action->isEnabled())
        throw ScenarioFailure(a.text(0) + " is disabled");
    action->trigger();
}

// A toolbar button is found by its key: the objectName, data or "key" property of its action,
// or the objectName or "key" property of the tool button that shows it.
void toolbarCmd(Ctx& ctx, const Args& a)
{
    // Forms are searched in loadedNames order, skipping hidden forms and toolbars; the first
    // matching action wins.
    ctx.requireRunning();
    const QString key = a.qtext(0);
    for (const QString& formName : ctx.env.app.forms.loadedNames()) {
        QWidget* f = ctx.form(formName);
        if (!f->isVisible())
            continue;
        for (QToolBar* bar : f->findChildren<QToolBar*>()) {
            if (!bar->isVisible())
                continue;
            for (QAction* action : bar->actions()) {
                QWidget* button = bar->widgetForAction(action);
                const bool match =
                    action->objectName() == key || action->data().toString() == key ||
                    action->property("key").toString() == key ||
                    (button && (button->objectName() == key || button->property("key").toString() == key));
                if (!match)
                    continue;
                // A disabled match fails at once rather than the search moving on.
                if (!action->isEnabled() || (button && !button->isEnabled()))
                    throw ScenarioFailure("the toolbar button " + a.text(0) + " is disabled");
                // A visible button gets a real click; an action without one is triggered directly.
                if (button && button->isVisible())
                    QTest::mouseClick(button, Qt::LeftButton);
                else
                    action->trigger();
                return;
            }
        }
    }
    throw ScenarioFailure("no visible toolbar has a button " + quoteScenarioText(a.text(0)));
}

void closeCmd(Ctx& ctx, const Args& a)
{
    ctx.requireRunning();
    QWidget* f = ctx.form(a.qtext(0));
    if (!f->isVisible())
        throw ScenarioFailure(a.text(0) + " is not visible");
    f->close();
}
} // namespace

ScenarioTable scenarioActions()
{
    // Stands for an unbounded argument count.
    constexpr std::size_t many = 1000;
    // Each entry gives the usage text, the least and most argument counts, and the handler.
    return {
        {"file", {"file PATH \"CONTENT\"", 2, 2, fileCmd}},
        {"copy", {"copy SOURCE PATH", 2, 2, copyCmd}},
        {"sqlite", {"sqlite PATH \"SQL\"...", 2, many, sqliteCmd}},
        {"setting", {"setting KEY \"VALUE\"", 2, 2, settingCmd}},
        {"start", {"start", 0, 0, startCmd}},
        {"user", {"user \"NAME\"", 1, 1, userCmd}},
        {"clock", {"clock \"yyyy-MM-dd HH:mm:ss\"", 1, 1, clockCmd}},
        {"random", {"random V...", 1, many, randomCmd}},
        {"answer",
         {"answer input \"TEXT\" | input-cancel | button NAME | file PATH | file-cancel | choice N | "
          "choice-cancel | printer | printer-cancel | progress-cancel N | default",
          1, 2, answerCmd}},
        {"click", {"click FORM.CONTROL", 1, 1, clickCmd}},
        {"set", {"set FORM.CONTROL \"TEXT\"", 2, 2, setCmd}},
        {"select", {"select FORM.CONTROL N [double]", 2, 3, selectCmd}},
        {"menu", {"menu FORM.ITEM", 1, 1, menuCmd}},
        {"toolbar", {"toolbar \"KEY\"", 1, 1, toolbarCmd}},
        {"close", {"close FORM", 1, 1, closeCmd}},
    };
}

} // namespace tabrix
