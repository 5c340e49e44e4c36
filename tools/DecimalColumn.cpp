#include "tools/DecimalColumn.h"

#include "tools/WideDecimal.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace tabrix {

namespace {

constexpr int kNarrowDigits = 18; // any 18 digits fit an int64

// Powers of ten that doubles hold exactly, for the exact quotient or product of the fast path.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The decimal of a text in the "C" form: an optional sign, digits with an optional point, an
// optional exponent; blanks around it. Digits are the significant ones, without leading or
// trailing zeros (so "0" has none).
struct Scanned {
    bool negative = false;
    std::string digits;
    long long exponent = 0;
    bool plain = false; // "-"? digits ("." digits)? with nothing around: what from_chars reads
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool scan(std::string_view text, bool allowPoint, Scanned& out)
{
    std::size_t i = 0;
    std::size_t end = text.size();
    while (i < end && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    while (end > i && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    out.plain = i == 0 && end == text.size();
    out.negative = false;
    out.exponent = 0;
    if (i < end && (text[i] == '-' || text[i] == '+')) {
        out.negative = text[i] == '-';
        out.plain = out.plain && text[i] == '-';
        ++i;
    }
    bool anyDigit = false;
    long long pointShift = 0;
    bool point = false;
    out.digits.clear();
    for (; i < end; ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            anyDigit = true;
            if (point)
                --pointShift;
            if (c != '0' || !out.digits.empty())
                out.digits.push_back(c);
        } else if (c == '.' && !point && allowPoint) {
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return false;
    long long exponent = 0;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        out.plain = false;
        ++i;
        bool negativeExponent = false;
        if (i < end && (text[i] == '-' || text[i] == '+'))
            negativeExponent = text[i++] == '-';
        if (i == end || !isDigit(text[i]))
            return false;
        for (; i < end && isDigit(text[i]); ++i)
            exponent = std::min(exponent * 10 + (text[i] - '0'), 1000000000LL);
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != end)
        return false;
    // The digits stay as written ("100.50" is 10050 hundredths, so a column written to two
    // decimals has one scale); zeros at the end go to the exponent only when the digits would
    // not fit otherwise, and a zero keeps no digits.
    long long trailing = 0;
    const bool zero = out.digits.find_first_not_of('0') == std::string::npos;
    while (!out.digits.empty() && out.digits.back() == '0' &&
           (zero || static_cast<int>(out.digits.size()) > kNarrowDigits)) {
        out.digits.pop_back();
        ++trailing;
    }
    // pointShift counts every fraction digit (the last digit's power of ten); the trailing zeros
    // dropped from the digits move it back up.
    out.exponent = exponent + pointShift + trailing;
    return true;
}

bool fillExact(const Scanned& s, DecimalNumber& out)
{
    if (s.digits.empty()) {
        out.coefficient = 0;
        out.exponent = 0;
        return true;
    }
    if (s.exponent < -1000000 || s.exponent > 1000000)
        return false;
    if (static_cast<int>(s.digits.size()) <= kNarrowDigits) {
        std::int64_t c = 0;
        for (char d : s.digits)
            c = c * 10 + (d - '0');
        out.coefficient = s.negative ? -c : c;
        out.exponent = static_cast<std::int32_t>(s.exponent);
        return true;
    }
    std::string text = s.negative ? "-" : "";
    text += s.digits;
    text += 'e';
    text += std::to_string(s.exponent);
    out.wide = std::make_shared<const WideValue>(WideValue{Wide(text)});
    return true;
}

} // namespace

DecimalNumber DecimalNumber::fromDouble(double value)
{
    DecimalNumber n;
    n.nearest = value;
    if (!std::isfinite(value) || value == 0)
        return n;
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    Scanned s;
    if (ec == std::errc() && scan(std::string_view(buf, static_cast<std::size_t>(end - buf)), true, s))
        fillExact(s, n);
    return n;
}

DecimalReader::DecimalReader()
{
    const QLocale user;
    pointIsPlain_ = user.decimalPoint() == QLatin1String(".") && user.groupSeparator() != QLatin1String(".");
}

std::optional<DecimalNumber> DecimalReader::operator()(std::string_view utf8) const
{
    thread_local Scanned s;
    DecimalNumber n;
    const bool cForm = scan(utf8, true, s);
    const bool pointMeansPoint = pointIsPlain_ || utf8.find('.') == std::string_view::npos;
    if (cForm && s.plain && pointMeansPoint) {
        // The plain decimals NumberReader reads with from_chars: the same double, correctly
        // rounded, through the exact product or quotient when both parts are exact doubles.
        if (!fillExact(s, n))
            return std::nullopt;
        const auto digits = static_cast<int>(s.digits.size());
        if (!n.wide && digits <= 15 && n.exponent >= -22 && n.exponent <= 22) {
            const auto c = static_cast<double>(n.coefficient);
            n.nearest = n.exponent >= 0 ? c * kExactPowers[n.exponent] : c / kExactPowers[-n.exponent];
            if (n.nearest == 0 && s.negative)
                n.nearest = -0.0;
            return n;
        }
        double v = 0;
        if (std::from_chars(utf8.data(), utf8.data() + utf8.size(), v).ec != std::errc() || !std::isfinite(v))
            return std::nullopt;
        n.nearest = v;
        return n;
    }
    const std::optional<double> v = number_(utf8);
    if (!v)
        return std::nullopt;
    if (cForm && pointMeansPoint && fillExact(s, n)) {
        n.nearest = *v;
        return n;
    }
    return DecimalNumber::fromDouble(*v);
}

DecimalColumn::DecimalColumn(std::span<const double> values)
{
    reserve(values.size());
    for (double v : values)
        push_back(DecimalNumber::fromDouble(v));
}

void DecimalColumn::reserve(std::size_t n)
{
    nearest_.reserve(n);
    coefficients_.reserve(n);
    exponents_.reserve(n);
}

void DecimalColumn::push_back(const DecimalNumber& number)
{
    if (number.wide) {
        wide_.emplace_back(nearest_.size(), number.wide);
    } else if (number.coefficient != 0) {
        smallest_ = std::min(smallest_, number.exponent);
        largest_ = std::max(largest_, number.exponent);
    }
    nearest_.push_back(number.nearest);
    coefficients_.push_back(number.wide ? 0 : number.coefficient);
    exponents_.push_back(number.wide ? 0 : number.exponent);
}

const WideValue* DecimalColumn::wideAt(std::size_t i) const
{
    const auto it = std::lower_bound(wide_.begin(), wide_.end(), i, [](const auto& entry, std::size_t index) {
        return entry.first < index;
    });
    return it != wide_.end() && it->first == i ? it->second.get() : nullptr;
}

std::vector<DecimalColumn> decimalColumns(std::span<const std::vector<double>> fields)
{
    std::vector<DecimalColumn> columns;
    columns.reserve(fields.size());
    for (const auto& f : fields)
        columns.emplace_back(f);
    return columns;
}

} // namespace tabrix
