/*
 * Drives the program's file windows through TestApp. The save window frmSaveFile writes the matrix
 * as a database file or a comma separated export, and the chooser frmIntro loads a database file
 * or a delimited file into it. Each test queues answers in ScriptedDialogs, clicks a radio button
 * or push button by object name, and lets the application settle. It then checks the recorded
 * dialog calls and messages, the matrix, the document's ConsoleState, which forms are loaded, and
 * the files on disk. Failures and cancels must leave the matrix and any existing file as they
 * were, leave no temporary file, and clear the busy flag.
 */
#include "base/Matrix.h"
#include "console/Form1.h"
#include "files/DatabaseFile.h"
#include "files/Loaders.h"
#include "files/frmSaveFile.h"
#include "startup/frmIntro.h"
#include "tests/support/TestApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace tabrix {

namespace {

using Kind = ScriptedDialogs::Kind;

// Unlike the support header's tableOf, this one takes its width from the first row, so every row
// must have as many cells as the first.
TextTable tableOf(std::initializer_list<std::initializer_list<const char*>> rows)
{
    const int cols = static_cast<int>(rows.begin()->size());
    TextTable t(static_cast<int>(rows.size()), cols);
    int r = 0;
    for (const auto& row : rows) {
        int c = 0;
        for (const char* cell : row)
            t(r, c++) = cell;
        ++r;
    }
    return t;
}

// A grid with fields Price and Qty and the records A1 (3.5, 10) and B2 (4, empty).
TextTable priceTable()
{
    return tableOf({{"", "Price", "Qty"}, {"A1", "3.5", "10"}, {"B2", "4", ""}});
}
// These are the bytes DatabaseFile writes for priceTable: two counts, two identifiers, two names
// and four values, each on its own CR LF line.
const QByteArray kPriceFile =
    "2\r\n2\r\n\"A1\"\r\n\"B2\"\r\n\"Price\"\r\n\"Qty\"\r\n\"3.5\"\r\n\"10\"\r\n\"4\"\r\n\"\"\r\n";

class FileWindows : public ::testing::Test {
protected:
    FileWindows() { t.dialogs.setDefaultButtons(false); }

