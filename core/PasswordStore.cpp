/*
 * Checks and stores the login password in a file resolved through the DriveMap. The file holds a
 * single item, read with ItemReader and written with ItemWriter. check gives FirstRun when there
 * is no file and Unreadable when the file cannot be read or holds only blanks. Otherwise it
 * compares the typed text with the stored item. An Argon2 string from libsodium is checked with
 * crypto_pwhash_str_verify. Any other item is compared as plain text, and on a match it is
 * replaced by a hash through store. Copies of the file text and of the item are zeroed once used.
 */
#include "core/PasswordStore.h"

#include "base/ItemReader.h"
#include "base/ItemWriter.h"
#include "base/TextFile.h"
#include "platform/DriveMap.h"

#include <QDir>
#include <QFileInfo>

#include <sodium.h>

#include <array>
#include <cstring>

namespace {

bool sodiumReady()
{
    // sodium_init runs once per process; it returns 0 or 1 on success and -1 on failure, so every
    // later call reuses that result.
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
    // Two empty texts match without calling sodium_memcmp.
    if (a.size() != b.size())
        return false;
    if (a.empty())
        return true;
    return sodium_memcmp(a.data(), b.data(), a.size()) == 0;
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
    // crypto_pwhash_str writes strings beginning with "$argon2", which tells a hashed item from a
    // plain one.
    return item.starts_with("$argon2");
}

std::optional<std::string> PasswordStore::hash(std::string_view password)
{
    if (!sodiumReady())
        return std::nullopt;
    std::array<char, crypto_pwhash_STRBYTES> out{};
    // The interactive limits set how much time and memory each hash and each verify uses; stored
    // strings carry their own settings, so verify reads them from the string.
    if (crypto_pwhash_str(out.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return std::nullopt;
    return std::string(out.data());
}

bool PasswordStore::verify(std::string_view hashString, std::string_view password)
{
    // The stored text must leave room for the terminating zero in the zero-filled buffer, because
    // crypto_pwhash_str_verify reads a NUL-terminated string.
    if (!sodiumReady() || hashString.size() >= crypto_pwhash_STRBYTES)
        return false;
    std::array<char, crypto_pwhash_STRBYTES> stored{};
    std::memcpy(stored.data(), hashString.data(), hashString.size());
    return crypto_pwhash_str_verify(stored.data(), password.data(), password.size()) == 0;
}

PasswordStore::Check PasswordStore::check(std::string_view typed) const
{
    const QString path = localPath();
    if (!QFileInfo::exists(path))
        return {Verdict::FirstRun, {}};

    QString error;
    std::optional<std::string> text = TextFile::read(path, &error);
    if (!text)
        return {Verdict::Unreadable, error};
    if (holdsOnlyBlanks(*text)) {
        wipe(*text);
        return {Verdict::Unreadable, QStringLiteral("the file is empty")};
    }
    std::string item = ItemReader(*text).readText();
    wipe(*text);

    Check result;
    if (isHash(item)) {
        result.verdict = verify(item, typed) ? Verdict::Accepted : Verdict::Wrong;
    } else if (!sameText(item, typed)) {
        result.verdict = Verdict::Wrong;
    } else {
        // A file of the older program: keep the password, but as a hash from now on.
        result.verdict = Verdict::Accepted;
        // A failed rewrite does not undo the acceptance; the verdict stays Accepted and the error
        // travels beside it.
        if (!store(typed, &error))
            result.error = error;
    }
    wipe(item);
    return result;
}

bool PasswordStore::store(std::string_view password, QString* error) const
{
    const std::optional<std::string> hashed = hash(password);
    if (!hashed) {
        if (error)
            *error = QStringLiteral("the password could not be hashed");
        return false;
    }
    const QString path = localPath();
    const QString folder = QFileInfo(path).path();
    // mkpath succeeds also when the folder already exists.
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("the folder %1 cannot be created").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    ItemWriter writer;
    writer.writeText(*hashed);
    return TextFile::writeAtomically(path, writer.data(), error, true);
}
