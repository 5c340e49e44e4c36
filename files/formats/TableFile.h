#pragma once

#include "base/Progress.h"
#include "base/TextTable.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tabrix {

// The spreadsheet and statistics files a matrix comes from and goes to, read and written as a
// plain table: row 0 the corner and the field names, column 0 the record identifiers, every cell
// text. A file's first row (or its first variable) is the table's row 0 (column 0), so what is
// written reads back cell for cell.
namespace TableFile {

enum class Format { Sav, Dta, Xlsx, Ods };

// By the file name's ending, without regard to case.
std::optional<Format> formatOf(const QString& path);

// What a read or a write could not do: the message the user sees, and the system's (or the
// library's) own words for the reader of a report.
struct Error {
    std::string message;
    std::string reason;
    bool operator==(const Error&) const = default;
};

// How far a reader goes before it refuses a file. A file larger than these is refused with a
// message, before its cells are allocated, within seconds.
struct Limits {
    // Cells of the table (its rows times its columns). A cell costs about 40 bytes in the table,
    // and as much again while a sheet's cells are gathered, so 16M cells stay near 1.2 GB.
    std::size_t maxCells = 16'000'000;
    // Bytes of text in all cells together, and in the shared strings of a workbook.
    std::size_t maxTextBytes = 512u << 20;
    // Bytes of one part of a zipped workbook once unpacked (a sheet's XML, its string table).
    std::size_t maxPartBytes = 1024u << 20;
    // A zipped part that unpacks to more than this many times its packed size is a bomb.
    std::size_t maxPackRatio = 1000;
};

enum class ValueLabels {
    Text, // a labelled value is read as its label, as the statistics program shows it
    Code, // as the stored code
};

struct ReadOptions {
    ValueLabels labels = ValueLabels::Text;
    // The worksheet (or .ods table) to read by name; empty reads the first one.
    std::string sheet;
    Limits limits;
    // Told how far the cells are read; a stop asked for there ends the read with no table (the
    // caller asks progress.stopped() to tell that from a failure).
    Progress progress;
};

struct ReadResult {
    std::optional<TextTable> table;
    Error error; // set when there is no table
    // A statistics file labels some of its values (read as the options asked).
    bool valueLabels = false;

    bool ok() const { return table.has_value(); }
};

// The file's format from its name; a name without a known ending is refused.
ReadResult read(const QString& path, const ReadOptions& options = {});
// The same from bytes already in memory, in the given format.
ReadResult readBytes(const std::string& bytes, Format format, const ReadOptions& options = {});

// The worksheets of an .xlsx file or the tables of an .ods file, in the file's order; nothing
// with *error set when the file cannot be read.
std::optional<std::vector<std::string>> sheetNames(const QString& path, Error* error = nullptr,
                                                   const Limits& limits = {});

// Writes the table in the format of the file name's ending, beside the target first: the target
// is replaced only when the whole file was written, so a failure leaves the old file whole, and
// so does a stop asked for through progress (an error; progress.stopped() tells it apart).
std::optional<Error> write(const TextTable& table, const QString& path, const Progress& progress = {});

// Text messages of the readers and writers, shared so that each format says the same thing.
Error unreadable(const std::string& what, const std::string& reason);
Error tooLarge(const std::string& what);

} // namespace TableFile

} // namespace tabrix