    QString path(const char* name) const
    {
        return t.dir.path() + QLatin1Char('/') + QString::fromLatin1(name);
    }
    static void writeLocal(const QString& p, const QByteArray& bytes)
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray readLocal(const QString& p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    frmSaveFile* saveWindow()
    {
        // forms.get loads the save window when it is not loaded, so calling this after the window
        // has closed brings it back.
        frmSaveFile* w = t.app.forms.get<frmSaveFile>();
        w->show();
        return w;
    }
    void clickSave(const char* option)
    {
        auto* o = saveWindow()->findChild<QRadioButton*>(QString::fromLatin1(option));
        ASSERT_NE(o, nullptr) << option;
        o->click();
        TestApp::settle();
    }
    // The chooser as the program loads it; the Access database is missing here, which it reports.
    frmIntro* chooser()
    {
        // The OK is queued only when the chooser is not yet loaded, because the missing-Access
        // message comes with loading it.
        if (!t.app.forms.isLoaded<frmIntro>())
            t.dialogs.answerButton(Dialogs::Button::OK);
        frmIntro* c = t.app.forms.get<frmIntro>();
        c->show();
        return c;
    }
    void choose(const char* option)
    {
        auto* o = chooser()->findChild<QRadioButton*>(QString::fromLatin1(option));
        ASSERT_NE(o, nullptr) << option;
        o->click();
        TestApp::settle();
    }
    std::vector<ScriptedDialogs::Call> fileCalls() const
    {
        std::vector<ScriptedDialogs::Call> out;
        for (const auto& c : t.dialogs.calls())
            if (c.kind == Kind::OpenFile || c.kind == Kind::SaveFile)
                out.push_back(c);
        return out;
    }
    ScriptedDialogs::Call lastMessage() const
    {
        const auto m = t.dialogs.messages();
        // When nothing was shown a default Call is returned, so checks on its text fail plainly
        // instead of reading past an empty list.
        return m.empty() ? ScriptedDialogs::Call{} : m.back();
    }

    TestApp t;
};

TEST_F(FileWindows, SaveWindowShowsItsFormats)
{
    frmSaveFile* w = saveWindow();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tabrix File Save"));
    struct Option {
        const char* name;
        const char* caption;
        bool inFrame;
    };
    for (const Option& o :
         {Option{"optMBText", " MDB Database", false},
          Option{"optSaveText", " ASCII-Comma Separated(csv)", true},
          Option{"optAccessOut", "User Specified   Delimiters", true},
          Option{"optWordText", "MS WORD Text", false}, Option{"optExcelOut", "MS EXCEL Text", true},
          Option{"optdBaseOut", "dBase", true}, Option{"optFoxproOut", "Foxpro", true},
          Option{"optLotusOut", "Lotus", true}, Option{"optParadoxOut", "Paradox", true}}) {
        auto* b = w->findChild<QRadioButton*>(QString::fromLatin1(o.name));
        ASSERT_NE(b, nullptr) << o.name;
        EXPECT_EQ(b->text(), QString::fromLatin1(o.caption));
        // Whether an option sits in the frame is judged by its parent widget's object name being
        // fraOptional.
        EXPECT_EQ(b->parentWidget()->objectName() == QStringLiteral("fraOptional"), o.inFrame) << o.name;
    }
    EXPECT_EQ(w->findChild<QRadioButton*>(QStringLiteral("optSaveText"))->toolTip(),
              QStringLiteral("Save ASCII Text File"));
    for (auto [name, caption] :
         {std::pair{"Command1", "Return to Edit"}, {"Command2", "HOME"}, {"cmdExit", "EXIT"}})
        EXPECT_EQ(w->findChild<QPushButton*>(QString::fromLatin1(name))->text(),
                  QString::fromLatin1(caption));
}

TEST_F(FileWindows, MdbDatabaseWritesTheDatabaseFileAndReturnsToTheConsole)
{
    t.app.matrix().assign(priceTable());
    const QString target = path("prices.txt");
    t.dialogs.answerFile(target);
    clickSave("optMBText");

    // optMBText writes the database file format, so the bytes equal kPriceFile for the same grid.
    EXPECT_EQ(readLocal(target), kPriceFile);
    const auto calls = fileCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, Kind::SaveFile);
    // One save dialog is expected, with the *.txt filter and file name, asking before it
    // overwrites.
    EXPECT_EQ(calls[0].file.title, QStringLiteral("Open ASCII Text File For Output"));
    EXPECT_EQ(calls[0].file.filter, QStringLiteral("*.txt"));
    EXPECT_EQ(calls[0].file.fileName, QStringLiteral("*.txt"));
    EXPECT_TRUE(calls[0].file.overwritePrompt);
    EXPECT_TRUE(calls[0].file.hideReadOnly);
    EXPECT_TRUE(calls[0].file.cancelError);
    EXPECT_TRUE(t.dialogs.messages().empty());
    EXPECT_FALSE(t.app.forms.isLoaded<frmSaveFile>());
    EXPECT_TRUE(t.app.forms.get<Form1>()->isVisible());
    EXPECT_FALSE(t.busy.busy());
}

// Cancel in the dialog, and a disk that fills up part way: the message, the old file whole, the
// save window still open.
TEST_F(FileWindows, FailedSavesReportAndKeepTheOldFile)
{
    const QString target = path("kept.txt");
    writeLocal(target, "old contents");
    TextTable big(200, 20);
    for (int r = 0; r < 200; ++r)
        for (int c = 0; c < 20; ++c)
            big(r, c) = "value " + std::to_string(r * c);
    t.app.matrix().assign(big);

    // Each option is tried twice. The first try cancels in the file dialog. The second uses a real
    // file with the size limit at 1024 bytes, room for the 12-byte old contents but not for 200 ×
    // 20 cells. Each try shows one message answered by its queued OK, so two messages in all.
    for (const char* option : {"optMBText", "optSaveText"}) {
        t.dialogs.clear();
        t.dialogs.answerFile(std::nullopt);
        t.dialogs.answerButton(Dialogs::Button::OK);
        clickSave(option);

        t.dialogs.answerFile(target);
        t.dialogs.answerButton(Dialogs::Button::OK);
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
        // process. Both the limit and the handler are restored right after the click, so later
        // saves and assertions run without them.
        auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = before;
        small.rlim_cur = 1024;
        setrlimit(RLIMIT_FSIZE, &small);
        clickSave(option);
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, previous);

        const auto msgs = t.dialogs.messages();
        ASSERT_EQ(msgs.size(), 2u) << option;
        for (const auto& m : msgs) {
            EXPECT_EQ(m.text, QStringLiteral(" Unrecoverable file error"));
            EXPECT_EQ(m.title, QStringLiteral("Fatal File Error"));
            EXPECT_EQ(m.icon, Dialogs::Icon::Critical);
        }
        EXPECT_EQ(readLocal(target), QByteArray("old contents")) << option;
        // Exactly one file starts with kept, so no temporary file from the failed write stays
        // beside the target.
        EXPECT_EQ(QDir(t.dir.path()).entryList({QStringLiteral("kept*")}, QDir::Files).size(), 1) << option;
        EXPECT_TRUE(t.app.forms.isLoaded<frmSaveFile>());
        EXPECT_TRUE(t.app.forms.get<Form1>()->isVisible());
        EXPECT_FALSE(t.busy.busy());
    }
}

