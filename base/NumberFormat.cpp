#include "base/NumberFormat.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

namespace tabrix {

namespace {

// Every double has at most 1074 fraction digits and 309 integer digits in its exact decimal form.
constexpr int kExactDigits = 1074;

int patternDecimals(QStringView pattern)
{
    const auto point = pattern.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : static_cast<int>(pattern.size() - point - 1);
}

QString nonFiniteText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
}

// Adds one unit in the last place of a string of decimal digits; true when it carries out.
bool incrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

// The number in text as the "C" locale writes it: the locale's decimal point, exponent and digits
// replaced by ".", "e" and ASCII digits, the minus sign U+2212 by "-", and the direction marks that
// some locales put before a sign (U+061C, U+200E, U+200F) left out. Digit grouping stays as it is.
QString cForm(QStringView text, const QLocale& locale)
{
    QString out = text.toString();
    const QString exponent = locale.exponential();
    if (exponent.compare(QLatin1String("e"), Qt::CaseInsensitive) != 0)
        out.replace(exponent, QLatin1String("e"));
    const QString point = locale.decimalPoint();
    const QString zero = locale.zeroDigit();
    const char32_t nativeZero = zero.size() == 1 ? zero.front().unicode() : U'0';
    QString plain;
    plain.reserve(out.size());
    for (const QChar ch : std::as_const(out)) {
        const char16_t u = ch.unicode();
        if (u == 0x061C || u == 0x200E || u == 0x200F)
            continue;
        if (u == 0x2212)
            plain += QLatin1Char('-');
        else if (point.size() == 1 && ch == point.front())
            plain += QLatin1Char('.');
        else if (u >= nativeZero && u <= nativeZero + 9)
            plain += QLatin1Char(static_cast<char>('0' + (u - nativeZero)));
        else
            plain += ch;
    }
    return plain;
}

// The largest 15-digit decimal not above the largest double. Larger doubles round up to
// 1.79769313486232e+308, which is past the range and reads as no number at all.
constexpr double kLargestGeneral = 1.79769313486231e308;

} // namespace

QString formatPattern(double value, QStringView pattern)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    const int decimals = patternDecimals(pattern);

    static thread_local std::string exact(kExactDigits + 330, '\0');
    const auto [end, ec] = std::to_chars(exact.data(), exact.data() + exact.size(), std::fabs(value),
                                         std::chars_format::fixed, kExactDigits);
    if (ec != std::errc())
        return nonFiniteText(std::nan(""));
    const std::string_view text(exact.data(), end - exact.data());
    const auto point = text.find('.');
    std::string whole(text.substr(0, point));
    std::string fraction(text.substr(point + 1, decimals));
    if (text[point + 1 + decimals] >= '5' && incrementDigits(fraction) && incrementDigits(whole))
        whole.insert(whole.begin(), '1');

    const bool zero = whole.find_first_not_of('0') == std::string::npos &&
                      fraction.find_first_not_of('0') == std::string::npos;
    if (whole == "0" && decimals > 0)
        whole.clear();

    const QLocale locale;
    QString out;
    if (value < 0 && !zero)
        out += locale.negativeSign();
    out += QLatin1StringView(whole.data(), static_cast<qsizetype>(whole.size()));
    if (decimals > 0) {
        out += locale.decimalPoint();
        out += QLatin1StringView(fraction.data(), static_cast<qsizetype>(fraction.size()));
    }
    return out;
}

QString formatGeneral(double value)
{
    return GeneralWriter()(value);
}

GeneralWriter::GeneralWriter() : point_(QLocale().decimalPoint().toStdString()) {}

