#pragma once

#include <QString>

namespace tabrix {

// The logged-on user and the end of the program.
class Session {
public:
    virtual ~Session() = default;
    virtual QString userName() const = 0;
    // Ends the program at once; nothing is saved on the way out.
    virtual void endProgram() = 0;
    virtual bool ended() const = 0;
};

} // namespace tabrix
