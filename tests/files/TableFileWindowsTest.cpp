/*
 * Tests the spreadsheet and statistics file windows by driving the real forms: the chooser
 * (frmIntro), the save window, the console, and the login at start-up. The fixture's TestApp
 * supplies the app, a temporary folder, the settings and a scripted dialog layer. Each test queues
 * its dialog answers before the click or event that raises the dialogs. After the event loop
 * settles, it checks what the dialog layer recorded: the file dialogs, the messages and the
 * progress windows. It also checks the matrix, its unsaved-changes flag, which forms are loaded
 * and the recent-files list.
 */
#include "base/Matrix.h"
#include "console/Form1.h"
#include "files/OpenFile.h"
#include "files/RecentFiles.h"
#include "files/formats/TableFile.h"
#include "files/frmSaveFile.h"
#include "startup/PasswordStore.h"
#include "startup/StartProcedure.h"
#include "startup/frmIntro.h"
#include "startup/frmLogin.h"
#include "startup/frmStartup.h"
#include "tests/files/FileTestSupport.h"
#include "tests/files/formats/StatFixture.h"
#include "tests/files/formats/ZipFixture.h"
#include "tests/support/TestApp.h"

#include <QDir>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QRadioButton>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace tabrix {

namespace {

using Kind = ScriptedDialogs::Kind;
using TableFile::Format;

// The .xlsx export's helper program is found on PATH.
const bool helperOnPath = qputenv("PATH", QByteArray(TABRIX_BINARY_DIR ":") + qgetenv("PATH"));

// Names that are no variable names, numbers that must keep their text, text with commas,
// quotes and line ends, empty cells and letters beyond ASCII.
TextTable sampleTable()
{
    // Row 0 holds the field names and column 0 the record ids, so the tests read RecordIds[1] as
    // "A1". Each round trip is checked by comparing dump() of what comes back with dump() of this
    // table.
    return tableOf({{"Id", "Unit Price", "Qty", "Note"},
                    {"A1", "3.50", "10", "a, \"b\"\nc"},
                    {"B2", "0.1", "", "Zürich"},
                    {"", "-4", "1e+20", ""}});
}

// Each test gets a fresh TestApp, so no form, answer or recent file carries over from one test to
// the next.
class TableFileWindows : public ::testing::Test {
protected:
    // Set in the constructor so it already holds when the first window of any test is shown.
    TableFileWindows() { t.dialogs.setDefaultButtons(false); }

    // Every file a test writes or names lives in the fixture's temporary folder.
    QString path(const QString& name) const { return QDir(t.dir.path()).filePath(name); }
    // Fetches the chooser through the form registry and shows it, so a test can use this after the
    // chooser has been unloaded by a successful open.
    frmIntro* chooser()
    {
        frmIntro* c = t.app.forms.get<frmIntro>();
        c->show();
        return c;
    }
    // Looks a control up by object name. A missing one is recorded as a non-fatal failure naming
    // it, and the null result is returned to the caller.
    template <class T> T* child(QWidget* window, const char* name)
    {
        T* c = window->findChild<T*>(QString::fromLatin1(name));
        if (!c)
            ADD_FAILURE() << "no control " << name;
        return c;
    }
    // The queued answers are only consumed once settle() lets the click's handlers and dialogs
    // run, so checks must come after it.
    void chooseTableOption()
    {
        child<QRadioButton>(chooser(), "optTableIn")->click();
        TestApp::settle();
    }
    // Same pattern for the save window: the chosen option starts the save, and settle() runs the
    // whole dialog sequence it triggers.
    void clickSave(const char* option)
    {
        frmSaveFile* w = t.app.forms.get<frmSaveFile>();
        w->show();
        child<QRadioButton>(w, option)->click();
        TestApp::settle();
    }
    // A matrix with a change not yet saved.
    void loadAndEdit(const TextTable& table)
    {
        t.app.matrix().load(table);
        // The cell change goes through document().edit so the matrix counts as changed, which the
        // unsaved-changes tests rely on.
        t.app.document().edit(QStringLiteral("type"), [&] { t.app.matrix().setCell(0, 0, "edited"); });
    }
    // Keeps the recorded calls of one kind in the order they were made, so index 0 is the first
    // such dialog since the last clear().
    std::vector<ScriptedDialogs::Call> callsOf(Kind kind) const
    {
        std::vector<ScriptedDialogs::Call> out;
        for (const auto& c : t.dialogs.calls())
            if (c.kind == kind)
                out.push_back(c);
        return out;
    }
    // isLoaded is checked first so that asking whether the console is shown does not itself load
    // it through get().
    bool consoleShown() { return t.app.forms.isLoaded<Form1>() && t.app.forms.get<Form1>()->isVisible(); }