TEST_F(FileWindows, CommaSeparatedExportAsksAboutCellsItCannotKeepApart)
{
    const QString target = path("export.txt");
    // The comma in 3,5 at row 1, column 1 would split into two items on import, so the export asks
    // first. No writes nothing and keeps the window open.
    t.app.matrix().assign(tableOf({{"Name", "Price"}, {"A1", "3,5"}}));

    t.dialogs.answerFile(target);
    t.dialogs.answerButton(Dialogs::Button::No);
    clickSave("optSaveText");
    ASSERT_EQ(t.dialogs.messages().size(), 1u);
    const auto question = t.dialogs.messages()[0];
    EXPECT_TRUE(question.text.contains(QStringLiteral("row 1, column 1"))) << question.text.toStdString();
    EXPECT_TRUE(question.text.contains(QStringLiteral("a comma")));
    EXPECT_EQ(question.title, QStringLiteral("Comma Separated Export"));
    EXPECT_EQ(question.icon, Dialogs::Icon::Exclamation);
    EXPECT_EQ(question.buttons, Dialogs::Buttons::YesNo);
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(t.app.forms.isLoaded<frmSaveFile>());

    t.dialogs.answerFile(target);
    // Yes writes the cell as it stands, giving a line that would read back as 3 and 5 in separate
    // cells.
    t.dialogs.answerButton(Dialogs::Button::Yes);
    clickSave("optSaveText");
    EXPECT_EQ(readLocal(target), QByteArray("\"Name,Price,\"\r\n\"A1,3,5,\"\r\n"));
    EXPECT_FALSE(t.app.forms.isLoaded<frmSaveFile>());
}

// Export, then import with "ASCII Text File": the same grid, and the chooser stays behind.
TEST_F(FileWindows, ExportedGridImportsBack)
{
    const TextTable grid = tableOf({{"Name", "Price", "Qty"}, {"A1", "3.5", "10"}, {"B2", " 4", ""}});
    t.app.matrix().assign(grid);
    const QString file = path("roundtrip.txt");
    t.dialogs.answerFile(file);
    clickSave("optSaveText");
    EXPECT_TRUE(t.dialogs.messages().empty()); // nothing to ask about

    // An unchanged 2×2 matrix keeps the load from stopping at an unsaved-changes question.
    // NewDatabase is set beforehand to show that the load clears it.
    t.app.matrix().assign(TextTable(2, 2));
    t.app.matrix().setChanged(false); // a console that holds nothing to keep
    t.app.document().state.NewDatabase = true;
    t.dialogs.answerFile(file);
    choose("optASCIIIN");
    const Matrix& m = t.app.matrix();
    EXPECT_EQ(m.table(), grid);
    // optASCIIIN makes the first row and column fixed, unlike optdBaseIn below, and keeps the
    // leading blank of " 4". This load leaves the chooser loaded behind the console.
    EXPECT_EQ(m.FixedRows(), 1);
    EXPECT_EQ(m.FixedCols(), 1);
    EXPECT_EQ(t.app.document().state.LoadedRows, 3);
    EXPECT_EQ(t.app.document().state.LoadedFields, 2);
    EXPECT_EQ(t.app.document().state.LoadedMatrix.valueOr(2, 1), " 4");
    EXPECT_EQ(t.app.document().state.LastLoad, LoadKind::Delimited);
    EXPECT_FALSE(t.app.document().state.NewDatabase);
    EXPECT_TRUE(t.app.forms.get<Form1>()->isVisible());
    EXPECT_TRUE(t.app.forms.isLoaded<frmIntro>());
    const auto calls = fileCalls();
    EXPECT_EQ(calls.back().kind, Kind::OpenFile);
    EXPECT_EQ(calls.back().file.title, QStringLiteral("Select Input File"));
    EXPECT_EQ(calls.back().file.filter, QStringLiteral("*.txt"));
}

