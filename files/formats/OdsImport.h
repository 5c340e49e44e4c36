#pragma once

#include "files/formats/TableFile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabrix {

// The cells of one table of an OpenDocument spreadsheet (.ods, its content.xml), read like a
// worksheet of a workbook: numbers, percentages and currencies in their shortest exact text,
// dates as ISO text ("2024-01-31", "2024-01-31 13:05:00"), times as "13:05:00", booleans as TRUE
// and FALSE, other cells as their text (paragraphs joined by line ends). Repeated rows and cells
// count as many times as they repeat; empty ones cost nothing, however often.
namespace OdsImport {

TableFile::ReadResult read(std::string_view bytes, const TableFile::ReadOptions& options);

std::optional<std::vector<std::string>> sheetNames(std::string_view bytes, const TableFile::Limits& limits,
                                                   TableFile::Error* error);

} // namespace OdsImport

} // namespace tabrix