    TestApp t;
};

// Each format is written, then opened through the chooser's single option. That option must show
// one file dialog with a combined filter, load the table unchanged and hide the chooser behind the
// console.
TEST_F(TableFileWindows, ChooserOpensEachFormatThroughOneDialog)
{
    for (const char* name : {"s.xlsx", "s.ods", "s.sav", "s.dta"}) {
        SCOPED_TRACE(name);
        const QString file = path(QString::fromLatin1(name));
        // TableFile::write returns a value that tests false when the write succeeds, hence
        // ASSERT_FALSE.
        ASSERT_FALSE(TableFile::write(sampleTable(), file));
        // Cleared every round, so callsOf and messages() see only this format's dialogs.
        t.dialogs.clear();
        t.dialogs.answerFile(file);
        chooseTableOption();

        const auto dialogs = callsOf(Kind::OpenFile);
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0].title, QStringLiteral("Spreadsheet or Statistics File"));
        EXPECT_EQ(
            dialogs[0].file.filter,
            QStringLiteral("Spreadsheet or Statistics File|*.xlsx *.ods *.sav *.dta|Excel Workbook|*.xlsx|"
                           "OpenDocument Spreadsheet|*.ods|SPSS Data File|*.sav|Stata Data File|*.dta"));
        EXPECT_EQ(dialogs[0].file.folder, t.local(QStringLiteral("C:\\VORN\\Test")));
        // The streamed message is only built when the expectation fails, that is when the list is
        // non-empty, so front() is valid there.
        EXPECT_TRUE(t.dialogs.messages().empty()) << t.dialogs.messages().front().text.toStdString();
        EXPECT_EQ(dump(t.app.matrix().table()), dump(sampleTable()));
        // A freshly opened file counts as unsaved-free, so closing right after would ask nothing.
        EXPECT_FALSE(t.app.matrix().Changed());
        EXPECT_EQ(t.app.document().state.RecordIds[1], "A1");
        EXPECT_TRUE(consoleShown());
        EXPECT_FALSE(t.app.forms.isLoaded<frmIntro>());
        // The opened file goes to the front of the recent list.
        EXPECT_EQ(RecentFiles::list(t.settings).value(0), file);
    }
}

// A workbook of several sheets asks which; Cancel there loads nothing and says nothing.
TEST_F(TableFileWindows, WorkbookOfSeveralSheetsAsksForOne)
{
    // Two sheets: "First" with one text cell, and "Second" with a text cell and a float cell whose
    // value is 2.
    const QString file = path(QStringLiteral("two.ods"));
    writeBytes(file,
               QByteArray::fromStdString(odsOf(
                   "<table:table table:name=\"First\"><table:table-row><table:table-cell><text:p>a</text:p>"
                   "</table:table-cell></table:table-row></table:table>"
                   "<table:table table:name=\"Second\"><table:table-row><table:table-cell><text:p>b</text:p>"
                   "</table:table-cell><table:table-cell office:value-type=\"float\" office:value=\"2\"/>"
                   "</table:table-row></table:table>")));
    const TextTable before = tableOf({{"x"}});
    t.app.matrix().load(before);
    // Marked unchanged so that no unsaved-changes question comes before the file dialog.
    t.app.matrix().setChanged(false);

    t.dialogs.answerFile(file);
    // An empty answer stands for Cancel in the sheet list; the matrix, the messages and the
    // chooser must stay as they were.
    t.dialogs.answerChoice(std::nullopt);
    chooseTableOption();
    EXPECT_EQ(dump(t.app.matrix().table()), dump(before));
    EXPECT_TRUE(t.dialogs.messages().empty());
    // The option is unchecked again after the cancel, so the next click fires it anew.
    EXPECT_FALSE(child<QRadioButton>(chooser(), "optTableIn")->isChecked());

    t.dialogs.answerFile(file);
    // Index 1 picks "Second" from the list {"First", "Second"}.
    t.dialogs.answerChoiceAt(1);
    chooseTableOption();
    const auto lists = callsOf(Kind::Choose);
    // Two Choose calls in all, one from the cancelled pass and one from this pass, so lists[1] is
    // the second.
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[1].text,
              QStringLiteral("The workbook two.ods has 2 sheets. Which one do you want to open?"));
    EXPECT_EQ(lists[1].title, QStringLiteral("Choose a Sheet"));
    EXPECT_EQ(lists[1].items, (QStringList{"First", "Second"}));
    // The float cell reads back as "2", beside the text "b".
    EXPECT_EQ(dump(t.app.matrix().table()), dump(tableOf({{"b", "2"}})));
}

