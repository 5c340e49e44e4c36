#pragma once

#include <QString>

namespace tabrix::installer {

// The installer's one kind of message: a text and a title with an OK button.
class Messages {
public:
    virtual ~Messages() = default;
    virtual void message(const QString& text, const QString& title) = 0;
};

} // namespace tabrix::installer
