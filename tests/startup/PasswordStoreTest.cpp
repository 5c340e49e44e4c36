/*
 * Tests the password store against a temporary folder that stands in for drive C. Each test writes
 * what it needs at the file's place, calls check or store, and then inspects the bytes,
 * permissions, inode or file type left behind. The cases cover the verdict for each typed
 * password, clear text turned into a hash on a right login, and the first run. They also cover
 * damage: files too large, hashes that are costly or unparsable, links and FIFOs. Every one of
 * these is reported and left untouched. The default master-password hash from the settings is
 * checked as well.
 */
#include "startup/PasswordStore.h"
#include "platform/DriveMap.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tabrix {

namespace {

// The members depend on each other in declaration order: the temporary folder, then the drive
// built on its path, then the store built on the drive. Reordering them would hand the drive or
// the store a member that is not constructed yet.
class PasswordFile : public ::testing::Test {
protected:
    // Folders that do not exist yet keep the spelling of the program's name for the file.
    QString path() const { return drive.toLocal(PasswordStore::windowsPath()); }
    // Creates the folders on the way first, so the first write of a test also works when nothing
    // exists yet.
    void write(const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path()).path());
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    // Returns an empty array when the file cannot be opened, so a missing file and an empty one
    // read the same here.
    QByteArray read() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The one item of the file, without its quotes and line end.
    std::string storedItem() const
    {
        // Accepts only the layout quote, item, quote, CR LF, and returns empty for anything else.
        // For "\"ab\"\r\n" (6 bytes), mid(1, 6 - 4) gives "ab": the leading quote and the trailing
        // three bytes are dropped.
        const QByteArray bytes = read();
        if (!bytes.startsWith('"') || !bytes.endsWith("\"\r\n"))
            return {};
        return bytes.mid(1, bytes.size() - 4).toStdString();
    }
    // Returns 0 when stat fails. An inode number that is the same before and after a check shows
    // the file was written in place or not at all, rather than replaced by a new file.
    ino_t inode() const
    {
        struct stat st {};
        return ::stat(QFile::encodeName(path()).constData(), &st) == 0 ? st.st_ino : 0;
    }

    QTemporaryDir dir;
    DriveMap drive{dir.path()};
    PasswordStore store{drive};
};

using Verdict = PasswordStore::Verdict;

TEST_F(PasswordFile, ChecksTypedPasswordsAgainstWhatTheFileHolds)
{
    // The file a hash-storing program writes: the hash of "secret" in quotes, ending in CR LF.
    const QByteArray hashFile = "\"" + QByteArray::fromStdString(*PasswordStore::hash("secret")) + "\"\r\n";
    struct Case {
        const char* name;
        QByteArray file;
        std::string typed;
        Verdict verdict;
        // When false, the case instead expects the file to be byte for byte as written and to keep
        // its inode.
        bool rewritten; // true: the file now holds a hash of the typed password
    };
    const Case cases[] = {
        {"hash, right", hashFile, "secret", Verdict::Accepted, false},
        {"hash, wrong", hashFile, "Secret", Verdict::Wrong, false},
        {"hash, empty typed", hashFile, "", Verdict::Wrong, false},
        {"clear text, right", "\"secret\"\r\n", "secret", Verdict::Accepted, true},
        {"clear text, wrong", "\"secret\"\r\n", "secre", Verdict::Wrong, false},
        {"clear text, unquoted", "secret\r\n", "secret", Verdict::Accepted, true},
        {"clear text, empty password", "\"\"\r\n", "", Verdict::Accepted, true},
        {"clear text, Windows-1252", "\"P\xe4sswort\"\r\n", "P\xc3\xa4sswort", Verdict::Accepted, true},
        {"clear text, comma inside", "\"a,b\"\r\n", "a,b", Verdict::Accepted, true},
        {"empty file", "", "", Verdict::Unreadable, false},
        {"only line ends", " \r\n\r\n", "", Verdict::Unreadable, false},
    };
    // The same fixture file is overwritten for each case, so no case depends on the one before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.file);
        const ino_t before = inode();
        const PasswordStore::Check check = store.check(c.typed);
        EXPECT_EQ(check.verdict, c.verdict);
        // The error text is filled exactly when the verdict is Unreadable; a wrong password is a
        // verdict, not an error.
        EXPECT_TRUE(check.error.isEmpty() == (c.verdict != Verdict::Unreadable)) << check.error.toStdString();
        if (c.rewritten) {
            const std::string item = storedItem();
            EXPECT_TRUE(PasswordStore::isHash(item)) << item;
            EXPECT_TRUE(PasswordStore::verify(item, c.typed));
            // The typed password must not survive anywhere in the rewritten file. The empty
            // password is left out because every array contains the empty text.
            EXPECT_FALSE(!c.typed.empty() && read().contains(QByteArray::fromStdString(c.typed)));
            // Only the owner may read and write the rewritten file; group and others get nothing.
            EXPECT_EQ(QFileInfo(path()).permissions(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                           QFileDevice::ReadUser | QFileDevice::WriteUser);
            // The next login checks against the hash.
            EXPECT_EQ(store.check(c.typed).verdict, Verdict::Accepted);
        } else {
            // A wrong password, an existing hash or an unreadable file leaves the file alone, down
            // to its inode.
            EXPECT_EQ(read(), c.file);
            EXPECT_EQ(inode(), before) << "the file was replaced though nothing changed";
        }
    }
}