TEST_F(FileWindows, DelimitedImportSettingsAndFailure)
{
    const QString file = path("plain.csv");
    writeLocal(file, "Name,Price,Qty\nA1,3.5,10\n");
    t.dialogs.answerFile(file);
    // The variable excel holds the optdBaseIn option. It reads *.csv files into a grid with no
    // fixed rows or columns and is unchecked again after the load.
    auto* excel = chooser()->findChild<QRadioButton*>(QStringLiteral("optdBaseIn"));
    excel->click();
    TestApp::settle();
    const Matrix& m = t.app.matrix();
    EXPECT_EQ(m.table(), tableOf({{"Name", "Price", "Qty"}, {"A1", "3.5", "10"}}));
    EXPECT_EQ(m.FixedRows(), 0);
    EXPECT_EQ(m.FixedCols(), 0);
    EXPECT_FALSE(excel->isChecked());
    EXPECT_EQ(fileCalls().back().file.filter, QStringLiteral("*.csv"));
    EXPECT_EQ(fileCalls().back().file.fileName, QStringLiteral("*.csv"));

    // Cancel in the file dialog, and a file whose grid could never fit in memory (100,000 items
    // on its first line, 100,000 lines under it): the message, with the line in its details; the
    // matrix stays.
    writeLocal(path("huge.txt"), QByteArray(100000, ',') + QByteArray(100000, '\n'));
    // The huge file would be 100,000 columns by about 100,000 rows, some ten billion cells. Both
    // the cancelled dialog and that file end in the same message, with details only for the file.
    // The matrix keeps the 2 rows of the plain.csv import.
    for (std::optional<QString> answer :
         {std::optional<QString>(), std::optional<QString>(path("huge.txt"))}) {
        t.dialogs.clear();
        t.dialogs.answerFile(answer);
        t.dialogs.answerButton(Dialogs::Button::OK);
        choose("optASCIIIN");
        const auto msg = lastMessage();
        EXPECT_EQ(msg.text, QStringLiteral(" Input ASCII File Error"));
        EXPECT_EQ(msg.title, QStringLiteral("Ascii file error"));
        EXPECT_EQ(msg.icon, Dialogs::Icon::None);
        EXPECT_EQ(msg.buttons, Dialogs::Buttons::OK);
        if (answer) {
            EXPECT_TRUE(msg.details.contains(QStringLiteral("huge.txt: line "))) << msg.details.toStdString();
            EXPECT_TRUE(msg.details.contains(QStringLiteral("memory"))) << msg.details.toStdString();
        }
        EXPECT_EQ(m.Rows(), 2);
        EXPECT_FALSE(chooser()->findChild<QRadioButton*>(QStringLiteral("optASCIIIN"))->isChecked());
    }
}

