/*
 * Opens Qt SQL connections to either an SQLite file or a PostgreSQL server and releases them
 * again. open checks the driver and, for SQLite, that the file exists. It then registers a
 * uniquely named Qt connection owned by a DbConnection and configures and opens it. Finally it
 * runs one statement that either prepares the server session or proves the file is a database.
 * Later code reaches the connection by that name through database(), and the destructor closes and
 * unregisters it.
 */
#include "files/db/DbConnection.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

namespace tabrix {

namespace {

const QString kSqliteDriver = QStringLiteral("QSQLITE");
const QString kServerDriver = QStringLiteral("QPSQL");

QString nextConnectionName()
{
    // Qt keys connections by name, so each DbConnection in the process gets a name of its own; the
    // counter is atomic so names stay distinct across threads.
    static std::atomic<int> counter{0};
    return QStringLiteral("tabrix-db-%1").arg(++counter);
}

QString driverName(DbPlace::Kind kind)
{
    // Every kind other than SqliteFile uses the PostgreSQL driver.
    return kind == DbPlace::Kind::SqliteFile ? kSqliteDriver : kServerDriver;
}

} // namespace

DbPlace DbPlace::sqlite(const QString& file)
{
    DbPlace p;
    p.kind = Kind::SqliteFile;
    p.file = file;
    return p;
}

QString DbPlace::describe() const
{
    if (kind == Kind::SqliteFile)
        return QDir::toNativeSeparators(file);
    // A socket folder has no port, so the port is shown only for a network host.
    if (host.startsWith(QLatin1Char('/')))
        return QStringLiteral("%1 on the PostgreSQL server at %2").arg(name, host);
    return QStringLiteral("%1 on the PostgreSQL server %2:%3").arg(name, host).arg(port);
}

bool DbPlace::sameDatabase(const DbPlace& other) const
{
    if (kind != other.kind)
        return false;
    if (kind == Kind::SqliteFile)
        return QFileInfo(file).absoluteFilePath() == QFileInfo(other.file).absoluteFilePath();
    // The user is not compared: two users of one server database count as the same database.
    return host == other.host && port == other.port && name == other.name;
}

bool DbConnection::driverAvailable(DbPlace::Kind kind)
{
    return QSqlDatabase::isDriverAvailable(driverName(kind));
}

Result<std::unique_ptr<DbConnection>> DbConnection::open(const DbPlace& place, const QString& password,
                                                         const Options& options)
{
    const bool server = place.kind == DbPlace::Kind::Server;
    if (!driverAvailable(place.kind))
        return Failure{
            server ? QStringLiteral("Tabrix cannot reach PostgreSQL servers: its driver is not installed.")
                   : QStringLiteral("Tabrix cannot read SQLite files: its driver is not installed."),
            QStringLiteral("The Qt SQL driver %1 is missing (Debian package %2).")
                .arg(driverName(place.kind),
                     server ? QStringLiteral("libqt6sql6-psql") : QStringLiteral("libqt6sql6-sqlite"))};
    // Without mayCreateFile, a missing SQLite file fails here, before any Qt connection is
    // registered.
    if (!server && !options.mayCreateFile && !QFileInfo(place.file).isFile())
        return Failure{QStringLiteral("The database file %1 does not exist.").arg(place.describe()),
                       QStringLiteral("No such file.")};

    const QString name = nextConnectionName();
    // The object owns the connection from here, so every way out below removes it again.
    std::unique_ptr<DbConnection> connection(new DbConnection(place, name));
    // Declared after connection, db and the queries below are destroyed before it on every return.
    // No handle then remains when its destructor removes the name.
    QSqlDatabase db = QSqlDatabase::addDatabase(driverName(place.kind), name);
    if (server) {
        db.setHostName(place.host);
        db.setPort(place.port);
        db.setDatabaseName(place.name);
        db.setUserName(place.user);
        db.setPassword(password);
        // libpq's connect_timeout is in seconds, so a server that does not answer fails the open
        // after ten.
        db.setConnectOptions(QStringLiteral("connect_timeout=10"));
    } else {
        db.setDatabaseName(place.file);
        // The options' busyTimeoutMs goes to the driver as the time a locked file is waited for.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(options.busyTimeoutMs));
    }
    const bool opened = db.open();
    // The driver has what it needs; the handle keeps no copy of the password.
    db.setPassword(QString());
    if (!opened) {
        // The driver's error text becomes the failure's reason, and the message names the place.
        const QString reason = db.lastError().text();
        if (server)
            return Failure{
                QStringLiteral("Tabrix could not connect to the database %1.").arg(place.describe()), reason};
        return Failure{QStringLiteral("The database file %1 could not be opened.").arg(place.describe()),
                       reason};
    }
    if (server) {
        // Every digit of a double, so that a number reads back as the value it is (the driver asks
        // the server for fewer).
        QSqlQuery digits(db);
        // Its failure is reported as a failed session setup, and the connection is released like
        // any other failure.
        if (!digits.exec(QStringLiteral("SET extra_float_digits = 3")))
            return Failure{QStringLiteral("Tabrix could not prepare its session with the database %1.")
                               .arg(place.describe()),
                           digits.lastError().text()};
    } else {
        // SQLite opens any file; the first read tells whether it is a database.
        QSqlQuery probe(db);
        if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
            return Failure{QStringLiteral("The file %1 is not an SQLite database, or it is locked by another "
                                          "program.")
                               .arg(place.describe()),
                           probe.lastError().text()};
    }
    return connection;
}

DbConnection::DbConnection(DbPlace place, QString name) : place_(std::move(place)), name_(std::move(name)) {}

DbConnection::~DbConnection()
{
    {
        // The handle lives in its own block because Qt expects no QSqlDatabase copy of a
        // connection to exist when removeDatabase runs.
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(name_);
}

bool DbConnection::alive() const
{
    QSqlDatabase db = database();
    if (!db.isOpen())
        return false;
    // An open handle says nothing about a dropped server session; only a round trip tells.
    QSqlQuery ping(db);
    return ping.exec(QStringLiteral("SELECT 1"));
}

} // namespace tabrix
