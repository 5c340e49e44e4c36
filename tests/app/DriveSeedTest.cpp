/*
 * Tests that DriveSeed::seed builds the folder tree and text files from the ":/drive-c" resources,
 * does nothing more on a second run, matches folders and files already there whatever their case
 * without writing over them, and reports through ok() what it could not create.
 */
#include "app/DriveSeed.h"
#include "platform/DriveMap.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tabrix {

namespace {

// A file that cannot be opened reads as an empty array, so a missing file and an empty one compare
// the same.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(DriveSeed, FirstRunCreatesTheShippedTree)
{
    QTemporaryDir dir;
    // The drive root is a folder that does not exist yet, so seeding must create the root as well.
    const DriveMap drive(dir.path() + "/drive-c");
    const DriveSeed::Result result = DriveSeed::seed(drive);
    ASSERT_TRUE(result.ok()) << result.errors.join('\n').toStdString();

    const QString root = drive.root();
    for (const char* folder : {"/VORN/Text", "/VORN/Test", "/VORN/Unit53"})
        EXPECT_TRUE(QFileInfo(root + folder).isDir()) << folder;
    // Compared byte for byte with the resource it was copied from.
    EXPECT_EQ(readAll(root + "/VORN/Text/TabrixInf.txt"), readAll(":/drive-c/VORN/Text/TabrixInf.txt"));
    EXPECT_FALSE(readAll(root + "/VORN/Text/Disclaim.txt").isEmpty());
    // No password file: the first login sets the password.
    EXPECT_TRUE(QDir(root + "/VORN/Unit53")
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .isEmpty());
    // The Test folder is made empty, with no placeholder file in it.
    EXPECT_FALSE(QFileInfo::exists(root + "/VORN/Test/.keep"));

    // Nothing left to do the second time.
    const DriveSeed::Result again = DriveSeed::seed(drive);
    EXPECT_TRUE(again.ok());
    EXPECT_TRUE(again.created.isEmpty()) << again.created.join(' ').toStdString();
}

TEST(DriveSeed, NeverOverwritesAFileWhateverItsCase)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    QDir().mkpath(root + "/vorn/text");
    // A lower-case file with the user's own text, standing where the resource's TabrixInf.txt
    // would go.
    QFile own(root + "/vorn/text/tabrixinf.txt");
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("\"mine\"\r\n\"<EOF>\"\r\n");
    own.close();

    const DriveSeed::Result result = DriveSeed::seed(DriveMap(root));
    ASSERT_TRUE(result.ok()) << result.errors.join('\n').toStdString();
    EXPECT_EQ(readAll(root + "/vorn/text/tabrixinf.txt"), QByteArray("\"mine\"\r\n\"<EOF>\"\r\n"));
    // The missing ones land in the folders that are there, not in a second VORN.
    EXPECT_EQ(QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"vorn"});
    QStringList expected = QDir(":/drive-c/VORN/Text").entryList(QDir::Files);
    // The resource names, with the one file renamed to the lower-case name already there; a second
    // copy in another case would show up as an extra name.
    expected.replaceInStrings(QRegularExpression("^TabrixInf\\.txt$"), "tabrixinf.txt");
    expected.sort(Qt::CaseInsensitive);
    QStringList found = QDir(root + "/vorn/text").entryList(QDir::Files);
    found.sort(Qt::CaseInsensitive);
    EXPECT_EQ(found, expected);
    // New folders take the resource's case, inside the lower-case folder that was already there.
    EXPECT_TRUE(QFileInfo(root + "/vorn/Unit53").isDir());
}

TEST(DriveSeed, ReportsWhatItCannotCreate)
{
    QTemporaryDir dir;
    // A file where the VORN folder belongs.
    QFile blocker(dir.path() + "/VORN");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const DriveSeed::Result result = DriveSeed::seed(DriveMap(dir.path()));
    EXPECT_FALSE(result.ok());
    // The blocking file is left as it was, still empty.
    EXPECT_EQ(readAll(dir.path() + "/VORN"), QByteArray());
}

} // namespace

} // namespace tabrix
