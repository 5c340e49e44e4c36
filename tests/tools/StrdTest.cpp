// Every figure the tools compute from the NIST StRD sets agrees with its certified value in at
// least 13 significant digits, the cells read as text the way the windows read them.
#include "tests/tools/StrdSets.h"
#include "tools/Correlation.h"
#include "tools/MeanTTest.h"
#include "tools/OneWayAnova.h"
#include "tools/SummaryStatistics.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace tabrix {
namespace {

// Significant digits each figure must share with its certified value, as measured by strd::lre.
constexpr double kDigits = 13;

DecimalColumn column(const std::vector<std::string>& texts)
{
    // A text that does not read is reported and left out, so the column comes out shorter than the
    // set.
    const DecimalReader read;
    DecimalColumn c;
    for (const std::string& t : texts) {
        const auto v = read(t);
        EXPECT_TRUE(v) << t;
        if (v)
            c.push_back(*v);
    }
    return c;
}

std::vector<DecimalColumn> columns(const strd::Set& set)
{
    std::vector<DecimalColumn> out;
    for (const auto& texts : set.columns)
        out.push_back(column(texts));
    return out;
}

class Strd : public ::testing::Test {
protected:
    // Any code that consults the default QLocale sees the C conventions, whatever the machine's
    // locale is.
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    void expectDigits(const strd::Set& set, const char* figure, double value, double certified)
    {
        EXPECT_GE(strd::lre(value, certified), kDigits)
            << set.name << " " << figure << ": " << value << " against " << certified;
    }
};

TEST_F(Strd, TheManifestNamesEverySet)
{
    const auto sets = strd::loadSets();
    // The manifest lists 22 sets, and each must yield at least one column with data.
    ASSERT_EQ(sets.size(), 22u);
    for (const auto& set : sets)
        EXPECT_FALSE(set.columns.empty() || set.columns.front().empty()) << set.name;
}

TEST_F(Strd, SummaryStatisticsAndTheTTestListsGiveTheCertifiedMeanAndDeviation)
{
    for (const strd::Set& set : strd::loadSets()) {
        if (set.kind != "univariate")
            continue;
        const auto& texts = set.columns.front();
        // Texts are handed over one at a time as string views, the way a window reads the cells of
        // a field.
        const auto values =
            readNumericField(texts.size(), [&](std::size_t i) { return std::string_view(texts[i]); });
        ASSERT_TRUE(values) << set.name;
        const SummaryStatistics s = computeSummaryStatistics(*values);
        ASSERT_FALSE(s.failed) << set.name;
        expectDigits(set, "mean", *s.mean, set.value("mean"));
        expectDigits(set, "standard deviation", *s.standardDeviation, set.value("sd"));

        // The same field twice, so the pooled t of the pair must be exactly 0.
        const std::vector<DecimalColumn> twice = {*values, *values};
        const MeanTTestResult t = meanTTest(twice);
        ASSERT_EQ(t.failure, TTestFailure::None) << set.name;
        expectDigits(set, "t-test mean", t.fields[0].mean, set.value("mean"));
        expectDigits(set, "t-test standard deviation", t.fields[0].sd, set.value("sd"));
        // pairs[1][0] compares field 1 with field 0.
        EXPECT_EQ(t.pairs[1][0].t, 0) << set.name;
    }
}

TEST_F(Strd, AnovaGivesTheCertifiedTable)
{
    for (const strd::Set& set : strd::loadSets()) {
        if (set.kind != "anova")
            continue;
        const auto groups = columns(set);
        const AnovaResult a = oneWayAnova(groups);
        ASSERT_EQ(a.failure, AnovaFailure::None) << set.name;
        // Degrees of freedom are whole numbers and must match exactly.
        EXPECT_EQ(static_cast<double>(a.df1), set.value("df1")) << set.name;
        EXPECT_EQ(static_cast<double>(a.df2), set.value("df2")) << set.name;
        expectDigits(set, "SSB", a.ssb, set.value("ssb"));
        expectDigits(set, "SSW", a.ssw, set.value("ssw"));
        expectDigits(set, "MSB", a.msb, set.value("msb"));
        expectDigits(set, "MSW", a.msw, set.value("msw"));
        expectDigits(set, "F", a.f, set.value("f"));
    }
}

// With two groups the pooled t is the square root of the ANOVA's F; SmLs09's first two groups
// (means x.4 and x.3 over 2001 values each, s 0.1) give t = sqrt(2001 / 2) exactly.
TEST_F(Strd, TheTTestAgreesWithTheCertifiedF)
{
    for (const strd::Set& set : strd::loadSets()) {
        if (set.name == "AtmWtAg") {
            const MeanTTestResult t = meanTTest(columns(set));
            ASSERT_EQ(t.failure, TTestFailure::None);
            // AtmWtAg has two groups, so its t is the square root of its certified F.
            expectDigits(set, "t", t.pairs[1][0].t, std::sqrt(set.value("f")));
        }
        if (set.name == "SmLs09") {
            const std::vector<DecimalColumn> two = {column(set.columns[0]), column(set.columns[1])};
            const MeanTTestResult t = meanTTest(two);
            ASSERT_EQ(t.failure, TTestFailure::None);
            expectDigits(set, "mean 1", t.fields[0].mean, 1000000000000.4);
            expectDigits(set, "s 1", t.fields[0].sd, 0.1);
            expectDigits(set, "s 2", t.fields[1].sd, 0.1);
            // t = 0.1 / sqrt(0.01 / 2001 × 2) = sqrt(0.01 × 2001 / 0.02) = sqrt(1000.5).
            expectDigits(set, "t", t.pairs[1][0].t, std::sqrt(1000.5));
        }
    }
}

TEST_F(Strd, CorrelationGivesTheReferenceCoefficients)
{
    int checked = 0;
    for (const strd::Set& set : strd::loadSets()) {
        if (set.kind != "correlation")
            continue;
        const auto fields = columns(set);
        const CorrelationResult r = correlate(fields);
        ASSERT_EQ(r.failure, CorrelationFailure::None) << set.name;
        for (const auto& [key, value] : set.certified) {
            // The first index is read from the key's third character on, up to the first
            // non-digit; the second is the text after the last underscore. So a key shaped like
            // xx3_5 gives a = 3 and b = 5.
            const std::size_t a = std::stoul(key.substr(2));
            const std::size_t b = std::stoul(key.substr(key.rfind('_') + 1));
            expectDigits(set, key.c_str(), r.at(a, b), std::stod(value));
            // The coefficient matrix must be exactly symmetric.
            EXPECT_EQ(r.at(a, b), r.at(b, a));
            ++checked;
        }
    }
    // 22 certified coefficients across all correlation sets, so a missing set cannot pass
    // unnoticed.
    EXPECT_EQ(checked, 22);
}

} // namespace
} // namespace tabrix