QString GeneralWriter::operator()(double value) const
{
    std::string text;
    appendUtf8(value, text);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void GeneralWriter::appendFixed(bool negative, std::string_view digits, int integerDigits,
                                std::string& out) const
{
    if (negative)
        out += '-';
    const auto length = static_cast<int>(digits.size());
    if (integerDigits <= 0) {
        out += '0';
        out += point_;
        out.append(static_cast<std::size_t>(-integerDigits), '0');
        out += digits;
        return;
    }
    out += digits.substr(0, static_cast<std::size_t>(std::min(integerDigits, length)));
    if (integerDigits >= length) {
        out.append(static_cast<std::size_t>(integerDigits - length), '0');
        return;
    }
    out += point_;
    out += digits.substr(static_cast<std::size_t>(integerDigits));
}

// When value is the double nearest to r / 10^decimals for a whole r of at most 15 digits, its
// 15-digit rounding is that decimal (doubles lie closer together than 15-digit steps do), so the
// text is r's digits around a point: no float formatting at all.
bool GeneralWriter::appendScaled(double value, int decimals, std::string& out) const
{
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                         1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
    if (decimals < 0 || decimals > 18 || std::fabs(value) < 1e-4)
        return false;
    const double scaled = std::nearbyint(value * kPowers[decimals]);
    if (!(std::fabs(scaled) < 1e15) || scaled / kPowers[decimals] != value)
        return false;
    auto whole = static_cast<std::uint64_t>(std::fabs(scaled));
    int exponent = -decimals;
    while (whole % 10 == 0) {
        whole /= 10;
        ++exponent;
    }
    char digits[20];
    char* begin = digits + sizeof digits;
    for (; whole != 0; whole /= 10)
        *--begin = static_cast<char>('0' + whole % 10);
    const auto length = static_cast<int>(digits + sizeof digits - begin);
    appendFixed(value < 0, std::string_view(begin, static_cast<std::size_t>(length)), length + exponent, out);
    return true;
}

void GeneralWriter::appendUtf8(double value, std::string& out) const
{
    if (!std::isfinite(value)) {
        out += nonFiniteText(value).toStdString();
        return;
    }
    if (value == 0) {
        out += '0';
        return;
    }
    if (appendScaled(value, decimals_, out))
        return;
    char buf[32];
    // At the very top of the range the 15 digits are cut rather than rounded, so the text still
    // reads back as a number.
    if (std::fabs(value) > kLargestGeneral)
        value = std::copysign(kLargestGeneral, value);
    // The shortest text that reads back as value: with at most 15 digits they are the 15-digit
    // rounding's, for the same reason as above.
    const auto shortest = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const std::string_view scientific(buf, static_cast<std::size_t>(shortest.ptr - buf));
    const auto e = scientific.find('e');
    char digits[24];
    std::size_t length = 0;
    for (char c : scientific.substr(0, e))
        if (c >= '0' && c <= '9' && length < sizeof digits)
            digits[length++] = c;
    int exponent = 0;
    std::from_chars(scientific.data() + e + (scientific[e + 1] == '+' ? 2 : 1),
                    scientific.data() + scientific.size(), exponent);
    if (length <= 15 && exponent >= -4 && exponent < 15) {
        appendFixed(value < 0, std::string_view(digits, length), exponent + 1, out);
        decimals_ = std::max(0, static_cast<int>(length) - 1 - exponent);
        return;
    }
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    const std::string_view text(buf, static_cast<std::size_t>(end - buf));
    const auto point = text.find('.');
    if (point == std::string_view::npos || point_ == ".") {
        out += text;
        return;
    }
    out += text.substr(0, point);
    out += point_;
    out += text.substr(point + 1);
}

std::optional<double> parseNumber(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    bool ok = false;
    double v = 0;
    const QLocale user;
    if (user.language() != QLocale::C) {
        v = user.toDouble(trimmed, &ok);
        if (ok && std::isfinite(v))
            return v;
    }
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    v = c.toDouble(trimmed, &ok);
    if (ok && std::isfinite(v))
        return v;
    // What formatPattern and formatGeneral write under the user's locale, and what that locale
    // writes itself, QLocale does not always read back; its "C" form always is.
    if (const QString plain = cForm(trimmed, user); plain != trimmed) {
        v = c.toDouble(plain, &ok);
        if (ok && std::isfinite(v))
            return v;
    }
    return std::nullopt;
}

namespace {

// Whether text is "-"? digits ("." digits)? and nothing else; such a text reads the same under
// every locale whose decimal point is "." and whose group separator is not.
bool isPlainDecimal(std::string_view text, bool* hasPoint)
{
    std::size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
    bool digits = false;
    *hasPoint = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !*hasPoint) {
            *hasPoint = true;
        } else {
            return false;
        }
    }
    return digits;
}

} // namespace

std::optional<double> parseNumber(std::string_view utf8)
{
    return NumberReader()(utf8);
}

NumberReader::NumberReader()
{
    const QLocale user;
    pointIsPlain_ = user.decimalPoint() == QLatin1String(".") && user.groupSeparator() != QLatin1String(".");
}

std::optional<double> NumberReader::operator()(std::string_view utf8) const
{
    bool hasPoint = false;
    // Digits alone mean the same everywhere; a point needs a locale that reads it as ours.
    if (isPlainDecimal(utf8, &hasPoint) && (!hasPoint || pointIsPlain_)) {
        double v = 0;
        if (std::from_chars(utf8.data(), utf8.data() + utf8.size(), v).ec == std::errc() && std::isfinite(v))
            return v;
    }
    return parseNumber(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

} // namespace tabrix
