#pragma once

#include "base/TextTable.h"

#include <QString>

#include <optional>
#include <string>

namespace tabrix {

// The libxlsxwriter side of the .xlsx export, built into the helper program tabrix-xlsx-writer
// only: libxlsxwriter's zip library and QuaZip's (which the readers use) export the same
// function names, so the two cannot share a process.
namespace XlsxBook {

// Writes the workbook to path; the reason when it cannot.
std::optional<std::string> write(const TextTable& table, const QString& path);

} // namespace XlsxBook

} // namespace tabrix