TEST_F(TableFileWindows, ValueLabelsAsTheUserChooses)
{
    const QString file = path(QStringLiteral("labelled.sav"));
    writeBytes(file, QByteArray::fromStdString(labelledSav()));
    const std::pair<Dialogs::Button, const char*> answers[] = {{Dialogs::Button::Yes, "Yes"},
                                                               {Dialogs::Button::No, "1"}};
    // Yes shows the label of cell (1,1) ("Yes") and No the stored code ("1"); each round is
    // cleared and opened anew.
    for (const auto& [answer, first] : answers) {
        t.dialogs.clear();
        t.dialogs.answerButton(answer);
        ASSERT_TRUE(openDocumentFile(t.app, file));
        // The question is the first message, raised while the file is opened.
        const auto& question = t.dialogs.messages().at(0);
        EXPECT_EQ(question.text,
                  QStringLiteral("The file labelled.sav gives some of its values labels. Show the "
                                 "labels in the console?\n\nYes shows the labels, No the codes "
                                 "stored in the file."));
        EXPECT_EQ(question.title, QStringLiteral("Value Labels"));
        EXPECT_EQ(question.icon, Dialogs::Icon::Question);
        EXPECT_EQ(question.buttons, Dialogs::Buttons::YesNo);
        EXPECT_EQ(t.app.matrix().cell(1, 1), first);
        EXPECT_EQ(t.app.matrix().cell(3, 1), ""); // a missing value
    }
}

// A file that cannot be read says why in the details and leaves the matrix, its unsaved changes
// and the chooser as they were; the unsaved-changes question comes first and Cancel stops there.
TEST_F(TableFileWindows, FailuresAndTheUnsavedChangesQuestion)
{
    // The matrix is left with an unsaved edit, so opening must ask the unsaved-changes question
    // first.
    loadAndEdit(tableOf({{"", "F"}, {"R", "1"}}));
    const std::string before = dump(t.app.matrix().table());
    const QString broken = path(QStringLiteral("broken.xlsx"));
    writeBytes(broken, "PK\x03\x04 not really a workbook");

    // Cancel on the unsaved-changes question stops before any file dialog is shown.
    t.dialogs.answerButton(Dialogs::Button::Cancel);
    chooseTableOption();
    EXPECT_TRUE(callsOf(Kind::OpenFile).empty());
    EXPECT_EQ(t.dialogs.messages().at(0).title, QStringLiteral("Unsaved Changes"));

    t.dialogs.clear();
    // Answers in the order they are asked: No to saving the changes, then the file name, then OK
    // on the failure message.
    t.dialogs.answerButton(Dialogs::Button::No);
    t.dialogs.answerFile(broken);
    t.dialogs.answerButton(Dialogs::Button::OK);
    chooseTableOption();
    // Two messages: the unsaved-changes question, then the failure.
    ASSERT_EQ(t.dialogs.messages().size(), 2u);
    const auto& failure = t.dialogs.messages()[1];
    EXPECT_EQ(failure.text, QStringLiteral("The file cannot be read as a zipped workbook."));
    EXPECT_EQ(failure.title, QStringLiteral("Spreadsheet or Statistics File"));
    EXPECT_EQ(failure.icon, Dialogs::Icon::Critical);
    // The details begin with the full path followed by ": " and the reason.
    EXPECT_TRUE(failure.details.startsWith(broken + QStringLiteral(": "))) << failure.details.toStdString();
    EXPECT_EQ(dump(t.app.matrix().table()), before);
    EXPECT_TRUE(t.app.matrix().Changed());
    // On failure the chooser stays loaded, with its option unchecked, ready for another try.
    EXPECT_TRUE(t.app.forms.isLoaded<frmIntro>());
    EXPECT_FALSE(child<QRadioButton>(chooser(), "optTableIn")->isChecked());
    // A file that failed to open is not added to the recent files.
    EXPECT_TRUE(RecentFiles::list(t.settings).isEmpty());

    // By name: a file of no kind Tabrix opens is refused before anything is asked.
    t.dialogs.clear();
    t.dialogs.answerButton(Dialogs::Button::OK);
    // book.xls is never written, so the refusal can come only from its name, before any file is
    // read.
    EXPECT_FALSE(openDocumentFile(t.app, path(QStringLiteral("book.xls"))));
    EXPECT_EQ(
        t.dialogs.messages().at(0).text,
        QStringLiteral("Tabrix opens database text files (.txt), comma-separated text (.csv), spreadsheets "
                       "(.xlsx, .ods) and statistics files (.sav, .dta); book.xls is none of these."));
    EXPECT_EQ(dump(t.app.matrix().table()), before);
}

