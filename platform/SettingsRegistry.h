#pragma once

#include "platform/Registry.h"

#include <QStringList>

namespace tabrix {

class Settings;

// Registry values kept in the [registry] section of the settings file, one key per value: the
// key path and the value name joined by backslashes, without regard to case, as in
//   [registry]
//   SOFTWARE\Microsoft\Shared Tools\MSINFO\PATH=/usr/bin/hardinfo
// The system-information program's path ("PATH" of MSINFO), when not set there, is the first of
// systemInformationPrograms() found on the search path.
class SettingsRegistry : public Registry {
public:
    // An empty searchPath means the folders of the PATH environment variable.
    explicit SettingsRegistry(const Settings& settings, QStringList searchPath = {});

    std::optional<QString> value(const QString& keyPath, const QString& valueName) const override;

    static QString msinfoKey() { return QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"); }
    // Debian's system-information programs, the most thorough first.
    static QStringList systemInformationPrograms();

private:
    std::optional<QString> stored(const QString& keyPath, const QString& valueName) const;

    const Settings& settings_;
    QStringList searchPath_;
};

} // namespace tabrix
