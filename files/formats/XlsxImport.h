#pragma once

#include "files/formats/TableFile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabrix {

// The cells of one worksheet of an .xlsx workbook, as the spreadsheet shows their values: shared
// and inline strings as they are, numbers in their shortest exact text, booleans as TRUE and
// FALSE, errors as their code (#N/A), cells formatted as dates as ISO dates ("2024-01-31",
// "2024-01-31 13:05:00", "13:05:00"), formulas as the value last computed. Sheet row 1 is the
// table's row 0, column A its column 0.
namespace XlsxImport {

TableFile::ReadResult read(std::string_view bytes, const TableFile::ReadOptions& options);

std::optional<std::vector<std::string>> sheetNames(std::string_view bytes, const TableFile::Limits& limits,
                                                   TableFile::Error* error);

// The text of a spreadsheet date serial (days since 1899-12-30, the 1900 system, whose 1900-02-29
// that never was is day 60; or days since 1904-01-01).
std::string dateText(double serial, bool from1904);

// Row and column, counted from 0, of a reference such as "AB12"; nothing when it is not one.
std::optional<std::pair<long long, long long>> cellPosition(std::string_view ref);

} // namespace XlsxImport

} // namespace tabrix
