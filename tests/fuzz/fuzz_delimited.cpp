// The comma-delimited import on any bytes, with a small cell bound: no crash, no hang; a table it
// gives stays within the bound, and a refusal says why.
#include "base/TextFile.h"
#include "files/DelimitedImport.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tabrix;
    const std::string text =
        TextFile::decodeCopy(std::string_view(reinterpret_cast<const char*>(data), size));
    DelimitedImport::Settings settings;
    settings.maxCells = 100000;
    const Result<TextTable> table = DelimitedImport::parse(text, settings);
    if (table &&
        static_cast<std::size_t>(table->rows()) * static_cast<std::size_t>(table->cols()) > settings.maxCells)
        __builtin_trap();
    if (!table && (table.failure().reason.isEmpty() || table.failure().cancelled))
        __builtin_trap();
    return 0;
}
