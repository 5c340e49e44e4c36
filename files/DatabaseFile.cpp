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

Failure fail(const std::string& reason)
{
    return Failure{QStringLiteral("The file is not a database text file."), QString::fromStdString(reason)};
}

// Every item takes at least one byte (an empty item still needs its line end or comma), so the
// counts are checked against the size of the text before anything is allocated for them.
Result<void> countsFit(long long records, long long fields, std::size_t bytes)
{
    if (records < 0 || fields < 0)
        return fail("a negative record or field count");
    const auto limit = static_cast<unsigned long long>(bytes);
    const auto r = static_cast<unsigned long long>(records);
    const auto f = static_cast<unsigned long long>(fields);
    if (r >= INT_MAX || f >= INT_MAX || r > limit || f > limit)
        return fail("more records or fields than the file can hold");
    if (f != 0 && r > limit / f)
        return fail("more values than the file can hold");
    if (r + f + r * f > limit)
        return fail("more items than the file can hold");
    return {};
}

std::string notEnoughMemory(long long records, long long fields)
{
    return "not enough memory for its " + std::to_string(records) + " records of " + std::to_string(fields) +
           " fields";
}

Result<long long> readCount(ItemReader& reader, const char* what)
{
    if (reader.atEnd())
        return fail(std::string("the file ends before the ") + what + " count");
    try {
        return reader.readWholeNumber();
    } catch (const ItemError&) {
        return fail(std::string("the ") + what + " count is not a whole number");
    }
}

constexpr int kRowsPerReport = 4096;

// Thrown out of the reading loops when the user stops a load.
struct Stopped {};

// The file's bytes, or nothing when progress asked to stop.
std::optional<std::string> formatRows(const TextTable& grid, const Progress& progress)
{
    const int records = grid.rows() > 0 ? grid.rows() - 1 : 0;
    const int fields = grid.cols() > 0 ? grid.cols() - 1 : 0;

    std::size_t bytes = 32;
    for (int i = 0; i < grid.rows(); ++i)
        for (int j = 0; j < grid.cols(); ++j)
            bytes += grid(i, j).size() + 4;

    ItemWriter writer;
    writer.reserve(bytes);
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

Result<void> write(const QString& path, const TextTable& grid, const Progress& progress)
{
    return TextFile::writeMade(
        path, [&](const Progress& part) { return formatRows(grid, part); }, progress);
}

Result<Contents> parse(std::string_view text, const TextFile::Progress& release, const Progress& task)
{
    const std::size_t bytes = text.size();
    ItemReader reader = ItemReader::borrowing(text);
    const Result<long long> counted = readCount(reader, "record");
    if (!counted)
        return counted.failure();
    const long long records = *counted;
    const Result<long long> fieldCount = readCount(reader, "field");
    if (!fieldCount)
        return fieldCount.failure();
    const long long fields = *fieldCount;
    if (Result<void> fit = countsFit(records, fields, bytes); !fit)
        return fit.failure();

    Contents contents;
    contents.records = static_cast<int>(records);
    contents.fields = static_cast<int>(fields);
    contents.grid = TextTable(contents.records + 1, contents.fields + 1);
    TextTable& grid = contents.grid;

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
        return Failure::byCancel();
    } catch (const ItemError&) {
        return fail(std::string("the file ends before all ") + part + " were read");
    } catch (const std::bad_alloc&) {
        return fail(notEnoughMemory(records, fields));
    } catch (const std::length_error&) {
        return fail(notEnoughMemory(records, fields));
    }
    return contents;
}

Result<Contents> read(const QString& path, const Progress& task)
{
    try {
        return TextFile::parseFile<Contents>(path,
                                             [&](std::string_view text, const TextFile::Progress& release) {
                                                 return parse(text, release, task);
                                             });
    } catch (const std::bad_alloc&) {
        Failure failure = TextFile::readFailure(QStringLiteral("not enough memory to read it"));
        failure.reason = QStringLiteral("%1: %2").arg(path, failure.reason);
        return failure;
    }
}

} // namespace DatabaseFile

} // namespace tabrix
