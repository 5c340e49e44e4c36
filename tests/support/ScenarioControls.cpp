/*
 * Implements the argument parsing and the lookups and environment handling declared for a scenario
 * context. Lookups build on each other: control splits FORM.CONTROL, finds the window through form
 * and searches its children; widget narrows the result to a QWidget; usableWidget adds the
 * running, visible and enabled checks; console narrows the window named Form1 to the Form1 class.
 * The constructor points the XDG folders at the scenario's temporary folder and the destructor
 * puts back what it saved. Two live contexts would share those process-wide variables, so the
 * first one destroyed would restore them under the other. Free helpers map paths, settle posted
 * events and turn captions and colours into text.
 */
#include "base/Matrix.h"
#include "console/Form1.h"
#include "tests/support/ScenarioContext.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QWidget>

#include <charconv>

namespace tabrix {

namespace {
// UTF-8 text of a QString, for failure messages.
std::string str(const QString& s)
{
    return s.toStdString();
}
} // namespace

// The whole word must parse. "12x" stops early and fails; an empty word fails; "-3" passes. A
// value beyond int's range makes from_chars report result_out_of_range, which also fails.
int ScenarioArgs::integer(std::size_t i, const char* what) const
{
    const std::string& t = text(i);
    int value = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size())
        throw ScenarioFailure(std::string(what) + " must be a whole number, not " + quoteScenarioText(t));
    return value;
}

// The old XDG values are read in the initialiser list before the body overwrites them.
ScenarioContext::ScenarioContext(std::ostream& out, std::string file, std::function<void(App&)> start)
    : out(out), file(std::move(file)), start(std::move(start)), savedConfigHome(qgetenv("XDG_CONFIG_HOME")),
      savedDataHome(qgetenv("XDG_DATA_HOME"))
{
    // Anything that asks for the standard folders finds this scenario's own, never the user's.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(env.dir.path() + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(env.dir.path() + QStringLiteral("/data")));
}

ScenarioContext::~ScenarioContext()
{
    // An empty saved value counts as unset, so a variable that was set but empty before the
    // scenario ends up removed rather than set back.
    const auto restore = [](const char* name, const QByteArray& value) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    restore("XDG_CONFIG_HOME", savedConfigHome);
    restore("XDG_DATA_HOME", savedDataHome);
}

// Splits at the first dot and rejects a word with no form or no control. For "Form1.Text1(2)" this
// gives form "Form1" and control "Text1_2".
ControlName splitControlName(const std::string& target)
{
    const QString t = QString::fromUtf8(target);
    const qsizetype dot = t.indexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == t.size() - 1)
        throw ScenarioFailure("expected FORM.CONTROL, not " + quoteScenarioText(target));
    ControlName name{t.left(dot), t.mid(dot + 1)};
    if (name.control.endsWith(QLatin1Char(')'))) {
        const qsizetype open = name.control.indexOf(QLatin1Char('('));
        bool ok = false;
        const int index =
            open > 0 ? name.control.mid(open + 1, name.control.size() - open - 2).toInt(&ok) : 0;
        if (!ok || index < 0)
            throw ScenarioFailure("a control array element is written CONTROL(N), not " + target);
        name.control = name.control.left(open) + QLatin1Char('_') + QString::number(index);
    }
    return name;
}

QWidget* ScenarioContext::form(const QString& name) const
{
    QWidget* w = env.app.forms.find(name);
    if (!w)
        throw ScenarioFailure(str(name) + " is not loaded");
    return w;
}

QObject* ScenarioContext::control(const std::string& target) const
{
    const ControlName name = splitControlName(target);
    QWidget* f = form(name.form);
    // Widgets are searched before actions, so a widget and an action sharing a name resolve to the
    // widget.
    if (auto* w = f->findChild<QWidget*>(name.control))
        return w;
    if (auto* a = f->findChild<QAction*>(name.control))
        return a;
    throw ScenarioFailure(str(name.form) + " has no control " + str(name.control));
}

QWidget* ScenarioContext::widget(const std::string& target) const
{
    QObject* o = control(target);
    auto* w = qobject_cast<QWidget*>(o);
    if (!w)
        throw ScenarioFailure(target + " is not a window control");
    return w;
}

void ScenarioContext::requireRunning() const
{
    if (env.session.ended())
        throw ScenarioFailure("the program has ended");
}

QWidget* ScenarioContext::usableWidget(const std::string& target) const
{
    requireRunning();
    QWidget* w = widget(target);
    if (!w->isVisible())
        throw ScenarioFailure(target + " is not visible");
    if (!w->isEnabled())
        throw ScenarioFailure(target + " is disabled");
    return w;
}

Form1& ScenarioContext::console(bool mustBeVisible) const
{
    // A window loaded under the name Form1 that is not of the Form1 class fails here.
    auto* f = qobject_cast<Form1*>(form(QStringLiteral("Form1")));
    if (!f)
        throw ScenarioFailure("Form1 is not the console window");
    // With mustBeVisible false, a hidden console is accepted, so dumps and records can read it;
    // the program also need not be running.
    if (mustBeVisible) {
        requireRunning();
        if (!f->isVisible())
            throw ScenarioFailure("Form1 is not visible");
    }
    return *f;
}

QString ScenarioContext::localPath(const std::string& path) const
{
    const QString p = QString::fromUtf8(path);
    if (p.isEmpty())
        throw ScenarioFailure("an empty path");
    // A drive is recognised only by a colon in the second position. Both "c:\x" and "C:\x" pass,
    // while any other letter fails.
    const bool hasDrive = p.size() >= 2 && p[1] == QLatin1Char(':');
    if (hasDrive && p[0].toUpper() != QLatin1Char('C'))
        throw ScenarioFailure("only drive C exists: " + path);
    // A drive or a backslash marks a Windows path, which is mapped through the emulated drive C.
    if (hasDrive || p.contains(QLatin1Char('\\')))
        return env.drive.toLocal(p);
    if (QDir::isAbsolutePath(p) || p.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        throw ScenarioFailure("a plain name stays inside the scenario's folder: " + path);
    // "a/b.txt" becomes the scenario folder's files/a/b.txt. Absolute names and any ".." part were
    // rejected just above.
    return env.dir.path() + QStringLiteral("/files/") + p;
}

void settleScenario()
{
    // A handler run from a posted event may post more (a window unloading another one).
    for (int round = 0; round < 3; ++round)
        TestApp::settle();
}

// "&File" becomes "File". For "A&&B", i stops on the first '&', skips to the second and copies it,
// giving "A&B". A '&' at the very end is kept.
QString withoutMnemonic(const QString& caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        out += caption[i];
    }
    return out;
}

std::string bgrText(unsigned long long color)
{
    if (color == kDefaultColor)
        return "default";
    // Upper-case hex with the &H prefix: 255 becomes "&HFF".
    return "&H" + QString::number(color, 16).toUpper().toStdString();
}

} // namespace tabrix
