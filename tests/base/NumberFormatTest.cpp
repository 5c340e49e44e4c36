#include "base/NumberFormat.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace tabrix {
namespace {

class NumberFormat : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

// Expected texts worked out with Python's decimal module: Decimal(value).quantize(..., ROUND_HALF_UP)
// on the exact binary value, leading "0" dropped.
TEST_F(NumberFormat, PatternsRoundShowEveryIntegerDigitAndDropALeadingZero)
{
    struct Case {
        double value;
        const char* pattern;
        const char* expected;
    };
    const Case cases[] = {
        {0.5, "#####.00", ".50"},
        {-0.25, "#####.00", "-.25"},
        {12, "########.000", "12.000"},
        {0, "########.000", ".000"},
        {0.125, "#.00", ".13"},   // exact tie: away from zero
        {-0.125, "#.00", "-.13"}, // and for negatives too
        {0.375, "#.00", ".38"},
        {2.675, "#.00", "2.67"},    // stored as 2.67499999...
        {9.9995, "#.000", "9.999"}, // stored just below the tie
        {0.9996, "#.000", "1.000"}, // a carry into the integer part
        {999.9996, "#.000", "1000.000"},
        {-0.0004, "#.000", ".000"}, // rounds to zero: no minus sign
        {-0.0, "#.000", ".000"},
        {1e20, "########.000", "100000000000000000000.000"}, // more digits than the pattern has
        {123456789012.345678, "########.000", "123456789012.346"},
        {-1234.5678, "#.0000", "-1234.5678"},
        {4.571428571428571, "########.000", "4.571"},
        {-0.87109375, "#######.000", "-.871"},
        {2.5, "#####", "3"},
        {0.2, "#####", "0"},
        {std::numeric_limits<double>::max(), "#.0",
         "17976931348623157081452742373170435679807056752584499659891747680315726078002853"
         "87605895586327668781715404589535143824642343213268894641827684675467035375169860"
         "49910576551282076245490090389328944075868508455133942304583236903222948165808559"
         "332123348274797826204144723168738177180919299881250404026184124858368.0"},
        {5e-324, "#.000", ".000"},
        {std::numeric_limits<double>::infinity(), "#.000", "Infinity"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatPattern(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.expected))
            << c.value << " by " << c.pattern;
}

TEST_F(NumberFormat, GeneralTextIsTheShortestUpToFifteenDigits)
{
    // Expected texts from Python's '%.15g' % value.
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {2.5, "2.5"},
        {3, "3"},
        {1.0 / 3, "0.333333333333333"},
        {0.1 + 0.2, "0.3"},
        {1e20, "1e+20"},
        {-4.5, "-4.5"},
        {123456789012345678.0, "1.23456789012346e+17"},
        {1e-05, "1e-05"},
        {0.0001, "0.0001"},
        {-0.0, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatGeneral(c.value), QString::fromLatin1(c.expected)) << c.value;
}

// One writer over a column of values (which takes the digits of a value from its whole number of
// hundredths, say, once it has seen that decimals) writes what printf's %.15g does: decimals of
// 1 to 17 digits on many scales and both signs, the edges of fixed notation, values without a
// short decimal and the ends of double (short of the largest, which is cut), in an order that keeps changing
// the decimals.
TEST_F(NumberFormat, OneWriterOverManyValuesWritesTheFifteenDigitText)
{
    std::vector<double> values = {1e-4,
                                  std::nextafter(1e-4, 0.0),
                                  9.99999999999999e-5,
                                  0.000100000000000000001,
                                  999999999999999.0,
                                  999999999999999.9,
                                  99999999999999.99,
                                  1e15,
                                  1e14,
                                  0.1 + 0.2,
                                  1.0 / 3,
                                  123456789012345.6,
                                  9007199254740992.0,
                                  0.5,
                                  100000.05,
                                  std::numeric_limits<double>::denorm_min(),
                                  1.7976931348623e308,
                                  1.0 + std::numeric_limits<double>::epsilon()};
    std::uint64_t state = 0x2545F4914F6CDD1Du;
    const auto next = [&] {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return state >> 11;
    };
    for (int i = 0; i < 20000; ++i) {
        const int digits = 1 + static_cast<int>(next() % 17);
        const int decimals = static_cast<int>(next() % 21);
        std::string text =
            std::to_string(next() % 100000000000000000u).substr(0, static_cast<std::size_t>(digits));
        if (decimals > 0)
            text = text.size() > static_cast<std::size_t>(decimals)
                       ? text.insert(text.size() - static_cast<std::size_t>(decimals), ".")
                       : "0." + std::string(static_cast<std::size_t>(decimals) - text.size(), '0') + text;
        double value = std::stod(text);
        if (next() % 2)
            value = -value;
        // Stretches of one scale, as a column has them, between single values of any scale.
        const int repeat = next() % 4 == 0 ? 1 + static_cast<int>(next() % 5) : 1;
        for (int r = 0; r < repeat; ++r)
            values.push_back(value * (r + 1));
        if (i % 10 == 0) {
            const double mantissa = 1.0 + static_cast<double>(next()) / 9007199254740992.0;
            values.push_back(std::ldexp(mantissa, static_cast<int>(next() % 2040) - 1020));
        }
    }
    for (const char* locale : {"C", "de_DE"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        const std::string point = QLocale().decimalPoint().toStdString();
        const GeneralWriter writer;
        for (const double value : values) {
            char buf[32];
            const auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15).ptr;
            std::string expected(buf, end);
            if (const auto at = expected.find('.'); at != std::string::npos)
                expected.replace(at, 1, point);
            std::string written;
            writer.appendUtf8(value, written);
            ASSERT_EQ(written, expected) << locale << " " << value;
        }
    }
}

TEST_F(NumberFormat, TheUsersDecimalSeparatorIsUsedBothWays)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(formatPattern(-0.25, u"#####.00"), QStringLiteral("-,25"));
    EXPECT_EQ(formatGeneral(2.5), QStringLiteral("2,5"));
    EXPECT_EQ(parseNumber(u"2,5"), 2.5);
    EXPECT_EQ(parseNumber(u"1.500"), 1500.0); // German digit grouping
    EXPECT_EQ(parseNumber(u"1.5"), 1.5);      // not German: read in the "C" form
    EXPECT_EQ(parseNumber(std::string_view("1.500")), 1500.0);
    EXPECT_EQ(parseNumber(std::string_view("-2,5")), -2.5);
    EXPECT_EQ(parseNumber(std::string_view("17")), 17.0);
}

TEST_F(NumberFormat, ParsingAcceptsNumbersOnly)
{
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"12", 12.0},
        {"  -2.5 ", -2.5},
        {"+3", 3.0},
        {".5", 0.5},
        {"1e3", 1000.0},
        {"1E-2", 0.01},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"1,000", std::nullopt},
        {"1 000", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e400", std::nullopt},
        {"0x10", std::nullopt},
        {"$5", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseNumber(QString::fromLatin1(c.text)), c.expected) << '"' << c.text << '"';
        EXPECT_EQ(parseNumber(std::string_view(c.text)), c.expected) << "UTF-8 \"" << c.text << '"';
    }

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(parseNumber(u"1,000.5"), 1000.5); // the user's grouping is understood
}

