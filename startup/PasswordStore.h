#pragma once

#include "base/Result.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <string>
#include <string_view>

namespace tabrix {

class DriveMap;

// The login password file: one quoted item on one line. The item is an Argon2id hash string;
// files made by the older program hold the password itself and are rewritten with its hash the
// first time that password is typed.
class PasswordStore {
public:
    // The one name the program reads and writes the file under.
    static QString windowsPath() { return QStringLiteral("c:\\vorn\\Unit53\\UNit53.txt"); }

    explicit PasswordStore(const DriveMap& drive) : drive_(drive) {}

    enum class Verdict {
        Accepted,   // the typed password is the stored one
        Wrong,      // it is not
        FirstRun,   // there is no password file yet
        Unreadable, // the file exists but cannot be read or holds no item: nobody can pass
    };
    struct Check {
        Verdict verdict = Verdict::Unreadable;
        // Why the file could not be read (Unreadable), or why an accepted clear-text file could
        // not be rewritten with the hash (Accepted; the file is then left as it was).
        QString error;
    };

    Check check(std::string_view typed) const;

    // Whether there is a password file at all (without one the first login chooses a password).
    bool exists() const;

    // Writes the hash of the password, creating the folder when missing. The file is replaced
    // whole and readable by its owner only; a failure says why it was not.
    Result<void> store(std::string_view password) const;

    // Where the file is on this machine.
    QString localPath() const;

    // Argon2id hash string (crypto_pwhash_str, interactive limits), or nothing when hashing failed.
    static std::optional<std::string> hash(std::string_view password);
    // False also for a hash this program refuses to check (see hashDamage).
    static bool verify(std::string_view hashString, std::string_view password);
    static bool isHash(std::string_view item);
    // Why a stored hash cannot be checked: not a well-formed Argon2id string, or cost limits so far
    // above the program's own that one attempt would stall the machine. Nothing when it is sound.
    static std::optional<QString> hashDamage(std::string_view hashString);
    // A password file is one short item; anything larger is damage, not a password.
    static constexpr qint64 kMaxFileBytes = 64 * 1024;
    // Overwrites a copy of a password before it is let go.
    static void wipe(std::string& s);

private:
    const DriveMap& drive_;
};

} // namespace tabrix
