#pragma once

#include <QString>

#include <optional>

namespace tabrix {

// Read-only look-up of values the older program found in the system registry under the local
// machine's root. Nothing can be written through it.
class Registry {
public:
    virtual ~Registry() = default;
    // The text of a value, or nothing when the key or the value is not there.
    virtual std::optional<QString> value(const QString& keyPath, const QString& valueName) const = 0;
};

} // namespace tabrix