// Every figure the program writes reads back under the same locale, to the value its text shows:
// written again it gives the same text, and it lies within the rounding of the value written.
// Locales with direction marks in their signs, the minus sign U+2212, other decimal points and
// exponents and native digits, over the edges of double and a spread of magnitudes.
TEST_F(NumberFormat, EveryWrittenFigureReadsBackUnderEveryLocale)
{
    const char* locales[] = {"C",     "en_US", "de_DE", "fr_CH", "de_CH", "sv_SE", "fi_FI", "nb_NO", "ar_EG",
                             "ar_SA", "fa_IR", "ps_AF", "he_IL", "ur_PK", "bn_BD", "hi_IN", "my_MM"};
    const double max = std::numeric_limits<double>::max();
    std::vector<double> values = {0.0,
                                  -13.0,
                                  0.5,
                                  1.0 / 3,
                                  9007199254740993.0,
                                  1e15,
                                  1e16,
                                  123456789.125,
                                  max,
                                  std::nextafter(max, 0.0),
                                  1.797693134862315e308,
                                  1e308,
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min(),
                                  1e-5,
                                  0.00049999,
                                  0.0005};
    // A deterministic spread over the exponents of double.
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    for (int i = 0; i < 200; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        const double mantissa = 1.0 + static_cast<double>(state >> 11) / 9007199254740992.0;
        values.push_back(std::ldexp(mantissa, static_cast<int>(state % 2040) - 1020));
    }
    const std::size_t count = values.size();
    for (std::size_t i = 0; i < count; ++i)
        values.push_back(-values[i]);

    const char16_t* patterns[] = {u"#.0000", u"########.000", u"#####.00", u"##.00", u"#####"};
    for (const char* name : locales) {
        SCOPED_TRACE(name);
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        const NumberReader reader;
        for (const double value : values) {
            const QString general = formatGeneral(value);
            const std::optional<double> back = parseNumber(general);
            ASSERT_TRUE(back) << general.toStdString() << " from " << value;
            EXPECT_EQ(formatGeneral(*back), general);
            EXPECT_LE(std::fabs(*back - value), std::fabs(value) * 1e-14) << general.toStdString();
            EXPECT_EQ(reader(general.toStdString()), back);
            for (const char16_t* pattern : patterns) {
                const QString text = formatPattern(value, pattern);
                const std::optional<double> read = parseNumber(text);
                ASSERT_TRUE(read) << text.toStdString() << " from " << value;
                EXPECT_EQ(formatPattern(*read, pattern), text);
                const int decimals = static_cast<int>(std::char_traits<char16_t>::length(pattern)) -
                                     static_cast<int>(QStringView(pattern).indexOf(u'.')) - 1;
                const double half =
                    QStringView(pattern).contains(u'.') ? 0.5 * std::pow(10.0, -decimals) : 0.5;
                EXPECT_LE(std::fabs(*read - value), half + std::fabs(value) * 1e-15) << text.toStdString();
                EXPECT_EQ(reader(text.toStdString()), read);
            }
        }
    }
}

} // namespace
} // namespace tabrix
