/*
 * Implements the INI-backed settings store: fixed keys, their defaults and typed accessors over
 * one QSettings object. Default locations follow the XDG variables and fall back to folders under
 * home when a variable is unset or empty. Every setter syncs at once, so each change reaches the
 * file straight away. Reads fall back to a default when a key is absent.
 */
#include "platform/Settings.h"

#include <QStandardPaths>

#include <QDir>
#include <QProcessEnvironment>

namespace tabrix {

namespace {
const QString kDriveRoot = QStringLiteral("drive/root");
const QString kMasterHash = QStringLiteral("security/masterPasswordHash");
// Hash of the master password the program has always shipped with; the setting replaces it.
const QString kDefaultMasterHash = QStringLiteral(
    "$argon2id$v=19$m=65536,t=2,p=1$9DsgcnORCKFuEeRiv4iUhw$1dUSgsmB3efxeQvsp5vveQbNxbhCowiJ87RBhEwWZaE");

// For example, with XDG_CONFIG_HOME unset and home /home/u, this gives /home/u/.config.
QString xdgFolder(const char* variable, const QString& fallbackUnderHome)
{
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty())
        return value;
    return QDir::homePath() + QLatin1Char('/') + fallbackUnderHome;
}
} // namespace

// An empty path selects defaultFilePath(). The file is always read and written as INI.
Settings::Settings(const QString& filePath)
    : settings_(filePath.isEmpty() ? defaultFilePath() : filePath, QSettings::IniFormat)
{
}

QString Settings::defaultFilePath()
{
    return xdgFolder("XDG_CONFIG_HOME", QStringLiteral(".config")) + QStringLiteral("/tabrix/tabrix.ini");
}

QString Settings::defaultDriveRoot()
{
    return xdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share")) + QStringLiteral("/tabrix/drive-c");
}

QString Settings::driveRoot() const
{
    // The default is computed on each call and not stored, so an absent key keeps tracking
    // XDG_DATA_HOME.
    return settings_.value(kDriveRoot, defaultDriveRoot()).toString();
}

void Settings::setDriveRoot(const QString& root)
{
    settings_.setValue(kDriveRoot, root);
    settings_.sync();
}

QString Settings::masterPasswordHash() const
{
    return settings_.value(kMasterHash, kDefaultMasterHash).toString();
}

QString Settings::masterPasswordHashKey()
{
    return kMasterHash;
}

void Settings::setMasterPasswordHash(const QString& hash)
{
    settings_.setValue(kMasterHash, hash);
    settings_.sync();
}

void Settings::writeMissingDefaults()
{
    // Only absent keys are written; a key already present keeps its value, even if that value is
    // empty.
    if (!settings_.contains(kDriveRoot))
        settings_.setValue(kDriveRoot, defaultDriveRoot());
    if (!settings_.contains(kMasterHash))
        settings_.setValue(kMasterHash, kDefaultMasterHash);
    if (!settings_.contains(pdfFolderKey()))
        settings_.setValue(pdfFolderKey(), defaultPdfFolder());
    // A single sync after the checks writes whatever was added.
    settings_.sync();
}

Settings::DatabaseServer Settings::databaseServer() const
{
    DatabaseServer server;
    // Host falls back to localhost, while name and user fall back to empty text.
    server.host = value(QStringLiteral("database/host"), QStringLiteral("localhost"));
    bool ok = false;
    const int port = value(QStringLiteral("database/port")).toInt(&ok);
    // A missing or non-numeric port, or one outside 1 to 65535 such as 70000, leaves the struct's
    // 5432.
    if (ok && port > 0 && port < 65536)
        server.port = port;
    server.name = value(QStringLiteral("database/name"));
    server.user = value(QStringLiteral("database/user"));
    return server;
}

QString Settings::value(const QString& key, const QString& defaultValue) const
{
    return settings_.value(key, defaultValue).toString();
}

void Settings::setValue(const QString& key, const QString& value)
{
    settings_.setValue(key, value);
    settings_.sync();
}

void Settings::remove(const QString& key)
{
    settings_.remove(key);
    settings_.sync();
}

QString Settings::pdfFolder() const
{
    return value(pdfFolderKey(), defaultPdfFolder());
}

QString Settings::defaultPdfFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Tabrix");
}

} // namespace tabrix
