#include "base/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#if defined(__linux__)
#include <sys/mman.h>
#endif
#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#endif

namespace tabrix {

namespace {

constexpr std::size_t kProgressStep = std::size_t(1) << 20;
// A save writes this much at a time between its progress reports.
constexpr std::size_t kWriteStep = std::size_t(4) << 20;

bool checkUtf8(std::string_view s, const TextFile::Progress& progress = {})
{
    std::size_t i = 0;
    const std::size_t n = s.size();
    std::size_t nextReport = kProgressStep;
    while (i < n) {
        if (i >= nextReport && progress) {
            progress(i);
            nextReport = i + kProgressStep;
        }
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The well-formed sequences of the Unicode standard: no overlong forms, no surrogates
        // (ED A0..BF), nothing above U+10FFFF. The second byte's range depends on the first.
        int extra = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            if (c == 0xE0)
                low = 0xA0;
            else if (c == 0xED)
                high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            if (c == 0xF0)
                low = 0x90;
            else if (c == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        if (i + extra >= n)
            return false;
        const auto second = static_cast<unsigned char>(s[i + 1]);
        if (second < low || second > high)
            return false;
        for (int k = 2; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += extra + 1;
    }
    return true;
}

// Windows-1252 code points for 0x80..0x9F; the rest of the upper half is Latin-1.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string fromWindows1252(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80)
            out.push_back(ch);
        else if (c < 0xA0)
            appendUtf8(out, kCp1252High[c - 0x80]);
        else
            appendUtf8(out, c);
    }
    return out;
}

QString systemReason(int code)
{
    return code != 0 ? QString::fromLocal8Bit(std::strerror(code))
                     : QStringLiteral("the file could not be written");
}

// Many Windows editors start a UTF-8 file with a byte-order mark; it is no part of the text.
std::string_view withoutBom(std::string_view bytes)
{
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (bytes.substr(0, kBom.size()) == kBom)
        bytes.remove_prefix(kBom.size());
    return bytes;
}

#if defined(Q_OS_UNIX)

// A save writes NAME.tabrix-XXXXXX beside NAME and renames it over NAME at the end; a save that
// was killed leaves it behind.
constexpr char kTemporaryTag[] = ".tabrix-XXXXXX";
// A temporary file unchanged for this long, and not locked by the save that writes it, is left
// over from a save that died.
constexpr int kStaleSeconds = 5 * 60;

bool isOurTemporaryName(const QString& name)
{
    const QString tag = QStringLiteral(".tabrix-");
    const qsizetype at = name.size() - tag.size() - 6;
    if (at < 1 || QStringView(name).mid(at, tag.size()) != tag)
        return false;
    for (const QChar ch : QStringView(name).last(6))
        if (ch.unicode() > 0x7F || !ch.isLetterOrNumber())
            return false;
    return true;
}

void removeStaleTemporaries(const QString& folder)
{
    const QStringList candidates = QDir(folder).entryList({QStringLiteral("*.tabrix-??????")},
                                                          QDir::Files | QDir::Hidden | QDir::System);
    const time_t now = ::time(nullptr);
    for (const QString& name : candidates) {
        if (!isOurTemporaryName(name))
            continue;
        const QByteArray local = QFile::encodeName(folder + QLatin1Char('/') + name);
        const int fd = ::open(local.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat held {};
        struct stat named {};
        // Only a file of this user, long untouched, that no running save holds, and still the
        // one under that name.
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == ::geteuid() &&
            now - held.st_mtime > kStaleSeconds && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::lstat(local.constData(), &named) == 0 && named.st_dev == held.st_dev &&
            named.st_ino == held.st_ino)
            ::unlink(local.constData());
        ::close(fd);
    }
}

#endif

} // namespace

namespace TextFile {

std::string decode(std::string bytes)
{
    const std::size_t bom = bytes.size() - withoutBom(bytes).size();
    if (bom > 0)
        bytes.erase(0, bom);
    return checkUtf8(bytes) ? std::move(bytes) : fromWindows1252(bytes);
}

std::string decodeCopy(std::string_view bytes)
{
    bytes = withoutBom(bytes);
    return checkUtf8(bytes) ? std::string(bytes) : fromWindows1252(bytes);
}

std::optional<std::string> read(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    std::string bytes;
    if (!file.isSequential()) {
        bytes.resize(static_cast<std::size_t>(file.size()));
        const qint64 got = file.read(bytes.data(), file.size());
        bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    } else {
        bytes = file.readAll().toStdString();
    }
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    return decode(std::move(bytes));
}

bool withText(const QString& path, const std::function<void(std::string_view)>& use, QString* error)
{
    return withText(
        path, [&](std::string_view text, const Progress&) { use(text); }, error);
}

bool withText(const QString& path, const std::function<void(std::string_view, const Progress&)>& use,
              QString* error)
{
    const Progress none = [](std::size_t) {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // A mapping costs a page fault per many pages instead of one per 4 KiB of a copy.
    if (!file.isSequential() && file.size() > 0) {
        if (uchar* map = file.map(0, file.size())) {
            const std::string_view bytes = withoutBom(
                std::string_view(reinterpret_cast<const char*>(map), static_cast<std::size_t>(file.size())));
            const std::size_t bom =
                static_cast<std::size_t>(bytes.data() - reinterpret_cast<const char*>(map));
            // The pages already read are dropped from the process; touched again, they come back
            // from the system's file cache.
            std::size_t released = 0;
            const Progress release = [&](std::size_t offset) {
#if defined(__linux__)
                const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
                const std::size_t end = (bom + offset) / page * page;
                // A reader that starts a new pass from the front has brought the pages back.
                if (end < released)
                    released = 0;
                if (end > released) {
                    madvise(map + released, end - released, MADV_DONTNEED);
                    released = end;
                }
#else
                (void)offset;
#endif
            };
            const bool utf8 = checkUtf8(bytes, release);
            released = 0; // the check went through every page; the reader starts again at the front
            if (utf8) {
                use(bytes, release);
            } else {
                const std::string text = fromWindows1252(bytes);
                release(bytes.size());
                use(text, none);
            }
            file.unmap(map);
            return true;
        }
    }
    file.close();
    std::optional<std::string> text = read(path, error);
    if (!text)
        return false;
    use(*text, none);
    return true;
}

#if defined(Q_OS_UNIX)

bool writeAtomically(const QString& path, const std::string& bytes, QString* error, bool ownerOnly,
                     ExistingTarget existing, const tabrix::Progress& progress)
{
    auto fail = [&](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    QString target = path;
    struct stat before {};
    const bool exists = ::lstat(QFile::encodeName(path).constData(), &before) == 0;
    if (exists && existing == ExistingTarget::RegularFileOnly) {
        if (S_ISLNK(before.st_mode))
            return fail(QStringLiteral("it is a link, not a file"));
        if (!S_ISREG(before.st_mode))
            return fail(QStringLiteral("it is not a regular file"));
    }
    if (exists && S_ISLNK(before.st_mode)) {
        // A link the user chose to save through: the file it names is replaced.
        const QFileInfo link(path);
        target = link.exists() ? link.canonicalFilePath() : link.symLinkTarget();
    }
    if (QFileInfo(target).isDir())
        return fail(QStringLiteral("it is a folder"));

    const QFileInfo info(target);
    const QString folder = info.absolutePath();
    removeStaleTemporaries(folder);

    struct stat old {};
    mode_t mode = 0600;
    if (!ownerOnly) {
        if (::stat(QFile::encodeName(target).constData(), &old) == 0 && S_ISREG(old.st_mode)) {
            mode = old.st_mode & 07777;
        } else {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = 0666 & ~mask;
        }
    }

    QByteArray temporary = QFile::encodeName(folder + QLatin1Char('/') + info.fileName()) + kTemporaryTag;
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return fail(systemReason(errno));
    // Held until the file is renamed and closed: a save elsewhere sees that it is in use.
    ::flock(fd, LOCK_EX);
    auto abandon = [&](int code) {
        ::unlink(temporary.constData());
        ::close(fd);
        return fail(systemReason(code));
    };
    // A full disk may first show as a short write; writing the rest then fails with the reason.
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, std::min(left, kWriteStep));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return abandon(written < 0 ? errno : ENOSPC);
        data += written;
        left -= static_cast<std::size_t>(written);
        if (!progress.report(bytes.size() - left, bytes.size()))
            return abandon(ECANCELED);
    }
    if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0)
        return abandon(errno);
    if (::rename(temporary.constData(), QFile::encodeName(target).constData()) != 0)
        return abandon(errno);
    ::close(fd);
    return true;
}

#else

bool writeAtomically(const QString& path, const std::string& bytes, QString* error, bool ownerOnly,
                     ExistingTarget existing, const tabrix::Progress& progress)
{
    const QFileInfo info(path);
    if (existing == ExistingTarget::RegularFileOnly &&
        (info.isSymLink() || (info.exists() && !info.isFile()))) {
        if (error)
            *error = QStringLiteral("it is not a regular file");
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (ownerOnly)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const char* data = bytes.data();
    qint64 left = static_cast<qint64>(bytes.size());
    while (left > 0) {
        errno = 0;
        const qint64 written = file.write(data, std::min<qint64>(left, qint64(kWriteStep)));
        if (written <= 0) {
            if (error)
                *error = file.error() != QFileDevice::NoError ? file.errorString() : systemReason(errno);
            file.cancelWriting();
            return false;
        }
        data += written;
        left -= written;
        if (!progress.report(bytes.size() - static_cast<std::size_t>(left), bytes.size())) {
            file.cancelWriting();
            if (error)
                *error = systemReason(ECANCELED);
            return false;
        }
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

#endif

bool writeMade(const QString& path,
               const std::function<std::optional<std::string>(const tabrix::Progress&)>& make, QString* error,
               const tabrix::Progress& progress)
{
    // Putting the items together takes about as long as writing them out.
    const std::optional<std::string> bytes = make(progress.part(0, 0.6));
    if (!bytes) {
        if (error)
            *error = systemReason(ECANCELED);
        return false;
    }
    return writeAtomically(path, *bytes, error, false, ExistingTarget::FollowLink, progress.part(0.6, 1));
}

} // namespace TextFile

} // namespace tabrix
