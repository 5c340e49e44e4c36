/*
 * Reads a statistical table file into a StatTable. It reads the size pair first, then row labels
 * that must be numbers, then column labels kept as text, then the values, storing each number
 * beside its original text. parseStatTable works on text already in memory and reports the first
 * problem as a message. readStatTable opens the file and hands its text to the parser, replacing
 * the error with the opening failure when the file cannot be read.
 */
#include "tools/StatTable.h"

#include "base/ItemReader.h"
#include "base/TextFile.h"

#include <charconv>
#include <cmath>

namespace tabrix {

namespace {

// A table larger than this is a damaged count, not a table.
constexpr long long maxDimension = 100000;

// Only items the reader calls numbers are converted. A leading plus is skipped because from_chars
// does not accept one, and infinite or NaN results are refused.
std::optional<double> numberOf(const ItemReader::Item& item)
{
    if (!ItemReader::isNumber(item))
        return std::nullopt;
    const char* first = item.text.data();
    const char* last = first + item.text.size();
    if (*first == '+')
        ++first;
    double value = 0;
    std::from_chars(first, last, value);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

StatTableRead parseStatTable(std::string_view text)
{
    StatTableRead read;
    StatTable table;
    ItemReader reader = ItemReader::borrowing(text);
    try {
        const long long rows = reader.readWholeNumber();
        const long long columns = reader.readWholeNumber();
        // Each side is at most 100000, so rows * columns cannot overflow before it is held to
        // 1,000,000 cells.
        if (rows < 1 || columns < 1 || rows > maxDimension || columns > maxDimension ||
            rows * columns > maxDimension * 10) {
            read.error = QStringLiteral("The table's size %1 x %2 is not possible").arg(rows).arg(columns);
            return read;
        }
        table.rows = static_cast<std::size_t>(rows);
        table.columns = static_cast<std::size_t>(columns);
        for (std::size_t r = 0; r < table.rows; ++r) {
            const ItemReader::Item item = reader.next();
            const std::optional<double> label = numberOf(item);
            if (!label) {
                read.error = QStringLiteral("Row label %1 is not a number").arg(r + 1);
                return read;
            }
            table.rowLabels.push_back(*label);
            // The text is kept as written so the grid can show the label unchanged.
            table.rowLabelTexts.push_back(item.text);
        }
        // Column labels need not be numbers.
        for (std::size_t c = 0; c < table.columns; ++c)
            table.columnLabelTexts.push_back(reader.readText());
        table.values.reserve(table.rows * table.columns);
        table.valueTexts.reserve(table.rows * table.columns);
        for (std::size_t i = 0; i < table.rows * table.columns; ++i) {
            const ItemReader::Item item = reader.next();
            const std::optional<double> value = numberOf(item);
            if (!value) {
                // i runs over the values row by row, so with 3 columns i = 4 is row 2, column 2.
                read.error = QStringLiteral("The value in row %1, column %2 is not a number")
                                 .arg(i / table.columns + 1)
                                 .arg(i % table.columns + 1);
                return read;
            }
            table.values.push_back(*value);
            table.valueTexts.push_back(item.text);
        }
    } catch (const ItemError&) {
        read.error = QStringLiteral("The table ends early or its size is not a whole number");
        return read;
    }
    // Blank lines after the table are harmless; another item means the size is wrong.
    while (!reader.atEnd()) {
        const ItemReader::Item item = reader.next();
        // An empty unquoted item is a blank line; a quoted empty item still counts as extra data.
        if (item.quoted || !item.text.empty()) {
            read.error = QStringLiteral("The table has more items than its size says");
            return read;
        }
    }
    // The table is set only after every check has passed, so a failed read carries no table.
    read.table = std::move(table);
    return read;
}

StatTableRead readStatTable(const QString& path)
{
    StatTableRead read;
    const Result<void> opened =
        TextFile::withText(path, [&](std::string_view text) { read = parseStatTable(text); });
    // A file that opens but does not parse keeps the parser's error.
    if (!opened)
        read.error = opened.failure().reason;
    return read;
}

} // namespace tabrix