// Cancel in the progress window while a file is read leaves the matrix and the chooser as they
// were, and while a file is written leaves the old file and the unsaved changes; neither says
// anything.
TEST_F(TableFileWindows, CancelInTheProgressWindowChangesNothing)
{
    // 6001 rows by 4 columns, large enough that reading and writing report progress several times.
    // Row 0 holds "f0".."f3"; row 1, column 2, for example, holds "cell 6".
    TextTable big(6001, 4);
    for (int r = 0; r < big.rows(); ++r)
        for (int c = 0; c < big.cols(); ++c)
            big(r, c) = r == 0 ? "f" + std::to_string(c) : "cell " + std::to_string(r * 4 + c);
    const QString file = path(QStringLiteral("big.sav"));
    ASSERT_FALSE(TableFile::write(big, file));
    const TextTable before = tableOf({{"x"}});
    t.app.matrix().load(before);
    t.app.matrix().setChanged(false);

    t.dialogs.answerFile(file);
    // The scripted progress window cancels at its third report.
    t.dialogs.cancelProgressAtReport(3);
    chooseTableOption();
    ASSERT_EQ(t.dialogs.progressWindows().size(), 1u);
    EXPECT_EQ(t.dialogs.progressWindows()[0].text, QStringLiteral("Reading big.sav ..."));
    EXPECT_TRUE(t.dialogs.progressWindows()[0].cancelled);
    EXPECT_TRUE(t.dialogs.messages().empty());
    EXPECT_EQ(dump(t.app.matrix().table()), dump(before));
    // A cancelled read neither shows the console nor adds a recent file.
    EXPECT_FALSE(consoleShown());
    EXPECT_FALSE(child<QRadioButton>(chooser(), "optTableIn")->isChecked());
    EXPECT_TRUE(RecentFiles::list(t.settings).isEmpty());

    const QString kept = path(QStringLiteral("kept.ods"));
    writeBytes(kept, "old contents");
    // The big table again, so that the write reports progress enough times to be cancelled.
    loadAndEdit(big);
    t.dialogs.clear();
    t.dialogs.answerFile(kept);
    t.dialogs.cancelProgressAtReport(3);
    clickSave("optOdsOut");
    ASSERT_EQ(t.dialogs.progressWindows().size(), 1u);
    EXPECT_EQ(t.dialogs.progressWindows()[0].text, QStringLiteral("Writing kept.ods ..."));
    EXPECT_TRUE(t.dialogs.progressWindows()[0].cancelled);
    EXPECT_TRUE(t.dialogs.messages().empty());
    EXPECT_EQ(readBytes(kept), QByteArray("old contents"));
    // Only kept.ods matches kept*, hidden files included, so a cancelled write leaves no partial
    // or temporary file beside it.
    EXPECT_EQ(QDir(t.dir.path()).entryList({QStringLiteral("kept*")}, QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("kept.ods")});
    // Still unsaved, since the write did not finish.
    EXPECT_TRUE(t.app.matrix().Changed());
}

