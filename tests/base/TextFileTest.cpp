#include "base/TextFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tabrix {

namespace {

// A save that runs out of room reports the system's reason and leaves the old file whole. The
// room is cut with the file-size limit (as a full disk would, it stops the write partway).
TEST(TextFile, FailedSaveGivesTheSystemsReasonAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("matrix.txt"));
    ASSERT_TRUE(TextFile::writeAtomically(path, "old contents\r\n"));

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{4096, saved.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const Result<void> written = TextFile::writeAtomically(path, std::string(1 << 20, 'x'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    ASSERT_FALSE(written);
    EXPECT_EQ(written.failure().reason, QString::fromLocal8Bit(std::strerror(EFBIG)));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "old contents\r\n");
}

// The temporary files of this folder's saves, by name.
QStringList temporaries(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList({QStringLiteral("*.tabrix-*")}, QDir::Files | QDir::Hidden);
}

void makeOld(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
}

// A save killed on its way leaves its temporary file beside the target, and the old file whole.
// The next save to that folder removes such leftovers once they are stale: unlocked and
// untouched for minutes. A temporary file that a running save holds, a fresh one, and files of
// other names stay.
TEST(TextFile, ASaveRemovesTheTemporaryFilesOfKilledSaves)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("target.txt"));
    ASSERT_TRUE(TextFile::writeAtomically(path, "old contents\r\n"));

    // Killed partway: the file-size limit ends the process with SIGXFSZ in the middle of a write.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit small{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &small);
        (void)TextFile::writeAtomically(path, std::string(1 << 20, 'x'));
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    QFile target(path);
    ASSERT_TRUE(target.open(QIODevice::ReadOnly));
    EXPECT_EQ(target.readAll(), "old contents\r\n");
    const QStringList leftovers = temporaries(dir);
    ASSERT_EQ(leftovers.size(), 1) << "the killed save left its temporary file";
    EXPECT_TRUE(leftovers[0].startsWith(QStringLiteral("target.txt.tabrix-")));

    // Fresh, it may be a save of another instance still under way: kept.
    ASSERT_TRUE(TextFile::writeAtomically(dir.filePath(QStringLiteral("other.txt")), "other"));
    EXPECT_EQ(temporaries(dir), leftovers);

    // Held by a running save (its lock), however old: kept.
    const QString held = dir.filePath(QStringLiteral("held.txt.tabrix-Ab12Cd"));
    QFile holder(held);
    ASSERT_TRUE(holder.open(QIODevice::WriteOnly));
    ASSERT_EQ(flock(holder.handle(), LOCK_EX), 0);
    makeOld(held);
    // Files that only look alike: not ours.
    const QStringList others = {QStringLiteral("target.txt.backup"), QStringLiteral("target.txt.tabrix-1"),
                                QStringLiteral("target.txt.tabrix-Ab12Cd.txt")};
    for (const QString& name : others) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        makeOld(dir.filePath(name));
    }
    makeOld(dir.filePath(leftovers[0]));

    ASSERT_TRUE(TextFile::writeAtomically(path, "new contents\r\n"));
    EXPECT_EQ(temporaries(dir),
              (QStringList{QStringLiteral("held.txt.tabrix-Ab12Cd"), QStringLiteral("target.txt.tabrix-1"),
                           QStringLiteral("target.txt.tabrix-Ab12Cd.txt")}));
    for (const QString& name : others)
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(name))) << name.toStdString();
    target.close();
    ASSERT_TRUE(target.open(QIODevice::ReadOnly));
    EXPECT_EQ(target.readAll(), "new contents\r\n");
}

// Only well-formed UTF-8 is read as UTF-8; anything else is a Windows-1252 file, whose bytes
// each stand for one character. Both readers (a copy and a mapped file) decide alike.
TEST(TextFile, OnlyWellFormedUtf8IsReadAsUtf8)
{
    struct Case {
        const char* name;
        std::string bytes;
        bool utf8;
    };
    const Case cases[] = {
        {"two bytes, lowest", "\xC2\x80", true},
        {"three bytes, lowest", "\xE0\xA0\x80", true},
        {"last before the surrogates", "\xED\x9F\xBF", true},
        {"first after the surrogates", "\xEE\x80\x80", true},
        {"four bytes, lowest", "\xF0\x90\x80\x80", true},
        {"U+10FFFF", "\xF4\x8F\xBF\xBF", true},
        {"high surrogate", "\xED\xA1\x80", false},
        {"low surrogate", "\xED\xBF\xBF", false},
        {"overlong two bytes", "\xC0\xAF", false},
        {"overlong three bytes", "\xE0\x80\xAF", false},
        {"overlong four bytes", "\xF0\x8F\xBF\xBF", false},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false},
        {"F5 lead byte", "\xF5\x80\x80\x80", false},
        {"cut short at the end", "a\xE2\xA2", false},
        {"lone continuation byte", "a\x80", false},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("text.txt"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Of the bytes 80..9F the invalid cases hold 80 (the euro sign) and 8F and 90 (which stand
        // for themselves); the rest of the upper half is Latin-1.
        std::string expected = c.bytes;
        if (!c.utf8) {
            QString text;
            for (const char ch : c.bytes) {
                const auto b = static_cast<unsigned char>(ch);
                text += b == 0x80 ? QChar(0x20AC) : QChar(b);
            }
            expected = text.toStdString();
        }
        EXPECT_EQ(TextFile::decode(c.bytes), expected);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes.data(), static_cast<qint64>(c.bytes.size()));
        file.close();
        std::string mapped;
        ASSERT_TRUE(TextFile::withText(path, [&](std::string_view text) { mapped = text; }));
        EXPECT_EQ(mapped, expected);
    }
    // The file of the report: Windows-1252 bytes that looked like a surrogate.
    EXPECT_EQ(TextFile::decode("\xED\xA1\x80"), "\xC3\xAD\xC2\xA1\xE2\x82\xAC"); // "í¡€"
}

} // namespace

} // namespace tabrix
