#include "files/DelimitedImport.h"

#include "base/TextFile.h"

#include <algorithm>

namespace tabrix {

namespace {

Failure fail(const std::string& reason)
{
    return Failure{QStringLiteral("The file does not fit the import."), QString::fromStdString(reason)};
}

// Characters that end, or are left out of, a run of item text.
bool isSpecial(char c)
{
    return c == ',' || c == '\n' || c == '\r' || c == '"';
}

struct Shape {
    int rows = 1;
    int cols = 1;
};

// First pass: the grid's size, and the limits checked before anything is allocated.
Result<Shape> measure(std::string_view text, const DelimitedImport::Settings& settings)
{
    long long lineEnds = 0;
    int commas = 0;         // on the current line
    bool textAfter = false; // text after the current line's last comma
    int widest = 0;
    for (char c : text) {
        switch (c) {
        case ',':
            if (++commas >= settings.parseCols)
                return fail("line " + std::to_string(lineEnds + 1) + " holds " +
                            std::to_string(settings.parseCols) + " commas or more; at most " +
                            std::to_string(settings.parseCols - 1) + " fit");
            textAfter = false;
            break;
        case '\n':
            widest = std::max(widest, commas + (textAfter ? 1 : 0));
            if (++lineEnds >= settings.parseRows)
                return fail("the file holds " + std::to_string(settings.parseRows) +
                            " line ends or more; at most " + std::to_string(settings.parseRows - 1) + " fit");
            commas = 0;
            textAfter = false;
            break;
        case '\r':
        case '"': break;
        default: textAfter = true;
        }
    }
    const bool openLine = commas > 0 || textAfter; // a last line without its line end
    widest = std::max(widest, commas + (textAfter ? 1 : 0));
    Shape shape;
    shape.rows = std::max<int>(1, static_cast<int>(lineEnds) + (openLine ? 1 : 0));
    shape.cols = std::max(1, widest);
    return shape;
}

} // namespace

namespace DelimitedImport {

Settings ascii()
{
    Settings s;
    s.parseRows = 2000;
    s.parseCols = 50;
    return s;
}

Settings excelCsv()
{
    Settings s;
    s.parseRows = 3000;
    s.parseCols = 100;
    return s;
}

Result<TextTable> parse(std::string_view text, const Settings& settings)
{
    const Result<Shape> measured = measure(text, settings);
    if (!measured)
        return measured.failure();
    const Shape shape = *measured;

    TextTable grid(shape.rows, shape.cols);
    int row = 0;
    int col = 0;
    std::string pending;
    // Text ending a line at the width of an export-layout line is empty and has no cell.
    auto flush = [&] {
        if (col < shape.cols)
            grid(row, col) = std::move(pending);
        pending.clear();
    };
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const char c = text[i];
        if (!isSpecial(c)) {
            const std::size_t start = i;
            while (i < n && !isSpecial(text[i]))
                ++i;
            pending.append(text.substr(start, i - start));
            continue;
        }
        ++i;
        if (c == ',') {
            flush();
            ++col;
        } else if (c == '\n') {
            flush();
            ++row;
            col = 0;
        }
    }
    if (!pending.empty())
        flush();
    return grid;
}

Result<TextTable> read(const QString& path, const Settings& settings)
{
    return TextFile::parseFile<TextTable>(
        path,
        [&settings](std::string_view text, const TextFile::Progress&) { return parse(text, settings); });
}

} // namespace DelimitedImport

} // namespace tabrix
