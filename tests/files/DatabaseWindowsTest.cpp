/*
 * Drives the database windows end to end: the chooser's optDatabaseIn option loads a table of an
 * SQLite file into the matrix, and the save window's optDatabaseOut option writes the matrix back
 * or into a new table. The fixture builds a small SQLite file with one table and one view. Each
 * test queues answers in ScriptedDialogs, clicks a radio button, and then reads the recorded
 * dialog calls, the matrix, the document state and the table itself. Choice answers are taken in
 * the order the windows ask, so a test queues the source, the file and the table name in that
 * order.
 */
#include "base/Matrix.h"
#include "console/Form1.h"
#include "files/db/DbConnection.h"
#include "files/db/DbTable.h"
#include "files/frmSaveFile.h"
#include "startup/frmIntro.h"
#include "tests/support/TestApp.h"

#include <QFile>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace tabrix {

namespace {

using Kind = ScriptedDialogs::Kind;
const QString kTitle = QStringLiteral("Database Table");
const QString kSqlite = QStringLiteral("A table of an SQLite database file");

class DatabaseWindows : public ::testing::Test {
protected:
    // The file holds table people with three records, one NULL age and one NULL note, plus a view
    // adults over it, so the chooser has both a table and a view to list.
    DatabaseWindows()
    {
        t.dialogs.setDefaultButtons(false);
        file = t.dir.path() + QStringLiteral("/team.db");
        DbConnection::Options options;
        options.mayCreateFile = true;
        // mayCreateFile lets open make team.db, which does not yet exist in the temporary folder.
        db = DbConnection::open(DbPlace::sqlite(file), {}, options).value();
        sql("CREATE TABLE people (name TEXT PRIMARY KEY, age INTEGER, note TEXT)");
        sql("INSERT INTO people VALUES ('ann', 31, NULL), ('bob', NULL, 'x'), ('cy', 7, 'y')");
        sql("CREATE VIEW adults AS SELECT * FROM people WHERE age > 18");
    }
    void sql(const char* text)
    {
        QSqlQuery q(db->database());
        // An ASSERT inside a helper only returns from the helper, so a failed statement is
        // reported but the caller carries on.
        ASSERT_TRUE(q.exec(QString::fromUtf8(text))) << text << ": " << q.lastError().text().toStdString();
    }
    void click(QWidget* window, const char* option)
    {
        // The window is shown before the click, and the settle afterwards lets what the click
        // started finish before the caller checks the outcome.
        window->show();
        auto* o = window->findChild<QRadioButton*>(QString::fromLatin1(option));
        ASSERT_NE(o, nullptr) << option;
        o->click();
        TestApp::settle();
    }
    void loadPeople()
    {
        t.dialogs.answerChoice(kSqlite);
        t.dialogs.answerFile(file);
        t.dialogs.answerChoice(QStringLiteral("people"));
        click(t.app.forms.get<frmIntro>(), "optDatabaseIn");
    }
    std::vector<ScriptedDialogs::Call> calls(Kind kind) const
    {
        std::vector<ScriptedDialogs::Call> out;
        for (const auto& c : t.dialogs.calls())
            if (c.kind == kind)
                out.push_back(c);
        return out;
    }
    TextTable people()
    {
        // On a failed read the EXPECT records the failure and an empty table comes back, so the
        // comparison that follows fails instead of dereferencing an empty result.
        Result<DbTable::Loaded> loaded = DbTable::read(*db, "people");
        EXPECT_TRUE(loaded.ok());
        return loaded ? loaded->grid : TextTable();
    }

