// The text decoding every reader goes through, on any bytes: the result is always well-formed
// UTF-8, whichever of the two decoding calls reads it.
#include "base/TextFile.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tabrix;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = TextFile::decodeCopy(bytes);
    // Qt's decoder gives back the same bytes only for well-formed UTF-8 (the letter in front
    // keeps it from dropping a byte-order mark at the start).
    const std::string probe = "x" + text;
    if (QString::fromUtf8(probe.data(), qsizetype(probe.size())).toStdString() != probe)
        __builtin_trap();
    if (TextFile::decode(std::string(bytes)) != text)
        __builtin_trap();
    return 0;
}
