// The comma-delimited import on any bytes, under both option's limits: no crash, no hang; a
// table it gives stays within the limits.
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
    for (const DelimitedImport::Settings& limits : {DelimitedImport::ascii(), DelimitedImport::excelCsv()}) {
        const Result<TextTable> table = DelimitedImport::parse(text, limits);
        if (table && (table->rows() > limits.parseRows || table->cols() > limits.parseCols))
            __builtin_trap();
        if (!table && table.failure().reason.isEmpty())
            __builtin_trap();
    }
    return 0;
}
