/*
 * A main window for driver tests with one named control of each common kind. Most controls report
 * what happened by writing to the lblAnswer label through say(). Its buttons call the App's
 * Dialogs service (message, input, open file), end the session, and run a modal QDialog. Disabled
 * and hidden buttons, a multi-select list, radio options, a checkbox with a tooltip, a clickable
 * label, a table with a coloured cell, a menu action and a tool bar action give further targets.
 * ClickLabel adds a clicked signal to QLabel. Closing the window unloads it from the App's forms.
 */
#include "tests/driver/FakeWindow.h"

#include "core/App.h"
#include "platform/Dialogs.h"
#include "platform/Session.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace tabrix {

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // clicked is emitted after the base handler on every release, whatever the button or pointer
    // position.
    QLabel::mouseReleaseEvent(event);
    emit clicked();
}

namespace {
// Creates a T under parent, names it, and appends it to the parent's layout. The parent must
// already have a layout, because layout() is used without a check.
template <class T> T* add(QWidget* parent, const char* name, const QString& text = QString())
{
    auto* w = new T(parent);
    w->setObjectName(QLatin1String(name));
    // The requires-expression is tested at compile time. Widgets without setText(QString), such as
    // the list, combo and table, skip this call.
    if constexpr (requires { w->setText(text); })
        w->setText(text);
    parent->layout()->addWidget(w);
    return w;
}
} // namespace

FakeWindow::FakeWindow(App& app) : app_(app)
{
    setWindowTitle(QStringLiteral("Fake Window"));
    auto* body = new QWidget(this);
    // The layout is set before any add call, because add places every widget into it.
    body->setLayout(new QVBoxLayout);
    setCentralWidget(body);
    // answer_ is created first so say() has a target for every handler connected below.
    answer_ = add<QLabel>(body, "lblAnswer");

    Dialogs& dialogs = app.services.dialogs;
    connect(add<QPushButton>(body, "cmdAsk", QStringLiteral("&Ask")), &QPushButton::clicked, this,
            [this, &dialogs] {
                const auto b = dialogs.message(QStringLiteral("Sure?"), QStringLiteral("Ask"),
                                               Dialogs::Icon::Question, Dialogs::Buttons::YesNo);
                // Any answer other than Yes is reported as "No".
                say(b == Dialogs::Button::Yes ? QStringLiteral("Yes") : QStringLiteral("No"));
            });
    connect(add<QPushButton>(body, "cmdName", QStringLiteral("Name")), &QPushButton::clicked, this,
            [this, &dialogs] {
                // A cancelled input returns no value and shows "(cancelled)". "anon" is the text
                // offered in the input box.
                say(dialogs.input(QStringLiteral("Your name"), QStringLiteral("Name"), QStringLiteral("anon"))
                        .value_or(QStringLiteral("(cancelled)")));
            });
    connect(add<QPushButton>(body, "cmdOpen", QStringLiteral("Open")), &QPushButton::clicked, this,
            [this, &dialogs] {
                Dialogs::FileRequest request;
                request.title = QStringLiteral("Open");
                request.filter = QStringLiteral("*.txt");
                const auto path = dialogs.openFile(request);
                // Only the file name is shown, so the result does not depend on the directory a
                // test supplies.
                say(path ? QFileInfo(*path).fileName() : QStringLiteral("(cancelled)"));
            });
    connect(add<QPushButton>(body, "cmdEnd", QStringLiteral("End")), &QPushButton::clicked, this,
            [&app] { app.services.session.endProgram(); });
    connect(add<QPushButton>(body, "cmdModal", QStringLiteral("Modal")), &QPushButton::clicked, this, [this] {
        QDialog dialog(this);
        // exec() blocks until the dialog closes, so "modal closed" appears only after a test
        // closes it.
        dialog.exec();
        say(QStringLiteral("modal closed"));
    });
    // The disabled and the hidden button are never connected and serve as targets a driver must
    // refuse.
    add<QPushButton>(body, "cmdOff", QStringLiteral("Off"))->setEnabled(false);
    add<QPushButton>(body, "cmdHidden", QStringLiteral("Hidden"))->hide();

    auto* name = add<QLineEdit>(body, "txtName");
    // textEdited fires for typing, not for setText, so only user-style input is reported.
    connect(name, &QLineEdit::textEdited, this,
            [this](const QString& t) { say(QStringLiteral("typed ") + t); });

    auto* list = add<QListWidget>(body, "lstItems");
    list->addItems({QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("gamma")});
    connect(list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { say(item->text()); });

    // lstMany has no handler; tests read its selection directly.
    auto* many = add<QListWidget>(body, "lstMany");
    many->setSelectionMode(QAbstractItemView::MultiSelection);
    many->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});

    auto* combo = add<QComboBox>(body, "cboPick");
    combo->addItems({QStringLiteral("x"), QStringLiteral("y")});
    // activated fires on a user choice, not on programmatic index changes, and reports the chosen
    // index.
    connect(combo, &QComboBox::activated, this, [this](int i) { say(QStringLiteral("combo %1").arg(i)); });

    for (int i = 0; i < 3; ++i) {
        // The empty name is replaced on the next line with optPick_0, optPick_1 or optPick_2,
        // matching the index each handler reports.
        auto* opt = add<QRadioButton>(body, "", QStringLiteral("Pick %1").arg(i));
        opt->setObjectName(QStringLiteral("optPick_%1").arg(i));
        connect(opt, &QRadioButton::clicked, this, [this, i] { say(QStringLiteral("pick %1").arg(i)); });
    }
    add<QCheckBox>(body, "chkFlag", QStringLiteral("Flag"))->setToolTip(QStringLiteral("A flag"));

    connect(add<ClickLabel>(body, "lblGo", QStringLiteral("Go")), &ClickLabel::clicked, this,
            [this] { say(QStringLiteral("label")); });
    add<QLabel>(body, "lblPlain", QStringLiteral("Plain"));

    auto* table = add<QTableWidget>(body, "grdOut");
    table->setRowCount(2);
    table->setColumnCount(2);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            table->setItem(r, c, new QTableWidgetItem(QStringLiteral("%1%2").arg(QChar(u'a' + r)).arg(c)));
    // Cell "b0" is the only cell with a background colour.
    table->item(1, 0)->setBackground(Qt::red);

    auto* go = menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Go"));
    go->setObjectName(QStringLiteral("mnuGo"));
    connect(go, &QAction::triggered, this, [this] { say(QStringLiteral("menu")); });

    auto* bar = addToolBar(QStringLiteral("tools"));
    bar->setObjectName(QStringLiteral("tblTools"));
    auto* save = bar->addAction(QStringLiteral("Save"));
    save->setData(QStringLiteral("Save"));
    // One bar-level connection covers every action. It reports the action's data rather than its
    // caption.
    connect(bar, &QToolBar::actionTriggered, this,
            [this](QAction* a) { say(QStringLiteral("tool ") + a->data().toString()); });
}

void FakeWindow::say(const QString& text)
{
    answer_->setText(text);
}

void FakeWindow::closeEvent(QCloseEvent* event)
{
    // The event is accepted and the window is then unloaded from App's forms, so a later
    // get<FakeWindow> loads a fresh window.
    event->accept();
    app_.forms.unload<FakeWindow>();
}

} // namespace tabrix
