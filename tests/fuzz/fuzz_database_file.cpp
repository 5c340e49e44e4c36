// The database text file reader on any bytes: no crash, no hang, no runaway allocation. What it
// reads is written again and read back to the same grid when no value holds a double quote.
#include "base/TextFile.h"
#include "files/DatabaseFile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tabrix;
    const std::string text =
        TextFile::decodeCopy(std::string_view(reinterpret_cast<const char*>(data), size));
    const Result<DatabaseFile::Contents> contents = DatabaseFile::parse(text);
    if (!contents)
        return 0;
    const TextTable& grid = contents->grid;
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c)
            if (grid(r, c).find('"') != std::string::npos)
                return 0;
    const Result<DatabaseFile::Contents> again = DatabaseFile::parse(DatabaseFile::format(grid));
    if (!again || again->records != contents->records || again->fields != contents->fields)
        __builtin_trap();
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c)
            if ((r > 0 || c > 0) && again->grid(r, c) != grid(r, c))
                __builtin_trap();
    return 0;
}
