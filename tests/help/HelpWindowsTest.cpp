/*
 * Drives the help and About windows of a TestApp, which provides a seeded drive, scripted dialogs,
 * settings keyed like registry paths and a recording launcher. Each test looks up controls by
 * object name, clicks them with QTest, and takes any message box the click raises from the
 * scripted dialogs. Expected help texts are read and assembled on their own, apart from the
 * window. TestApp::settle runs before checking which forms are still loaded. The last test checks
 * that the real QtLauncher refuses a missing program and an empty command line.
 */
#include "help/frmAbout.h"
#include "help/frmHELP.h"

#include "base/TextFile.h"
#include "core/DriveSeed.h"
#include "core/InfoText.h"
#include "help/HelpTopics.h"
#include "platform/QtServices.h"
#include "startup/frmStartup.h"
#include "tests/support/TestApp.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace tabrix {

namespace {

using tabrix::frmAbout;
using tabrix::frmHELP;
using Call = ScriptedDialogs::Call;
using Icon = Dialogs::Icon;

class HelpWindows : public ::testing::Test {
protected:
    // Seeding the drive provides the text folder that the help window and shownText read. If it
    // fails, the assertion stops the test.
    void SetUp() override { ASSERT_TRUE(DriveSeed::seed(t.drive).ok()); }

    // This finds a control by its object name. If none exists, it adds a failure that names the
    // control and returns null.
    template <class T> T* child(QWidget* parent, const char* name)
    {
        T* w = parent->findChild<T*>(QString::fromLatin1(name));
        if (!w)
            ADD_FAILURE() << "no control " << name;
        return w;
    }
    // The form is fetched from the form registry and shown. After a close, get hands out a fresh
    // window, which the comesBack cases compare against.
    frmHELP* helpWindow()
    {
        frmHELP* w = t.app.forms.get<frmHELP>();
        w->show();
        return w;
    }
    // The text a file of the text folder shows, read independently of the window.
    QString shownText(const QString& file)
    {
        // The Windows-style path goes through local to reach the file in the test drive. The text
        // is then assembled just as the window would show it.
        const std::optional<std::string> text = TextFile::read(t.local("C:\\VORN\\Text\\" + file));
        EXPECT_TRUE(text) << file.toStdString();
        // A missing file yields an empty string, after the failure has already been recorded.
        return text ? QString::fromStdString(tabrix::InfoText::assemble(*text).shown) : QString();
    }
    Call takeMessage()
    {
        // With nothing pending, a default Call comes back, so the comparisons that follow fail
        // instead of taking from an empty queue.
        EXPECT_TRUE(t.dialogs.hasPending());
        return t.dialogs.hasPending() ? t.dialogs.takeCall() : Call{};
    }

