/*
 * Tests the Installer's window flow from welcome through terms to thank-you, using a temporary
 * folder as drive C and recording services for messages and program starts. Each test builds an
 * Installer over a bundle folder and starts it, then clicks buttons or closes windows the way a
 * user would. After each step it flushes deferred deletes, so unloaded windows are gone before the
 * state and window accessors are checked. Accepting the terms copies tabrixz.exe from the bundle
 * to installme.exe at the drive root and asks the starter to run it with -d. A failure shows one
 * "Application Error" message and leaves the terms window open.
 */
#include "install/Installer.h"
#include "ScriptedInstallerServices.h"
#include "install/Agreement.h"
#include "install/Install.h"
#include "install/Thankyou.h"
#include "platform/DriveMap.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <functional>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace tabrix {

using namespace tabrix::installer;

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Returns true only when the file opens and every byte is written. A short write counts as a
    // failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file reads as empty, so content comparisons fail instead of
    // aborting.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString buttonText(QWidget* window, const char* name)
{
    auto* button = window->findChild<QPushButton*>(name);
    // When the button is missing, this returns "<no name>", so the EXPECT_EQ that uses it names
    // the absent button instead of dereferencing null.
    return button ? button->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// A window as the user meets it: shown, maximised, with its caption and buttons.
void expectShown(QWidget* window, const char* caption,
                 const std::vector<std::pair<const char*, const char*>>& buttons)
{
    ASSERT_NE(window, nullptr) << caption;
    EXPECT_TRUE(window->isVisible());
    // windowState is a set of flags, so only the maximised bit is tested.
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(window->windowTitle(), caption);
    for (const auto& [name, text] : buttons)
        EXPECT_EQ(buttonText(window, name), text);
}

class InstallerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp_.isValid());
        bundle_ = tmp_.filePath(QStringLiteral("bundle"));
        // Only the path is fixed here. The folder is left uncreated so tests can check whether the
        // installer makes it.
        driveRoot_ = tmp_.filePath(QStringLiteral("drive-c")); // made by the installer when missing
        record_ = tmp_.filePath(QStringLiteral("started.txt"));
        // The installer looks for tabrixz.exe in the bundle. The bundle starts empty until
        // putStandIn writes that file.
        ASSERT_TRUE(QDir().mkpath(bundle_));
    }

    void startInstaller()
    {
        installer_ = std::make_unique<Installer>(InstallerServices{drive_, messages_, starter_}, bundle_);
        // The spy is attached before start, so an ended signal emitted while starting is still
        // counted.
        ended_ = std::make_unique<QSignalSpy>(installer_.get(), &Installer::ended);
        installer_->start();
    }

    // The packed distribution's stand-in: notes the folder it runs in and its arguments.
    void putStandIn()
    {
        ASSERT_TRUE(
            writeFile(bundle_ + QStringLiteral("/tabrixz.exe"),
                      "#!/bin/sh\n{ pwd -P; printf '%s\\n' \"$@\"; } > '" + record_.toUtf8() + "'\n"));
    }

    // A real press and release on a visible button, then the unloaded windows are destroyed.
    static void click(QWidget* window, const char* name)
    {
        ASSERT_NE(window, nullptr);
        auto* button = window->findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->isVisible()) << name;
        // The click is a real press and release. The windows are deleted with deleteLater, and no
        // event loop runs, so their DeferredDelete events are flushed explicitly. Only after that
        // do QPointers to them read null.
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void closeFromTitleBar(QWidget* window)
    {
        ASSERT_NE(window, nullptr);
        // close() sends the same close event that the title-bar button does.
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void expectEndedQuietly()
    {
        EXPECT_EQ(installer_->state(), Installer::State::Ended);
        EXPECT_EQ(ended_->count(), 1);
        EXPECT_EQ(installer_->installWindow(), nullptr);
        EXPECT_EQ(installer_->agreementWindow(), nullptr);
        EXPECT_EQ(installer_->thankyouWindow(), nullptr);
        // "Quietly" means no message box was shown at any point.
        EXPECT_TRUE(messages_.shown.empty());
    }

    void goToTerms()
    {
        // A QPointer is used so the test can check that the window was destroyed.
        QPointer<Install> welcome = installer_->installWindow();
        click(welcome, "Command1");
        EXPECT_TRUE(welcome.isNull()) << "the welcome window is unloaded";
        ASSERT_EQ(installer_->state(), Installer::State::Terms);
    }

    QTemporaryDir tmp_;
    QString bundle_;
    QString driveRoot_;
    QString record_;
    // tmp_ is declared before drive_, so it is already valid when this initializer runs, before
    // SetUp. The drive map and driveRoot_ name the same folder.
    DriveMap drive_{tmp_.filePath(QStringLiteral("drive-c"))};
    RecordingMessages messages_;
    RecordingStarter starter_;
    // installer_ is declared after the services it holds, so it is destroyed before them.
    std::unique_ptr<Installer> installer_;
    std::unique_ptr<QSignalSpy> ended_;
};

