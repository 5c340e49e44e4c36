#include "startup/PasswordStore.h"

#include "base/ItemReader.h"
#include "base/ItemWriter.h"
#include "base/TextFile.h"
#include "platform/DriveMap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sodium.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tabrix {

namespace {

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

bool holdsOnlyBlanks(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// Equal texts compared in time that does not depend on where they differ.
bool sameText(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    if (a.empty())
        return true;
    return sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

// Hashes asking for more than this many times the program's own cost are refused unchecked.
constexpr unsigned long long kCostCeiling = 4;

// The number after "<key>=" in the parameter part of an Argon2 string, or nothing.
std::optional<unsigned long long> costParameter(std::string_view hash, std::string_view key)
{
    const std::size_t at = hash.find(std::string(key) + "=");
    if (at == std::string_view::npos)
        return std::nullopt;
    const char* first = hash.data() + at + key.size() + 1;
    const char* last = hash.data() + hash.size();
    unsigned long long value = 0;
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end == first)
        return std::nullopt;
    return value;
}

// The password file, opened for reading. Only a regular file is one: a link is not followed (it
// could lead anywhere outside drive C) and a FIFO or device is not waited on.
class OpenFile {
public:
    explicit OpenFile(const QString& path)
    {
#if defined(Q_OS_UNIX)
        fd_ = ::open(QFile::encodeName(path).constData(),
                     O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd_ < 0) {
            error_ = errno == ELOOP ? QStringLiteral("the file is damaged (it is a link, not a file)")
                                    : QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        struct stat st {};
        if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
            error_ = QStringLiteral("the file is damaged (it is not a regular file)");
            return;
        }
        if (!file_.open(fd_, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
            error_ = file_.errorString();
#else
        if (!QFileInfo(path).isFile() || QFileInfo(path).isSymLink())
            error_ = QStringLiteral("the file is damaged (it is not a regular file)");
        else if (file_.setFileName(path); !file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            error_ = file_.errorString();
#endif
    }
    ~OpenFile()
    {
        file_.close();
#if defined(Q_OS_UNIX)
        if (fd_ >= 0)
            ::close(fd_);
#endif
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool isOpen() const
    {
        return error_.isEmpty();
    }
    QString error() const
    {
        return error_;
    }
    QFile& file()
    {
        return file_;
    }

    // Closes the file to other users: on the file that was read, never through a name.
    void makeOwnerOnly()
    {
#if defined(Q_OS_UNIX)
        if (fd_ >= 0)
            ::fchmod(fd_, S_IRUSR | S_IWUSR);
#else
        file_.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
#endif
    }

private:
    QFile file_;
    QString error_;
    int fd_ = -1;
};

// The file's bytes, at most PasswordStore::kMaxFileBytes of them. Read without Qt's buffer, so
// the only copies of a clear-text password are the ones wiped here.
Result<std::string> readPasswordFile(OpenFile& open)
{
    if (!open.isOpen())
        return TextFile::readFailure(open.error());
    QFile& file = open.file();
    const QString tooLarge =
        QStringLiteral("the file is damaged (larger than %1 KB)").arg(PasswordStore::kMaxFileBytes / 1024);
    if (file.size() > PasswordStore::kMaxFileBytes)
        return TextFile::readFailure(tooLarge);
    std::string raw(static_cast<std::size_t>(PasswordStore::kMaxFileBytes) + 1, '\0');
    qint64 got = 0;
    while (got < static_cast<qint64>(raw.size())) {
        const qint64 n = file.read(raw.data() + got, static_cast<qint64>(raw.size()) - got);
        if (n < 0) {
            PasswordStore::wipe(raw);
            return TextFile::readFailure(file.errorString());
        }
        if (n == 0)
            break;
        got += n;
    }
    if (got > PasswordStore::kMaxFileBytes) {
        PasswordStore::wipe(raw);
        return TextFile::readFailure(tooLarge);
    }
    std::string text = TextFile::decodeCopy(std::string_view(raw.data(), static_cast<std::size_t>(got)));
    PasswordStore::wipe(raw);
    return text;
}

} // namespace

QString PasswordStore::localPath() const
{
    return drive_.toLocal(windowsPath());
}

void PasswordStore::wipe(std::string& s)
{
    if (!s.empty())
        sodium_memzero(s.data(), s.size());
    s.clear();
}

bool PasswordStore::isHash(std::string_view item)
{
    return item.starts_with("$argon2");
}

std::optional<std::string> PasswordStore::hash(std::string_view password)
{
    if (!sodiumReady())
        return std::nullopt;
    std::array<char, crypto_pwhash_STRBYTES> out{};
    if (crypto_pwhash_str(out.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return std::nullopt;
    return std::string(out.data());
}

std::optional<QString> PasswordStore::hashDamage(std::string_view hashString)
{
    const QString malformed = QStringLiteral("its hash is not one this program can check");
    if (!sodiumReady() || hashString.size() >= crypto_pwhash_STRBYTES)
        return malformed;
    std::array<char, crypto_pwhash_STRBYTES> stored{};
    std::memcpy(stored.data(), hashString.data(), hashString.size());
    // Parses the whole string; -1 for anything that is not a well-formed Argon2id hash.
    if (crypto_pwhash_str_needs_rehash(stored.data(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                       crypto_pwhash_MEMLIMIT_INTERACTIVE) < 0)
        return malformed;
    const std::optional<unsigned long long> memoryKiB = costParameter(hashString, "m");
    const std::optional<unsigned long long> passes = costParameter(hashString, "t");
    if (!memoryKiB || !passes)
        return malformed;
    const unsigned long long maxKiB = kCostCeiling * crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024;
    const unsigned long long maxPasses = kCostCeiling * crypto_pwhash_OPSLIMIT_INTERACTIVE;
    if (*memoryKiB > maxKiB || *passes > maxPasses)
        return QStringLiteral("its hash asks for %1 MiB and %2 passes, more than the %3 MiB and %4 passes "
                              "this program allows")
            .arg(*memoryKiB / 1024)
            .arg(*passes)
            .arg(maxKiB / 1024)
            .arg(maxPasses);
    return std::nullopt;
}

bool PasswordStore::verify(std::string_view hashString, std::string_view password)
{
    if (hashDamage(hashString))
        return false;
    std::array<char, crypto_pwhash_STRBYTES> stored{};
    std::memcpy(stored.data(), hashString.data(), hashString.size());
    return crypto_pwhash_str_verify(stored.data(), password.data(), password.size()) == 0;
}

bool PasswordStore::exists() const
{
    // A link counts even when it leads nowhere: it is what stands at the file's place.
    const QFileInfo info(localPath());
    return info.exists() || info.isSymLink();
}

PasswordStore::Check PasswordStore::check(std::string_view typed) const
{
    const QString path = localPath();
    if (!exists())
        return {Verdict::FirstRun, {}};

    OpenFile file(path);
    Result<std::string> text = readPasswordFile(file);
    if (!text)
        return {Verdict::Unreadable, text.failure().reason};
    if (holdsOnlyBlanks(*text)) {
        wipe(*text);
        return {Verdict::Unreadable, QStringLiteral("the file is empty")};
    }
    std::string item = ItemReader::borrowing(*text).readText();
    wipe(*text);

    Check result;
    if (isHash(item)) {
        if (const std::optional<QString> damage = hashDamage(item)) {
            wipe(item);
            return {Verdict::Unreadable, QStringLiteral("the file is damaged (%1)").arg(*damage)};
        }
        result.verdict = verify(item, typed) ? Verdict::Accepted : Verdict::Wrong;
    } else {
        // A clear-text file of the older program is closed to other users the moment it is seen.
        file.makeOwnerOnly();
        if (!sameText(item, typed)) {
            result.verdict = Verdict::Wrong;
        } else {
            // Keep the password, but as a hash from now on.
            result.verdict = Verdict::Accepted;
            if (const Result<void> stored = store(typed); !stored)
                result.error = stored.failure().reason;
        }
    }
    wipe(item);
    return result;
}

Result<void> PasswordStore::store(std::string_view password) const
{
    const QString path = localPath();
    // Never through a link or into a FIFO: what stands at the file's place must be a file.
    const QFileInfo info(path);
    if (info.isSymLink() || (info.exists() && !info.isFile()))
        return TextFile::writeFailure(info.isSymLink()
                                          ? QStringLiteral("the file is damaged (it is a link, not a file)")
                                          : QStringLiteral("the file is damaged (it is not a regular file)"));
    const std::optional<std::string> hashed = hash(password);
    if (!hashed)
        return TextFile::writeFailure(QStringLiteral("the password could not be hashed"));
    const QString folder = QFileInfo(path).path();
    if (!QDir().mkpath(folder))
        return TextFile::writeFailure(
            QStringLiteral("the folder %1 cannot be created").arg(QDir::toNativeSeparators(folder)));
    ItemWriter writer;
    writer.writeText(*hashed);
    return TextFile::writeAtomically(path, writer.data(), true, TextFile::ExistingTarget::RegularFileOnly);
}

} // namespace tabrix
