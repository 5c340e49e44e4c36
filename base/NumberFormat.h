#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <string>
#include <string_view>

namespace tabrix {

// Shows value by a digit pattern such as "########.000", "#####.00" or "#.0000": rounded to the
// pattern's decimals, every integer digit, no thousands separator, and no digit before the
// decimal point when the integer part is 0 (0.5 by "#.00" is ".50", -0.25 is "-.25").
// Rounding is to nearest on the exact binary value, exact ties away from zero (0.125 by "#.00"
// is ".13"); a value that rounds to zero carries no minus sign. The decimal point is the
// default locale's. A pattern without decimals shows a zero integer part as "0". Infinities and
// NaN show as "Infinity", "-Infinity" and "NaN".
QString formatPattern(double value, QStringView pattern);

// The shortest general text of value, up to 15 significant digits: 2.5, 3, 0.333333333333333,
// 1e+20. The decimal point is the default locale's; negative zero shows as "0". The largest
// doubles show as +-1.79769313486231e+308 (cut, not rounded up past the range).
QString formatGeneral(double value);

// A number typed by the user: read under the default locale first (its decimal point and digit
// grouping), then in the "C" form, which takes an optional sign, digits with an optional '.'
// fraction and an optional exponent (e or E), but no digit grouping. Blanks around the number
// are allowed. The texts formatPattern and formatGeneral write under the same locale always read
// back (whatever signs, marks and exponent the locale uses). Empty text, any other text, and
// numbers too large for a double give nothing.
std::optional<double> parseNumber(QStringView text);
// The same for UTF-8 text (the matrix's cells); plain decimals skip the locale machinery when
// they cannot mean anything else under the user's locale.
std::optional<double> parseNumber(std::string_view utf8);

// parseNumber for many texts (a column of the matrix): the user's locale is looked at once, when
// the reader is made.
class NumberReader {
public:
    NumberReader();
    std::optional<double> operator()(std::string_view utf8) const;

private:
    bool pointIsPlain_; // the locale reads "1.5" as one and a half
};

// formatGeneral for many numbers: the user's locale is looked at once, when the writer is made.
class GeneralWriter {
public:
    GeneralWriter();
    QString operator()(double value) const;
    // The same text appended to out as UTF-8 (whose byte order is the texts' order).
    void appendUtf8(double value, std::string& out) const;

private:
    // Fixed notation from significant digits (no leading or trailing zeros) with integerDigits
    // before the point (0 or fewer for a value below 1).
    void appendFixed(bool negative, std::string_view digits, int integerDigits, std::string& out) const;
    bool appendScaled(double value, int decimals, std::string& out) const;

    std::string point_; // UTF-8
    // How many decimals the last value written had: a column's values mostly share it.
    mutable int decimals_ = -1;
};

} // namespace tabrix
