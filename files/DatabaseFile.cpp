/*
 * Stores a grid as a sequence of items in a fixed order: the record count, the field count, the
 * record identifiers from column 0, the field names from row 0, then each value row by row. Cell
 * (0,0) is not stored. format and write build that text with ItemWriter. read gets the file's text
 * through TextFile::withText, and parse rebuilds the grid from it. parse checks the counts against
 * the text length before allocating anything. Progress, cancellation, short files and lack of
 * memory all end as an error string.
 */
#include "files/DatabaseFile.h"

#include "base/ItemReader.h"
#include "base/ItemWriter.h"
#include "base/TextFile.h"

#include <climits>
#include <new>
#include <stdexcept>
#include <utility>

namespace tabrix {

namespace {

bool fail(std::string* error, std::string reason)
{
    if (error)
        *error = std::move(reason);
    return false;
}

// Every item takes at least one byte (an empty item still needs its line end or comma), so the
// counts are checked against the size of the text before anything is allocated for them.
bool countsFit(long long records, long long fields, std::size_t bytes, std::string* error)
{
    // Worked example with 100 bytes of text: 9 records of 9 fields need 9+9+81 = 99 items and fit,
    // while 10 records of 9 fields need 109 and are refused. The division test comes before the
    // sum so that r*f cannot overflow, and each count stays below INT_MAX because the grid adds
    // one to each.
    if (records < 0 || fields < 0)
        return fail(error, "a negative record or field count");
    const auto limit = static_cast<unsigned long long>(bytes);
    const auto r = static_cast<unsigned long long>(records);
    const auto f = static_cast<unsigned long long>(fields);
    if (r >= INT_MAX || f >= INT_MAX || r > limit || f > limit)
        return fail(error, "more records or fields than the file can hold");
    if (f != 0 && r > limit / f)
        return fail(error, "more values than the file can hold");
    if (r + f + r * f > limit)
        return fail(error, "more items than the file can hold");
    return true;
}

std::string notEnoughMemory(long long records, long long fields)
{
    return "not enough memory for its " + std::to_string(records) + " records of " + std::to_string(fields) +
           " fields";
}

long long readCount(ItemReader& reader, const char* what, std::string* error, bool* ok)
{
    // ok tells a real count of 0 apart from a failure, since 0 is returned in both cases.
    if (reader.atEnd()) {
        *ok = false;
        fail(error, std::string("the file ends before the ") + what + " count");
        return 0;
    }
    try {
        *ok = true;
        return reader.readWholeNumber();
    } catch (const ItemError&) {
        *ok = false;
        fail(error, std::string("the ") + what + " count is not a whole number");
        return 0;
    }
}

constexpr int kRowsPerReport = 4096;

// Thrown out of the reading loops when the user stops a load.
struct Stopped {};

// The file's bytes, or nothing when progress asked to stop.
std::optional<std::string> formatRows(const TextTable& grid, const Progress& progress)
{
    // An empty grid gives counts of 0 rather than -1, and a grid with only its name row has 0
    // records.
    const int records = grid.rows() > 0 ? grid.rows() - 1 : 0;
    const int fields = grid.cols() > 0 ? grid.cols() - 1 : 0;

    // The reservation allows 32 bytes for the two counts and four extra per cell; it is only a
    // size hint.
    std::size_t bytes = 32;
    for (int i = 0; i < grid.rows(); ++i)
        for (int j = 0; j < grid.cols(); ++j)
            bytes += grid(i, j).size() + 4;

    ItemWriter writer;
    writer.reserve(bytes);
    // The order written here must match the order parse reads back.
    writer.writeNumber(records);
    writer.writeNumber(fields);
    for (int i = 1; i <= records; ++i)
        writer.writeText(grid(i, 0));
    for (int j = 1; j <= fields; ++j)
        writer.writeText(grid(0, j));
    for (int i = 1; i <= records; ++i) {
        for (int j = 1; j <= fields; ++j)
            writer.writeText(grid(i, j));
        if (i % kRowsPerReport == 0 &&
            !progress.report(static_cast<std::uint64_t>(i), static_cast<std::uint64_t>(records)))
            return std::nullopt;
    }
    return writer.take();
}

} // namespace

namespace DatabaseFile {

std::string format(const TextTable& grid)
{
    return *formatRows(grid, {});
}

bool write(const QString& path, const TextTable& grid, QString* error, const Progress& progress)
{
    return TextFile::writeMade(
        path, [&](const Progress& part) { return formatRows(grid, part); }, error, progress);
}

std::optional<Contents> parse(std::string_view text, std::string* error, const TextFile::Progress& release,
                              const Progress& task)
{
    const std::size_t bytes = text.size();
    ItemReader reader = ItemReader::borrowing(text);
    bool ok = false;
    const long long records = readCount(reader, "record", error, &ok);
    if (!ok)
        return std::nullopt;
    const long long fields = readCount(reader, "field", error, &ok);
    if (!ok || !countsFit(records, fields, bytes, error))
        return std::nullopt;

    Contents contents;
    contents.records = static_cast<int>(records);
    contents.fields = static_cast<int>(fields);
    // Each dimension is one larger, for the identifier column and the name row; countsFit has
    // already kept the +1 inside int.
    contents.grid = TextTable(contents.records + 1, contents.fields + 1);
    TextTable& grid = contents.grid;

    // About every MiB of text, release is given the position read so far, then task may stop the
    // load. Stopping throws Stopped out of the nested loops.
    constexpr std::size_t kStep = std::size_t(1) << 20;
    std::size_t nextReport = kStep;
    auto nextText = [&] {
        std::string text = reader.next().text;
        if (reader.position() >= nextReport) {
            if (release)
                release(reader.position());
            if (!task.report(reader.position(), bytes))
                throw Stopped{};
            nextReport = reader.position() + kStep;
        }
        return text;
    };
    // part tracks which section is being read, so the message for a short file says where the file
    // ended.
    const char* part = "record identifiers";
    try {
        for (int i = 1; i <= contents.records; ++i)
            grid(i, 0) = nextText();
        part = "field names";
        for (int j = 1; j <= contents.fields; ++j)
            grid(0, j) = nextText();
        part = "values";
        for (int i = 1; i <= contents.records; ++i)
            for (int j = 1; j <= contents.fields; ++j)
                grid(i, j) = nextText();
    } catch (const Stopped&) {
        fail(error, "cancelled");
        return std::nullopt;
    } catch (const ItemError&) {
        // Any item error is reported as the file ending within the current part.
        fail(error, std::string("the file ends before all ") + part + " were read");
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        // Running out of memory while filling cells is reported with the claimed counts.
        fail(error, notEnoughMemory(records, fields));
        return std::nullopt;
    } catch (const std::length_error&) {
        fail(error, notEnoughMemory(records, fields));
        return std::nullopt;
    }
    return contents;
}

std::optional<Contents> read(const QString& path, QString* error, const Progress& task)
{
    QString why;
    std::string reason;
    std::optional<Contents> contents;
    bool read = false;
    // A failure from withText leaves its reason in why, and parse's failure leaves its reason in
    // reason. A bad_alloc outside parse leaves read false, so it is reported through why.
    try {
        read = TextFile::withText(
            path,
            [&](std::string_view text, const TextFile::Progress& release) {
                contents = parse(text, &reason, release, task);
            },
            &why);
    } catch (const std::bad_alloc&) {
        why = QStringLiteral("not enough memory to read it");
    }
    if (!read) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, why);
        return std::nullopt;
    }
    // The file was read but parse refused it, so the error is the parse reason prefixed with the
    // path.
    if (!contents && error)
        *error = QStringLiteral("%1: %2").arg(path, QString::fromStdString(reason));
    return contents;
}

} // namespace DatabaseFile

} // namespace tabrix
