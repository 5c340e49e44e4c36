#pragma once

#include "base/Result.h"

#include <QSqlDatabase>
#include <QString>

#include <memory>

namespace tabrix {

// Where a database table lives: an SQLite file on this machine, or a PostgreSQL server that a
// team shares. The server's password is never part of it: it is asked for when a connection is
// opened and handed straight to the driver.
struct DbPlace {
    enum class Kind { SqliteFile, Server };
    Kind kind = Kind::SqliteFile;
    QString file; // SqliteFile: the local path
    // Server: as the settings file's [database] group gives them. A host that starts with "/"
    // is the folder of the server's local socket.
    QString host;
    int port = 5432;
    QString name; // the database on the server
    QString user;

    static DbPlace sqlite(const QString& file);
    // "name on host:port" or the file's path: how messages name the place.
    QString describe() const;
    // True when both name the same database (the same file, or the same server and database).
    bool sameDatabase(const DbPlace& other) const;
};

struct DbConnectionOptions {
    // How long SQLite waits for a file another program holds locked before it gives up.
    int busyTimeoutMs = 5000;
    // SQLite: whether a file that does not exist yet may be made (saving into a new file).
    bool mayCreateFile = false;
};

// One open connection to a place, closed and released when the object goes. Each object has
// a connection of its own, so two of them to one server are two sessions.
class DbConnection {
public:
    using Options = DbConnectionOptions;

    // Opens the place; the password is used for this one connection and kept nowhere.
    static Result<std::unique_ptr<DbConnection>> open(const DbPlace& place, const QString& password = {},
                                                      const Options& options = {});
    ~DbConnection();
    DbConnection(const DbConnection&) = delete;
    DbConnection& operator=(const DbConnection&) = delete;

    const DbPlace& place() const { return place_; }
    bool isServer() const { return place_.kind == DbPlace::Kind::Server; }
    QSqlDatabase database() const { return QSqlDatabase::database(name_, false); }
    // Whether the connection still answers (a server may have dropped it since).
    bool alive() const;

    // The place's driver is installed (Qt's SQL plugin for it).
    static bool driverAvailable(DbPlace::Kind kind);

private:
    DbConnection(DbPlace place, QString name);

    DbPlace place_;
    QString name_;
};

} // namespace tabrix
