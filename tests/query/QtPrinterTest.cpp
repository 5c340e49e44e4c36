#include "platform/QtPrinter.h"
#include "platform/Settings.h"
#include "query/SnapshotReport.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ScriptedServices.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

} // namespace
} // namespace tabrix
