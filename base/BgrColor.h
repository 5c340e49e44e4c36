#pragma once

#include <cstdint>

namespace tabrix {

// Colours are 24-bit values in blue-green-red order, as the program has always written them.
using BgrColor = std::uint32_t;
inline constexpr BgrColor kRed = 0x0000FF;
inline constexpr BgrColor kGreen = 0x00FF00;
inline constexpr BgrColor kCyan = 0xFFFF00;
inline constexpr BgrColor kWhite = 0xFFFFFF;
inline constexpr BgrColor kYellow = 0x00FFFF;
// The grid's own background: white for ordinary cells, shaded for fixed ones.
inline constexpr BgrColor kDefaultColor = 0xFFFFFFFFu;

} // namespace tabrix
