/*
 * Checks DriveMap::toLocal, which maps Windows-style paths into a temporary root. Each component
 * is matched against existing entries without regard to case, and missing components keep the
 * spelling they were given.
 */
#include "platform/DriveMap.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tabrix {

namespace {

TEST(DriveMap, MatchesEachComponentWithoutRegardToCase)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    QDir().mkpath(root + "/VORN/Unit53");
    QFile f(root + "/VORN/Unit53/UNit53.txt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    DriveMap map(root);

    struct Case {
        const char* windows;
        QString local;
    };
    const Case cases[] = {
        {"c:\\vorn\\Unit53\\UNit53.txt", root + "/VORN/Unit53/UNit53.txt"},
        {"c:\\vorn\\Unit53\\Unit53.txt", root + "/VORN/Unit53/UNit53.txt"},
        {"C:\\VORN\\UNIT53\\unit53.TXT", root + "/VORN/Unit53/UNit53.txt"},
        {"\\VORN\\Unit53\\UNit53.txt", root + "/VORN/Unit53/UNit53.txt"},
        {"C:/vorn/unit53", root + "/VORN/Unit53"},
        // What does not exist keeps its spelling below the last folder that does.
        {"C:\\VORN\\Text\\New.txt", root + "/VORN/Text/New.txt"},
        {"c:\\vorn\\NewFile.txt", root + "/VORN/NewFile.txt"},
        {"C:\\..\\..\\etc\\passwd", root + "/etc/passwd"},
    };
    // The case paths are plain ASCII, so Latin-1 decoding is enough.
    for (const Case& c : cases)
        EXPECT_EQ(map.toLocal(QString::fromLatin1(c.windows)), c.local) << c.windows;
}

} // namespace

} // namespace tabrix
