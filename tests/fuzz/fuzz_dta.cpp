// The .dta reader (ReadStat) on any bytes; the last byte picks the read options.
#include "tests/fuzz/FormatFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tabrix;
    const std::uint8_t flags = size > 0 ? data[size - 1] : 0;
    checkRead(std::string(reinterpret_cast<const char*>(data), size), TableFile::Format::Dta,
              fuzzOptions(flags));
    return 0;
}
