#pragma once

#include "files/formats/TableFile.h"

#include <optional>
#include <string>

namespace tabrix {

// An .xlsx workbook of one sheet: table cell (r, c) in sheet row r + 1, column c + 1, so the
// field names fill row 1 and the record identifiers column A. A cell whose text is a number that
// reads back as the same text is written as a number, every other one as text; empty cells are
// left out. libxlsxwriter writes it, in the helper program tabrix-xlsx-writer (see XlsxBook.h).
namespace XlsxExport {

inline const char* const kProgram = "tabrix-xlsx-writer";

// The workbook's bytes, or nothing with *error set, or nothing when progress asked to stop (it
// hears before and after the helper program's run).
std::optional<std::string> write(const TextTable& table, TableFile::Error* error,
                                 const Progress& progress = {});

} // namespace XlsxExport

} // namespace tabrix
