// The statistical table reader on any bytes: no crash, no hang, no runaway allocation; a table
// it gives holds as many labels and values as its counts say.
#include "base/TextFile.h"
#include "tools/StatTable.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tabrix;
    const std::string text =
        TextFile::decodeCopy(std::string_view(reinterpret_cast<const char*>(data), size));
    const StatTableRead read = parseStatTable(text);
    if (!read.table) {
        if (read.error.isEmpty())
            __builtin_trap();
        return 0;
    }
    const StatTable& t = *read.table;
    if (t.rowLabels.size() != t.rows || t.columnLabelTexts.size() != t.columns ||
        t.values.size() != t.rows * t.columns || t.valueTexts.size() != t.values.size())
        __builtin_trap();
    return 0;
}
