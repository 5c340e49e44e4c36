#pragma once

#include "files/formats/TableFile.h"

#include <optional>
#include <string>

namespace tabrix {

// An OpenDocument spreadsheet (.ods) of one table "Sheet1", zipped with QuaZip: table cell (r, c)
// in sheet row r + 1, column c + 1. A cell whose text is a number that reads back as the same
// text is a float cell, every other one a text cell whose line ends start new paragraphs and
// whose runs of blanks and tabs are written as the format's space and tab marks, so that the
// reader gets every character back.
namespace OdsExport {

// The file's bytes, or nothing with *error set, or nothing when progress asked to stop.
std::optional<std::string> write(const TextTable& table, TableFile::Error* error,
                                 const Progress& progress = {});

} // namespace OdsExport

} // namespace tabrix