TEST_F(PasswordFile, MissingFileIsAFirstRunAndStoreCreatesIt)
{
    // With no file at all, any typed text gives FirstRun, and the check creates no folder on its
    // way.
    EXPECT_EQ(store.check("anything").verdict, Verdict::FirstRun);
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(path()).path()));

    const Result<void> stored = store.store("new one");
    ASSERT_TRUE(stored) << stored.failure().reason.toStdString();
    // localPath reports the same place the fixture computes, so callers can name the file in
    // messages.
    EXPECT_EQ(store.localPath(), path());
    EXPECT_FALSE(read().contains("new one"));
    EXPECT_TRUE(PasswordStore::verify(storedItem(), "new one"));
    EXPECT_EQ(QFileInfo(path()).permissions(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ReadUser | QFileDevice::WriteUser);
    EXPECT_EQ(store.check("new one").verdict, Verdict::Accepted);
    EXPECT_EQ(store.check("New one").verdict, Verdict::Wrong);
}

// The file is written entirely in lower case, a spelling other than the one path() uses. The
// clear-text login must still find it and rewrite it under that same name.
TEST_F(PasswordFile, FindsTheFileWhateverItsCase)
{
    QDir().mkpath(dir.path() + "/vorn/unit53");
    QFile f(dir.path() + "/vorn/unit53/unit53.txt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\"old\"\r\n");
    f.close();
    EXPECT_EQ(store.check("old").verdict, Verdict::Accepted);
    // Rewritten in place, not beside it under another spelling.
    EXPECT_EQ(QDir(dir.path() + "/vorn/unit53").entryList(QDir::Files), QStringList{"unit53.txt"});
}

// A folder at the file's place makes check answer Unreadable with a reason, and store fails as
// well. The folder tree is removed afterwards so the second half starts from an empty drive.
TEST_F(PasswordFile, UnreadableFileAndFailedWritesAreReported)
{
    // A folder where the file should be cannot be read as the file.
    QDir().mkpath(path());
    const PasswordStore::Check check = store.check("x");
    EXPECT_EQ(check.verdict, Verdict::Unreadable);
    EXPECT_FALSE(check.error.isEmpty());
    EXPECT_FALSE(store.store("x"));
    QDir(dir.path() + "/vorn").removeRecursively();

    // A plain file where the folder should be: nothing can be created below it.
    QDir().mkpath(dir.path() + "/vorn");
    // A plain file named like the middle folder blocks creating the folders below it, so store
    // must fail and say why.
    QFile blocker(dir.path() + "/vorn/Unit53");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const Result<void> refused = store.store("x");
    ASSERT_FALSE(refused);
    EXPECT_FALSE(refused.failure().reason.isEmpty());
}

