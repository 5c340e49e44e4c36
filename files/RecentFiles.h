#pragma once

#include <QString>
#include <QStringList>

namespace tabrix {

class Settings;

// The files last opened, newest first, kept in the settings file ([recent] 1= ... 8=) so the
// chooser offers them again in the next run.
namespace RecentFiles {

constexpr int kMaxFiles = 8;

QStringList list(const Settings& settings);
// Puts path first; an entry for the same file moves up rather than appearing twice, and the
// oldest beyond the eighth is dropped.
void remember(Settings& settings, const QString& path);

} // namespace RecentFiles

} // namespace tabrix
