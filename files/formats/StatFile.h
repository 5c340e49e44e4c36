#pragma once

#include "files/formats/TableFile.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tabrix {

// SPSS (.sav) and Stata (.dta) data files through ReadStat. Each variable is a column: its name
// (or its label, when the name is the one this writer made from that label) goes to row 0, its
// values below; the first variable is column 0, the record identifiers. Missing values (system
// or user-defined) are empty cells; labelled values read as their labels or their codes, as
// asked.
namespace StatFile {

// format is Sav or Dta.
TableFile::ReadResult read(std::string_view bytes, TableFile::Format format,
                           const TableFile::ReadOptions& options);

// The file's bytes, or nothing with *error set. A field is numeric when every value of it is a
// number that reads back as the same text (empty cells are missing values), otherwise a string
// as wide as its longest value.
// Nothing, too, when progress asked to stop.
std::optional<std::string> write(const TextTable& table, TableFile::Format format, TableFile::Error* error,
                                 const Progress& progress = {});

// The first cell, row by row, whose text ends in a blank: the formats pad strings with blanks,
// so such a cell reads back without its trailing blanks.
std::optional<std::pair<int, int>> firstCellLosingBlanks(const TextTable& table);

// The variable name this writer gives a field name: the letters, digits and underscores of it
// (others become underscores), a letter first, within the format's length, never a reserved
// word; empty field names become "V" and the column number counted from 1 (labelled "(no name)",
// so that they read back empty).
std::string variableName(std::string_view fieldName, int column, TableFile::Format format);

} // namespace StatFile

} // namespace tabrix