    TestApp t;
    QString file;
    std::unique_ptr<DbConnection> db;
};

TEST_F(DatabaseWindows, ChooserLoadsATableOfAnSqliteFile)
{
    loadPeople();

    const auto lists = calls(Kind::Choose);
    // Two choice lists are shown: the sources first, then the tables of the file, where the view
    // carries a "(view)" mark.
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0].title, kTitle);
    EXPECT_EQ(lists[0].items,
              QStringList({kSqlite, QStringLiteral("A table on a PostgreSQL server (none is set up)")}));
    EXPECT_EQ(lists[1].items, QStringList({QStringLiteral("adults (view)"), QStringLiteral("people")}));
    EXPECT_TRUE(t.dialogs.messages().empty());

    const Matrix& m = t.app.matrix();
    // The four rows are the header row and three records, and the three columns are the key name
    // followed by age and note. The state records 3 loaded rows and 2 fields, one fewer than the
    // matrix in each direction.
    ASSERT_EQ(m.Rows(), 4);
    ASSERT_EQ(m.Cols(), 3);
    EXPECT_EQ(m.table(), people());
    EXPECT_EQ(m.cell(0, 0), "name");
    EXPECT_EQ(m.cell(2, 0), "bob");
    EXPECT_EQ(m.cell(2, 1), ""); // NULL
    EXPECT_FALSE(m.Changed());
    EXPECT_EQ(t.app.document().state.LoadedRows, 3);
    EXPECT_EQ(t.app.document().state.LoadedFields, 2);
    EXPECT_FALSE(t.app.forms.isLoaded<frmIntro>());
    EXPECT_TRUE(t.app.forms.get<Form1>()->isVisible());
    EXPECT_FALSE(t.busy.busy());
}

TEST_F(DatabaseWindows, UnsavedChangesAreAskedAboutFirst)
{
    // The edit and setChanged make the matrix unsaved. Cancel on the question then ends the load
    // before any choice list is shown.
    t.app.matrix().setCell(1, 1, "typed");
    t.app.matrix().setChanged(true);
    t.dialogs.answerButton(Dialogs::Button::Cancel);
    frmIntro* chooser = t.app.forms.get<frmIntro>();
    click(chooser, "optDatabaseIn");
    ASSERT_EQ(t.dialogs.messages().size(), 1u);
    EXPECT_EQ(t.dialogs.messages()[0].title, QStringLiteral("Unsaved Changes"));
    EXPECT_TRUE(calls(Kind::Choose).empty());
    EXPECT_EQ(t.app.matrix().cell(1, 1), "typed");
    // After the cancelled load the option is unchecked again.
    EXPECT_FALSE(chooser->findChild<QRadioButton*>(QStringLiteral("optDatabaseIn"))->isChecked());
}

// Someone changed the table since it was loaded: saving back is refused with what changed,
// the table keeps their change and the matrix keeps the user's.
TEST_F(DatabaseWindows, SavingBackATableChangedSinceIsRefusedAndLosesNothing)
{
    loadPeople();
    // Another writer changes cy's note after the load, while the user's edit below goes to row 1,
    // column 2, which is ann's note. The two edits touch different records, yet the save back is
    // still refused.
    sql("UPDATE people SET note = 'theirs' WHERE name = 'cy'");
    const TextTable theirs = people();
    t.app.document().edit(QStringLiteral("Typing"), [&] { t.app.matrix().setCell(1, 2, "mine"); });
    const TextTable mine = t.app.matrix().table();

    t.dialogs.answerChoice(QStringLiteral("Back into the table \"people\" of %1").arg(file));
    // OK answers the refusal message, the only message this save shows.
    t.dialogs.answerButton(Dialogs::Button::OK);
    frmSaveFile* save = t.app.forms.get<frmSaveFile>();
    click(save, "optDatabaseOut");

    ASSERT_EQ(t.dialogs.messages().size(), 1u);
    const auto& m = t.dialogs.messages()[0];
    EXPECT_TRUE(m.text.startsWith(QStringLiteral(
        "1 record changed in the file since you loaded the table. Your matrix was not saved into \"people\", "
        "and nothing is lost")))
        << m.text.toStdString();
    EXPECT_EQ(m.title, kTitle);
    EXPECT_EQ(m.icon, Dialogs::Icon::Exclamation);
    EXPECT_FALSE(m.details.isEmpty());
    EXPECT_EQ(people(), theirs);
    EXPECT_EQ(t.app.matrix().table(), mine);
    EXPECT_TRUE(t.app.matrix().Changed());
    EXPECT_TRUE(t.app.forms.isLoaded<frmSaveFile>());

    // Unchanged since: saving back goes through and returns to the console.
    sql("UPDATE people SET note = 'y' WHERE name = 'cy'");
    // Putting cy's note back to its loaded value y makes the table match what was loaded, so this
    // second save needs only the destination and goes through.
    t.dialogs.answerChoice(QStringLiteral("Back into the table \"people\" of %1").arg(file));
    click(t.app.forms.get<frmSaveFile>(), "optDatabaseOut");
    // The table now holds the matrix, Changed is cleared and the save window is closed.
    EXPECT_EQ(people(), mine);
    EXPECT_FALSE(t.app.matrix().Changed());
    EXPECT_FALSE(t.app.forms.isLoaded<frmSaveFile>());
}

