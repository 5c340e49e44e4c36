#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

namespace tabrix {

// The settings file $XDG_CONFIG_HOME/tabrix/tabrix.ini.
class Settings {
public:
    // Opens the file in the standard place; a path given explicitly wins (tests).
    explicit Settings(const QString& filePath = QString());

    QString filePath() const { return settings_.fileName(); }

    QString driveRoot() const;
    void setDriveRoot(const QString& root);

    // Argon2id hash string of the master password.
    QString masterPasswordHash() const;
    static QString masterPasswordHashKey();
    void setMasterPasswordHash(const QString& hash);

    // Writes the keys that are not in the file yet with their default values, so a user finds
    // every setting there; values already set are left alone.
    void writeMissingDefaults();

    // Where printouts go as PDF files when there is no printer.
    QString pdfFolder() const;
    static QString pdfFolderKey() { return QStringLiteral("printing/pdfFolder"); }
    static QString defaultPdfFolder();

    // The PostgreSQL server a team shares its tables on: [database] host, port, name and user.
    // The password is never a setting; it is asked for at each connection.
    struct DatabaseServer {
        QString host;
        int port = 5432;
        QString name; // the database; empty when no server is set up
        QString user;
    };
    DatabaseServer databaseServer() const;

    QString value(const QString& key, const QString& defaultValue = QString()) const;
    void setValue(const QString& key, const QString& value);
    void remove(const QString& key);
    // Every key of the file, groups joined by "/".
    QStringList keys() const { return settings_.allKeys(); }

    static QString defaultFilePath();
    static QString defaultDriveRoot();

private:
    mutable QSettings settings_;
};

} // namespace tabrix
