#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tabrix {

inline constexpr int kPassKeyDays = 31;
inline constexpr int kPassKeyMonths = 12;
// Widths are whole numbers of the old 16-bit kind.
inline constexpr int kWidestPassKey = 32767;

// One password per day (row) and month (column), each a string of Windows-1252 character codes.
using PassKeyTable = std::array<std::array<std::string, kPassKeyMonths>, kPassKeyDays>;

// The month headings "January" to "December".
const std::array<QString, kPassKeyMonths>& passKeyMonths();

// The character codes an option (1 to 9) draws from. Options 7 and 0 (none chosen) have no set of
// their own and keep the base entries; option 9 draws from every code 0 to 255 after its first
// character.
std::vector<std::uint8_t> passKeyCharacterSet(int option);

// A draw of a whole number below bound, uniformly; the program uses the operating system's
// cryptographic generator (libsodium).
using UniformDraw = std::function<std::uint32_t(std::uint32_t bound)>;
std::uint32_t cryptoUniform(std::uint32_t bound);

// Generates the year's table for an option: every cell's base entry is width independent
// characters from codes 1 to 255; options 1 to 6 and 8 replace it with width characters of their
// set, option 9 keeps its first character and adds width - 1 characters of any code.
PassKeyTable generatePassKeyTable(int option, int width, const UniformDraw& draw = cryptoUniform);

// A password's codes as the Windows-1252 characters they name.
QString passKeyText(const std::string& codes);

// The width typed into the input box: a whole number (halves to even, as the old conversion did)
// from 0 to 32767; nothing for a cancelled, empty, non-numeric, negative or too large answer.
std::optional<int> readPassKeyWidth(const std::optional<QString>& answer);

} // namespace tabrix