TEST_F(DatabaseWindows, SavingUnderANameAsksBeforeReplacingATable)
{
    // This builds a 3×3 matrix with an empty corner, the field names in row 0 and the identifiers
    // in column 0.
    t.app.matrix().assign(TextTable(3, 3));
    Matrix& m = t.app.matrix();
    for (auto [r, c, text] : {std::tuple{0, 1, "Price"},
                              {0, 2, "Qty"},
                              {1, 0, "A1"},
                              {1, 1, "3.5"},
                              {1, 2, "10"},
                              {2, 0, "B2"},
                              {2, 1, "4"}})
        m.setCell(r, c, text);

    // A new file and a new table.
    const QString fresh = t.dir.path() + QStringLiteral("/new.db");
    t.dialogs.answerChoice(kSqlite);
    t.dialogs.answerFile(fresh);
    // The input answer names the new table, and no message is shown for the new file.
    t.dialogs.answerInput(QStringLiteral("prices"));
    click(t.app.forms.get<frmSaveFile>(), "optDatabaseOut");
    EXPECT_TRUE(t.dialogs.messages().empty());
    {
        auto c = DbConnection::open(DbPlace::sqlite(fresh)).value();
        Result<DbTable::Loaded> loaded = DbTable::read(*c, "prices");
        ASSERT_TRUE(loaded.ok());
        // The identifiers became the key, named "Record" for the empty corner.
        TextTable expected = m.table();
        // On the way into the table the empty corner becomes the key column's name, and reading
        // back reports a keyed table.
        expected(0, 0) = "Record";
        EXPECT_EQ(loaded->grid, expected);
        EXPECT_TRUE(loaded->keyed);
    }

    // "people" exists: No keeps it.
    t.dialogs.answerChoice(kSqlite);
    t.dialogs.answerFile(file);
    t.dialogs.answerInput(QStringLiteral("people"));
    // The existing table brings up a Yes/No question naming the file and the table, and No leaves
    // the table as it was.
    t.dialogs.answerButton(Dialogs::Button::No);
    const TextTable before = people();
    click(t.app.forms.get<frmSaveFile>(), "optDatabaseOut");
    const auto question = t.dialogs.messages().back();
    EXPECT_EQ(question.text,
              QStringLiteral("%1 already holds a table \"people\". Replace it with the matrix?").arg(file));
    EXPECT_EQ(question.buttons, Dialogs::Buttons::YesNo);
    EXPECT_EQ(people(), before);
}

