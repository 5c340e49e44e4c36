#pragma once

#include <QSettings>
#include <QString>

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
    void setMasterPasswordHash(const QString& hash);

    QString value(const QString& key, const QString& defaultValue = QString()) const;
    void setValue(const QString& key, const QString& value);

    static QString defaultFilePath();
    static QString defaultDriveRoot();

private:
    mutable QSettings settings_;
};
