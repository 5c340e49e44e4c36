/*
 * Answers registry lookups from the "registry/" keys of the settings file, matching the key path
 * and value name without regard to case, with backslash and slash taken as one separator. Only the
 * MSINFO "PATH" value has a fallback: when no stored key matches, the first system-information
 * program found on the search path is returned, so a stored value always wins.
 */
#include "platform/SettingsRegistry.h"

#include "platform/Settings.h"

#include <QStandardPaths>

namespace tabrix {

SettingsRegistry::SettingsRegistry(const Settings& settings, QStringList searchPath)
    : settings_(settings), searchPath_(std::move(searchPath))
{
}

QStringList SettingsRegistry::systemInformationPrograms()
{
    return {QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"), QStringLiteral("lshw-gtk"),
            QStringLiteral("gnome-system-monitor")};
}

std::optional<QString> SettingsRegistry::stored(const QString& keyPath, const QString& valueName) const
{
    // The settings file keeps a backslash in a key as a group separator, so both are one here.
    auto normal = [](QString key) {
        key.replace(QLatin1Char('\\'), QLatin1Char('/'));
        return key;
    };
    // For "SOFTWARE\Microsoft\Shared Tools\MSINFO" and "PATH", wanted is
    // "SOFTWARE/Microsoft/Shared Tools/MSINFO/PATH", which matches a key
    // "registry/software/microsoft/shared tools/msinfo/path".
    const QString wanted = normal(keyPath + QLatin1Char('\\') + valueName);
    const QString section = QStringLiteral("registry/");
    // A linear scan over every key; when two keys differ only in case, the first in keys() order
    // is returned.
    for (const QString& key : settings_.keys()) {
        if (!key.startsWith(section, Qt::CaseInsensitive))
            continue;
        if (normal(key.mid(section.size())).compare(wanted, Qt::CaseInsensitive) == 0)
            return settings_.value(key);
    }
    return std::nullopt;
}

std::optional<QString> SettingsRegistry::value(const QString& keyPath, const QString& valueName) const
{
    if (std::optional<QString> v = stored(keyPath, valueName))
        return v;
    if (keyPath.compare(msinfoKey(), Qt::CaseInsensitive) == 0 &&
        valueName.compare(QLatin1String("PATH"), Qt::CaseInsensitive) == 0) {
        for (const QString& program : systemInformationPrograms()) {
            // findExecutable gives an empty string when the program is absent, so the loop goes on
            // to the next name.
            const QString found = QStandardPaths::findExecutable(program, searchPath_);
            if (!found.isEmpty())
                return found;
        }
    }
    return std::nullopt;
}

} // namespace tabrix
