/*
 * Checks SettingsRegistry, which answers registry-style queries from the settings file's
 * [registry] section. Keys are matched as whole paths, with case ignored. For the MSINFO PATH
 * value only, it falls back to the first system-information program found on the given search
 * path. A value set in the settings file overrides that fallback.
 */
#include "platform/Settings.h"
#include "platform/SettingsRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tabrix {

namespace {

using tabrix::SettingsRegistry;

void writeFile(const QString& path, const QByteArray& bytes, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    if (executable)
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

TEST(SettingsRegistry, ReadsTheRegistrySectionAsTheUserWritesIt)
{
    QTemporaryDir dir;
    const QString ini = dir.path() + "/tabrix.ini";
    // As a user types it into the settings file: backslashes and a blank in the key.
    writeFile(ini, "[registry]\n"
                   "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO\\PATH=/opt/info/sysinfo\n"
                   "software\\microsoft\\shared tools location\\msinfo=/opt/info\n");
    Settings settings(ini);
    // The search path names a folder that does not exist, so no fallback program can be found.
    const SettingsRegistry registry(settings, {dir.path() + "/nothing-here"});
    EXPECT_EQ(registry.value("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH"), "/opt/info/sysinfo");
    EXPECT_EQ(registry.value("SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO"), "/opt/info");
    // Neither entry in the file is exactly this key plus this value name, so the lookup finds
    // nothing.
    EXPECT_EQ(registry.value("SOFTWARE\\Microsoft\\Shared Tools", "MSINFO"), std::nullopt);
    EXPECT_EQ(registry.value("SOFTWARE\\Other", "PATH"), std::nullopt);
}

TEST(SettingsRegistry, MsinfoPathFallsBackToTheFirstSystemInformationProgramOnTheSearchPath)
{
    QTemporaryDir dir;
    Settings settings(dir.path() + "/tabrix.ini");
    const QString bin = dir.path() + "/bin";
    const SettingsRegistry registry(settings, {bin});
    const QString key = SettingsRegistry::msinfoKey();
    EXPECT_EQ(registry.value(key, "PATH"), std::nullopt) << "nothing installed";

    const QStringList programs = SettingsRegistry::systemInformationPrograms();
    ASSERT_GE(programs.size(), 2);
    // programs[1] is installed alone first and is found. Then programs[0] is added and wins, which
    // shows the list's order decides, not the order of installation.
    writeFile(bin + "/" + programs[1], "#!/bin/sh\n", true);
    EXPECT_EQ(registry.value(key, "PATH"), bin + "/" + programs[1]);
    writeFile(bin + "/" + programs[0], "#!/bin/sh\n", true);
    EXPECT_EQ(registry.value(key, "PATH"), bin + "/" + programs[0]) << "the list's order decides";
    // Only the MSINFO PATH value has a fallback.
    EXPECT_EQ(registry.value(key, "OTHER"), std::nullopt);

    // A value set in the settings file wins.
    settings.setValue("registry/SOFTWARE/Microsoft/Shared Tools/MSINFO/PATH", "/usr/bin/mine");
    EXPECT_EQ(registry.value(key, "PATH"), "/usr/bin/mine");
}

} // namespace

} // namespace tabrix
