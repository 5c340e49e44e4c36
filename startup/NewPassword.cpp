/*
 * Asks for a new login password twice in input boxes, repeating both boxes until the answers
 * match, then stores it through PasswordStore. The typed QStrings are overwritten on every way
 * out: cancel, mismatch and success. The std::string handed to the store is wiped after store
 * returns, whether or not it succeeded.
 */
#include "startup/NewPassword.h"

#include "core/App.h"
#include "platform/Dialogs.h"
#include "startup/PasswordStore.h"

namespace tabrix {

void wipePassword(QString& s)
{
    // A shared text would be copied by fill(); only the last holder overwrites it.
    if (!s.isEmpty() && s.isDetached())
        s.fill(QChar(0));
    // clear() runs even when the text was shared, so this holder lets go of it either way.
    s.clear();
}

NewPasswordOutcome askNewPassword(App& app)
{
    Dialogs& dialogs = app.services.dialogs;
    std::optional<QString> first;
    std::optional<QString> second;
    for (;;) {
        first = dialogs.input(QStringLiteral("newpw"), QString(), QString(), true);
        if (!first)
            return NewPasswordOutcome::Cancelled;
        second =
            dialogs.input(QStringLiteral("Re-enter new PW"), QStringLiteral("Remember"), QString(), true);
        if (!second) {
            wipePassword(*first);
            return NewPasswordOutcome::Cancelled;
        }
        // On a mismatch both answers are wiped and both boxes are asked again.
        if (*first == *second)
            break;
        wipePassword(*first);
        wipePassword(*second);
    }
    std::string password = first->toStdString();
    wipePassword(*first);
    wipePassword(*second);

    const PasswordStore store(app.services.drive);
    const Result<void> stored = store.store(password);
    PasswordStore::wipe(password);
    // A store failure is reported with the file's name and the reason, and nothing further is
    // tried.
    if (!stored) {
        dialogs.message(QStringLiteral("The new password could not be saved in %1: %2")
                            .arg(PasswordStore::windowsPath(), stored.failure().reason),
                        QStringLiteral("Tabrix Login"), Dialogs::Icon::Critical, Dialogs::Buttons::OK);
        return NewPasswordOutcome::Failed;
    }
    return NewPasswordOutcome::Stored;
}

} // namespace tabrix