// Cancel in the progress window of a load or a save: the matrix and the file on disk stay as they
// were, no temporary file is left, and nothing is reported.
TEST_F(FileWindows, CancelledLoadsAndSavesChangeNothing)
{
    t.app.matrix().assign(priceTable());
    t.app.matrix().setChanged(false);
    const QString csv = path("many.csv");
    const QString db = path("many.txt");
    std::string lines;
    // 30,001 rows of 4 cells, each around forty characters, give loads and saves long enough to
    // report several times. The same texts go into the comma file and, through
    // DatabaseFile::write, into the database file.
    TextTable many(30001, 4);
    for (int r = 0; r <= 30000; ++r) {
        for (int c = 0; c < 4; ++c) {
            many(r, c) =
                "a cell text of some forty characters " + std::to_string(r) + "." + std::to_string(c);
            lines += many(r, c) + ",";
        }
        lines += "\r\n";
    }
    writeLocal(csv, QByteArray::fromStdString(lines));
    ASSERT_TRUE(DatabaseFile::write(db, many));

    struct Load {
        const char* option;
        QString file;
    };
    // Each of the three load options is stopped at its first and at its third report. Nothing may
    // change, and the chooser stays visible with the option unchecked.
    for (const Load& load : {Load{"optASCIIIN", csv}, Load{"optdBaseIn", csv}, Load{"optFileSelect", db}}) {
        for (int stopAt : {1, 3}) {
            t.dialogs.clear();
            t.dialogs.answerFile(load.file);
            t.dialogs.cancelProgressAtReport(stopAt);
            choose(load.option);
            SCOPED_TRACE(std::string(load.option) + " stopped at report " + std::to_string(stopAt));
            ASSERT_EQ(t.dialogs.progressWindows().size(), 1u);
            EXPECT_TRUE(t.dialogs.progressWindows()[0].cancelled);
            EXPECT_EQ(t.dialogs.progressWindows()[0].text,
                      QStringLiteral("Reading %1 ...").arg(QFileInfo(load.file).fileName()));
            EXPECT_TRUE(t.dialogs.messages().empty());
            EXPECT_EQ(t.app.matrix().table(), priceTable());
            EXPECT_FALSE(t.app.matrix().Changed());
            EXPECT_FALSE(t.app.document().state.Loading);
            EXPECT_FALSE(t.busy.busy());
            EXPECT_TRUE(chooser()->isVisible());
            EXPECT_FALSE(chooser()->findChild<QRadioButton*>(QString::fromLatin1(load.option))->isChecked());
        }
    }

    // The same file, not cancelled, loads (so the reports above came from a real load).
    t.dialogs.clear();
    t.dialogs.answerFile(csv);
    choose("optdBaseIn");
    // The uncancelled load gives all 30,001 rows, and the edit makes the matrix unsaved for the
    // saves below.
    ASSERT_EQ(t.app.matrix().Rows(), 30001);
    t.app.matrix().setCell(1, 1, "edited");

    const QString target = path("kept.txt");
    for (const char* option : {"optMBText", "optSaveText"}) {
        // At the first report, while the lines are put together, and at the eighth, after the
        // first megabytes went into the temporary file.
        for (int stopAt : {1, 8}) {
            SCOPED_TRACE(std::string(option) + " stopped at report " + std::to_string(stopAt));
            writeLocal(target, "old contents");
            t.dialogs.clear();
            t.dialogs.answerFile(target);
            t.dialogs.cancelProgressAtReport(stopAt);
            clickSave(option);
            ASSERT_EQ(t.dialogs.progressWindows().size(), 1u);
            EXPECT_TRUE(t.dialogs.progressWindows()[0].cancelled);
            EXPECT_EQ(t.dialogs.progressWindows()[0].text, QStringLiteral("Writing kept.txt ..."));
            EXPECT_TRUE(t.dialogs.messages().empty());
            EXPECT_EQ(readLocal(target), QByteArray("old contents"));
            // QDir::Hidden is included so that a temporary file with a hidden name would be
            // counted too.
            EXPECT_EQ(QDir(t.dir.path()).entryList({QStringLiteral("kept*")}, QDir::Files | QDir::Hidden),
                      QStringList{QStringLiteral("kept.txt")});
            // A cancelled save does not count as saved, so Changed stays true.
            EXPECT_TRUE(t.app.matrix().Changed());
            EXPECT_TRUE(t.app.forms.isLoaded<frmSaveFile>());
            EXPECT_TRUE(t.app.forms.get<Form1>()->isVisible());
            EXPECT_FALSE(t.busy.busy());
        }
    }
}

