#pragma once

// What every reader of the spreadsheet and statistics formats must do with any bytes: give a
// table within the limits, or refuse with a message and a reason; never crash, hang or leak.

#include "files/formats/TableFile.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace tabrix {

// Small limits keep a run's time on the readers' logic; the limits themselves are tested with
// their real values in the unit tests.
inline TableFile::ReadOptions fuzzOptions(std::uint8_t flags)
{
    TableFile::ReadOptions options;
    options.labels = flags & 1 ? TableFile::ValueLabels::Code : TableFile::ValueLabels::Text;
    if (flags & 2)
        options.sheet = "Sheet2";
    options.limits.maxCells = 100'000;
    options.limits.maxTextBytes = 8u << 20;
    options.limits.maxPartBytes = 32u << 20;
    return options;
}

inline void checkRead(const std::string& bytes, TableFile::Format format,
                      const TableFile::ReadOptions& options)
{
    const TableFile::ReadResult result = TableFile::readBytes(bytes, format, options);
    if (result.ok()) {
        const TextTable& table = *result.table;
        if (table.empty() || static_cast<std::size_t>(table.rows()) * static_cast<std::size_t>(table.cols()) >
                                 options.limits.maxCells)
            __builtin_trap();
    } else if (result.error.message.empty() || result.error.reason.empty()) {
        __builtin_trap();
    }
}

// An input of the workbook fuzzers: its first byte picks the options and whether the rest is a
// whole file or the XML to zip; nothing for an empty input.
struct WorkbookInput {
    std::uint8_t flags = 0;
    QByteArray rest;
    bool zipHere() const { return (flags & 0x80) != 0; }
};

inline std::optional<WorkbookInput> workbookInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return std::nullopt;
    return WorkbookInput{
        data[0], QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1))};
}

} // namespace tabrix
