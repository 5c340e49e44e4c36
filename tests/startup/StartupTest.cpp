// The way from program start to the console, through the real windows with scripted dialogs.
#include "console/Form1.h"
#include "core/DriveSeed.h"
#include "core/InfoTextHolder.h"
#include "core/Navigation.h"
#include "core/PasswordStore.h"
#include "files/frmInput.h"
#include "platform/QtDialogs.h"
#include "startup/StartProcedure.h"
#include "startup/frmIntro.h"
#include "startup/frmLogin.h"
#include "startup/frmStartup.h"
#include "tests/support/TestApp.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace tabrix {

namespace {

using Call = ScriptedDialogs::Call;
using Kind = ScriptedDialogs::Kind;
using Icon = Dialogs::Icon;

class Startup : public ::testing::Test {
protected:
    // Scripted dialogs with default buttons on, for the tests that use this fixture's app. Tests
    // that build their own TestApp set this again where a message is expected.
    Startup() { t.dialogs.setDefaultButtons(true); }

    template <class T> T* child(QWidget* parent, const char* name)
    {
        // Finds the control by object name. A missing one is recorded as a failure naming it, and
        // null is returned.
        T* c = parent->findChild<T*>(QString::fromLatin1(name));
        if (!c)
            ADD_FAILURE() << "no control " << name;
        return c;
    }
    // Asks isLoaded first: get hands out a form even when none was loaded, as the tests that show
    // forms straight from a new TestApp rely on. Going through get alone would load the form just
    // by asking.
    template <class T> bool shown() { return t.app.forms.isLoaded<T>() && t.app.forms.get<T>()->isVisible(); }
    // Stores the hash through a separate store on the same test drive before the start procedure
    // runs, so the login finds an existing file.
    void storePassword(const char* password) { ASSERT_TRUE(PasswordStore(t.drive).store(password)); }
    std::string storedItem()
    {
        // Takes the quoted item without checking its layout: the first byte and the last three
        // (quote, CR, LF) are dropped.
        const QByteArray bytes = t.readFile(PasswordStore::windowsPath());
        return bytes.mid(1, bytes.size() - 4).toStdString();
    }
    frmLogin* start()
    {
        // The start procedure ends with the login window shown; the tests drive everything else
        // from there.
        runStartProcedure(t.app);
        return t.app.forms.get<frmLogin>();
    }
    // Types into the password box and presses Enter, as a user does.
    void typePassword(frmLogin* login, const QString& password)
    {
        auto* box = child<QLineEdit>(login, "txtPassword");
        box->setFocus();
        QTest::keyClicks(box, password);
        // Return goes to the default button, cmdOK, as in LoginWindowAsDesigned, so this submits
        // the password the way a user would.
        QTest::keyClick(box, Qt::Key_Return);
    }
    frmStartup* startScreen()
    {
        // Opens the start screen directly, skipping the login, for tests that only concern that
        // screen.
        frmStartup* s = t.app.forms.get<frmStartup>();
        s->show();
        return s;
    }
    void expectNoDialogLeft()
    {
        // The streamed text is evaluated only when the expectation fails, so peekCall is reached
        // only when a call is pending.
        EXPECT_FALSE(t.dialogs.hasPending()) << t.dialogs.peekCall()->text.toStdString();
    }

