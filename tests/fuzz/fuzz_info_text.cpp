// The information text reader on any bytes: no crash, no hang.
#include "base/TextFile.h"
#include "core/InfoText.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tabrix;
    const std::string text =
        TextFile::decodeCopy(std::string_view(reinterpret_cast<const char*>(data), size));
    // The bytes are decoded exactly as the readers decode them, then assembled.
    const InfoText::Text shown = InfoText::assemble(text);
    // Any text that assemble calls complete must show the end marker somewhere in its shown text.
    if (shown.complete && shown.shown.find(InfoText::kEndMarker) == std::string::npos)
        __builtin_trap();
    (void)InfoText::fits(QString::fromStdString(shown.shown), 40, 100);
    return 0;
}