TEST(MasterPassword, DefaultHashIsTheShippedMasterPassword)
{
    QTemporaryDir dir;
    // The settings file in a fresh temporary folder does not exist yet, so the hash read here is
    // the built-in default.
    const Settings settings(dir.path() + "/tabrix.ini");
    const std::string hash = settings.masterPasswordHash().toStdString();
    EXPECT_TRUE(PasswordStore::verify(hash, "Quendrily"));
    // Near misses of the shipped password fail: other case, one letter short, a trailing space,
    // and empty.
    for (const char* wrong : {"quendrily", "Quendril", "Quendrily ", ""})
        EXPECT_FALSE(PasswordStore::verify(hash, wrong)) << wrong;
    // A setting that is not a hash verifies no password at all.
    EXPECT_FALSE(PasswordStore::verify("not a hash", "Quendrily"));
}

// A password file is one short item: what is larger, or a hash that cannot be checked or would
// cost far more than the program's own, is damage and nobody passes. The file is left alone.
TEST_F(PasswordFile, DamagedFilesAreReportedAndLeftAlone)
{
    const std::string good = *PasswordStore::hash("secret");
    // Copies the program's own hash of "secret" and swaps one cost field for another value,
    // keeping salt and digest. For example, m=65536 becomes m=2097152, which is 2097152 KiB = 2048
    // MiB, the figure the error must name.
    auto withCost = [&](const char* from, const char* to) {
        std::string h = good;
        h.replace(h.find(from), std::strlen(from), to);
        return "\"" + QByteArray::fromStdString(h) + "\"\r\n";
    };
    struct Case {
        const char* name;
        QByteArray file;
        const char* reason;
    };
    const Case cases[] = {
        {"one byte over 64 KB", "\"" + QByteArray(PasswordStore::kMaxFileBytes - 2, 'a') + "\"\r\n",
         "larger than 64 KB"},
        {"a megabyte of line ends", QByteArray(1 << 20, '\n'), "larger than 64 KB"},
        {"2 GiB of memory per attempt", withCost("m=65536", "m=2097152"), "asks for 2048 MiB"},
        {"1000 passes", withCost("t=2", "t=1000"), "and 1000 passes"},
        {"garbage after the prefix", "\"$argon2id$v=19$m=65536,t=2,p=1$garbage\"\r\n",
         "not one this program"},
        {"truncated hash", "\"" + QByteArray::fromStdString(good.substr(0, good.size() - 10)) + "\"\r\n",
         "not one this program"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.file);
        const PasswordStore::Check check = store.check("secret");
        EXPECT_EQ(check.verdict, Verdict::Unreadable);
        EXPECT_TRUE(check.error.startsWith("the file is damaged")) << check.error.toStdString();
        EXPECT_TRUE(check.error.contains(c.reason)) << check.error.toStdString();
        // Every damaged file is left exactly as it was.
        EXPECT_EQ(read(), c.file);
    }
    // The limit itself is still a password file (of the older program, in clear text).
    const std::string longest(static_cast<std::size_t>(PasswordStore::kMaxFileBytes) - 4, 'a');
    // Quote, kMaxFileBytes - 4 letters, quote and CR LF add up to exactly kMaxFileBytes bytes.
    // That size is still read as an old clear-text file and accepted.
    write("\"" + QByteArray::fromStdString(longest) + "\"\r\n");
    EXPECT_EQ(store.check(longest).verdict, Verdict::Accepted);
    // The program's own cost, and four times it, are checked as usual.
    EXPECT_FALSE(PasswordStore::hashDamage(good));
    std::string ceiling = good;
    // Four times the program's own cost, m=65536 to 262144 and t=2 to 8, is still within bounds.
    ceiling.replace(ceiling.find("m=65536,t=2"), 11, "m=262144,t=8");
    EXPECT_FALSE(PasswordStore::hashDamage(ceiling));
}