// Every format of the save window writes the whole matrix, reads back cell for cell and clears the
// unsaved-changes flag; a name typed without the ending gets it.
TEST_F(TableFileWindows, SaveWindowWritesEachFormat)
{
    const std::pair<const char*, const char*> options[] = {
        {"optXlsxOut", "xlsx"}, {"optOdsOut", "ods"}, {"optSavOut", "sav"}, {"optDtaOut", "dta"}};
    for (const auto& [option, suffix] : options) {
        SCOPED_TRACE(option);
        t.app.matrix().load(sampleTable());
        // The edit fills the empty cell (2,2) with "7", so the round trip must carry the change
        // and the save must clear the flag.
        t.app.document().edit(QStringLiteral("type"), [&] { t.app.matrix().setCell(2, 2, "7"); });
        t.dialogs.clear();
        // The name is given without an ending; the read below opens saved.<suffix>, which proves
        // the ending is added.
        t.dialogs.answerFile(path(QStringLiteral("saved")));
        clickSave(option);

        const auto dialogs = callsOf(Kind::SaveFile);
        ASSERT_EQ(dialogs.size(), 1u);
        // Each option shows a save dialog filtered to its own ending, with the overwrite prompt
        // on.
        EXPECT_EQ(dialogs[0].file.filter, QStringLiteral("*.") + QString::fromLatin1(suffix));
        EXPECT_TRUE(dialogs[0].file.overwritePrompt);
        EXPECT_TRUE(t.dialogs.messages().empty()) << t.dialogs.messages().front().details.toStdString();
        const auto read = TableFile::read(path(QStringLiteral("saved.") + QString::fromLatin1(suffix)));
        ASSERT_TRUE(read.ok()) << read.error.reason;
        TextTable expected = sampleTable();
        expected(2, 2) = "7";
        EXPECT_EQ(dump(*read.table), dump(expected));
        EXPECT_FALSE(t.app.matrix().Changed());
        // A successful save unloads the save window.
        EXPECT_FALSE(t.app.forms.isLoaded<frmSaveFile>());
    }
}

// A statistics file drops blanks at the end of a text: the user is asked first, and No writes
// nothing. A write that fails keeps the old file and says why.
TEST_F(TableFileWindows, SaveAsksBeforeLosingBlanksAndKeepsTheOldFileOnFailure)
{
    const QString file = path(QStringLiteral("old.sav"));
    writeBytes(file, "old");
    // Cell (1,1) ends in a blank, and the question names it as row 1, column 1.
    loadAndEdit(tableOf({{"", "F"}, {"R", "ends in a blank "}}));

    t.dialogs.answerFile(file);
    // No to the blanks question: nothing is written and the save window stays open.
    t.dialogs.answerButton(Dialogs::Button::No);
    clickSave("optSavOut");
    ASSERT_EQ(t.dialogs.messages().size(), 1u);
    EXPECT_EQ(
        t.dialogs.messages()[0].text,
        QStringLiteral("The cell in row 1, column 1 ends in a blank. A statistics file pads its texts with "
                       "blanks, so reading the file back loses the blanks at the end of that cell (and of "
                       "any other like it).\n\nWrite the file anyway?"));
    EXPECT_EQ(readBytes(file), "old");
    EXPECT_TRUE(t.app.matrix().Changed());
    EXPECT_TRUE(t.app.forms.get<frmSaveFile>()->isVisible());

    // Stata keeps no text longer than 2045 bytes.
    t.app.document().edit(QStringLiteral("type"),
                          [&] { t.app.matrix().setCell(1, 1, std::string(3000, 'x')); });
    t.dialogs.clear();
    t.dialogs.answerFile(path(QStringLiteral("old.dta")));
    // The long cell has no trailing blank, so no question is asked; this OK only acknowledges the
    // failure message.
    t.dialogs.answerButton(Dialogs::Button::OK);
    writeBytes(path(QStringLiteral("old.dta")), "old");
    clickSave("optDtaOut");
    ASSERT_EQ(t.dialogs.messages().size(), 1u);
    EXPECT_EQ(t.dialogs.messages()[0].title, QStringLiteral("Save as Stata Data File"));
    EXPECT_EQ(t.dialogs.messages()[0].icon, Dialogs::Icon::Critical);
    EXPECT_EQ(t.dialogs.messages()[0].text,
              QStringLiteral("The table cannot be written as a Stata data file (.dta)."));
    // The details begin with the target path, and the old file keeps its three bytes.
    EXPECT_TRUE(t.dialogs.messages()[0].details.startsWith(path(QStringLiteral("old.dta"))));
    EXPECT_EQ(readBytes(path(QStringLiteral("old.dta"))), "old");
    EXPECT_TRUE(t.app.matrix().Changed());
}

