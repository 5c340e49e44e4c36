/*
 * Starts a PostgreSQL server of its own for a test. The constructor finds initdb and pg_ctl,
 * writes a password file into a temporary folder, creates a cluster there with the user "tabrix"
 * and password authentication, and starts the server listening only on a socket in that folder.
 * Each step that fails stores its reason in error_ and returns with started_ still false, so the
 * destructor stops only a server that was really started. run carries out every program call,
 * through runuser as nobody when the process is root. place and connect describe a session over
 * that socket and open one.
 */
#include "tests/files/db/PgServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tabrix {

namespace {

// Walks the version folders under /usr/lib/postgresql from last to first in name order, so with
// "15" and "16" the "16" bin folder wins if it holds initdb. Otherwise it takes pg_ctl's folder on
// PATH when initdb sits beside it, and failing both returns an empty string.
QString findBinaries()
{
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("pg_ctl"));
    QDir versions(QStringLiteral("/usr/lib/postgresql"));
    QStringList found = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (auto it = found.crbegin(); it != found.crend(); ++it) {
        const QString bin = versions.filePath(*it + QStringLiteral("/bin"));
        if (QFile::exists(bin + QStringLiteral("/initdb")))
            return bin;
    }
    if (!onPath.isEmpty() && QFile::exists(QFileInfo(onPath).path() + QStringLiteral("/initdb")))
        return QFileInfo(onPath).path();
    return {};
}

// The socket lives in the test's own folder, so only its name carries the port; a port free on
// this machine keeps the server's other resources apart from any other server's too.
int freePort()
{
    // Fallback port used when no socket can be made or bound.
    int port = 54329;
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return port;
    // The zeroed address asks for port 0, so bind lets the system pick a free loopback port, which
    // getsockname reads back. The socket is closed before returning, so the port is free but not
    // held.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    ::close(s);
    return port;
}

// Hands a path over to the user the server runs as.
bool giveTo(const QString& path, uid_t uid, gid_t gid)
{
    // False when the owner cannot be changed, which the constructor turns into an error.
    return ::chown(QFile::encodeName(path).constData(), uid, gid) == 0;
}

} // namespace

PgServer::PgServer()
    // Under root the server runs as nobody, who must reach the folder: /tmp lets everyone through.
    : dir_(::geteuid() == 0 ? QStringLiteral("/tmp/tabrix-pg-XXXXXX")
                            : QDir::tempPath() + QStringLiteral("/tabrix-pg-XXXXXX"))
{
    // Each check below ends the constructor early with error_ set, leaving started_ false.
    bin_ = findBinaries();
    if (bin_.isEmpty()) {
        error_ = QStringLiteral("initdb and pg_ctl were not found (Debian package postgresql)");
        return;
    }
    if (!dir_.isValid()) {
        error_ = QStringLiteral("no temporary folder: ") + dir_.errorString();
        return;
    }
    const QString base = dir_.path();
    const QString passwordFile = base + QStringLiteral("/pw");
    {
        // initdb reads the password from this file through --pwfile.
        QFile pw(passwordFile);
        if (!pw.open(QIODevice::WriteOnly) || pw.write(password().toUtf8() + '\n') < 0) {
            error_ = QStringLiteral("cannot write ") + passwordFile;
            return;
        }
    }
    // As root, the folder and the password file go to nobody, so that the server, run as nobody,
    // can create its cluster there and read the password.
    asNobody_ = ::geteuid() == 0;
    if (asNobody_) {
        const passwd* nobody = ::getpwnam("nobody");
        if (!nobody) {
            error_ = QStringLiteral("running as root, and there is no user \"nobody\" to run the server as");
            return;
        }
        if (!giveTo(base, nobody->pw_uid, nobody->pw_gid) ||
            !giveTo(passwordFile, nobody->pw_uid, nobody->pw_gid)) {
            error_ = QStringLiteral("cannot hand %1 to the user nobody").arg(base);
            return;
        }
    }
    // Chosen before the server starts and passed to it with -p below; place() reports the same
    // port.
    port_ = freePort();
    const QString data = base + QStringLiteral("/data");
    QString output;
    // initdb makes the cluster with "tabrix" as its user, UTF-8 text, no locale, no syncing to
    // disk, and SCRAM-SHA-256 password authentication.
    if (!run(bin_ + QStringLiteral("/initdb"),
             {QStringLiteral("-D"), data, QStringLiteral("-U"), QStringLiteral("tabrix"),
              QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--no-locale"),
              QStringLiteral("-N"), QStringLiteral("--auth=scram-sha-256"),
              QStringLiteral("--pwfile=") + passwordFile},
             &output)) {
        error_ = QStringLiteral("initdb failed: ") + output;
        return;
    }
    // An empty listen_addresses turns off TCP, -k puts the socket in the test's folder, and fsync
    // is off.
    const QString options =
        QStringLiteral("-c listen_addresses='' -k %1 -p %2 -c fsync=off").arg(base).arg(port_);
    // -w waits until the server accepts connections, for at most 60 seconds; on failure the
    // server's log is added to error_.
    if (!run(bin_ + QStringLiteral("/pg_ctl"),
             {QStringLiteral("-D"), data, QStringLiteral("-l"), base + QStringLiteral("/log"),
              QStringLiteral("-o"), options, QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("60"),
              QStringLiteral("start")},
             &output)) {
        QFile log(base + QStringLiteral("/log"));
        log.open(QIODevice::ReadOnly);
        error_ = QStringLiteral("pg_ctl start failed: ") + output + QStringLiteral("\nserver log:\n") +
                 QString::fromUtf8(log.readAll());
        return;
    }
    started_ = true;
}

PgServer::~PgServer()
{
    // An immediate stop, waited for; the temporary folder is removed afterwards, when dir_ is
    // destroyed after this body.
    if (started_)
        run(bin_ + QStringLiteral("/pg_ctl"),
            {QStringLiteral("-D"), dir_.path() + QStringLiteral("/data"), QStringLiteral("-m"),
             QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")});
}

bool PgServer::run(const QString& program, const QStringList& arguments, QString* output)
{
    QProcess process;
    // Output and errors are merged, so output holds both for the error message.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(dir_.path());
    if (asNobody_)
        process.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), QStringLiteral("nobody"),
                                                             QStringLiteral("--"), program} +
                                                     arguments);
    else
        process.start(program, arguments);
    // Waits up to 120000 ms; success needs the program to have finished, exited normally and
    // returned 0. Output is read even when it failed.
    const bool finished = process.waitForFinished(120000);
    if (output)
        *output = QString::fromLocal8Bit(process.readAll());
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

DbPlace PgServer::place() const
{
    DbPlace p;
    p.kind = DbPlace::Kind::Server;
    // The host is the folder path; a host starting with a slash names the socket's directory
    // rather than a machine.
    p.host = dir_.path();
    p.port = port_;
    p.name = QStringLiteral("postgres");
    p.user = QStringLiteral("tabrix");
    return p;
}

std::unique_ptr<DbConnection> PgServer::connect() const
{
    Result<std::unique_ptr<DbConnection>> c = DbConnection::open(place(), password());
    // Returns nullptr on failure, so the reason from open is lost.
    if (!c)
        return nullptr;
    return std::move(*c);
}

} // namespace tabrix