TEST_F(FileWindows, TabrixDatabaseLoadsTheFileAndClosesTheChooser)
{
    const QString file = path("prices.txt");
    writeLocal(file, kPriceFile);
    t.app.document().state.NewDatabase = true;
    t.dialogs.answerFile(file);
    choose("optFileSelect");

    const Matrix& m = t.app.matrix();
    EXPECT_EQ(m.table(), priceTable());
    // The current cell starts at row 1, column 1, the first value past the identifiers and the
    // field names.
    EXPECT_EQ(m.Row(), 1);
    EXPECT_EQ(m.Col(), 1);
    const ConsoleState& s = t.app.document().state;
    EXPECT_EQ(s.LoadedRows, 2);
    EXPECT_EQ(s.LoadedFields, 2);
    EXPECT_EQ(s.LoadedMatrix.rows(), 4);
    EXPECT_EQ(s.LoadedMatrix(2, 1), "4");
    EXPECT_EQ(s.LastLoad, LoadKind::DatabaseFile);
    // RecordIds and FieldNames are indexed by grid row and column, like DatabaseFile's recordId
    // and fieldName.
    EXPECT_EQ(s.RecordIds[2], "B2");
    EXPECT_EQ(s.FieldNames[1], "Price");
    EXPECT_FALSE(s.NewDatabase);
    EXPECT_FALSE(s.Loading);
    EXPECT_FALSE(t.busy.busy());
    EXPECT_FALSE(t.app.forms.isLoaded<frmIntro>());
    EXPECT_TRUE(t.app.forms.get<Form1>()->isVisible());
    const auto call = fileCalls().back();
    EXPECT_EQ(call.kind, Kind::OpenFile);
    EXPECT_EQ(call.file.title, QStringLiteral("Select Input File"));
    EXPECT_EQ(call.file.fileName, QStringLiteral("*.txt"));
}

// A saved matrix without records, or without fields, loads back; the current cell stays inside.
TEST_F(FileWindows, TabrixDatabaseLoadsMatricesWithoutRecordsOrFields)
{
    struct Case {
        QByteArray file;
        TextTable grid;
        int row, col;
    };
    // With no records the only row holds the names, so the current cell is (0, 1). With no fields
    // the only column holds the identifiers, so it is (1, 0).
    for (const Case& c : {Case{"0\r\n2\r\n\"P\"\r\n\"Q\"\r\n", tableOf({{"", "P", "Q"}}), 0, 1},
                          Case{"2\r\n0\r\n\"A\"\r\n\"B\"\r\n", tableOf({{""}, {"A"}, {"B"}}), 1, 0}}) {
        writeLocal(path("edge.txt"), c.file);
        t.dialogs.answerFile(path("edge.txt"));
        choose("optFileSelect");
        for (const auto& m : t.dialogs.messages())
            EXPECT_NE(m.text, QStringLiteral("Input file not prepared for Tabrix"));
        EXPECT_EQ(t.app.matrix().table(), c.grid);
        EXPECT_EQ(t.app.matrix().Row(), c.row);
        EXPECT_EQ(t.app.matrix().Col(), c.col);
        EXPECT_TRUE(t.app.forms.get<Form1>()->isVisible());
    }
}

TEST_F(FileWindows, TabrixDatabaseFailuresShowTheMessageAndTheChooserAgain)
{
    writeLocal(path("notours.txt"), "Name,Price\nA1,3\n");
    writeLocal(path("short.txt"), "2\r\n2\r\n\"A1\"\r\n");
    t.app.matrix().assign(priceTable());
    t.app.matrix().setChanged(false);
    // The four answers are a cancelled dialog, a comma file, a file cut short after its first
    // identifier, and a path that does not exist. Each ends in the same critical message and
    // leaves the matrix untouched.
    for (std::optional<QString> answer :
         {std::optional<QString>(), std::optional<QString>(path("notours.txt")),
          std::optional<QString>(path("short.txt")), std::optional<QString>(path("missing.txt"))}) {
        t.dialogs.answerFile(answer);
        t.dialogs.answerButton(Dialogs::Button::OK);
        choose("optFileSelect");
        const auto msg = lastMessage();
        EXPECT_EQ(msg.text, QStringLiteral("Input file not prepared for Tabrix"));
        EXPECT_EQ(msg.title, QStringLiteral("Unrecoverable Error"));
        EXPECT_EQ(msg.icon, Dialogs::Icon::Critical);
        ASSERT_TRUE(t.app.forms.isLoaded<frmIntro>());
        EXPECT_TRUE(chooser()->isVisible());
        EXPECT_FALSE(chooser()->findChild<QRadioButton*>(QStringLiteral("optFileSelect"))->isChecked());
        EXPECT_EQ(t.app.matrix().table(), priceTable());
        EXPECT_FALSE(t.app.document().state.Loading);
        EXPECT_FALSE(t.busy.busy());
    }
}

