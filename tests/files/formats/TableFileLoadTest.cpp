#include "files/TableFileLoad.h"
#include "core/ConsoleDocument.h"
#include "files/RecentFiles.h"
#include "platform/Settings.h"
#include "tests/files/FileTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tabrix {

namespace {

// The .xlsx export's helper program is found on PATH.
const bool helperOnPath = qputenv("PATH", QByteArray(TABRIX_BINARY_DIR ":") + qgetenv("PATH"));

TEST(DocumentFileKind, ByTheEndingWithoutRegardToCase)
{
    const std::pair<const char*, std::optional<DocumentFileKind>> cases[] = {
        {"a.txt", DocumentFileKind::Database},
        {"A.TXT", DocumentFileKind::Database},
        {"a.csv", DocumentFileKind::CommaSeparated},
        {"dir.x/a.Csv", DocumentFileKind::CommaSeparated},
        {"a.xlsx", DocumentFileKind::Table},
        {"a.ODS", DocumentFileKind::Table},
        {"a.sav", DocumentFileKind::Table},
        {"a.dta", DocumentFileKind::Table},
        {"a.xls", std::nullopt},
        {"a", std::nullopt},
        {"a.txt.bak", std::nullopt},
    };
    for (const auto& [path, kind] : cases)
        EXPECT_EQ(documentFileKind(QString::fromLatin1(path)), kind) << path;
}

// A file's table lands as a database text file's does: row 0 the names, column 0 the identifiers,
// the as-loaded copy and the counts set, the corner as the file holds it.
TEST(TableFileLoad, LaidOutAsTheDatabaseTextFile)
{
    const TextTable table = tableOf({{"Id", "Price", "Qty"}, {"A1", "3.5", "10"}, {"B2", "4", ""}});
    std::optional<DocumentLoad> load = prepareTableFileLoad(table);
    ASSERT_TRUE(load);
    EXPECT_EQ(load->kind, LoadKind::DatabaseFile);
    EXPECT_EQ(load->records, 2);
    EXPECT_EQ(load->fields, 2);
    EXPECT_EQ(*load->loadedRows, 2);
    EXPECT_EQ(*load->loadedFields, 2);

    ConsoleDocument document;
    document.load(std::move(*load));
    EXPECT_EQ(dump(document.matrix.table()), dump(table));
    EXPECT_EQ(document.state.RecordIds[1], "A1");
    EXPECT_EQ(document.state.FieldNames[2], "Qty");
    EXPECT_FALSE(document.matrix.Changed());

    // A sheet with nothing in it is one empty cell, never an empty grid.
    std::optional<DocumentLoad> empty = prepareTableFileLoad(TextTable(0, 0));
    ASSERT_TRUE(empty);
    EXPECT_EQ(dump(empty->grid), dump(TextTable(1, 1)));
}

// Saving and reading back through the load keeps every cell in every format, and a save marks
// the matrix saved; a failure names the file and leaves the old one.
TEST(TableFileLoad, SavedMatrixOpensAsItWasInEveryFormat)
{
    QTemporaryDir dir;
    const TextTable table = tableOf(
        {{"", "Unit Price", "Note"}, {"A1", "3.50", "a, \"b\"\nc"}, {"B2", "-4", ""}, {"", "", "Zürich"}});
    for (const char* name : {"m.xlsx", "m.ods", "m.sav", "m.dta"}) {
        SCOPED_TRACE(name);
        const QString path = QDir(dir.path()).filePath(QString::fromLatin1(name));
        ConsoleDocument saving;
        std::optional<DocumentLoad> load = prepareTableFileLoad(table);
        ASSERT_TRUE(load);
        saving.load(std::move(*load));
        saving.edit(QStringLiteral("type"), [&] { saving.matrix.setCell(2, 1, "-4.5"); });
        ASSERT_TRUE(saving.matrix.Changed());
        const Result<void> saved = saveTableFile(saving, path);
        ASSERT_TRUE(saved) << saved.failure().reason.toStdString();
        EXPECT_FALSE(saving.matrix.Changed());

        bool labelled = true;
        Result<DocumentLoad> read = readTableFileLoad(path, {}, &labelled);
        ASSERT_TRUE(read) << read.failure().reason.toStdString();
        EXPECT_FALSE(labelled);
        TextTable expected = table;
        expected(2, 1) = "-4.5";
        EXPECT_EQ(dump(read->grid), dump(expected));
    }

    const QString missing = QDir(dir.path()).filePath(QStringLiteral("none/m.ods"));
    ConsoleDocument document;
    document.load(*prepareTableFileLoad(table));
    document.edit(QStringLiteral("type"), [&] { document.matrix.setCell(0, 0, "x"); });
    const Result<void> failed = saveTableFile(document, missing);
    ASSERT_FALSE(failed);
    EXPECT_TRUE(failed.failure().reason.startsWith(missing + QStringLiteral(": ")))
        << failed.failure().reason.toStdString();
    EXPECT_TRUE(document.matrix.Changed());

    const QString broken = QDir(dir.path()).filePath(QStringLiteral("broken.sav"));
    writeBytes(broken, "not a data file");
    const Result<DocumentLoad> unreadable = readTableFileLoad(broken, {});
    ASSERT_FALSE(unreadable);
    EXPECT_EQ(unreadable.failure().message,
              QStringLiteral("The file cannot be read as an SPSS data file (.sav)."));
    EXPECT_TRUE(unreadable.failure().reason.startsWith(broken + QStringLiteral(": ")));
}

// A progress that counts its reports in *seen and asks to stop at the given one (0: never).
Progress stopAt(int report, int* seen)
{
    return Progress([report, seen](double) { return ++*seen != report; });
}

// In every format, a save stopped at its first report or halfway leaves the old file whole with
// nothing beside it and the matrix unsaved; a load stopped halfway through the cells gives no
// load and says nothing.
TEST(TableFileLoad, StoppedSavesAndLoadsLeaveFileAndMatrixAlone)
{
    QTemporaryDir dir;
    TextTable table(6001, 6);
    for (int r = 0; r < table.rows(); ++r)
        for (int c = 0; c < table.cols(); ++c)
            table(r, c) = r == 0  ? "field" + std::to_string(c)
                          : c % 2 ? std::to_string(r * 7 + c)
                                  : "text " + std::to_string(r);
    for (const char* name : {"big.xlsx", "big.ods", "big.sav", "big.dta"}) {
        SCOPED_TRACE(name);
        const QString path = QDir(dir.path()).filePath(QString::fromLatin1(name));
        ConsoleDocument document;
        document.load(*prepareTableFileLoad(table));
        int saveReports = 0, loadReports = 0;
        ASSERT_TRUE(saveTableFile(document, path, stopAt(0, &saveReports)));
        TableFile::ReadOptions counted;
        counted.progress = stopAt(0, &loadReports);
        ASSERT_TRUE(readTableFileLoad(path, counted));
        ASSERT_GE(saveReports, 2);
        const QByteArray old = readBytes(path);

        document.edit(QStringLiteral("type"), [&] { document.matrix.setCell(1, 1, "changed"); });
        for (int at : {1, (saveReports + 1) / 2}) {
            SCOPED_TRACE("save stopped at report " + std::to_string(at));
            int seen = 0;
            const Result<void> stopped = saveTableFile(document, path, stopAt(at, &seen));
            ASSERT_FALSE(stopped);
            EXPECT_TRUE(stopped.failure().cancelled);
            EXPECT_EQ(seen, at);
            EXPECT_TRUE(document.matrix.Changed());
            EXPECT_EQ(readBytes(path), old);
            EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("big*")}, QDir::Files | QDir::Hidden),
                      QStringList{QString::fromLatin1(name)});
        }

        // The workbooks report while their sheet is read, the statistics files while their records are.
        ASSERT_GE(loadReports, 4);
        int seen = 0;
        TableFile::ReadOptions stopping;
        stopping.progress = stopAt(loadReports / 2, &seen);
        const Result<DocumentLoad> stopped = readTableFileLoad(path, stopping);
        ASSERT_FALSE(stopped);
        EXPECT_TRUE(stopped.failure().cancelled);
        EXPECT_EQ(seen, loadReports / 2);
        QFile::remove(path);
    }
}

