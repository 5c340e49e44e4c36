#pragma once

#include "base/NameArray.h"
#include "base/TextTable.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace tabrix {

struct ConsoleState;

// The keyboard window's rules, apart from its controls: how a typed count is read and limited,
// and how the identifiers, names and values typed in become the console's matrix.
namespace KeyboardEntry {

inline constexpr int kMaxFields = 50;
// Input boxes are no way to enter more; the bound keeps a typing slip from allocating gigabytes.
inline constexpr int kMaxRecords = 100000;

enum class CountKind { Records, Fields };

// What one answer to a count prompt gives.
struct CountAnswer {
    std::optional<int> count;       // the count to use; nothing when the answer is refused
    bool cappedAtMaxFields = false; // a field count of 50 or more, which becomes 50 with a message
    QString refusal;                // the message for a refused answer
};

// An answer (nothing for Cancel) as the grid takes a count: a number, rounded to a whole one
// (halves to even), from 1 to kMaxRecords. A field count of 50 or more becomes 50 first. A
// whole number above the limit is refused with the limit, anything else unusable with
// "Non-Integer Input".
CountAnswer readCount(const std::optional<QString>& answer, CountKind kind);

// Makes LoadedMatrix, RecordIds and FieldNames large enough for the counts (entries 0 .. r + 1
// and 0 .. c + 1), keeping what they hold.
void growArrays(ConsoleState& s, int records, int fields);

// The entered matrix, records + 1 by fields + 1: the field names in row 0 (the corner gets entry
// 0), the identifiers in column 0 and the values of LoadedMatrix by record; whatever was not
// entered is empty.
TextTable enteredMatrix(const ConsoleState& s, int records, int fields);

// Entries 1 .. count of an identifier or name array, as the hidden name lists take them; entries
// the array does not have are empty.
std::vector<std::string> entries(const NameArray& from, int count);

} // namespace KeyboardEntry

} // namespace tabrix