// The bookmark and the clipboards outlive the matrix: no load empties them.
TEST_F(FileWindows, BookmarkAndCopiedRecordSurviveEveryLoad)
{
    const QString dbFile = path("prices.txt");
    writeLocal(dbFile, kPriceFile);
    const QString csvFile = path("wide.csv");
    writeLocal(csvFile, "a,b,c,d,e,f,g,\n1,2,3,4,5,6,7,\n");

    const std::vector<std::pair<const char*, std::function<void()>>> loads = {
        {"database file",
         [&] {
             t.dialogs.answerFile(dbFile);
             choose("optFileSelect");
         }},
        {"delimited",
         [&] {
             t.dialogs.answerFile(csvFile);
             choose("optdBaseIn");
         }},
        {"Access", [&] { choose("optAccessIn"); }},
    };
    for (const auto& [name, load] : loads) {
        // Before every load, the bookmark and both clipboards are set to known contents.
        ConsoleState& s = t.app.document().state;
        s.BookmarkTaken = true;
        s.BookmarkRows = 2;
        s.BookmarkCols = 2;
        s.BookmarkCells = tableOf({{"", "F"}, {"R", "kept"}});
        s.RowClip = {"id", "x", "y"};
        s.ColumnClip = {"name", "v"};
        load();

        EXPECT_TRUE(s.BookmarkTaken) << name;
        EXPECT_EQ(s.BookmarkCells, tableOf({{"", "F"}, {"R", "kept"}})) << name;
        EXPECT_EQ(s.BookmarkRows, 2) << name;
        // After the delimited load the matrix has 7 columns, but RowClip was set to only 3
        // entries. The load must therefore lengthen the clipboards while keeping their entries, as
        // the checks of index 1 show.
        ASSERT_GE(s.RowClip.size(), static_cast<std::size_t>(t.app.matrix().Cols())) << name;
        ASSERT_GE(s.ColumnClip.size(), static_cast<std::size_t>(t.app.matrix().Rows())) << name;
        EXPECT_EQ(s.RowClip[1], "x") << name;
        EXPECT_EQ(s.ColumnClip[1], "v") << name;
    }
}

TEST_F(FileWindows, InertFormatsAndTheWayOut)
{
    t.app.matrix().assign(priceTable());
    t.app.matrix().setChanged(false);
    // None of these seven options opens a dialog or closes the window.
    for (const char* option : {"optAccessOut", "optWordText", "optExcelOut", "optdBaseOut", "optFoxproOut",
                               "optLotusOut", "optParadoxOut"})
        clickSave(option);
    EXPECT_TRUE(t.dialogs.calls().empty());
    EXPECT_TRUE(t.app.forms.isLoaded<frmSaveFile>());

    // Command1 closes the save window and returns to the console. Each later saveWindow() call
    // loads the window again.
    saveWindow()->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    TestApp::settle();
    EXPECT_FALSE(t.app.forms.isLoaded<frmSaveFile>());
    EXPECT_TRUE(t.app.forms.get<Form1>()->isVisible());

    // Command2 loads the chooser, which reports the missing Access database, so an OK is queued
    // before the click.
    t.dialogs.answerButton(Dialogs::Button::OK); // the chooser reports the missing Access database
    saveWindow()->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    TestApp::settle();
    EXPECT_FALSE(t.app.forms.isLoaded<frmSaveFile>());
    EXPECT_TRUE(t.app.forms.get<frmIntro>()->isVisible());
    EXPECT_EQ(t.app.matrix().table(), priceTable()); // the console stays with its matrix

    saveWindow()->findChild<QPushButton*>(QStringLiteral("cmdExit"))->click();
    TestApp::settle();
    EXPECT_TRUE(t.session.ended());
}

} // namespace

} // namespace tabrix