// What stands at the file's place must be a regular file: a link (which could lead to any file
// outside drive C) or a FIFO is damage. It is not followed, not waited on, not made private and
// not replaced; nobody passes.
TEST_F(PasswordFile, ALinkOrAFifoAtTheFilesPlaceIsDamageAndLeftAlone)
{
    const QString outside = dir.path() + "/outside.txt";
    const QByteArray outsideBytes = "\"secret\"\r\n";
    struct Case {
        const char* name;
        std::function<void()> plant;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"link to a clear-text file", [&] { ASSERT_TRUE(QFile::link(outside, path())); }, "a link"},
        {"link to nowhere", [&] { ASSERT_TRUE(QFile::link(dir.path() + "/nowhere", path())); }, "a link"},
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(path()).constData(), 0600), 0); },
         "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case rebuilds the scene: the folder exists, the previous plant is removed, and the
        // outside file is rewritten as clear text readable by group and others (0644).
        QDir().mkpath(QFileInfo(path()).path());
        QFile::remove(path());
        {
            QFile f(outside);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(outsideBytes);
        }
        ASSERT_TRUE(QFile::setPermissions(outside, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                       QFileDevice::ReadGroup | QFileDevice::ReadOther));
        c.plant();
        EXPECT_TRUE(store.exists());

        // A FIFO without a writer would block an ordinary open for ever; one appears after a
        // while, so a blocked check ends (and fails) instead of hanging the test.
        const bool fifo = QFileInfo(path()).exists() && !QFileInfo(path()).isFile();
        // Set once both checks are done, so the writer thread's loop can end and be joined.
        std::atomic<bool> checked = false;
        std::thread writer([&] {
            // For the dangling link, exists() follows the link and finds nothing, and for the link
            // to the outside file isFile() is true. Only the FIFO case therefore runs the loop.
            while (fifo && !checked) {
                std::this_thread::sleep_for(std::chrono::seconds(2));
                // Every 2 seconds it opens the FIFO for writing without blocking. That open
                // succeeds only while some reader has it open, and closing it at once gives that
                // reader end of file. A blocked check would end after about 2 seconds and fail the
                // one-second limit below, rather than hang.
                const int fd = ::open(QFile::encodeName(path()).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
            }
        });
        const auto start = std::chrono::steady_clock::now();
        for (const char* typed : {"secret", "wrong"}) {
            const PasswordStore::Check check = store.check(typed);
            EXPECT_EQ(check.verdict, Verdict::Unreadable);
            EXPECT_TRUE(check.error.startsWith("the file is damaged")) << check.error.toStdString();
            EXPECT_TRUE(check.error.contains(c.reason)) << check.error.toStdString();
        }
        // Both checks together must finish within a second: the FIFO must not be opened in a way
        // that waits for a writer.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << "the check waited";
        checked = true;
        writer.join();

        // Storing a new password is refused as well, with the same damage message.
        const Result<void> refused = store.store("new");
        ASSERT_FALSE(refused);
        const QString error = refused.failure().reason;
        EXPECT_TRUE(error.startsWith("the file is damaged")) << error.toStdString();
        QFile f(outside);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), outsideBytes);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(outside).constData(), &st), 0);
        // The outside file keeps mode 0644; no change of permissions went through the link.
        EXPECT_EQ(st.st_mode & 0777, 0644u) << "the outside file was made private";
        // lstat looks at the link or FIFO itself, not at what a link points to, so a replacement
        // by a regular file would show here.
        ASSERT_EQ(::lstat(QFile::encodeName(path()).constData(), &st), 0);
        EXPECT_FALSE(S_ISREG(st.st_mode)) << "the link or FIFO was replaced";
    }
}

// The permissions are tightened to 0600 even when the typed password is wrong and the clear text
// stays in the file unchanged.
TEST_F(PasswordFile, ClearTextFileIsClosedToOthersAsSoonAsItIsSeen)
{
    write("\"secret\"\r\n");
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ReadGroup | QFileDevice::ReadOther));
    EXPECT_EQ(store.check("wrong").verdict, Verdict::Wrong);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(read(), "\"secret\"\r\n");
}

} // namespace

} // namespace tabrix
