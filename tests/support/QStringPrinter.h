#pragma once

#include <QString>

#include <ostream>

namespace tabrix {

// Lets GoogleTest show a QString in a failure message as its text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

} // namespace tabrix
