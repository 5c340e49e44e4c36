#pragma once

#include <QString>

namespace tabrix {

class App;

// Setting a new login password: asked twice in masked boxes ("newpw", then "Re-enter new PW")
// until both answers agree, then its hash is written to the password file. Nothing of the
// password is kept afterwards.
enum class NewPasswordOutcome {
    Stored,
    Cancelled, // the user cancelled one of the boxes; nothing was written
    Failed,    // the file could not be written; the user was told why
};

NewPasswordOutcome askNewPassword(App& app);

// Overwrites the characters of a typed password before the text is let go.
void wipePassword(QString& s);

} // namespace tabrix