TEST(RecentFiles, TheLastEightNewestFirstEachOnce)
{
    QTemporaryDir dir;
    Settings settings(QDir(dir.path()).filePath(QStringLiteral("tabrix.ini")));
    EXPECT_TRUE(RecentFiles::list(settings).isEmpty());
    for (int i = 1; i <= 10; ++i)
        RecentFiles::remember(settings, QStringLiteral("/data/f%1.xlsx").arg(i));
    RecentFiles::remember(settings, QStringLiteral("/data/f5.xlsx"));
    // A relative name is kept as the absolute path it stands for.
    RecentFiles::remember(settings, QStringLiteral("rel.csv"));
    const QStringList expected = {QDir::current().absoluteFilePath(QStringLiteral("rel.csv")),
                                  "/data/f5.xlsx",
                                  "/data/f10.xlsx",
                                  "/data/f9.xlsx",
                                  "/data/f8.xlsx",
                                  "/data/f7.xlsx",
                                  "/data/f6.xlsx",
                                  "/data/f4.xlsx"};
    EXPECT_EQ(RecentFiles::list(settings), expected);
    // Kept in the settings file for the next run.
    Settings again(settings.filePath());
    EXPECT_EQ(RecentFiles::list(again), expected);
}

} // namespace

} // namespace tabrix
