/*
 * Loads a database table as the console's matrix and saves the matrix into one, either from an
 * SQLite file or from the PostgreSQL server named in the settings. Both commands ask where through
 * a chooser, get a connection (opening the file, or reusing or opening a server connection), and
 * settle on a table. They then hand the work to readTableLoad and commitLoad, or to saveTable,
 * with a busy cursor and a progress window shown meanwhile. Failures are shown with their reason
 * as details, except those the user stopped. The matrix's TableOrigin, when there is one, lets a
 * server connection be reused and a save go back into the table it came from.
 */
#include "files/DatabaseTables.h"

#include "core/App.h"
#include "core/ConsoleDocument.h"
#include "core/Navigation.h"
#include "files/LoadPlan.h"
#include "files/Loaders.h"
#include "files/db/DbConnection.h"
#include "files/db/DbTable.h"
#include "files/db/TableDocument.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"

#include <QFile>
#include <QFileInfo>

#include <memory>
#include <optional>

namespace tabrix {

namespace {

// The title of every dialog these commands show.
const QString kTitle = QStringLiteral("Database Table");
// The chooser's answer is compared with this text to tell that the file was picked, so the item
// offered and the test must stay the same string.
const QString kSqliteChoice = QStringLiteral("A table of an SQLite database file");
const QString kSqliteFilter = QStringLiteral("SQLite databases|*.db *.sqlite *.sqlite3|All files|*");

// The failure's message is the dialog's text and its reason goes into the details.
void report(App& app, const Failure& failure)
{
    app.services.dialogs.messageWithDetails(failure.message, kTitle, Dialogs::Icon::Exclamation,
                                            Dialogs::Buttons::OK, failure.reason);
}

// The server as the settings name it; no password is kept, so connectServer asks for one each time
// it opens a new connection.
DbPlace serverPlace(App& app)
{
    const Settings::DatabaseServer s = app.services.settings.databaseServer();
    DbPlace place;
    place.kind = DbPlace::Kind::Server;
    place.host = s.host;
    place.port = s.port;
    place.name = s.name;
    place.user = s.user;
    return place;
}

// The server item appears even with no database name set; picking it then leads connectServer to
// explain where to set one up.
QString serverChoice(App& app)
{
    const DbPlace place = serverPlace(app);
    if (place.name.isEmpty())
        return QStringLiteral("A table on a PostgreSQL server (none is set up)");
    return QStringLiteral("A table of %1").arg(place.describe());
}

// A connection to the server, the one the matrix came through when it still answers, otherwise
// a new one with the password asked for; nothing when the user gives up or it fails (reported).
std::shared_ptr<DbConnection> connectServer(App& app)
{
    // An empty database name counts as no server being set up.
    const DbPlace place = serverPlace(app);
    if (place.name.isEmpty()) {
        app.services.dialogs.message(
            QStringLiteral("No PostgreSQL server is set up. Name it in the settings file %1, in the group "
                           "[database]: host, port, name (the database) and user. The password is asked "
                           "for when Tabrix connects.")
                .arg(app.services.settings.filePath()),
            kTitle, Dialogs::Icon::Information);
        return nullptr;
    }
    // A connection is reused only for the same database and user and only while it still answers,
    // so changed settings or a broken link lead to a fresh login.
    if (const TableOrigin* origin = tableOrigin(app.document());
        origin && origin->connection && origin->place.sameDatabase(place) &&
        origin->place.user == place.user && origin->connection->alive())
        return origin->connection;
    const std::optional<QString> password = app.services.dialogs.input(
        place.user.isEmpty() ? QStringLiteral("Password for the database %1:").arg(place.describe())
                             : QStringLiteral("Password of the user %1 for the database %2:")
                                   .arg(place.user, place.describe()),
        kTitle, QString(), true);
    if (!password)
        return nullptr;
    // The busy cursor covers only the opening, after the password has been typed.
    BusyCursor::Scope busy(app.services.busy);
    Result<std::unique_ptr<DbConnection>> opened = DbConnection::open(place, *password);
    if (!opened) {
        report(app, opened.failure());
        return nullptr;
    }
    // Made shared so that a connection opened here and one reused from the matrix's origin are
    // handled alike by the callers.
    return std::shared_ptr<DbConnection>(std::move(*opened));
}

// Opens an SQLite file with no password; mayCreate is false when loading or saving back, and true
// only for a save into a file the user names, which may not exist yet.
std::shared_ptr<DbConnection> openFile(App& app, const QString& path, bool mayCreate)
{
    DbConnection::Options options;
    options.mayCreateFile = mayCreate;
    BusyCursor::Scope busy(app.services.busy);
    Result<std::unique_ptr<DbConnection>> opened =
        DbConnection::open(DbPlace::sqlite(path), QString(), options);
    if (!opened) {
        report(app, opened.failure());
        return nullptr;
    }
    return std::shared_ptr<DbConnection>(std::move(*opened));
}

Dialogs::FileRequest fileRequest(App& app, const QString& title)
{
    Dialogs::FileRequest request;
    request.title = title;
    request.filter = kSqliteFilter;
    request.folder = testFolder(app);
    return request;
}

// Shown while a table is read or written, when that takes a while.
std::unique_ptr<Dialogs::ProgressWindow> tableProgressWindow(App& app, const std::string& table, bool writing)
{
    const QString name = QString::fromStdString(table);
    return app.services.dialogs.progressWindow(writing
                                                   ? QStringLiteral("Writing the table \"%1\" ...").arg(name)
                                                   : QStringLiteral("Reading the table \"%1\" ...").arg(name),
                                               kTitle);
}

// The table the user picks from the database's list; nothing on Cancel or an empty database.
std::optional<std::string> pickTable(App& app, DbConnection& connection)
{
    Result<std::vector<DbTable::Entry>> entries = DbTable::list(connection);
    if (!entries) {
        report(app, entries.failure());
        return std::nullopt;
    }
    if (entries->empty()) {
        app.services.dialogs.message(
            QStringLiteral("%1 holds no tables or views.").arg(connection.place().describe()), kTitle,
            Dialogs::Icon::Information);
        return std::nullopt;
    }
    // Views are labelled with " (view)", so the picked label is mapped back to its entry by
    // position rather than used as a table name.
    QStringList items;
    for (const DbTable::Entry& e : *entries)
        items << QString::fromStdString(e.name) + (e.view ? QStringLiteral(" (view)") : QString());
    const std::optional<QString> chosen = app.services.dialogs.choose(
        QStringLiteral("Load which table of %1?").arg(connection.place().describe()), kTitle, items);
    if (!chosen)
        return std::nullopt;
    // The labels were built in the order of the entries, so a label's index is its entry's;
    // identical labels map to the first of them.
    return (*entries)[static_cast<std::size_t>(items.indexOf(*chosen))].name;
}

} // namespace

bool loadDatabaseTable(App& app)
{
    // Checked first, so the user is asked about dropping the matrix before any question about the
    // database.
    if (!app.navigation().mayDropMatrix())
        return false;
    Dialogs& dialogs = app.services.dialogs;

    const std::optional<QString> where =
        dialogs.choose(QStringLiteral("Where is the table?"), kTitle, {kSqliteChoice, serverChoice(app)});
    if (!where)
        return false;
    std::shared_ptr<DbConnection> connection;
    if (*where == kSqliteChoice) {
        const std::optional<QString> path =
            dialogs.openFile(fileRequest(app, QStringLiteral("Select Database File")));
        if (!path)
            return false;
        // A load never creates a file: a path that is not there fails in the open and is reported.
        connection = openFile(app, *path, false);
    } else {
        connection = connectServer(app);
    }
    if (!connection)
        return false;
    const std::optional<std::string> table = pickTable(app, *connection);
    if (!table)
        return false;

    // Starts as a failure and is set inside the block below, so the busy cursor ends before any
    // message is shown.
    Result<void> loaded = Failure{};
    {
        BusyCursor::Scope busy(app.services.busy);
        // The progress window lives only inside this lambda, so it closes when reading ends,
        // before commitLoad changes the document.
        Result<DocumentLoad> load = [&] {
            const auto window = tableProgressWindow(app, *table, false);
            return readTableLoad(connection, *table, window->progress());
        }();
        // commitLoad runs only after a successful read; otherwise the read's failure, cancelled or
        // not, is passed on.
        loaded = load ? commitLoad(app.document(), std::move(*load), QString::fromStdString(*table))
                      : Result<void>(load.failure());
    }
    if (!loaded) {
        // Stopped by the user: nothing to say, and the matrix is as it was.
        if (!loaded.failure().cancelled)
            report(app, loaded.failure());
        return false;
    }
    app.navigation().showConsole();
    return true;
}

bool saveDatabaseTable(App& app)
{
    Dialogs& dialogs = app.services.dialogs;
    // Null when the matrix did not come from a database table; the item for going back is then
    // left out of the choice.
    const TableOrigin* origin = tableOrigin(app.document());
    QStringList items;
    QString back;
    if (origin) {
        back = QStringLiteral("Back into the table \"%1\" of %2")
                   .arg(QString::fromStdString(origin->table), origin->place.describe());
        items << back;
    }
    items << kSqliteChoice << serverChoice(app);
    const std::optional<QString> where =
        dialogs.choose(QStringLiteral("Save the matrix where?"), kTitle, items);
    if (!where)
        return false;

    std::shared_ptr<DbConnection> connection;
    std::string table;
    bool replace = false;
    bool createdFile = false;
    if (*where == back) {
        const DbPlace place = origin->place;
        table = origin->table;
        replace = true; // the table it came from, which the choice names
        // An SQLite origin is reopened from its file without creating it; a server origin goes
        // through connectServer, which can reuse the origin's connection.
        if (place.kind == DbPlace::Kind::SqliteFile)
            connection = openFile(app, place.file, false);
        else
            connection = connectServer(app);
    } else {
        if (*where == kSqliteChoice) {
            Dialogs::FileRequest request = fileRequest(app, QStringLiteral("Save into Database File"));
            request.defaultSuffix = QStringLiteral("db");
            const std::optional<QString> path = dialogs.saveFile(request);
            if (!path)
                return false;
            // Checked before opening, because opening with mayCreate may make the file; only a
            // file made here is deleted after a failed save.
            createdFile = !QFileInfo::exists(*path);
            connection = openFile(app, *path, true);
        } else {
            connection = connectServer(app);
        }
        if (!connection)
            return false;
        const std::optional<QString> name =
            dialogs.input(QStringLiteral("Name of the table in %1:").arg(connection->place().describe()),
                          kTitle, origin ? QString::fromStdString(origin->table) : QStringLiteral("matrix"));
        // A blank or whitespace-only name ends the save; any other name is kept as typed,
        // surrounding spaces included.
        if (!name || name->trimmed().isEmpty())
            return false;
        table = name->toStdString();
        // A failed lookup is reported and ends the save; a name not found leaves replace false, so
        // the save makes a new table.
        Result<std::optional<DbTable::Entry>> existing = DbTable::find(*connection, table);
        if (!existing) {
            report(app, existing.failure());
            return false;
        }
        if (*existing && (*existing)->view) {
            replace = true; // refused with its reason by the save
        } else if (*existing) {
            // Any answer but Yes ends without saving.
            if (dialogs.message(
                    QStringLiteral("%1 already holds a table \"%2\". Replace it with the matrix?")
                        .arg(connection->place().describe(), QString::fromStdString((*existing)->name)),
                    kTitle, Dialogs::Icon::Question, Dialogs::Buttons::YesNo) != Dialogs::Button::Yes)
                return false;
            replace = true;
        }
    }
    // Covers the way back, whose connection was not checked above.
    if (!connection)
        return false;

    // The busy cursor and progress window are scoped to this lambda, so both are gone before a
    // failure is reported.
    Result<void> saved = [&] {
        BusyCursor::Scope busy(app.services.busy);
        const auto window = tableProgressWindow(app, table, true);
        return saveTable(app.document(), connection, table, replace, window->progress());
    }();
    if (!saved) {
        // A file made for this save and left without a table goes again.
        if (createdFile) {
            // The path is read through the connection, so it is taken before reset; reset then
            // drops this function's share of the connection before the file is removed.
            const QString path = connection->place().file;
            connection.reset();
            QFile::remove(path);
        }
        if (!saved.failure().cancelled)
            report(app, saved.failure());
        return false;
    }
    return true;
}

} // namespace tabrix
