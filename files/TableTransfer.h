#pragma once

#include "base/TextTable.h"

#include <optional>
#include <string>
#include <string_view>

namespace tabrix::TableTransfer {

// A table as bytes, for handing it from a helper program over a pipe: a tag line, the row and
// column counts, then every cell row by row as its length and its bytes (counts and lengths as
// 32-bit little-endian numbers).
std::string encode(const TextTable& table);

// Nothing unless the bytes are exactly one encoded table. The counts are checked against the bytes
// present before anything is allocated for them.
std::optional<TextTable> decode(std::string_view bytes);

} // namespace tabrix::TableTransfer
