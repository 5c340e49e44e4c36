/*
 * Formats doubles as their shortest round-trip text and recognizes a text that is exactly such a
 * formatting.
 */
#include "files/formats/NumberText.h"

#include <charconv>
#include <cmath>

namespace tabrix {

namespace NumberText {

std::string format(double value)
{
    char buffer[400];
    const double size = std::fabs(value);
    // Zero and magnitudes from 1e-6 up to, but not including, 1e16 use fixed notation; all others
    // use scientific.
    const bool plain = value == 0 || (size >= 1e-6 && size < 1e16);
    const auto end =
        plain ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
              : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    if (end.ec != std::errc())
        return {};
    return std::string(buffer, end.ptr);
}

std::optional<double> exact(std::string_view text)
{
    if (text.empty() || text.size() > 40)
        return std::nullopt;
    double value = 0;
    const auto end = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end.ec != std::errc() || end.ptr != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    // Rejects texts that parse but format differently, such as "3.50", which reads as 3.5 and
    // formats as "3.5".
    if (format(value) != text)
        return std::nullopt;
    return value;
}

} // namespace NumberText

} // namespace tabrix
