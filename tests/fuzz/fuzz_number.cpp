// The number reader on any text, under locales with other signs, points and digits: no crash;
// every number it reads is written again (general text and a digit pattern) to a text that it
// reads back.
#include "base/NumberFormat.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tabrix;
    if (size == 0)
        return 0;
    static const char* const locales[] = {"C", "en_US", "de_DE", "sv_SE", "ar_EG", "fa_IR", "he_IL", "bn_BD"};
    QLocale::setDefault(QLocale(QString::fromLatin1(locales[data[0] % std::size(locales)])));
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::optional<double> value = parseNumber(text);
    const std::optional<double> viaQString =
        parseNumber(QString::fromUtf8(text.data(), qsizetype(text.size())));
    if (value != viaQString || (value && !std::isfinite(*value)))
        __builtin_trap();
    if (!value)
        return 0;
    const QString general = formatGeneral(*value);
    const QString pattern = formatPattern(*value, u"#.0000");
    if (!parseNumber(general) || !parseNumber(pattern))
        __builtin_trap();
    return 0;
}
