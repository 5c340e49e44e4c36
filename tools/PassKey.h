#pragma once

#include "tools/ToolData.h"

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
// The widest password the window makes. Wider ones are no use as passwords, and a table of
// them takes the window seconds to measure and draw.
inline constexpr int kWidestPassKey = 256;

// One password per day (row) and month (column), each a string of Windows-1252 character codes.
using PassKeyTable = std::array<std::array<std::string, kPassKeyMonths>, kPassKeyDays>;

// The month headings "January" to "December".
const std::array<QString, kPassKeyMonths>& passKeyMonths();

// The character codes an option (1 to 9) draws from. Options 7 and 0 (none chosen) have no set of
// their own and keep the base entries; option 9 draws from every code 0 to 255 after its first
// character.
std::vector<std::uint8_t> passKeyCharacterSet(int option);

// Fills a buffer with random bytes; the program uses the operating system's cryptographic
// generator (libsodium).
using RandomBytes = std::function<void(std::uint8_t* out, std::size_t count)>;
void cryptoBytes(std::uint8_t* out, std::size_t count);

// Generates the year's table for an option: every cell's base entry is width independent
// characters from codes 1 to 255; options 1 to 6 and 8 replace it with width characters of their
// set, option 9 keeps its first character and adds width - 1 characters of any code. Every
// character of a set is equally likely: the bytes are drawn in bulk, and a byte beyond the last
// whole multiple of the set's size is drawn again rather than folded onto the set.
PassKeyTable generatePassKeyTable(int option, int width, const RandomBytes& bytes = cryptoBytes);

// A password's codes as the Windows-1252 characters they name.
QString passKeyText(const std::string& codes);

// The width typed into the input box: a whole number (halves to even, as the old conversion did)
// from 0 to kWidestPassKey; no width for a cancelled, empty, non-numeric or negative answer, nor
// for one beyond kWidestPassKey, which is told apart so the user learns the limit.
struct PassKeyWidth {
    std::optional<int> width;
    bool tooWide = false;
};
PassKeyWidth readPassKeyWidth(const std::optional<QString>& answer);

// The message for a width beyond kWidestPassKey.
QString passKeyTooWideMessage();

// A whole run of the tool: the width read, then the table drawn for the option.
struct PassKeyRun {
    std::optional<int> width;
    PassKeyTable table;
    // A width beyond the limit, no width, or the generator failing: nothing is shown.
    std::optional<ToolFailure> failure;
};
PassKeyRun runPassKey(int option, const PassKeyWidth& width, const RandomBytes& bytes = cryptoBytes);

} // namespace tabrix