// Opening by name: the database text file, comma-separated text and a statistics file, each as
// its own option would load it; each becomes a recent file that the chooser lists and opens.
TEST_F(TableFileWindows, OpensByNameAndListsTheRecentFiles)
{
    const QString database = path(QStringLiteral("db.txt"));
    // Opened by its .txt name as a database text file; the checks read A1 at (1,0), Qty at (0,2)
    // and 10 at (1,2).
    writeBytes(database, "1\r\n2\r\n\"A1\"\r\n\"Price\"\r\n\"Qty\"\r\n\"3.5\"\r\n\"10\"\r\n");
    const QString csv = path(QStringLiteral("t.csv"));
    // The trailing empty column is dropped: "Id,Price," and "B2,4," load as
    // {{"Id","Price"},{"B2","4"}}.
    writeBytes(csv, "Id,Price,\nB2,4,\n");
    const QString sav = path(QStringLiteral("t.sav"));
    ASSERT_FALSE(TableFile::write(sampleTable(), sav));

    ASSERT_TRUE(openDocumentFile(t.app, database));
    EXPECT_EQ(t.app.matrix().cell(1, 0), "A1");
    EXPECT_EQ(t.app.matrix().cell(0, 2), "Qty");
    EXPECT_EQ(t.app.matrix().cell(1, 2), "10");
    ASSERT_TRUE(openDocumentFile(t.app, csv));
    EXPECT_EQ(dump(t.app.matrix().table()), dump(tableOf({{"Id", "Price"}, {"B2", "4"}})));
    ASSERT_TRUE(openDocumentFile(t.app, sav));
    EXPECT_EQ(dump(t.app.matrix().table()), dump(sampleTable()));
    EXPECT_TRUE(t.dialogs.messages().empty());

    auto* list = child<QListWidget>(chooser(), "lstRecent");
    EXPECT_TRUE(child<QWidget>(chooser(), "fraRecent")->isVisible());
    // Three opens give three entries, newest first: t.sav at index 0 and db.txt at index 2.
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), sav);
    EXPECT_EQ(list->item(2)->text(), database);
    const QRect entry = list->visualItemRect(list->item(2));
    // Clicking the oldest entry opens it, unloads the chooser and moves it to the front of the
    // list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry.center());
    TestApp::settle();
    EXPECT_EQ(t.app.matrix().cell(1, 0), "A1");
    EXPECT_FALSE(t.app.forms.isLoaded<frmIntro>());
    EXPECT_EQ(RecentFiles::list(t.settings).value(0), database);
}