TEST_F(InstallerTest, WelcomeWindowEndsAtOnceOnExitOrClose)
{
    // Each way runs on a new installer, because startInstaller replaces installer_ and ended_.
    const std::vector<std::pair<const char*, std::function<void(Install*)>>> ways = {
        {"Exit", [](Install* w) { click(w, "Command2"); }},
        {"title bar", [](Install* w) { closeFromTitleBar(w); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        startInstaller();
        Install* welcome = installer_->installWindow();
        EXPECT_EQ(installer_->state(), Installer::State::Welcome);
        expectShown(welcome, "Install Tabrix", {{"Command1", "Continue"}, {"Command2", "Exit"}});
        ASSERT_NE(welcome, nullptr);
        auto* label = welcome->findChild<QLabel*>("Label1");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), "Tabrix Installation");
        // alignment() is a set of flags, so only the horizontal-centre bit is checked.
        EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);

        leave(welcome);
        expectEndedQuietly();
        EXPECT_TRUE(starter_.requests.empty());
    }
}

TEST_F(InstallerTest, LeavingTheTermsEndsWithoutInstalling)
{
    putStandIn();
    const std::vector<std::pair<const char*, std::function<void(Agreement*)>>> ways = {
        {"I Decline", [](Agreement* w) { click(w, "Command1"); }},
        {"Cancel", [](Agreement* w) { click(w, "Command3"); }},
        {"title bar", [](Agreement* w) { closeFromTitleBar(w); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        startInstaller();
        goToTerms();
        Agreement* terms = installer_->agreementWindow();
        expectShown(terms, "Agreement to Tabrix terms of use",
                    {{"Command1", "I Decline"}, {"Command2", "I accept"}, {"Command3", "Cancel"}});
        ASSERT_NE(terms, nullptr);
        auto* text = terms->findChild<QTextBrowser*>("RichTextBox1");
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->toPlainText().contains("Tabrix Terms of Use"));
        EXPECT_TRUE(text->toPlainText().contains("No warranty"));
        // A bold weight in the HTML shows the terms were loaded as rich text.
        EXPECT_TRUE(text->toHtml().contains("font-weight:700")) << "rich text, not plain";

        leave(terms);
        expectEndedQuietly();
        EXPECT_TRUE(starter_.requests.empty());
        // SetUp never creates the drive root, so its absence proves nothing was copied.
        EXPECT_FALSE(QFileInfo::exists(driveRoot_)) << "nothing is copied";
    }
}

TEST_F(InstallerTest, AcceptCopiesThePackedDistributionToDriveCAndStartsIt)
{
    // Before accepting, the drive root already holds an owner-only INSTALLME.EXE. After the copy,
    // that upper-case name has the new content, no lower-case installme.exe appears, and the file
    // is executable by others.
    putStandIn();
    // An older copy under the name in other letters is the same file to Windows: it is replaced.
    ASSERT_TRUE(QDir().mkpath(driveRoot_));
    ASSERT_TRUE(writeFile(driveRoot_ + "/INSTALLME.EXE", "old copy"));
    ASSERT_TRUE(QFile::setPermissions(driveRoot_ + "/INSTALLME.EXE",
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner));

    startInstaller();
    goToTerms();
    QPointer<Agreement> terms = installer_->agreementWindow();
    click(terms, "Command2");

    // gtest evaluates the streamed message only when the expectation fails, which is when shown is
    // non-empty. Only then is front() called.
    EXPECT_TRUE(messages_.shown.empty()) << messages_.shown.front().first.toStdString();
    EXPECT_TRUE(terms.isNull()) << "the agreement window is unloaded";
    ASSERT_EQ(installer_->state(), Installer::State::Done);

    const QString target = driveRoot_ + "/INSTALLME.EXE";
    EXPECT_EQ(readFile(target), readFile(bundle_ + "/tabrixz.exe"));
    EXPECT_FALSE(QFileInfo::exists(driveRoot_ + "/installme.exe"));
    const QFileInfo copied(target);
    EXPECT_TRUE(copied.isExecutable());
    EXPECT_TRUE(copied.permissions() & QFileDevice::ExeOther);

    ASSERT_EQ(starter_.requests.size(), 1u);
    const StartRequest& request = starter_.requests.front();
    // commandLine uses the Windows form of the name, while program is the mapped local path.
    EXPECT_EQ(request.commandLine, "C:\\installme.exe -d");
    EXPECT_EQ(request.program, target);
    EXPECT_EQ(request.arguments, QStringList{"-d"});
    EXPECT_EQ(request.workingDirectory, driveRoot_);
    EXPECT_TRUE(request.maximized);

    // The installer does not wait: the stand-in writes its note on its own time.
    EXPECT_TRUE(QTest::qWaitFor([&] { return readFile(record_).endsWith('\n'); }, 10000));
    // The record holds the physical drive root and then the single argument -d, each followed by a
    // newline.
    EXPECT_EQ(readFile(record_), QFileInfo(driveRoot_).canonicalFilePath().toUtf8() + "\n-d\n");

    Thankyou* thanks = installer_->thankyouWindow();
    expectShown(thanks, "Thank You", {{"Command1", "EXIT"}});
    ASSERT_NE(thanks, nullptr);
    auto* text = thanks->findChild<QTextBrowser*>("rtbThankYou");
    ASSERT_NE(text, nullptr);
    const QString closing = text->toPlainText();
    EXPECT_TRUE(closing.startsWith("Thank You")) << closing.toStdString();
    // The closing text must name the program in both its Windows form and its local folder.
    for (const QString& part : {QStringLiteral("installme.exe"), QStringLiteral("C:\\"), driveRoot_,
                                QStringLiteral("move it to any other directory"), QStringLiteral("FAQ")})
        EXPECT_TRUE(closing.contains(part)) << part.toStdString();

    click(thanks, "Command1");
    expectEndedQuietly();
}

// Return presses a window's default button wherever the focus is: "Continue" on the welcome
// window, "EXIT" on the Thank You window (with the focus on the button or in the closing text).
TEST_F(InstallerTest, ReturnPressesTheDefaultButton)
{
    // Each pass presses Return from a different focus on the Thank You window: once on the button
    // and once in the closing text.
    for (const char* focus : {"Command1", "rtbThankYou"}) {
        SCOPED_TRACE(focus);
        ended_.reset();
        installer_.reset();
        putStandIn();
        startInstaller();
        // Return pressed on Continue must move on to the terms, just as a click does.
        QTest::keyClick(installer_->installWindow()->findChild<QPushButton*>("Command1"), Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(installer_->state(), Installer::State::Terms);
        click(installer_->agreementWindow(), "Command2");
        ASSERT_EQ(installer_->state(), Installer::State::Done);

        QWidget* target = installer_->thankyouWindow()->findChild<QWidget*>(focus);
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        expectEndedQuietly();
    }
}

// Each failure names its reason, leaves the agreement window open and keeps what was done.
TEST_F(InstallerTest, AFailedInstallationSaysWhyAndStaysInTheTerms)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        // The reason is matched with startsWith. For "not a program", only the part up to ": " is
        // fixed, and the system's error text follows it.
        QString reason; // the whole text after "Tabrix could not be installed: ", or its start
        bool copied;
        int starts;
        std::function<void()> after = [] {};
    };
    // The lower-case target is the name the installer creates when no file exists yet.
    const QString target = driveRoot_ + "/installme.exe";
    const std::vector<Case> cases = {
        {"no packed distribution", [] {}, "there is no tabrixz.exe in " + bundle_, false, 0},
        {"target is a folder",
         [&] {
             putStandIn();
             ASSERT_TRUE(QDir().mkpath(target));
             ASSERT_TRUE(writeFile(target + "/keep.txt", "kept"));
         },
         "C:\\installme.exe (" + target + ") is a folder and cannot be replaced", false, 0,
         [&] { EXPECT_EQ(readFile(target + "/keep.txt"), "kept"); }},
        {"drive C is a file",
         [&] {
             putStandIn();
             ASSERT_TRUE(writeFile(driveRoot_, "not a folder"));
         },
         "the folder of drive C, " + driveRoot_ + ", cannot be created", false, 0},
        {"start refused",
         [&] {
             putStandIn();
             starter_.failWith = "no memory";
         },
         "C:\\installme.exe -d could not be started: no memory", true, 1},
        {"target is a link to a file outside drive C",
         [&] {
             putStandIn();
             ASSERT_TRUE(QDir().mkpath(driveRoot_));
             ASSERT_TRUE(writeFile(tmp_.filePath("outside"), "outside"));
             ASSERT_TRUE(QFile::setPermissions(tmp_.filePath("outside"),
                                               QFileDevice::ReadOwner | QFileDevice::WriteOwner));
             // The link is created at the target path. The after check confirms the file outside
             // keeps its content and permissions.
             ASSERT_TRUE(QFile::link(tmp_.filePath("outside"), target));
         },
         "C:\\installme.exe (" + target + ") is a link, not a file, and is left alone", false, 0,
         [&] {
             EXPECT_EQ(readFile(tmp_.filePath("outside")), "outside");
             // Qt reports the User bits for the current user, so here they mirror the Owner bits
             // set above. No Exe bit appears, which shows the linked file was not made executable.
             EXPECT_EQ(QFileInfo(tmp_.filePath("outside")).permissions(),
                       QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                           QFileDevice::WriteUser);
             EXPECT_TRUE(QFileInfo(target).isSymLink());
         }},
        {"target is a FIFO",
         [&] {
             putStandIn();
             ASSERT_TRUE(QDir().mkpath(driveRoot_));
             // This creates a named pipe with mode 0600 at the target path.
             ASSERT_EQ(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
         },
         "C:\\installme.exe (" + target + ") is not a regular file and is left alone", false, 0},
        {"not a program",
         [&] { ASSERT_TRUE(writeFile(bundle_ + "/tabrixz.exe", QByteArray("\x01\x02 packed", 9))); },
         "C:\\installme.exe -d could not be started: ", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(bundle_).removeRecursively();
        QDir(driveRoot_).removeRecursively();
        // An earlier case may leave the drive root as a plain file, which removeRecursively does
        // not delete.
        QFile::remove(driveRoot_);
        QDir().mkpath(bundle_);
        messages_.shown.clear();
        starter_.requests.clear();
        starter_.failWith.clear();
        c.arrange();

        startInstaller();
        goToTerms();
        QPointer<Agreement> terms = installer_->agreementWindow();
        click(terms, "Command2");

        ASSERT_EQ(messages_.shown.size(), 1u);
        const auto& [text, title] = messages_.shown.front();
        EXPECT_EQ(title, "Application Error");
        EXPECT_TRUE(text.startsWith("Tabrix could not be installed: " + c.reason)) << text.toStdString();
        EXPECT_EQ(installer_->state(), Installer::State::Terms);
        ASSERT_FALSE(terms.isNull());
        EXPECT_TRUE(terms->isVisible());
        EXPECT_EQ(installer_->thankyouWindow(), nullptr);
        EXPECT_EQ(ended_->count(), 0);
        // copied means a regular file, not a link, now sits at the lower-case target.
        EXPECT_EQ(QFileInfo(target).isFile() && !QFileInfo(target).isSymLink(), c.copied)
            << "a copy made before the failure stays";
        EXPECT_EQ(int(starter_.requests.size()), c.starts);
        c.after();
    }
}

// A failed accept leaves the terms window usable. Accepting again after tabrixz.exe appears
// succeeds without a second message.
TEST_F(InstallerTest, AcceptAgainAfterTheDistributionIsPutInPlace)
{
    startInstaller();
    goToTerms();
    click(installer_->agreementWindow(), "Command2");
    ASSERT_EQ(messages_.shown.size(), 1u);
    ASSERT_EQ(installer_->state(), Installer::State::Terms);

    putStandIn();
    click(installer_->agreementWindow(), "Command2");
    EXPECT_EQ(messages_.shown.size(), 1u);
    ASSERT_EQ(installer_->state(), Installer::State::Done);
    EXPECT_TRUE(QTest::qWaitFor([&] { return readFile(record_).endsWith("-d\n"); }, 10000));

    // The list is cleared so expectEndedQuietly checks only what happens when the window is
    // closed.
    messages_.shown.clear();
    closeFromTitleBar(installer_->thankyouWindow());
    expectEndedQuietly();
}

} // namespace

} // namespace tabrix