    TestApp t;
};

TEST_F(HelpWindows, HelpWindowAsDesigned)
{
    frmHELP* w = helpWindow();
    EXPECT_EQ(w->windowTitle(), "Tabrix Help");
    struct Control {
        const char* name;
        const char* caption;
    };
    // The object names are checked exactly as the window defines them, including "cdmHelp".
    for (const Control& c : {Control{"cmdGettingStarted", "Getting_Started"},
                             Control{"cdmHelp", "Help ON....."}, Control{"cmdEdit", "Editing the Database"},
                             Control{"OKButton", "OK"}, Control{"CancelButton", "Cancel"}})
        EXPECT_EQ(child<QPushButton>(w, c.name)->text(), c.caption);
    EXPECT_EQ(child<QLabel>(w, "lblHelp")->text(), "     HELP TOPICS");
    auto* list = child<QListWidget>(w, "lstHelp");
    // The topic list stays hidden until "Help ON....." is clicked, which is checked at the end of
    // this test.
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(list->toolTip(), "Help Topics");
    EXPECT_EQ(child<QTextEdit>(w, "txtHelpOn")->toolTip(), "Tabrix Help");
    EXPECT_FALSE(child<QTextEdit>(w, "txtHelpOn")->isVisible());
    EXPECT_TRUE(child<QPlainTextEdit>(w, "txtHelpText")->isVisible());
    const auto topics = tabrix::HelpTopics::all();
    // The list has one row per HelpTopics entry, and the rows at 0, 22, 38, 39 and 41 pin the
    // order. 41 is the last row, given the 42 topics asserted in InfoTextTest.
    ASSERT_EQ(list->count(), static_cast<int>(topics.size()));
    EXPECT_EQ(list->item(0)->text(), "About");
    EXPECT_EQ(list->item(22)->text(), "Matk(Remove)");
    EXPECT_EQ(list->item(38)->text(), "Spreadsheet and Statistics Files");
    EXPECT_EQ(list->item(39)->text(), "Undo and Redo");
    EXPECT_EQ(list->item(41)->text(), "VBA");

    QTest::mouseClick(child<QPushButton>(w, "cdmHelp"), Qt::LeftButton);
    EXPECT_TRUE(list->isVisible());
}

TEST_F(HelpWindows, ButtonsAndTopicsShowTheirTexts)
{
    struct Case {
        const char* what;
        const char* button; // or nothing for a topic
        int topic;
        QString file;
        QString title;
        bool comesBack;
    };
    // Button cases close the help window for good. The topic cases set comesBack because the
    // window is loaded anew afterwards.
    const Case cases[] = {
        {"Getting_Started", "cmdGettingStarted", -1, "GetStart.txt", "Getting Started with Tabrix", false},
        {"Editing the Database", "cmdEdit", -1, "Edit.txt", "Tabrix Help", false},
        {"topic Restore Initial Matrix", nullptr, 25, "RInitial.txt", "Tabrix Help", true},
        {"topic Column(Add Right}", nullptr, 6, "ColAddR.txt", "Tabrix Help", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmHELP* w = helpWindow();
        // The OK answer is queued before the click, because the click is what raises the message.
        t.dialogs.answerButton(Dialogs::Button::OK);
        if (c.button) {
            QTest::mouseClick(child<QPushButton>(w, c.button), Qt::LeftButton);
        } else {
            QTest::mouseClick(child<QPushButton>(w, "cdmHelp"), Qt::LeftButton);
            auto* list = child<QListWidget>(w, "lstHelp");
            // A topic is chosen by clicking the centre of its row inside the list's viewport.
            const QRect cell = list->visualItemRect(list->item(c.topic));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        }
        const Call call = takeMessage();
        EXPECT_EQ(call.kind, ScriptedDialogs::Kind::Message);
        EXPECT_EQ(call.text, shownText(c.file));
        // Every text shown ends with the marker on a line of its own.
        EXPECT_TRUE(call.text.endsWith("<EOF>\r\n"));
        EXPECT_EQ(call.title, c.title);
        EXPECT_EQ(call.icon, Icon::Information);
        EXPECT_FALSE(t.dialogs.hasPending());
        TestApp::settle();
        // After a topic's message, a new help window is loaded, with its list hidden and its topic
        // text empty. It is closed here so the next case starts clean.
        if (c.comesBack) {
            ASSERT_TRUE(t.app.forms.isLoaded<frmHELP>());
            frmHELP* again = t.app.forms.get<frmHELP>();
            EXPECT_NE(again, w) << "opened anew";
            EXPECT_TRUE(again->isVisible());
            EXPECT_FALSE(child<QListWidget>(again, "lstHelp")->isVisible());
            EXPECT_TRUE(child<QTextEdit>(again, "txtHelpOn")->toPlainText().isEmpty());
            again->close();
            TestApp::settle();
        }
        // Whichever path a case takes, it ends with no help window loaded.
        EXPECT_FALSE(t.app.forms.isLoaded<frmHELP>());
    }
}

TEST_F(HelpWindows, OkCancelAndTheTitleBarCloseTheHelpWindow)
{
    // The empty name stands for closing the window through its title bar.
    for (const char* button : {"OKButton", "CancelButton", ""}) {
        frmHELP* w = helpWindow();
        if (*button)
            QTest::mouseClick(child<QPushButton>(w, button), Qt::LeftButton);
        else
            w->close();
        TestApp::settle();
        EXPECT_FALSE(t.app.forms.isLoaded<frmHELP>()) << button;
    }
}

TEST_F(HelpWindows, AboutShowsTheProjectVersion)
{
    // The version is padded to three parts and each part goes through toInt. For example, "2.1"
    // shows as "2.1.0" and "2.01.3" shows as "2.1.3".
    QStringList parts = QStringLiteral(TABRIX_PROJECT_VERSION).split('.');
    while (parts.size() < 3)
        parts << "0";
    QStringList numbers;
    for (const QString& p : parts.mid(0, 3))
        numbers << QString::number(p.toInt());
    frmAbout* about = t.app.forms.get<frmAbout>();
    about->show();
    EXPECT_EQ(about->windowTitle(), "About Tabrix");
    EXPECT_EQ(child<QLabel>(about, "lblVersion")->text(), "Version " + numbers.join('.'));
    EXPECT_EQ(child<QLabel>(about, "lblTitle")->text(), "Tabrix");
    EXPECT_TRUE(child<QLabel>(about, "lblDescription")
                    ->text()
                    .startsWith("Tabrix  is a spreadsheet which provides for the easy creation, editing, "
                                "analysis  and maintenance of matrix data"));
    EXPECT_EQ(child<QPushButton>(about, "cmdSysInfo")->text(), "&System Info...");
    EXPECT_EQ(child<QPushButton>(about, "cmdOK")->text(), "OK");
    EXPECT_FALSE(child<QLabel>(about, "lblDisclaimer")->text().isEmpty());
    // The program's own icon, the package's picture, drawn large beside the texts: the header row
    // of its matrix is dark blue.
    const QPixmap icon = child<QLabel>(about, "picIcon")->pixmap();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.deviceIndependentSize(), QSizeF(128, 128));
    const QImage picture = icon.toImage();
    // The pixel checked is at half the width and 14/64 of the height down, which falls in the dark
    // blue header row.
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() * 14 / 64), QColor(0x2b, 0x4c, 0x7e));

    // OK, Esc and the title bar all bring back the start screen.
    for (int way = 0; way < 3; ++way) {
        about = t.app.forms.get<frmAbout>();
        about->show();
        if (way == 0)
            QTest::mouseClick(child<QPushButton>(about, "cmdOK"), Qt::LeftButton);
        else if (way == 1)
            QTest::keyClick(about, Qt::Key_Escape);
        else
            about->close();
        TestApp::settle();
        EXPECT_FALSE(t.app.forms.isLoaded<frmAbout>()) << way;
        ASSERT_TRUE(t.app.forms.isLoaded<frmStartup>()) << way;
        EXPECT_TRUE(t.app.forms.get<frmStartup>()->isVisible()) << way;
    }
}

