#include "files/DelimitedImport.h"

#include <algorithm>
#include <array>
#include <climits>
#include <new>
#include <stdexcept>
#include <string>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace tabrix {

namespace {

// The grid, the as-loaded copy and the clipboards take one more row and column than the file.
constexpr long long kMaxSide = INT_MAX - 2;
// How often the passes report and let a mapped file's pages go: every megabyte of text, and
// every few thousand lines or items of the filling pass.
constexpr std::size_t kChunk = std::size_t(1) << 20;
constexpr int kLinesPerReport = 4096;
constexpr int kItemsPerReport = 1 << 16;

const QString kCannotImport = QStringLiteral("The file cannot be imported as comma-delimited text.");

// Characters that end, or are left out of, a run of item text.
constexpr std::array<bool, 256> kSpecial = [] {
    std::array<bool, 256> t{};
    t[static_cast<unsigned char>(',')] = true;
    t[static_cast<unsigned char>('\n')] = true;
    t[static_cast<unsigned char>('\r')] = true;
    t[static_cast<unsigned char>('"')] = true;
    return t;
}();

bool isSpecial(char c)
{
    return kSpecial[static_cast<unsigned char>(c)];
}

Failure refused(const std::string& reason)
{
    return Failure{kCannotImport, QString::fromStdString(reason)};
}

std::string grouped(unsigned long long n)
{
    std::string digits = std::to_string(n);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

struct Shape {
    int rows = 1;
    int cols = 1;
};

// Whether a grid of lines x items still fits; the reason names the line that outgrew it.
std::optional<Failure> outgrows(long long line, long long lines, long long items, std::size_t maxCells)
{
    if (lines > kMaxSide)
        return refused("line " + grouped(line) + ": more than " + grouped(kMaxSide) + " lines");
    if (items > kMaxSide)
        return refused("line " + grouped(line) + " holds more than " + grouped(kMaxSide) + " items");
    const auto cells = static_cast<unsigned long long>(lines) * static_cast<unsigned long long>(items);
    if (cells > maxCells)
        return refused("line " + grouped(line) + ": " + grouped(lines) + " lines of " + grouped(items) +
                       " items make " + grouped(cells) + " cells, more than the " + grouped(maxCells) +
                       " that fit in this computer's memory");
    return std::nullopt;
}

// First pass: the grid's size, checked against the limits before anything is allocated.
Result<Shape> measure(std::string_view text, const DelimitedImport::Settings& settings,
                      const Progress& progress, const TextFile::Progress& release)
{
    long long lineEnds = 0;
    long long commas = 0;   // on the current line
    bool textAfter = false; // text after the current line's last comma
    long long widest = 0;
    const std::size_t n = text.size();
    for (std::size_t chunk = 0; chunk < n; chunk += kChunk) {
        const std::size_t end = std::min(n, chunk + kChunk);
        for (std::size_t i = chunk; i < end; ++i) {
            switch (text[i]) {
            case ',':
                textAfter = false;
                if (++commas > widest)
                    if (auto failure = outgrows(lineEnds + 1, lineEnds + 1, commas, settings.maxCells))
                        return *failure;
                break;
            case '\n':
                widest = std::max(widest, commas + (textAfter ? 1 : 0));
                ++lineEnds;
                if (auto failure = outgrows(lineEnds, lineEnds, widest, settings.maxCells))
                    return *failure;
                commas = 0;
                textAfter = false;
                break;
            case '\r':
            case '"': break;
            default: textAfter = true;
            }
        }
        if (release)
            release(end);
        if (!progress.report(end, n))
            return Failure::byCancel();
    }
    const bool openLine = commas > 0 || textAfter; // a last line without its line end
    widest = std::max(widest, commas + (textAfter ? 1 : 0));
    const long long rows = std::max<long long>(1, lineEnds + (openLine ? 1 : 0));
    const long long cols = std::max<long long>(1, widest);
    if (auto failure = outgrows(lineEnds + 1, rows, cols, settings.maxCells))
        return *failure;
    return Shape{static_cast<int>(rows), static_cast<int>(cols)};
}

// Second pass: each run of item text goes straight into its cell.
Result<TextTable> fill(std::string_view text, Shape shape, const Progress& progress,
                       const TextFile::Progress& release)
{
    TextTable grid(shape.rows, shape.cols);
    int row = 0;
    int col = 0;
    const std::size_t n = text.size();
    std::size_t i = 0;
    std::size_t released = 0;
    auto report = [&] {
        if (release && i - released >= kChunk) {
            release(i);
            released = i;
        }
        return progress.report(i, n);
    };
    while (i < n) {
        const char c = text[i];
        if (!isSpecial(c)) {
            const std::size_t start = i;
            while (i < n && !isSpecial(text[i]))
                ++i;
            // Text after the last comma of the widest line counts as an item, so it has a cell.
            if (col < shape.cols)
                grid(row, col).append(text.data() + start, i - start);
            continue;
        }
        ++i;
        if (c == ',') {
            if ((++col & (kItemsPerReport - 1)) == 0 && !report())
                return Failure::byCancel();
        } else if (c == '\n') {
            col = 0;
            if ((++row & (kLinesPerReport - 1)) == 0 && !report())
                return Failure::byCancel();
        }
    }
    if (release)
        release(n);
    return grid;
}

Result<TextTable> parseText(std::string_view text, const DelimitedImport::Settings& settings,
                            const Progress& progress, const TextFile::Progress& release)
{
    // Measuring is a quick scan; filling the cells takes most of the time.
    Result<Shape> shape = measure(text, settings, progress.part(0, 0.2), release);
    if (!shape)
        return shape.failure();
    try {
        return fill(text, *shape, progress.part(0.2, 1), release);
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    return refused("not enough memory for its " + grouped(static_cast<unsigned long long>(shape->rows)) +
                   " lines of " + grouped(static_cast<unsigned long long>(shape->cols)) + " items");
}

} // namespace

namespace DelimitedImport {

std::size_t cellsThatFit()
{
    constexpr std::size_t kBytesPerCell = 40;
    unsigned long long memory = 8ull << 30; // where the system does not say
#if defined(Q_OS_UNIX)
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0)
        memory = static_cast<unsigned long long>(pages) * static_cast<unsigned long long>(pageSize);
#endif
    return static_cast<std::size_t>(memory / 2 / kBytesPerCell);
}

Result<TextTable> parse(std::string_view text, const Settings& settings, const Progress& progress)
{
    return parseText(text, settings, progress, {});
}

Result<TextTable> read(const QString& path, const Settings& settings, const Progress& progress)
{
    QString why;
    std::optional<Result<TextTable>> parsed;
    bool opened = false;
    try {
        opened = TextFile::withText(
            path,
            [&](std::string_view text, const TextFile::Progress& release) {
                parsed.emplace(parseText(text, settings, progress, release));
            },
            &why);
    } catch (const std::bad_alloc&) {
        why = QStringLiteral("not enough memory to read it");
    }
    if (!opened)
        return Failure{kCannotImport, QStringLiteral("%1: %2").arg(path, why)};
    if (!*parsed && !parsed->failure().cancelled) {
        Failure failure = parsed->failure();
        failure.reason = QStringLiteral("%1: %2").arg(path, failure.reason);
        return failure;
    }
    return std::move(*parsed);
}

} // namespace DelimitedImport

} // namespace tabrix
