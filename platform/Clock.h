/*
 * A replaceable source of the current date and time.
 */
#pragma once

#include <QDateTime>

namespace tabrix {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

} // namespace tabrix
