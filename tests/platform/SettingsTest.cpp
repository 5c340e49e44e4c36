/*
 * Checks that writeMissingDefaults keeps a key already set, adds a password hash in $argon2id$
 * form, and writes the file inside a folder that does not exist yet. A fresh Settings on the same
 * path must read both values back.
 */
#include "platform/Settings.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tabrix {

namespace {

TEST(Settings, MissingKeysAreWrittenWithTheirDefaultsAndSetOnesKept)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/tabrix/tabrix.ini";
    {
        Settings settings(path);
        settings.setDriveRoot("/srv/drive-c");
        settings.writeMissingDefaults();
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("root=/srv/drive-c")) << text.constData();
    EXPECT_TRUE(text.contains("masterPasswordHash=\"$argon2id$")) << text.constData();

    Settings reread(path);
    EXPECT_EQ(reread.driveRoot(), "/srv/drive-c");
    EXPECT_TRUE(reread.masterPasswordHash().startsWith("$argon2id$"));
}

} // namespace

} // namespace tabrix
