#pragma once

#include "base/Result.h"
#include "base/TextTable.h"

#include <QString>

#include <optional>
#include <string>

namespace tabrix {

// One table of an Access (.mdb) database, read through libmdb and laid out like a bound grid:
// row 0 an empty corner then the field names, column 0 empty, cell (r, c) field c of record r
// as the text a user sees. Dates read "1996-07-04", or "1996-07-04 13:05:00" when they carry a
// time of day, and a time alone ("13:05:00") on day 0 (1899-12-30), as Access stores times;
// money keeps the engine's four decimals ("32.3800"); yes/no fields read "True" or "False";
// numbers are their plain decimal text; pictures and binary fields, and null values, are empty.
namespace AccessTable {

// A failure whose reason names the file when the database or the table cannot be read.
Result<TextTable> read(const QString& databasePath, const std::string& tableName);

// The text of an Access date value (days since 1899-12-30, the fraction the time of day).
std::string formatDate(double value);

} // namespace AccessTable

} // namespace tabrix
