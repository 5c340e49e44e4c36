// The .xlsx reader on any bytes. An input whose first byte has its high bit set is not a zip but the parts of
// a workbook (the sheet, then the shared strings and the styles, split by the byte 0x1e), zipped here, so
// that the fuzzer works on the XML the reader parses; otherwise it hands the rest over as the file itself,
// for the zip's own structure.
#include "tests/files/formats/ZipFixture.h"
#include "tests/fuzz/FormatFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tabrix;
    const auto input = workbookInput(data, size);
    if (!input)
        return 0;
    std::string bytes = input->rest.toStdString();
    if (input->zipHere()) {
        const QList<QByteArray> parts = input->rest.split('\x1e');
        bytes = zipOf(workbookParts(parts.value(0), parts.value(1), parts.value(2)));
    }
    checkRead(bytes, TableFile::Format::Xlsx, fuzzOptions(input->flags));
    return 0;
}
