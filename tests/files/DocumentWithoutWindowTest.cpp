// The console's data needs no console: a file is loaded, a tool writes into it and it is saved
// with the console window never made.
#include "console/Form1.h"
#include "core/App.h"
#include "files/LoadPlan.h"
#include "tests/support/TestApp.h"
#include "tools/PrimeTable.h"
#include "tools/ToolData.h"

#include <QFile>

#include <gtest/gtest.h>

#include <variant>

namespace tabrix {

namespace {

TEST(DocumentWithoutWindow, LoadsRunsAToolAndSavesWithoutTheConsoleWindow)
{
    TestApp t;
    const QString in = t.dir.path() + QStringLiteral("/in.txt");
    const QString out = t.dir.path() + QStringLiteral("/out.txt");
    {
        QFile f(in);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            "2\r\n2\r\n\"A1\"\r\n\"B2\"\r\n\"Price\"\r\n\"Qty\"\r\n\"3.5\"\r\n\"10\"\r\n\"4\"\r\n\"\"\r\n");
    }
    ConsoleDocument& document = t.app.document();

    LoadAttempt attempt = readDatabaseLoad(in, document.matrix.cell(0, 0));
    ASSERT_TRUE(attempt.ok());
    ASSERT_FALSE(commitLoad(document, std::move(attempt).value(), in));
    EXPECT_EQ(document.matrix.cell(2, 0), "B2");
    EXPECT_EQ(document.recordList().names(), QStringList({"A1", "B2"}));

    // The prime numbers tool writes its table into the matrix as one step.
    const auto primes = primesAfter(10, 6);
    document.edit(QStringLiteral("Prime Numbers"), [&] { writeTable(document.matrix, primes, 3); });
    EXPECT_EQ(document.matrix.cell(0, 0), "11");
    EXPECT_EQ(document.history().undoText(), "Prime Numbers");
    EXPECT_TRUE(document.matrix.Changed());

    const Result<void> saved = saveDocument(document, out, SaveFormat::Database);
    ASSERT_TRUE(saved.ok()) << saved.failure().reason.toStdString();
    EXPECT_FALSE(document.matrix.Changed());
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("\"29\""));

    // A load that cannot be read says why and leaves the document as it was.
    LoadAttempt missing = readDatabaseLoad(t.dir.path() + QStringLiteral("/none.txt"), "");
    ASSERT_FALSE(missing.ok());
    EXPECT_FALSE(missing.failure().cancelled);
    EXPECT_TRUE(missing.failure().reason.contains(QStringLiteral("none.txt")));
    EXPECT_EQ(document.matrix.cell(0, 0), "11");

    EXPECT_FALSE(t.app.forms.isLoaded<Form1>());
}

} // namespace

} // namespace tabrix