    TestApp t;
};

TEST_F(Startup, LoginWindowAsDesigned)
{
    storePassword("pw");
    frmLogin* login = start();
    ASSERT_TRUE(login->isVisible());
    // The title keeps its run of spaces, and the window offers no minimize or maximize buttons.
    EXPECT_EQ(login->windowTitle(), "Tabrix Login                                 Tabrix");
    EXPECT_NE(login->windowModality(), Qt::NonModal);
    EXPECT_FALSE(login->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(child<QLineEdit>(login, "txtUserName")->text(), "tester");
    auto* password = child<QLineEdit>(login, "txtPassword");
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(login->focusWidget(), password);
    EXPECT_TRUE(child<QPushButton>(login, "cmdOK")->isDefault());
    EXPECT_EQ(child<QPushButton>(login, "cmdOK")->text(), "OK");
    EXPECT_EQ(child<QPushButton>(login, "cmdCancel")->text(), "Cancel");
    QStringList labels;
    for (QLabel* l : login->findChildren<QLabel*>())
        labels << l->text();
    EXPECT_EQ(labels, (QStringList{"&User Name:", "&Password:"}));
    // Before a login, the start screen is not even loaded.
    EXPECT_FALSE(t.app.forms.isLoaded<frmStartup>());
}

TEST_F(Startup, RightPasswordLeadsToTheStartScreen)
{
    storePassword("right one");
    const QByteArray before = t.readFile(PasswordStore::windowsPath());
    // Set before the login so the test can see the right password reset it to false.
    t.app.document().state.MarkActive = true;
    frmLogin* login = start();
    typePassword(login, "right one");

    EXPECT_TRUE(login->OK);
    EXPECT_FALSE(login->isVisible());
    // A right login hides the login window but keeps it loaded, with its password box cleared.
    EXPECT_TRUE(t.app.forms.isLoaded<frmLogin>()); // stays loaded, hidden
    EXPECT_TRUE(child<QLineEdit>(login, "txtPassword")->text().isEmpty());
    ASSERT_TRUE(shown<frmStartup>());
    EXPECT_EQ(t.app.forms.get<frmStartup>()->windowTitle(), "Tabrix StartUp");
    EXPECT_EQ(t.app.document().state.MarkActive, std::optional<bool>(false));
    // A file that already holds a hash is not rewritten by a right login.
    EXPECT_EQ(t.readFile(PasswordStore::windowsPath()), before);
    EXPECT_FALSE(t.session.ended());
    expectNoDialogLeft();
}

TEST_F(Startup, WrongPasswordIsRefusedUntilTheRightOne)
{
    storePassword("right one");
    frmLogin* login = start();
    // An empty password and one differing only in case are refused like any other wrong one.
    for (const char* wrong : {"wrong", "", "Right one"}) {
        typePassword(login, wrong);
        ASSERT_TRUE(t.dialogs.hasPending()) << wrong;
        const Call call = t.dialogs.takeCall();
        EXPECT_EQ(call.kind, Kind::Message);
        EXPECT_EQ(call.text, "The password is not correct. Type it again, or choose Cancel.");
        EXPECT_EQ(call.title, "Tabrix Login");
        EXPECT_EQ(call.icon, Icon::Exclamation);
        // The message must not repeat what was typed. The *wrong guard skips the empty password,
        // which every text contains.
        EXPECT_FALSE(call.text.contains(wrong) && *wrong);
        EXPECT_TRUE(login->isVisible());
        EXPECT_FALSE(login->OK);
        EXPECT_TRUE(child<QLineEdit>(login, "txtPassword")->text().isEmpty());
        EXPECT_FALSE(t.app.forms.isLoaded<frmStartup>());
    }
    typePassword(login, "right one");
    EXPECT_TRUE(shown<frmStartup>());
    expectNoDialogLeft();
}

TEST_F(Startup, ClearTextFileOfTheOlderProgramIsReplacedByAHash)
{
    // Writes a clear-text file under the drive path a user would have, the way the older program
    // left it.
    t.writeFile("c:\\vorn\\Unit53\\UNit53.txt", "\"old secret\"\r\n");
    frmLogin* login = start();
    typePassword(login, "old secret");
    EXPECT_TRUE(shown<frmStartup>());
    const QByteArray file = t.readFile(PasswordStore::windowsPath());
    EXPECT_FALSE(file.contains("old secret"));
    EXPECT_TRUE(PasswordStore::verify(storedItem(), "old secret"));
    expectNoDialogLeft();
}

TEST_F(Startup, CancelEndsTheProgramBeforeTheStartScreen)
{
    // Three ways to cancel: the Cancel button, Escape, and closing the window.
    const std::function<void(frmLogin*)> ways[] = {
        [this](frmLogin* l) { child<QPushButton>(l, "cmdCancel")->click(); },
        [](frmLogin* l) { QTest::keyClick(l, Qt::Key_Escape); },
        [](frmLogin* l) { l->close(); },
    };
    for (const auto& cancel : ways) {
        // A fresh app per way, since each one ends its session.
        TestApp app;
        runStartProcedure(app.app);
        frmLogin* login = app.app.forms.get<frmLogin>();
        cancel(login);
        EXPECT_TRUE(app.session.ended());
        EXPECT_FALSE(login->OK);
        EXPECT_FALSE(app.app.forms.isLoaded<frmStartup>());
    }
}

TEST_F(Startup, FirstRunAsksForANewPasswordTwiceAndStoresItsHash)
{
    frmLogin* login = start();
    // The answers are queued before the login is started. The first pair differs, so the program
    // asks for both again, and the second pair matches.
    t.dialogs.answerInput(QString("one"));
    t.dialogs.answerInput(QString("two")); // not equal: asked again
    t.dialogs.answerInput(QString("new pw"));
    t.dialogs.answerInput(QString("new pw"));
    // On a first run the typed login password is not checked; any text leads to the new-password
    // prompts.
    typePassword(login, "whatever");

    // Two rounds of two prompts: the first masked prompt has no title, and the masked re-entry
    // prompt is titled Remember.
    for (int round = 0; round < 2; ++round) {
        Call first = t.dialogs.takeCall();
        EXPECT_EQ(first.kind, Kind::Input);
        EXPECT_EQ(first.text, "newpw");
        EXPECT_EQ(first.title, "");
        EXPECT_TRUE(first.masked);
        Call second = t.dialogs.takeCall();
        EXPECT_EQ(second.text, "Re-enter new PW");
        EXPECT_EQ(second.title, "Remember");
        EXPECT_TRUE(second.masked);
    }
    expectNoDialogLeft();
    EXPECT_TRUE(shown<frmStartup>());
    EXPECT_FALSE(t.readFile(PasswordStore::windowsPath()).contains("new pw"));
    EXPECT_TRUE(PasswordStore::verify(storedItem(), "new pw"));
    EXPECT_TRUE(child<QLineEdit>(login, "txtPassword")->text().isEmpty());
}

TEST_F(Startup, FirstRunCancelledWritesNothingAndStaysAtTheLogin)
{
    frmLogin* login = start();
    t.dialogs.answerInput(QString("abc"));
    // A cancelled re-entry ends the first run without a file, and the login window stays up.
    t.dialogs.answerInput(std::nullopt);
    typePassword(login, "x");
    EXPECT_TRUE(login->isVisible());
    EXPECT_FALSE(QFileInfo::exists(t.local(PasswordStore::windowsPath())));
    EXPECT_FALSE(t.app.forms.isLoaded<frmStartup>());
}

TEST_F(Startup, EmptyOrUnreadablePasswordFileIsReportedAndNobodyPasses)
{
    // The two kinds of unreadable file: an empty file, and a folder standing at the file's name.
    for (const bool folder : {false, true}) {
        TestApp app;
        app.dialogs.setDefaultButtons(true);
        if (folder)
            QDir().mkpath(app.local("c:\\vorn\\Unit53\\UNit53.txt"));
        else
            app.writeFile("c:\\vorn\\Unit53\\UNit53.txt", "");
        runStartProcedure(app.app);
        frmLogin* login = app.app.forms.get<frmLogin>();
        // Sets the text and clicks OK instead of typing, so the password box itself plays no part.
        child<QLineEdit>(login, "txtPassword")->setText("anything");
        child<QPushButton>(login, "cmdOK")->click();
        const auto messages = app.dialogs.messages();
        // Exactly one critical message naming the file, and then the program ends without reaching
        // the start screen.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(
            messages[0].text.startsWith("The password file c:\\vorn\\Unit53\\UNit53.txt cannot be read: "))
            << messages[0].text.toStdString();
        EXPECT_EQ(messages[0].icon, Icon::Critical);
        EXPECT_FALSE(login->OK);
        EXPECT_TRUE(app.session.ended());
        EXPECT_FALSE(app.app.forms.isLoaded<frmStartup>());
    }
}

TEST_F(Startup, StartScreenAsDesigned)
{
    frmStartup* s = startScreen();
    EXPECT_EQ(s->windowTitle(), "Tabrix StartUp");
    struct Control {
        const char* name;
        const char* text;
        const char* toolTip;
    };
    for (const Control& c :
         {Control{"cmdImmediate", "Create a New Database", "Immediate Database Creation"},
          Control{"cmdExisting", "Load an Existing Database", ""}, Control{"Command1", "EXIT", ""}}) {
        auto* b = child<QPushButton>(s, c.name);
        EXPECT_EQ(b->text(), c.text);
        EXPECT_EQ(b->toolTip(), c.toolTip);
    }
    for (const Control& c : {Control{"lblWhat", "What is Tabrix?", ""},
                             Control{"lblDisclaimer", "Disclaimer", ""}, Control{"LBLvorn", "by VORN", ""},
                             Control{"lblSystem", "   A System for Data Entry and Analysis", ""}})
        EXPECT_EQ(child<QLabel>(s, c.name)->text(), c.text);
    EXPECT_EQ(child<QAction>(s, "HELP")->text(), "HELP");
    EXPECT_EQ(child<QAction>(s, "About")->text(), "About");
    QString letters;
    // Six labels, lblLetter0 to lblLetter5, one letter each, together spell the program name.
    for (int i = 0; i < 6; ++i)
        letters += s->findChild<QLabel*>(QString("lblLetter%1").arg(i))->text();
    EXPECT_EQ(letters, "Tabrix");
}

TEST_F(Startup, LoadAnExistingDatabaseOpensTheChooser)
{
    frmStartup* s = startScreen();
    child<QPushButton>(s, "cmdExisting")->click();
    // Lets queued events run, since the chooser is shown from an event after the click.
    TestApp::settle();
    EXPECT_FALSE(t.app.forms.isLoaded<frmStartup>());
    ASSERT_TRUE(shown<frmIntro>());
    frmIntro* chooser = t.app.forms.get<frmIntro>();
    EXPECT_EQ(chooser->windowTitle(), "Tabrix Input Format");
    // The chooser opens maximized with no input option chosen, and AnsiKeys is set on this path.
    EXPECT_TRUE(chooser->windowState() & Qt::WindowMaximized);
    for (QRadioButton* option : chooser->findChildren<QRadioButton*>())
        EXPECT_FALSE(option->isChecked()) << option->objectName().toStdString();
    EXPECT_TRUE(t.app.document().state.AnsiKeys);
    EXPECT_FALSE(t.app.forms.isLoaded<Form1>());
}

TEST_F(Startup, NewDatabaseAndPrestoGiveAnEmpty25By10Console)
{
    struct Case {
        const char* name;
        bool presto;
        bool ansiKeys;
    };
    for (const Case& c : {Case{"Create a New Database", false, true}, Case{"PRESTO", true, false}}) {
        SCOPED_TRACE(c.name);
        TestApp app;
        // The chooser reports the missing database file, so a default answer keeps the run going.
        app.dialogs.setDefaultButtons(true); // the chooser reports the missing Access database
        // A console left from before: other size, fixed headers, the current cell elsewhere.
        Matrix& m = app.app.matrix();
        // A console left from before, with size 5 by 7, a fixed header row and column, and the
        // current cell at 3,4. It must all be reset.
        m.resize(5, 7);
        m.setFixedRows(1);
        m.setFixedCols(1);
        m.setCurrent(3, 4);
        m.setCell(1, 1, "old");
        // Marked as saved, so leaving it asks no question.
        m.setChanged(false); // saved before: no question on the way
        if (c.presto) {
            app.app.forms.get<frmIntro>()->show();
            child<QPushButton>(app.app.forms.get<frmIntro>(), "cmdPresto")->click();
        } else {
            // The chooser is open too, and the new database closes it as well.
            app.app.forms.get<frmIntro>()->show(); // closed as well when it is open
            frmStartup* s = app.app.forms.get<frmStartup>();
            s->show();
            child<QPushButton>(s, "cmdImmediate")->click();
        }
        TestApp::settle();
        EXPECT_EQ(m.Rows(), 25);
        EXPECT_EQ(m.Cols(), 10);
        EXPECT_EQ(m.cell(1, 1), ""); // the new database holds nothing of the old one
        EXPECT_FALSE(m.Changed());
        EXPECT_EQ(m.FixedRows(), 0);
        EXPECT_EQ(m.FixedCols(), 0);
        EXPECT_EQ(m.Row(), 0);
        EXPECT_EQ(m.Col(), 0);
        EXPECT_TRUE(app.app.document().state.NewDatabase);
        // For the 25 by 10 console the two clip lists hold 26 and 11 entries.
        EXPECT_EQ(app.app.document().state.ColumnClip.size(), 26u);
        EXPECT_EQ(app.app.document().state.RowClip.size(), 11u);
        // The start screen's button sets AnsiKeys, while PRESTO from the chooser leaves it false.
        EXPECT_EQ(app.app.document().state.AnsiKeys, c.ansiKeys);
        Form1* console = app.app.forms.get<Form1>();
        EXPECT_TRUE(console->isVisible());
        EXPECT_TRUE(console->isEnabled());
        EXPECT_FALSE(app.app.forms.isLoaded<frmStartup>());
        EXPECT_FALSE(app.app.forms.isLoaded<frmIntro>());
        EXPECT_FALSE(app.session.ended());
    }
}

TEST_F(Startup, ExitButtonsAndTitleBarCloseEndTheProgram)
{
    // Four ways out: EXIT on the start screen, closing it, EXIT on the chooser, and closing the
    // chooser.
    const std::function<void(App&)> ways[] = {
        [this](App& a) {
            a.forms.get<frmStartup>()->show();
            child<QPushButton>(a.forms.get<frmStartup>(), "Command1")->click();
        },
        [](App& a) {
            a.forms.get<frmStartup>()->show();
            a.forms.get<frmStartup>()->close();
        },
        [this](App& a) {
            a.forms.get<frmIntro>()->show();
            child<QPushButton>(a.forms.get<frmIntro>(), "cmdExit")->click();
        },
        [](App& a) {
            a.forms.get<frmIntro>()->show();
            a.forms.get<frmIntro>()->close();
        },
    };
    for (const auto& exit : ways) {
        // A fresh app per way, since each ends its session; the console is never loaded.
        TestApp app;
        app.dialogs.setDefaultButtons(true); // the chooser reports the missing Access database
        exit(app.app);
        EXPECT_TRUE(app.session.ended());
        EXPECT_FALSE(app.app.forms.isLoaded<Form1>());
    }
}

TEST_F(Startup, ByVornWithoutTheMasterPasswordEndsAtOnce)
{
    // A wrong-case master password, and a cancelled prompt.
    for (const std::optional<QString>& answer :
         {std::optional<QString>("quendrily"), std::optional<QString>()}) {
        TestApp app;
        app.app.forms.get<frmStartup>()->show();
        app.dialogs.answerInput(answer);
        QTest::mouseClick(child<QLabel>(app.app.forms.get<frmStartup>(), "LBLvorn"), Qt::LeftButton);
        // One masked prompt only: a failed master password ends the program at once, without a
        // retry and without touching the password file.
        ASSERT_EQ(app.dialogs.calls().size(), 1u);
        const Call call = app.dialogs.calls()[0];
        EXPECT_EQ(call.text, "You Must Enter Your Master Password Now");
        EXPECT_EQ(call.title, "Master PW");
        EXPECT_TRUE(call.masked);
        EXPECT_TRUE(app.session.ended());
        EXPECT_FALSE(QFileInfo::exists(app.local(PasswordStore::windowsPath())));
    }
}

// A damaged master-password setting cannot be checked: the user is told which setting it is and
// how to get the default back, instead of being shut out as if the password were wrong.
TEST_F(Startup, ByVornWithADamagedMasterSettingSaysSoAndEnds)
{
    const std::string good = t.settings.masterPasswordHash().toStdString();
    std::string costly = good;
    // Raises the memory cost of the default hash to m=2097152, which is 2048 MiB, a setting that
    // is damaged without being garbage.
    costly.replace(costly.find("m=65536"), 7, "m=2097152");
    for (const std::string& setting : {std::string("not a hash"), costly}) {
        SCOPED_TRACE(setting);
        TestApp app;
        app.settings.setMasterPasswordHash(QString::fromStdString(setting));
        app.dialogs.setDefaultButtons(true);
        app.app.forms.get<frmStartup>()->show();
        QTest::mouseClick(child<QLabel>(app.app.forms.get<frmStartup>(), "LBLvorn"), Qt::LeftButton);
        // Told at once: a password that cannot be checked is not asked for.
        ASSERT_EQ(app.dialogs.calls().size(), 1u);
        const auto messages = app.dialogs.messages();
        ASSERT_EQ(messages.size(), 1u);
        // The message names the setting and the settings file, and ends by saying that deleting
        // the setting restores the default.
        EXPECT_TRUE(messages[0].text.startsWith(
            QStringLiteral("The setting security/masterPasswordHash in %1 is damaged: ")
                .arg(app.settings.filePath())))
            << messages[0].text.toStdString();
        EXPECT_TRUE(messages[0].text.endsWith(
            "Deleting the setting restores the default master password. Tabrix ends."));
        EXPECT_EQ(messages[0].title, "Master PW");
        EXPECT_EQ(messages[0].icon, Icon::Critical);
        EXPECT_TRUE(app.session.ended());
        EXPECT_FALSE(QFileInfo::exists(app.local(PasswordStore::windowsPath())));
    }
}

TEST_F(Startup, ByVornSetsANewLoginPassword)
{
    storePassword("old");
    frmLogin* login = start();
    typePassword(login, "old");
    ASSERT_TRUE(shown<frmStartup>());
    // The master password first, then a mismatched pair, then a matching pair, five masked prompts
    // in all. calls[1] and calls[2] are the first pair.
    for (const char* answer : {"Quendrily", "new", "nwe", "new", "new"})
        t.dialogs.answerInput(QString(answer));
    QTest::mouseClick(child<QLabel>(t.app.forms.get<frmStartup>(), "LBLvorn"), Qt::LeftButton);

    const auto& calls = t.dialogs.calls();
    ASSERT_EQ(calls.size(), 5u);
    for (const Call& call : calls)
        EXPECT_TRUE(call.masked) << call.text.toStdString();
    EXPECT_EQ(calls[1].text, "newpw");
    EXPECT_EQ(calls[2].text, "Re-enter new PW");
    EXPECT_EQ(calls[2].title, "Remember");
    EXPECT_FALSE(t.session.ended());
    EXPECT_TRUE(shown<frmStartup>());
    // The new password's hash replaces the old one, and the text "new" itself does not appear in
    // the file.
    EXPECT_FALSE(t.readFile(PasswordStore::windowsPath()).contains("new"));
    EXPECT_TRUE(PasswordStore::verify(storedItem(), "new"));
    EXPECT_FALSE(PasswordStore::verify(storedItem(), "old"));
    EXPECT_TRUE(child<QLineEdit>(login, "txtPassword")->text().isEmpty());
}

TEST_F(Startup, InformationTextsShowTheirFileInAMessageBox)
{
    // Seeds the drive with the shipped texts, among them Disclaim.txt, then overwrites the
    // information text with a small file.
    ASSERT_TRUE(DriveSeed::seed(t.drive).ok());
    // The quoted first line loses its quotes, and the unquoted "Rows, columns" splits at the comma
    // into two lines. The line "<EOF>" is still shown, but nothing after it is: "never" never
    // appears in the expected text.
    t.writeFile("c:\\VORN\\Text\\TabrixInf.txt",
                "\"What is it?\"\r\nRows, columns\r\n\r\n\"<EOF>\"\r\n\"never\"\r\n");
    frmStartup* s = startScreen();
    struct Case {
        const char* label;
        QString text;
        QString title;
        Icon icon;
    };
    // The disclaimer's expected text is its seeded file with all quotes removed and a final CR LF
    // ensured.
    const Case cases[] = {
        {"lblWhat", "What is it?\r\nRows\r\ncolumns\r\n\r\n<EOF>\r\n", "Tabrix Information",
         Icon::Information},
        {"lblDisclaimer",
         QString::fromUtf8(t.readFile("c:\\VORN\\Text\\Disclaim.txt"))
                 .remove('"')
                 .remove(QRegularExpression("\r\n$")) +
             "\r\n",
         "Tabrix Disclaimer", Icon::Exclamation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each click gives exactly one OK message, and a second click behaves like the first.
        for (int time = 0; time < 2; ++time) { // asked twice, shown once each time
            QTest::mouseClick(child<QLabel>(s, c.label), Qt::LeftButton);
            ASSERT_TRUE(t.dialogs.hasPending());
            const Call call = t.dialogs.takeCall();
            EXPECT_EQ(call.kind, Kind::Message);
            EXPECT_EQ(call.text, c.text);
            EXPECT_EQ(call.title, c.title);
            EXPECT_EQ(call.icon, c.icon);
            EXPECT_EQ(call.buttons, Dialogs::Buttons::OK);
            expectNoDialogLeft();
        }
    }
    // The texts are also kept in hidden holder windows, with LF line ends where the message uses
    // CR LF.
    EXPECT_EQ(InfoTextHolder::load(t.app, "frmTabrixInfo")->text()->toPlainText(),
              "What is it?\nRows\ncolumns\n\n<EOF>\n");
    EXPECT_FALSE(InfoTextHolder::load(t.app, "frmTabrixInfo")->isVisible());
    EXPECT_FALSE(InfoTextHolder::load(t.app, "frmDisclaimer")->isVisible());
    EXPECT_TRUE(
        InfoTextHolder::load(t.app, "frmDisclaimer")->text()->toPlainText().startsWith("Disclaimer\n"));
    EXPECT_TRUE(s->isVisible());
}

TEST_F(Startup, MissingInformationTextIsReported)
{
    frmStartup* s = startScreen();
    // No seeding here, so the information text is missing.
    QTest::mouseClick(child<QLabel>(s, "lblWhat"), Qt::LeftButton);
    const auto messages = t.dialogs.messages();
    ASSERT_EQ(messages.size(), 1u);
    // An exclamation message naming the file, an empty holder, and the program keeps running.
    EXPECT_TRUE(
        messages[0].text.startsWith("The help text c:\\VORN\\Text\\TabrixInf.txt could not be read: "))
        << messages[0].text.toStdString();
    EXPECT_EQ(messages[0].title, "Tabrix Information");
    EXPECT_EQ(messages[0].icon, Icon::Exclamation);
    EXPECT_TRUE(InfoTextHolder::load(t.app, "frmTabrixInfo")->text()->toPlainText().isEmpty());
    EXPECT_FALSE(t.session.ended());
}

TEST_F(Startup, ChooserAsDesigned)
{
    frmIntro* chooser = t.app.forms.get<frmIntro>();
    chooser->show();
    struct Control {
        const char* name;
        const char* text;
        const char* toolTip;
        bool enabled;
    };
    for (const Control& c :
         {Control{"optKeyboardSelect", "    Keyboard", "All input from Keyboard", true},
          Control{"optFileSelect", "Tabrix Database", "Input from C:\\VORN\\Test\\*.txt in Tabrix format",
                  true},
          Control{"optASCIIIN", "ASCII Text File", "Input from C:\\VORN\\Test\\*.txt ASCII data", true},
          Control{"optAccessIn", "MS Access MDB File",
                  "DatabaseName=C:\\VORN|TEST\\NWIND.MDB,RecordSource=Customers", true},
          Control{"optdBaseIn", "EXCEL-csv", "", true},
          Control{"optTableIn", "Spreadsheet or Statistics File",
                  "Excel (.xlsx), OpenDocument (.ods), SPSS (.sav) or Stata (.dta) file", true},
          Control{"optLotusIn", "Lotus", "", false}, Control{"optParadoxIn", "Paradox", "", false}}) {
        auto* option = child<QRadioButton>(chooser, c.name);
        EXPECT_EQ(option->text(), c.text);
        EXPECT_EQ(option->toolTip(), c.toolTip);
        EXPECT_EQ(option->isEnabled(), c.enabled) << c.name;
    }
    EXPECT_EQ(child<QPushButton>(chooser, "cmdPresto")->text(), "PRESTO");
    EXPECT_EQ(child<QPushButton>(chooser, "cmdPresto")->toolTip(), "Go Edit Now");
    EXPECT_EQ(child<QPushButton>(chooser, "cmdExit")->text(), "EXIT");
    QStringList frames;
    for (QGroupBox* g : chooser->findChildren<QGroupBox*>())
        frames << g->title();
    EXPECT_EQ(frames, (QStringList{"Input source", "Optional Input Formats", "Recent Files"}));
    EXPECT_EQ(child<QLabel>(chooser, "lblNorvane")->text(), "Norvane Data Systems");
    QStringList texts;
    for (QLabel* l : chooser->findChildren<QLabel*>())
        texts << l->text();
    for (const char* heading :
         {"Database/Matrix  Creation", "and a Portal to data analysis methods",
          "data moments,correlation,ANOVA,t-tests,Passkey,cash-flow,random generators,sales "
          "forecasting",
          "VORN"})
        EXPECT_TRUE(texts.contains(heading)) << heading;
    EXPECT_FALSE(child<QWidget>(chooser, "MSFlexGrid1")->isVisible());
}

TEST_F(Startup, ChoosingAnOptionStartsItsLoaderAndClearingStartsNothing)
{
    frmIntro* chooser = t.app.forms.get<frmIntro>();
    chooser->show();

    // The keyboard option opens the input form and leaves the chooser open.
    child<QRadioButton>(chooser, "optKeyboardSelect")->click();
    EXPECT_TRUE(shown<frmInput>());
    EXPECT_TRUE(chooser->isVisible());

    auto fileDialogs = [this] {
        int n = 0;
        for (const auto& call : t.dialogs.calls())
            n += call.kind == ScriptedDialogs::Kind::OpenFile;
        return n;
    };
    auto* database = child<QRadioButton>(chooser, "optFileSelect");
    // Queues a cancelled file dialog and an OK for the message that follows the failed load.
    t.dialogs.answerFile(std::nullopt);
    t.dialogs.answerButton(Dialogs::Button::OK);
    database->click();
    EXPECT_EQ(fileDialogs(), 1);
    // The failed load unchecks the option again, so a later click can start its loader once more.
    EXPECT_FALSE(database->isChecked()); // the failed load cleared it
    // Unchecking the options through clearOptions must not itself open a dialog; the count stays
    // at 1.
    chooser->clearOptions(chooserInputOptions());
    EXPECT_EQ(fileDialogs(), 1); // clearing starts nothing
    t.dialogs.answerFile(std::nullopt);
    t.dialogs.answerButton(Dialogs::Button::OK);
    // After clearing, a second click opens the file dialog again, and the count reaches 2.
    database->click();
    EXPECT_EQ(fileDialogs(), 2);
}

// The program's own input box, as the password prompts use it: a masked box shows marks for
// what is typed and still answers the text; an unmasked one shows the text.
TEST(QtInputBox, MasksWhatIsTypedWhenAsked)
{
    // The real Qt dialogs, not the scripted ones: input() blocks in a modal dialog.
    QtDialogs dialogs;
    for (bool masked : {true, false}) {
        SCOPED_TRACE(masked ? "masked" : "plain");
        QLineEdit::EchoMode mode = QLineEdit::NoEcho;
        QString shown;
        QTimer typist;
        // input() blocks until its dialog closes, so a timer polling every 10 ms finds the active
        // modal input dialog and does the typing. It stops itself, types "secret", records the
        // echo mode and the shown text, and accepts.
        QObject::connect(&typist, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            typist.stop();
            auto* edit = box->findChild<QLineEdit*>();
            ASSERT_NE(edit, nullptr);
            QTest::keyClicks(edit, QStringLiteral("secret"));
            mode = edit->echoMode();
            shown = edit->displayText();
            box->accept();
        });
        typist.start(10);
        const std::optional<QString> answer =
            dialogs.input(QStringLiteral("newpw"), QString(), QString(), masked);
        EXPECT_EQ(answer, QStringLiteral("secret"));
        EXPECT_EQ(mode, masked ? QLineEdit::Password : QLineEdit::Normal);
        // Masked, the box shows six marks instead of the text. Plain, it shows the text. Either
        // way the shown text is 6 characters long and the answer is the typed text.
        EXPECT_EQ(shown.contains(QStringLiteral("secret")), !masked) << shown.toStdString();
        EXPECT_EQ(shown.size(), 6);
    }
}

} // namespace

} // namespace tabrix
