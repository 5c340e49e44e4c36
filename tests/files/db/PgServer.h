#pragma once

#include "files/db/DbConnection.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace tabrix {

// A PostgreSQL server of its own for a test: a fresh cluster in a temporary folder, reached only
// through a socket in that folder, with one user "tabrix" whose password is password(). The
// server refuses to run as root, so under root it runs as the user "nobody". Stopped and removed
// when the object goes.
class PgServer {
public:
    PgServer();
    ~PgServer();
    PgServer(const PgServer&) = delete;
    PgServer& operator=(const PgServer&) = delete;

    // Empty when the server runs; otherwise what went wrong, with the server's own log.
    const QString& error() const { return error_; }

    DbPlace place() const;
    static QString password() { return QStringLiteral("s3cret pass"); }
    // A new session as the user "tabrix".
    std::unique_ptr<DbConnection> connect() const;

private:
    bool run(const QString& program, const QStringList& arguments, QString* output = nullptr);

    QTemporaryDir dir_;
    QString bin_;
    int port_ = 0;
    bool asNobody_ = false;
    bool started_ = false;
    QString error_;
};

} // namespace tabrix
