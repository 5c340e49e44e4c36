// The .ods reader on any bytes. An input whose first byte has its high bit set is the tables of
// content.xml, zipped here so that the fuzzer works on the XML; otherwise the rest is the file.
#include "tests/files/formats/ZipFixture.h"
#include "tests/fuzz/FormatFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tabrix;
    const auto input = workbookInput(data, size);
    if (!input)
        return 0;
    const std::string bytes = input->zipHere() ? odsOf(input->rest) : input->rest.toStdString();
    checkRead(bytes, TableFile::Format::Ods, fuzzOptions(input->flags));
    return 0;
}
