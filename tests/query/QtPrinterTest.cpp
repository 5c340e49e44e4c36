#include "platform/QtPrinter.h"
#include "platform/QtDialogs.h"
#include "platform/Settings.h"
#include "query/SnapshotReport.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ScriptedServices.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <sys/resource.h>

namespace tabrix {
namespace {

QString pdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

class QtPrinterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        settings.setValue(Settings::pdfFolderKey(), dir.path() + QStringLiteral("/out"));
        dialogs.setDefaultButtons(true);
    }

    QTemporaryDir dir;
    Settings settings{dir.path() + QStringLiteral("/tabrix.ini")};
    ScriptedDialogs dialogs;
    FixedClock clock;
    QtPrinter printer{settings, dialogs, clock};
};

TEST_F(QtPrinterTest, SnapshotReportReadsBackFromThePdf)
{
    TextTable console(3, 3);
    const char* cells[3][3] = {{"", "Name", "City"}, {"10", "Anna", "Berlin"}, {"20", "Bert", "Bonn"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            console(r, c) = cells[r][c];
    const QString pdf = dir.path() + QStringLiteral("/report.pdf");
    printer.device().setOutputFileName(pdf); // as the set-up dialog's "Print to PDF" leaves it
    printReport(printer,
                snapshotReport(snapshotCells(console), 1, 2, QStringLiteral("Sales\n"), clock.now()));

    EXPECT_EQ(printer.lastPdf(), pdf);
    const QStringList lines = pdfText(pdf).split(QLatin1Char('\n'));
    auto lineWith = [&](const QString& text) {
        for (const QString& l : lines)
            if (l.contains(text))
                return l;
        return QString();
    };
    EXPECT_FALSE(lineWith(QStringLiteral("Sales")).isEmpty());
    EXPECT_FALSE(lineWith(QStringLiteral("01-15-2026     10:30:00")).isEmpty());
    EXPECT_FALSE(lineWith(QString(110, QLatin1Char('_'))).isEmpty());
    // The monospace columns survive: the right record's heading and values keep their distance
    // from the left ones.
    const QString heading = lineWith(QStringLiteral("Record # 1"));
    const QString name = lineWith(QStringLiteral("Anna"));
    ASSERT_FALSE(heading.isEmpty());
    ASSERT_FALSE(name.isEmpty());
    // pdftotext rebuilds columns from glyph positions, so allow it one column either way.
    EXPECT_NEAR(heading.indexOf(QStringLiteral("Record # 2")) - heading.indexOf(QStringLiteral("Record # 1")),
                84, 1);
    EXPECT_NEAR(name.indexOf(QStringLiteral("Anna")) - name.indexOf(QStringLiteral("Name")), 40, 1);
    EXPECT_NEAR(name.indexOf(QStringLiteral("Bert")) - name.indexOf(QStringLiteral("Name")), 110, 1);
    EXPECT_FALSE(lineWith(QStringLiteral("Bonn")).isEmpty());
    // The user is told where the file went.
    ASSERT_FALSE(dialogs.messages().empty());
    EXPECT_TRUE(dialogs.messages().back().text.contains(QDir::toNativeSeparators(pdf)));
}

TEST_F(QtPrinterTest, WindowWithoutPrinterGoesToANamedPdf)
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    QLabel window(QStringLiteral("Printed window text"));
    window.resize(400, 200);
    printer.printWindow(window);
    const QString expected = dir.path() + QStringLiteral("/out/WINDOW-20260115-103000.pdf");
    EXPECT_EQ(printer.lastPdf(), expected);
    EXPECT_GT(QFileInfo(expected).size(), 0);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, QStringLiteral("The printout was saved as ") + expected);
    // The window print does not take the place of a later report's file.
    printer.printLine({PrintItem::of(QStringLiteral("after"))});
    printer.endDocument();
    EXPECT_EQ(printer.lastPdf(), dir.path() + QStringLiteral("/out/REPORT-20260115-103000.pdf"));
    EXPECT_TRUE(pdfText(printer.lastPdf()).contains(QStringLiteral("after")));
}

// The printer set-up proposes a file in the PDF folder of the settings, where window prints go
// too, and its button says that it chooses the printer (printing starts from the window). The
// proposal left as it is gives each report its own name in that folder.
TEST_F(QtPrinterTest, PrinterSetUpProposesThePdfFolderAndSaysWhatItsButtonDoes)
{
    QtDialogs setUp;
    setUp.setPrinter(&printer.device());
    setUp.setPdfProposal([this] { return printer.proposedReport(); });
    const QString proposal = dir.path() + QStringLiteral("/out/REPORT-20260115-103000.pdf");
    QString shownFile;
    QString buttonText;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename")))
            shownFile = file->text();
        if (auto* box = dialog->findChild<QDialogButtonBox*>())
            buttonText = box->button(QDialogButtonBox::Ok)->text();
        dialog->accept();
    });
    EXPECT_TRUE(setUp.printerSetup(QStringLiteral("Set-Up Printer"), false));
    EXPECT_EQ(shownFile, proposal);
    EXPECT_EQ(buttonText, QStringLiteral("&Use This Printer"));
    if (!QPrinterInfo::availablePrinters().isEmpty())
        return;
    printer.printLine({PrintItem::of(QStringLiteral("report"))});
    printer.endDocument();
    EXPECT_EQ(printer.lastPdf(), proposal);
}

// Runs print with the file-size limit cut to a few KB, as a full disk stops a write partway
// (the write fails with the system's reason, the program goes on).
template <typename Print> void withFullDisk(Print print)
{
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{4096, saved.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    print();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
}

// A PDF that cannot be written whole is a failure with its reason, never a success; nothing
// broken is left under the name the user would be told, and a file already there stays as it was.
TEST_F(QtPrinterTest, APdfThatCannotBeWrittenWholeIsAFailureAndLeavesNoBrokenFile)
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    QLabel window(QStringLiteral("Printed window text"));
    window.resize(400, 200);
    std::string windowFailure;
    withFullDisk([&] {
        try {
            printer.printWindow(window);
        } catch (const PrintError& e) {
            windowFailure = e.what();
        }
    });
    const QString out = dir.path() + QStringLiteral("/out");
    EXPECT_EQ(windowFailure, (out + QStringLiteral("/WINDOW-20260115-103000.pdf could not be written: ") +
                              QString::fromLocal8Bit(std::strerror(EFBIG)))
                                 .toStdString());
    EXPECT_EQ(QDir(out).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_TRUE(printer.lastPdf().isEmpty());

    const QString pdf = dir.path() + QStringLiteral("/report.pdf");
    {
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the previous report");
    }
    printer.device().setOutputFileName(pdf);
    std::string reportFailure;
    withFullDisk([&] {
        try {
            for (int i = 0; i < 200; ++i)
                printer.printLine({PrintItem::of(QStringLiteral("line %1 of a long report").arg(i))});
            printer.endDocument();
        } catch (const PrintError& e) {
            reportFailure = e.what();
        }
    });
    EXPECT_TRUE(
        QString::fromStdString(reportFailure).startsWith(pdf + QStringLiteral(" could not be written: ")))
        << reportFailure;
    QFile kept(pdf);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "the previous report");
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("report.pdf*")}, QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("report.pdf")});
    EXPECT_TRUE(dialogs.messages().empty()) << "no success was announced";

    // With room again the same printer works.
    printer.printWindow(window);
    EXPECT_GT(QFileInfo(out + QStringLiteral("/WINDOW-20260115-103000.pdf")).size(), 0);
}

} // namespace
} // namespace tabrix
