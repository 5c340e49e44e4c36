// Prints, for every NIST StRD set under tests/data/strd, each figure the tools compute: the
// certified value, the logic's value, its log relative error (LRE, the digits that agree) and the
// text a window shows; then the t-test on SmLs09's first two groups.
//   strd_table [DATA_FOLDER]
#include "base/NumberFormat.h"
#include "tests/tools/StrdSets.h"
#include "tools/Correlation.h"
#include "tools/MeanTTest.h"
#include "tools/OneWayAnova.h"
#include "tools/SummaryStatistics.h"

#if __has_include("tools/DecimalColumn.h")
#include "tools/DecimalColumn.h"
// Defined only when the decimal column header is present; it selects the Column type, the parser
// and which correlate overload is called below.
#define TABRIX_EXACT 1
#endif

#include <QLocale>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace tabrix;
using strd::Set;

namespace {

#ifdef TABRIX_EXACT
using Column = DecimalColumn;
// Parses each certified data text in order with one DecimalReader and dereferences the result into
// the column.
Column column(const std::vector<std::string>& texts)
{
    const DecimalReader read;
    Column c;
    for (const auto& t : texts)
        c.push_back(*read(t));
    return c;
}
#else
using Column = std::vector<double>;
// Without the decimal column, each text is parsed to a double with parseNumber.
Column column(const std::vector<std::string>& texts)
{
    Column c;
    for (const auto& t : texts)
        c.push_back(*parseNumber(std::string_view(t)));
    return c;
}
#endif

// Log relative error: value 1.0001 against certified 1 gives error 1e-4 and LRE 4; a non-finite
// value, such as the NAN from a missing result, scores 0.
double lre(double value, double certified)
{
    if (!std::isfinite(value))
        return 0;
    // A certified value of 0 has no relative error, so the absolute error is used instead.
    const double error =
        certified == 0 ? std::fabs(value) : std::fabs(value - certified) / std::fabs(certified);
    // An exact match would be infinite, so it is set to 16, which is also the cap for any tiny
    // error.
    return error == 0 ? 16 : std::min(16.0, -std::log10(error));
}

// Prints one markdown table row; the shown text is compared with the certified value formatted by
// the same pattern, and "(certified X)" is added only when they differ. A null pattern leaves both
// texts empty.
void row(const Set& set, const char* figure, double certified, double value, const char16_t* pattern)
{
    const std::string shown = pattern ? formatPattern(value, pattern).toStdString() : "";
    const std::string wanted = pattern ? formatPattern(certified, pattern).toStdString() : "";
    std::printf("| %s | %s | %.15g | %.17g | %.1f | %s%s |\n", set.name.c_str(), figure, certified, value,
                lre(value, certified), shown.c_str(),
                shown == wanted ? "" : (" (certified " + wanted + ")").c_str());
}

} // namespace

int main(int argc, char** argv)
{
    QLocale::setDefault(QLocale::c());
    // Takes the folder from the first argument or from the build-time TABRIX_STRD, always with a
    // trailing slash.
    const std::string folder = argc > 1 ? std::string(argv[1]) + "/" : TABRIX_STRD "/";
    std::printf("| set | figure | certified | Tabrix | LRE | shown |\n|---|---|---|---|---|---|\n");
    for (const Set& set : strd::loadSets(folder)) {
        // at() throws if the set lacks the certified key.
        const auto value = [&](const char* key) { return std::stod(set.certified.at(key)); };
        std::vector<Column> cols;
        for (const auto& texts : set.columns)
            cols.push_back(column(texts));
        if (set.kind == "univariate") {
            const SummaryStatistics s = computeSummaryStatistics(cols[0]);
            row(set, "mean", value("mean"), s.mean.value_or(NAN), u"########.000");
            row(set, "s", value("sd"), s.standardDeviation.value_or(NAN), u"########.000");
            // Feeding the same column twice lets the t-test's own per-field mean and sd be checked
            // against the certified univariate values.
            const std::vector<Column> twice = {cols[0], cols[0]};
            const MeanTTestResult t = meanTTest(twice);
            // No fields in the result gives NAN, which scores LRE 0.
            row(set, "t-test mean", value("mean"), t.fields.empty() ? NAN : t.fields[0].mean,
                u"########.000");
            row(set, "t-test s", value("sd"), t.fields.empty() ? NAN : t.fields[0].sd, u"#######.000");
        } else if (set.kind == "anova") {
            const AnovaResult a = oneWayAnova(cols);
            row(set, "SSB", value("ssb"), a.ssb, u"######.00");
            row(set, "SSW", value("ssw"), a.ssw, u"######.00");
            row(set, "MSB", value("msb"), a.msb, u"#####.00");
            row(set, "MSW", value("msw"), a.msw, u"#####.00");
            row(set, "F", value("f"), a.f, u"###.00");
        } else {
            std::vector<std::vector<std::optional<double>>> cells;
#ifdef TABRIX_EXACT
            // The decimal build passes the columns straight to correlate; the double build copies
            // each into optional cells first.
            const CorrelationResult r = correlate(cols);
#else
            for (const auto& c : cols)
                cells.emplace_back(c.begin(), c.end());
            const CorrelationResult r = correlate(cells);
#endif
            for (const auto& [key, v] : set.certified) {
                // A key such as "r_1_2" gives a = 1 (digits from the third character) and b = 2
                // (the digits after the last underscore).
                const std::size_t a = std::stoul(key.substr(2));
                const std::size_t b = std::stoul(key.substr(key.rfind('_') + 1));
                row(set, ("r " + std::to_string(a) + "," + std::to_string(b)).c_str(), std::stod(v),
                    r.failure == CorrelationFailure::None ? r.at(a, b) : NAN, u"#.0000");
            }
        }
        if (set.name == "SmLs09") {
            const std::vector<Column> two = {cols[0], cols[1]};
            // pairs[1][0] holds the result for group 2 against group 1.
            const MeanTTestResult t = meanTTest(two);
            std::printf(
                "\nSmLs09 groups 1 and 2 through the t-test: means %s|%s, s %s|%s, t %s (%.17g; exact "
                "sqrt(1000.5) = %.17g, LRE %.1f)\n\n",
                formatPattern(t.fields[0].mean, u"########.000").toStdString().c_str(),
                formatPattern(t.fields[1].mean, u"########.000").toStdString().c_str(),
                formatPattern(t.fields[0].sd, u"#######.000").toStdString().c_str(),
                formatPattern(t.fields[1].sd, u"#######.000").toStdString().c_str(),
                formatPattern(t.pairs[1][0].t, u"##.00").toStdString().c_str(), t.pairs[1][0].t,
                std::sqrt(1000.5), lre(t.pairs[1][0].t, std::sqrt(1000.5)));
        }
    }
    return 0;
}