TEST_F(DatabaseWindows, AFailedSaveIntoANewFileLeavesNoFileBehind)
{
    // Row 0 stays empty, so neither field column has a name. The refusal names field 1, the first
    // of them, and the SQLite file is never created.
    t.app.matrix().assign(TextTable(2, 3)); // fields without names
    t.app.matrix().setCell(1, 1, "1");
    const QString fresh = t.dir.path() + QStringLiteral("/never.db");
    t.dialogs.answerChoice(kSqlite);
    t.dialogs.answerFile(fresh);
    t.dialogs.answerInput(QStringLiteral("t"));
    t.dialogs.answerButton(Dialogs::Button::OK);
    click(t.app.forms.get<frmSaveFile>(), "optDatabaseOut");
    ASSERT_EQ(t.dialogs.messages().size(), 1u);
    EXPECT_TRUE(t.dialogs.messages()[0].text.startsWith(QStringLiteral("Field 1 has no name")));
    EXPECT_FALSE(QFile::exists(fresh));
    EXPECT_TRUE(t.app.forms.isLoaded<frmSaveFile>());
}

// Cancel in the progress window of a save back leaves the table and the unsaved changes, and of
// a save into a new file leaves no file; neither says anything.
TEST_F(DatabaseWindows, CancelInTheProgressWindowOfASaveKeepsEverything)
{
    loadPeople();
    ASSERT_TRUE(t.dialogs.messages().empty());
    const TextTable before = people();
    t.app.document().edit(QStringLiteral("type"), [&] { t.app.matrix().setCell(1, 2, "changed"); });

    // clear empties what the scripted dialogs recorded, so the single progress window and the
    // empty message list below belong to this save.
    t.dialogs.clear();
    // Index 0 of the destination list is the table the matrix was loaded from.
    t.dialogs.answerChoiceAt(0); // back into the table it came from
    // The scripted progress window cancels at its first report.
    t.dialogs.cancelProgressAtReport(1);
    click(t.app.forms.get<frmSaveFile>(), "optDatabaseOut");
    ASSERT_EQ(t.dialogs.progressWindows().size(), 1u);
    EXPECT_EQ(t.dialogs.progressWindows()[0].text, QStringLiteral("Writing the table \"people\" ..."));
    EXPECT_EQ(t.dialogs.progressWindows()[0].title, kTitle);
    EXPECT_TRUE(t.dialogs.progressWindows()[0].cancelled);
    EXPECT_TRUE(t.dialogs.messages().empty());
    EXPECT_EQ(people(), before);
    EXPECT_TRUE(t.app.matrix().Changed());
    EXPECT_TRUE(t.app.forms.isLoaded<frmSaveFile>());

    const QString fresh = t.dir.path() + QStringLiteral("/fresh.db");
    t.dialogs.clear();
    t.dialogs.answerChoice(kSqlite);
    t.dialogs.answerFile(fresh);
    t.dialogs.answerInput(QStringLiteral("copy"));
    t.dialogs.cancelProgressAtReport(1);
    click(t.app.forms.get<frmSaveFile>(), "optDatabaseOut");
    EXPECT_TRUE(t.dialogs.progressWindows().at(0).cancelled);
    EXPECT_TRUE(t.dialogs.messages().empty());
    // A cancelled save into a new file leaves no file, and the matrix keeps its unsaved edit.
    EXPECT_FALSE(QFile::exists(fresh));
    EXPECT_TRUE(t.app.matrix().Changed());
}

TEST_F(DatabaseWindows, AServerNotSetUpIsExplained)
{
    // PostgreSQL is offered even though no server is set up. Choosing it shows one message naming
    // the settings file and its [database] section, asks no password, and leaves the chooser
    // loaded.
    t.dialogs.answerChoice(QStringLiteral("A table on a PostgreSQL server (none is set up)"));
    t.dialogs.answerButton(Dialogs::Button::OK);
    click(t.app.forms.get<frmIntro>(), "optDatabaseIn");
    ASSERT_EQ(t.dialogs.messages().size(), 1u);
    EXPECT_TRUE(t.dialogs.messages()[0].text.contains(t.settings.filePath()));
    EXPECT_TRUE(t.dialogs.messages()[0].text.contains(QStringLiteral("[database]")));
    EXPECT_TRUE(calls(Kind::Input).empty()); // no password asked for
    EXPECT_TRUE(t.app.forms.isLoaded<frmIntro>());
}

} // namespace

} // namespace tabrix