TEST_F(TableFileWindows, DroppedFileOpensWithTheUnsavedChangesQuestion)
{
    const QString file = path(QStringLiteral("drop.ods"));
    ASSERT_FALSE(TableFile::write(sampleTable(), file));
    Form1* console = t.app.forms.get<Form1>();
    console->show();
    loadAndEdit(tableOf({{"", "F"}, {"R", "1"}}));

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    // A drag carrying a local file URL is accepted on entering the console.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(console, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The console holds an unsaved edit, so the drop asks first; No discards it and loads the
    // dropped file.
    t.dialogs.answerButton(Dialogs::Button::No);
    QApplication::sendEvent(console, &drop);
    EXPECT_TRUE(drop.isAccepted());
    // The checks come after settle(), as the load finishes only once pending events have run.
    TestApp::settle();
    EXPECT_EQ(t.dialogs.messages().at(0).title, QStringLiteral("Unsaved Changes"));
    EXPECT_EQ(dump(t.app.matrix().table()), dump(sampleTable()));

    // Something that is no file is not taken.
    QMimeData text;
    text.setText(QStringLiteral("hello"));
    QDragEnterEvent other(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // Reset first, so acceptance could only come from the console's handler.
    other.setAccepted(false);
    QApplication::sendEvent(console, &other);
    EXPECT_FALSE(other.isAccepted());
}

// `tabrix FILE`: the file opens once the login is through, in place of the start screen; a file
// that cannot be opened is reported and the start screen follows.
TEST_F(TableFileWindows, CommandLineFileOpensAfterTheLogin)
{
    // A stored password, so the login window that start-up shows can be passed with "pw".
    ASSERT_TRUE(PasswordStore(t.drive).store("pw"));
    const QString file = path(QStringLiteral("start.xlsx"));
    ASSERT_FALSE(TableFile::write(sampleTable(), file));
    for (const QString& name : {file, path(QStringLiteral("missing.dta"))}) {
        SCOPED_TRACE(name.toStdString());
        const bool opens = name == file;
        // Each pass starts with no forms loaded and no recorded dialogs.
        t.app.forms.unloadAll();
        t.dialogs.clear();
        if (!opens)
            t.dialogs.answerButton(Dialogs::Button::OK);
        runStartProcedure(t.app, name);
        frmLogin* login = t.app.forms.get<frmLogin>();
        // Before the login nothing of the file is shown; the console appears only after Return in
        // the password field.
        EXPECT_FALSE(t.app.forms.isLoaded<Form1>());
        auto* password = child<QLineEdit>(login, "txtPassword");
        password->setFocus();
        QTest::keyClicks(password, QStringLiteral("pw"));
        QTest::keyClick(password, Qt::Key_Return);
        TestApp::settle();
        // After the login exactly one of the two follows: the console when the file opened, the
        // start screen when it did not.
        EXPECT_EQ(consoleShown(), opens);
        EXPECT_EQ(t.app.forms.isLoaded<frmStartup>(), !opens);
        if (opens) {
            EXPECT_EQ(dump(t.app.matrix().table()), dump(sampleTable()));
        } else {
            ASSERT_EQ(t.dialogs.messages().size(), 1u);
            EXPECT_EQ(t.dialogs.messages()[0].text, QStringLiteral("The file missing.dta cannot be opened."));
        }
    }
}

TEST_F(TableFileWindows, NewOptionsWhereTheWindowsShowThem)
{
    auto* option = child<QRadioButton>(chooser(), "optTableIn");
    EXPECT_EQ(option->text(), QStringLiteral("Spreadsheet or Statistics File"));
    // The new open option sits in the chooser's fraOptionalFormats frame.
    EXPECT_EQ(option->parentWidget()->objectName(), QStringLiteral("fraOptionalFormats"));
    // No recent files yet: the list is not shown.
    EXPECT_FALSE(child<QWidget>(chooser(), "fraRecent")->isVisible());

    frmSaveFile* save = t.app.forms.get<frmSaveFile>();
    // The captions begin with a blank, and the comparison is exact.
    const std::pair<const char*, const char*> captions[] = {{"optXlsxOut", " Excel Workbook (.xlsx)"},
                                                            {"optOdsOut", " OpenDocument Spreadsheet (.ods)"},
                                                            {"optSavOut", " SPSS Data File (.sav)"},
                                                            {"optDtaOut", " Stata Data File (.dta)"}};
    for (const auto& [name, caption] : captions) {
        auto* b = child<QRadioButton>(save, name);
        EXPECT_EQ(b->text(), QString::fromUtf8(caption));
        EXPECT_EQ(b->parentWidget()->objectName(), QStringLiteral("fraTableFiles"));
    }
}

} // namespace

} // namespace tabrix