void makeProgram(const QString& path)
{
    // The folder is created first, then a shell stub is written and marked executable for its
    // owner.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

TEST_F(HelpWindows, SystemInfoStartsTheRegisteredOrFoundProgramOrSaysItIsUnavailable)
{
    const QString unavailable = "System Information Is Unavailable At This Time";
    struct Case {
        const char* name;
        QString pathValue;     // [registry] MSINFO PATH, empty: not set
        QString locationValue; // [registry] Shared Tools Location MSINFO
        QString installed;     // a program put into the search folder
        bool canStart;
        QString launched; // empty: the message instead
    };
    // bin is the search folder, and tools holds MSINFO32.EXE for the shared tools location case.
    // The last case points at tools' parent folder, where no such program exists.
    const QString bin = t.binFolder();
    const QString tools = t.dir.path() + "/msinfo";
    makeProgram(tools + "/MSINFO32.EXE");
    // When canStart is false, or when nothing is found, the result is the message. A launch quotes
    // the whole program path, so a path with a space stays one argument.
    const Case cases[] = {
        {"value set", "/opt/sys info/run", "", "", true, "\"/opt/sys info/run\""},
        {"value set, program missing", "/no/such/program", "", "", false, ""},
        {"nothing found", "", "", "", true, ""},
        {"found on the search path", "", "", "kinfocenter", true, "\"" + bin + "/kinfocenter\""},
        {"shared tools location", "", tools, "", true, "\"" + tools + "/MSINFO32.EXE\""},
        {"shared tools location without the program", "", t.dir.path(), "", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // bin is emptied in every case so that a program installed in an earlier case cannot be
        // found.
        QDir(bin).removeRecursively();
        if (!c.installed.isEmpty())
            makeProgram(bin + "/" + c.installed);
        // A value is written and then removed when it is empty. This leaves the key absent rather
        // than set to an empty string.
        t.settings.setValue("registry/SOFTWARE/Microsoft/Shared Tools/MSINFO/PATH", c.pathValue);
        if (c.pathValue.isEmpty())
            t.settings.remove("registry/SOFTWARE/Microsoft/Shared Tools/MSINFO/PATH");
        t.settings.setValue("registry/SOFTWARE/Microsoft/Shared Tools Location/MSINFO", c.locationValue);
        if (c.locationValue.isEmpty())
            t.settings.remove("registry/SOFTWARE/Microsoft/Shared Tools Location/MSINFO");
        t.launcher.canStart = c.canStart;
        t.launcher.started.clear();

        frmAbout* about = t.app.forms.get<frmAbout>();
        about->show();
        // The OK answer is queued only when the message is expected. A stray answer would
        // otherwise stay pending and fail the check at the end of the case.
        if (c.launched.isEmpty())
            t.dialogs.answerButton(Dialogs::Button::OK);
        QTest::mouseClick(child<QPushButton>(about, "cmdSysInfo"), Qt::LeftButton);
        if (c.launched.isEmpty()) {
            EXPECT_TRUE(t.launcher.started.empty());
            const Call call = takeMessage();
            EXPECT_EQ(call.text, unavailable);
            // The unavailable message has no title and no icon, and offers only OK.
            EXPECT_EQ(call.title, "");
            EXPECT_EQ(call.icon, Icon::None);
            EXPECT_EQ(call.buttons, Dialogs::Buttons::OK);
        } else {
            ASSERT_EQ(t.launcher.started.size(), 1u);
            EXPECT_EQ(t.launcher.started[0].commandLine, c.launched);
            EXPECT_EQ(t.launcher.started[0].state, Launcher::WindowState::Normal);
        }
        EXPECT_FALSE(t.dialogs.hasPending());
        TestApp::settle();
        // The About box stays loaded and visible whether a program started or the message
        // appeared.
        EXPECT_TRUE(t.app.forms.isLoaded<frmAbout>());
        EXPECT_TRUE(about->isVisible()) << "the About box stays open";
    }
}

// The real launcher refuses what the scripted one is told to refuse in the table above.
TEST(QtLauncher, AProgramThatIsNotThereDoesNotStart)
{
    QtLauncher launcher;
    // The second call checks that an empty command line is refused too.
    EXPECT_FALSE(launcher.start("\"/no/such/folder/sysinfo\"", Launcher::WindowState::Normal));
    EXPECT_FALSE(launcher.start("", Launcher::WindowState::Normal));
}

} // namespace

} // namespace tabrix
