// Each analysis tool's whole result, computed from a matrix without any window: every figure as
// its label shows it, the notes, the colours and the failure with its message.

#include "base/Matrix.h"
#include "platform/Rng.h"
#include "tests/tools/FieldMatrix.h"
#include "tools/AnovaReport.h"
#include "tools/CashFlowReport.h"
#include "tools/CorrelationReport.h"
#include "tools/ForecastReport.h"
#include "tools/PassKey.h"
#include "tools/PrimeTable.h"
#include "tools/RandomSets.h"
#include "tools/SummaryReport.h"
#include "tools/TTestReport.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tabrix {
namespace {

// Builds a free-standing matrix through fillFields, so the report functions can run without a
// program or window.
Matrix fields(const std::vector<std::string>& names, const std::vector<std::vector<std::string>>& columns)
{
    Matrix m;
    fillFields(m, names, columns);
    return m;
}

// Column numbers start at 1, as the field names show: column 1 is the first name passed to fields.
std::vector<ChosenField> chosen(const Matrix& m, std::vector<int> columns)
{
    std::vector<ChosenField> out;
    for (int c : columns)
        out.emplace_back(m, c);
    return out;
}

// Reads one of the statistical tables kept with the program's data under the source tree.
StatTableRead shipped(const char* file)
{
    return readStatTable(QStringLiteral(TABRIX_SOURCE_DIR "/data/drive-c/VORN/Text/") + QLatin1String(file));
}

// Joins the message and the title with " | " so one string checks both. An empty string means no
// failure.
QString failureText(const std::optional<ToolFailure>& f)
{
    return f ? f->failure.message + QStringLiteral(" | ") + f->title : QString();
}

class ToolReports : public ::testing::Test {
protected:
    // The C locale keeps the decimal point '.' in every expected figure.
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(ToolReports, SummaryStatistics)
{
    // Score repeats the worked example of the statistics tests. Spread has empty cells after three
    // values, Name holds letters, and Modes has repeated values.
    const Matrix m =
        fields({"Score", "Spread", "Name", "Modes"}, {{"2", "4", "4", "4", "5", "5", "7", "9"},
                                                      {"-1", "1", "3", "", "", "", "", ""},
                                                      {"a", "b"},
                                                      {"9", "10", "10", "2", "9", "10", "10", "2"}});
    struct Case {
        int column;
        // Each figure is a pointer to a QString member of the report, so one loop compares any
        // subset of labels.
        std::vector<std::pair<QString SummaryReport::*, const char*>> figures;
        const char* failure;
    };
    const Case cases[] = {
        {1,
         {{&SummaryReport::field, "Score"},
          {&SummaryReport::count, "8"},
          {&SummaryReport::mean, "5.000"},
          {&SummaryReport::geometricMean, "4.603"},
          {&SummaryReport::harmonicMean, "4.202"},
          {&SummaryReport::median, "4.5"},
          {&SummaryReport::variance, "4.571"},
          {&SummaryReport::standardDeviation, "2.138"},
          {&SummaryReport::probableError, "1.442"},
          {&SummaryReport::smallest, "2.000"},
          {&SummaryReport::largest, "9.000"},
          {&SummaryReport::range, "7.000"},
          {&SummaryReport::pearsonianSkewness, ".702"},
          {&SummaryReport::thirdMoment, "5.250"},
          {&SummaryReport::standardizedSkewness, ".537"},
          {&SummaryReport::fourthMoment, "44.500"},
          {&SummaryReport::standardizedKurtosis, "-.871"},
          {&SummaryReport::note, ""}},
         ""},
        // Records 4 to 8 of Spread are empty: not a numeric field.
        {2,
         {{&SummaryReport::field, "Spread"},
          {&SummaryReport::note, "Spread is not computed: record 4 (R4) is empty."},
          {&SummaryReport::count, ""}},
         "Selected Field Contains non-numeric data - statictics not computed | Non-Numeric Data"},
        {3,
         {{&SummaryReport::note, "Name is not computed: record 1 (R1) holds \"a\", which is not a number."},
          {&SummaryReport::mean, ""}},
         "Selected Field Contains non-numeric data - statictics not computed | Non-Numeric Data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        // Figures not listed in a case are left unchecked. Listing count or mean with "" checks
        // that a failed field leaves them blank.
        const SummaryReport r = summarizeField(ChosenField(m, c.column));
        for (const auto& [figure, text] : c.figures)
            EXPECT_EQ(r.*figure, QString::fromUtf8(text));
        EXPECT_EQ(failureText(r.failure), QString::fromUtf8(c.failure));
    }

    // Fields of three records: a negative value rules out both special means; a constant
    // field has no shape.
    const Matrix flat =
        fields({"Spread", "Flat", "One"}, {{"-1", "1", "3"}, {"5", "5", "5"}, {"7", "7", "7"}});
    const SummaryReport spread = summarizeField(ChosenField(flat, 1));
    // A ruled-out mean shows "XXXXX" and sets its flag, while the other figures, such as the
    // kurtosis −2.333, are still filled.
    EXPECT_EQ(spread.geometricMean, "XXXXX");
    EXPECT_TRUE(spread.noGeometricMean);
    EXPECT_EQ(spread.harmonicMean, "XXXXX");
    EXPECT_TRUE(spread.noHarmonicMean);
    EXPECT_EQ(spread.standardizedKurtosis, "-2.333");
    // A constant positive field still has a geometric mean. Only the shape figures after the zero
    // deviation are blank, and no failure is raised.
    const SummaryReport constant = summarizeField(ChosenField(flat, 2));
    EXPECT_FALSE(constant.noGeometricMean);
    EXPECT_EQ(constant.geometricMean, "5.000");
    EXPECT_EQ(constant.standardDeviation, ".000");
    EXPECT_EQ(constant.pearsonianSkewness, "");
    EXPECT_FALSE(constant.failure);

    // One value: the median, then the arithmetic fails and the rest stays empty.
    const Matrix one = fields({"One"}, {{"7"}});
    // With a single value the failure carries the Smooth wording seen in the forecaster's failures
    // too.
    const SummaryReport single = summarizeField(ChosenField(one, 1));
    EXPECT_EQ(single.median, "7");
    EXPECT_EQ(single.variance, "");
    EXPECT_EQ(failureText(single.failure),
              "Input error - please correct and Smooth again | Input format error");

    // The modes list in text order and a histogram of every value, both made once per report.
    const SummaryReport modes = summarizeField(ChosenField(m, 4));
    // Sorted as text: four "10", then two "2" and two "9".
    EXPECT_EQ(modes.modes.texts(), (QStringList{"10", "10", "10", "10", "2", "2", "9", "9"}));
    std::size_t binned = 0;
    for (std::size_t n : modes.histogram.counts)
        binned += n;
    EXPECT_EQ(binned, 8u);
    // A non-numeric field gets no histogram.
    EXPECT_TRUE(summarizeField(ChosenField(m, 3)).histogram.counts.empty());
}

TEST_F(ToolReports, Forecaster)
{
    const Matrix m = fields({"Squares", "Word", "Gap", "Linear"}, {{"1", "4", "9", "16", "25"},
                                                                   {"a", "b", "c", "d", "e"},
                                                                   {"1", "4", "9", "", "25"},
                                                                   {"10", "12", "14", "16", "18"}});
    // The coefficients are passed as texts; only the first (a) and alpha vary here. The middle two
    // are always "0".
    const auto run = [&](int column, QString alpha = QStringLiteral("0.3"), QString a = QStringLiteral("0")) {
        return forecastField({ChosenField(m, column), {a, QStringLiteral("0"), QStringLiteral("0"), alpha}});
    };

    // The squares: C = 2 from the first three values, and every period is met exactly.
    const ForecastReport squares = run(1);
    ASSERT_FALSE(squares.failure);
    ASSERT_EQ(squares.smoothing.periods.size(), 5u);
    EXPECT_EQ(observedText(squares.smoothing.periods[0]), "1.00");
    EXPECT_EQ(smoothedText(squares.smoothing.periods[2]), "9.00");
    EXPECT_EQ(smoothedText(squares.smoothing.periods[4]), "25.00");
    EXPECT_EQ(differenceText(squares.smoothing.periods[4]), ".00");
    EXPECT_EQ(percentText(squares.smoothing.periods[4]), ".00");
    const std::pair<QString ForecastReport::*, const char*> figures[] = {
        {&ForecastReport::averageObserved, "11.00"},
        {&ForecastReport::averageSmoothed, "11.00"},
        {&ForecastReport::averagePercent, ".00"},
        {&ForecastReport::mad, ".00"},
        {&ForecastReport::mse, ".00"},
        {&ForecastReport::finalA, "25.00"},
        {&ForecastReport::finalB, "10.00"},
        {&ForecastReport::finalC, "2.00"},
    };
    for (const auto& [figure, text] : figures)
        EXPECT_EQ(squares.*figure, QString::fromUtf8(text));
    ASSERT_EQ(squares.smoothing.future.size(), 4u);
    // The four future periods continue the squares: 6² = 36 up to 9² = 81.
    EXPECT_EQ(futureText(squares.smoothing.future[0]), "36.00");
    EXPECT_EQ(futureText(squares.smoothing.future[3]), "81.00");

    // 10, 12, …, 18 have no second difference, so C is 0 and the next period is 20.
    const ForecastReport linear = run(4);
    ASSERT_FALSE(linear.failure);
    EXPECT_EQ(linear.finalC, ".00");
    EXPECT_EQ(futureText(linear.smoothing.future[0]), "20.00");

    // Failures: the periods before the fault stay, every figure and the future are empty.
    struct Failure {
        const char* what;
        ForecastReport report;
        std::size_t periodsKept;
    };
    // periodsKept counts the periods computed before the fault. The gap in Gap's fourth cell keeps
    // the first three, while letters and bad coefficients keep none.
    const Failure failures[] = {
        {"letters", run(2), 0},
        {"an empty cell in period 4", run(3), 3},
        {"alpha of 1", run(1, QStringLiteral("1")), 0},
        {"a coefficient that is not a number", run(1, QStringLiteral("0.3"), QStringLiteral("x")), 0},
        {"a field beyond the matrix", forecastField({std::nullopt, {"0", "0", "0", "0.3"}}), 0},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.what);
        EXPECT_EQ(failureText(f.report.failure),
                  "Input error - please correct and Smooth again | Input format error");
        EXPECT_EQ(f.report.smoothing.periods.size(), f.periodsKept);
        EXPECT_TRUE(f.report.smoothing.future.empty());
        for (const auto& [figure, text] : figures)
            EXPECT_EQ(f.report.*figure, "");
    }
}

TEST_F(ToolReports, CashFlow)
{
    const Matrix m = fields({"Invest", "Loss", "Income", "Big", "Extra", "Word"},
                            {{"-100", "60", "60", "0", "0", "0", "0"},
                             {"-100", "10", "10", "10", "10", "10", "10"},
                             {"5", "10", "10", "10", "10", "10", "10"},
                             {"-1", "100", "0", "0", "0", "0", "0"},
                             {"1", "2", "3", "4", "5", "6", "7"},
                             {"a", "b", "c", "d", "e", "f", "g"}});
    // Five fields are chosen at a cost of capital of 10%.
    const CashFlowReport r = analyseAccounts({chosen(m, {1, 2, 3, 4, 5}), QStringLiteral("10")});
    ASSERT_FALSE(r.failure);
    EXPECT_TRUE(r.framesNamed);
    // At most four accounts are analysed, matching the "1 to 4" message below.
    ASSERT_EQ(r.accounts.size(), 4u); // the fifth chosen field is left out
    using A = CashAccountReport;
    struct Expected {
        const char* name;
        const char *payback, *presentValue, *note, *noteValue, *rateCaption, *rateValue;
    };
    const char* found = "The discounted rate of return for this investment is:";
    // Invest discounts every flow from period one: −100/1.1 + 60/1.21 + 60/1.331 = −90.91 + 49.59
    // + 45.08 = 3.76. The running total turns positive at the third flow, so payback is 3.
    const Expected expected[] = {
        {"Invest", "3", "3.76", "", "", found, "13.07"},
        {"Loss", "", "-51.32", "The outlay on this investment exceeds the income by:", "40", found, "-12.89"},
        {"Income", "1", "44.14", "", "", "", ""},
        {"Big", "2", "81.74", "The rate of return exceeds 1000%", "", "", ""},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        const Expected& e = expected[i];
        const A& a = r.accounts[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(a.name, e.name);
        EXPECT_EQ(a.payback, e.payback);
        EXPECT_EQ(a.presentValue, e.presentValue);
        EXPECT_EQ(a.note, e.note);
        EXPECT_EQ(a.noteValue, e.noteValue);
        EXPECT_EQ(a.rateCaption, e.rateCaption);
        EXPECT_EQ(a.rateValue, e.rateValue);
    }
    EXPECT_EQ(r.accounts[0].flows, (QStringList{"-100", "60", "60", "0", "0", "0", "0"}));
    // The sign of the cost of capital is ignored.
    EXPECT_EQ(analyseAccounts({chosen(m, {1}), QStringLiteral("-10")}).accounts[0].presentValue, "3.76");

    struct Failure {
        const char* what;
        CashFlowReport report;
        const char* failure;
        bool framesNamed;
        std::size_t accounts;
    };
    // framesNamed and the account count show how far each failure got: a bad cost of capital stops
    // before the frames are named, a field of words after.
    const Failure failures[] = {
        {"nothing chosen", analyseAccounts({{}, QStringLiteral("10")}),
         "Please select from 1 to 4 investment accounts | Need to know", false, 0},
        {"no cost of capital", analyseAccounts({chosen(m, {1, 2}), QString()}),
         "Please enter a value for the cost of capital | Need to know", false, 2},
        {"a cost of capital of letters", analyseAccounts({chosen(m, {1}), QStringLiteral("ten")}),
         "Input error - check data and/or matrix dimensions | Input error - correct and continue", false, 1},
        {"a field of words", analyseAccounts({chosen(m, {1, 6}), QStringLiteral("10")}),
         "Input error - check data and/or matrix dimensions | Input error - correct and continue", true, 2},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.what);
        EXPECT_EQ(failureText(f.report.failure), f.failure);
        EXPECT_EQ(f.report.framesNamed, f.framesNamed);
        EXPECT_EQ(f.report.accounts.size(), f.accounts);
    }
    // The accounts before a faulty one keep their results; its flows are listed as they stand.
    const CashFlowReport words = failures[3].report;
    EXPECT_EQ(words.accounts[0].presentValue, "3.76");
    EXPECT_EQ(words.accounts[1].flows, (QStringList{"a", "b", "c", "d", "e", "f", "g"}));
    EXPECT_EQ(words.accounts[1].presentValue, "");
}

TEST_F(ToolReports, Correlation)
{
    const Matrix m = fields({"X", "Double", "Down", "Z", "W", "Holes"},
                            {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
                             {"2", "4", "6", "8", "10", "12", "14", "16", "18", "20"},
                             {"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"},
                             {"3", "1", "4", "1", "5", "9", "2", "6", "5", "10"},
                             {"5", "3", "8", "1", "9", "2", "7", "4", "6", "5"},
                             {"0", "1", "2", "3", "", "5", "6", "7", "8", "9"}});
    // Ten records per field give 8 degrees of freedom. The critical-value table comes from the
    // shipped file.
    const CorrelationReport r = correlateFields({chosen(m, {1, 2, 3, 4, 5}), shipped("P9599MDB.txt")});
    ASSERT_FALSE(r.failure);
    ASSERT_TRUE(r.criticalValues && r.coefficients);
    // Row 0 of the critical-value grid is its heading. Row 8 holds DF 8 with its two critical
    // values, 0.6319 and 0.7646.
    EXPECT_EQ(r.criticalValues->cell(0, 0), "DF");
    EXPECT_EQ(r.criticalValues->cell(8, 0), "8");
    EXPECT_EQ(r.criticalValues->cell(8, 1), "0.6319");
    EXPECT_EQ(r.criticalValues->cell(8, 2), "0.7646");
    struct Cell {
        int row, col;
        const char* text;
        BgrColor colour;
    };
    // Row and column 0 hold field names. X against Z, .6396, lies between the two critical values
    // and is green; ±1.0000 exceed both and are cyan; the diagonal and W against X, .0853, are
    // white.
    for (const Cell& c :
         {Cell{0, 1, "X", kDefaultColor}, Cell{5, 0, "W", kDefaultColor}, Cell{1, 1, "1.0000", kWhite},
          Cell{1, 2, "1.0000", kCyan}, Cell{3, 1, "-1.0000", kCyan}, Cell{1, 4, ".6396", kGreen},
          Cell{5, 1, ".0853", kWhite}}) {
        EXPECT_EQ(r.coefficients->cell(c.row, c.col), c.text) << c.row << ',' << c.col;
        EXPECT_EQ(r.coefficients->color(c.row, c.col), c.colour) << c.row << ',' << c.col;
    }
    EXPECT_EQ(r.note, "");

    // The empty fifth cell of Holes fails the run. The names row stays blank, but the
    // critical-value table is already read.
    const CorrelationReport holes = correlateFields({chosen(m, {1, 6}), shipped("P9599MDB.txt")});
    EXPECT_EQ(failureText(holes.failure),
              "Input error - check data and/or matrix dimensions | Input error - correct and continue");
    EXPECT_EQ(holes.coefficients->cell(0, 1), ""); // no names on a failed run
    EXPECT_TRUE(holes.criticalValues);

    // Without the table nothing is built at all.
    const CorrelationReport noTable =
        correlateFields({chosen(m, {1, 2}), readStatTable(QStringLiteral("/nonexistent/P9599MDB.txt"))});
    EXPECT_TRUE(noTable.failure);
    EXPECT_FALSE(noTable.coefficients);
    EXPECT_FALSE(noTable.criticalValues);

    // Two records leave no degree of freedom, below the table's first row: nothing is judged.
    const Matrix few = fields({"X", "Y"}, {{"1", "2"}, {"2", "1"}});
    // Two records give DF 0, below the table's first row. The run succeeds with a note and leaves
    // every coefficient white.
    const CorrelationReport short_ = correlateFields({chosen(few, {1, 2}), shipped("P9599MDB.txt")});
    ASSERT_FALSE(short_.failure);
    EXPECT_EQ(short_.note,
              "2 records leave fewer degrees of freedom than the table's first row: no coefficient is "
              "judged significant.");
    EXPECT_EQ(short_.coefficients->color(1, 2), kWhite);
}

TEST_F(ToolReports, MeanTTest)
{
    const Matrix m = fields({"A", "B", "Same", "Gap", "Word"}, {{"1", "2", "3", ""},
                                                                {"4", "5", "6", ""},
                                                                {"1", "2", "3", ""},
                                                                {"1", "3", "", "7"},
                                                                {"a", "b", "c", "d"}});
    // A and B are 1,2,3 and 4,5,6: means 2 and 5, each with deviation 1.
    const TTestReport r = tTestFields({chosen(m, {1, 2}), m.Rows(), m.Cols()});
    ASSERT_FALSE(r.failure);
    EXPECT_EQ(r.variables, (QStringList{"A", "B"}));
    EXPECT_EQ(r.means, (QStringList{"2.000", "5.000"}));
    EXPECT_EQ(r.deviations, (QStringList{"1.000", "1.000"}));
    EXPECT_EQ(r.table.cell(0, 1), "A");
    EXPECT_EQ(r.table.cell(2, 0), "B");
    // Below the diagonal sits t: (5 − 2) / √(1/3 + 1/3) = 3.67 on 3 + 3 − 2 = 4 degrees of
    // freedom.
    EXPECT_EQ(r.table.cell(2, 1), "3.67");
    // Above the diagonal sits its p value, .02, coloured green, with the full value in the one
    // tooltip.
    EXPECT_EQ(r.table.cell(1, 2), ".02");
    EXPECT_EQ(r.table.color(1, 2), kGreen);
    EXPECT_EQ(r.table.cell(1, 1), "XXXX");
    EXPECT_EQ(r.table.cell(2, 2), "XXXX");
    ASSERT_EQ(r.toolTips.size(), 1u);
    EXPECT_EQ(r.toolTips[0].row, 1);
    EXPECT_EQ(r.toolTips[0].col, 2);
    EXPECT_EQ(r.toolTips[0].text, "p = 0.02131 with 4 degrees of freedom");

    // Gap holds 1 and 3 before its empty cell; 7 below it is dropped. That gives a deviation of
    // 1.414 and the note. Same equals A, so t is .00 and p is 1.00.
    const TTestReport gap = tTestFields({chosen(m, {1, 3, 4}), m.Rows(), m.Cols()});
    ASSERT_FALSE(gap.failure);
    EXPECT_EQ(gap.deviations, (QStringList{"1.000", "1.000", "1.414"}));
    EXPECT_EQ(gap.table.cell(2, 1), ".00");
    EXPECT_EQ(gap.table.cell(1, 2), "1.00");
    EXPECT_EQ(gap.table.color(1, 2), kWhite);
    EXPECT_EQ(gap.note, "Values below the first empty cell were not used in: Gap");

    // Too few fields: the message, the window stays, and the table (the console's size when no
    // field is chosen) keeps its diagonal.
    const TTestReport none = tTestFields({{}, m.Rows(), m.Cols()});
    EXPECT_EQ(failureText(none.failure), "Please select 2 or more variables | ");
    EXPECT_FALSE(none.closesWindow);
    EXPECT_EQ(none.table.Rows(), m.Rows());
    EXPECT_EQ(none.table.cell(4, 4), "XXXX");
    EXPECT_EQ(tTestFields({chosen(m, {1}), m.Rows(), m.Cols()}).table.cell(1, 1), "XXXX");

    // A failure on data closes the window, unlike the too-few-fields failure above.
    const TTestReport words = tTestFields({chosen(m, {1, 5}), m.Rows(), m.Cols()});
    EXPECT_EQ(failureText(words.failure), "Input data error - repair and retry | ");
    EXPECT_TRUE(words.closesWindow);
}

TEST_F(ToolReports, AnovaWithTukey)
{
    const Matrix m = fields({"G1", "G2", "G3", "G4", "Word"}, {{"1", "2", "3", ""},
                                                               {"4", "5", "6", ""},
                                                               {"7", "8", "9", ""},
                                                               {"2", "4", "6", "8"},
                                                               {"a", "b", "c", "d"}});
    const auto run = [&](std::vector<int> columns) {
        return analyseFields(
            {chosen(m, columns), shipped("TMDB95.txt"), shipped("TMDB99.txt"), m.Rows(), m.Cols()});
    };
    // Groups 1,2,3 / 4,5,6 / 7,8,9 around a grand mean of 5: between 3 × (9 + 0 + 9) = 54, within
    // 2 + 2 + 2 = 6.
    const AnovaReport r = run({1, 2, 3});
    ASSERT_FALSE(r.failure);
    EXPECT_EQ(r.variables, (QStringList{"G1", "G2", "G3"}));
    EXPECT_EQ(r.means, (QStringList{"2.000", "5.000", "8.000"}));
    const std::pair<QString AnovaReport::*, const char*> figures[] = {
        {&AnovaReport::ssBetween, "54.00"}, {&AnovaReport::ssWithin, "6.00"},
        {&AnovaReport::dfBetween, "2"},     {&AnovaReport::dfWithin, "6"},
        {&AnovaReport::msBetween, "27.00"}, {&AnovaReport::msWithin, "1.00"},
        {&AnovaReport::f, "27.00"},         {&AnovaReport::alpha, ".0010000"},
        {&AnovaReport::hsd05, "2.51"},      {&AnovaReport::hsd01, "3.65"},
        {&AnovaReport::note, ""},
    };
    for (const auto& [figure, text] : figures)
        EXPECT_EQ(r.*figure, QString::fromUtf8(text));
    EXPECT_EQ(r.fColour, kCyan);
    EXPECT_EQ(r.tukey95.cell(0, 2), "3");
    EXPECT_EQ(r.tukey95.cell(2, 0), "6");
    EXPECT_EQ(r.tukey95.cell(2, 2), "4.3392");
    EXPECT_EQ(r.tukey99.cell(2, 2), "6.3305");
    EXPECT_EQ(r.tukey.cell(0, 3), "G3");
    EXPECT_EQ(r.tukey.cell(1, 1), ".00");
    EXPECT_EQ(r.tukey.color(1, 1), kDefaultColor);
    // G1 against G2 differs by 3.00, above 2.51 but not 3.65, and is red. G1 against G3 differs by
    // 6.00, above both, and is cyan.
    EXPECT_EQ(r.tukey.cell(1, 2), "3.00");
    EXPECT_EQ(r.tukey.color(1, 2), kRed);
    EXPECT_EQ(r.tukey.cell(3, 1), "6.00");
    EXPECT_EQ(r.tukey.color(3, 1), kCyan);

    // G4 adds a fourth value, so within-groups DF is 10 − 3 = 7. The harmonic mean size is 3 /
    // (1/3 + 1/3 + 1/4) = 3.27.
    const AnovaReport unequal = run({1, 2, 4});
    EXPECT_EQ(unequal.dfWithin, "7");
    EXPECT_EQ(unequal.note, "The groups differ in size: each pair is judged by its own critical difference "
                            "(Tukey-Kramer); HSD is shown for the harmonic mean size 3.27.");

    // Two groups are refused, but the names and the Tukey tables are already filled.
    const AnovaReport two = run({1, 2});
    EXPECT_EQ(failureText(two.failure), "Please select 3 or more variables | ");
    EXPECT_FALSE(two.closesWindow);
    EXPECT_EQ(two.variables, (QStringList{"G1", "G2"}));
    EXPECT_EQ(two.tukey95.cell(1, 0), "5");

    const AnovaReport words = run({1, 2, 5});
    EXPECT_EQ(failureText(words.failure),
              "Input error - check data and/or matrix dimensions | Input error - correct and continue");
    EXPECT_TRUE(words.closesWindow);
    // A missing 95% table fails the run and closes the window.
    const AnovaReport noTables =
        analyseFields({chosen(m, {1, 2, 3}), readStatTable(QStringLiteral("/nonexistent/TMDB95.txt")),
                       shipped("TMDB99.txt"), 5, 6});
    EXPECT_TRUE(noTables.closesWindow);
    EXPECT_TRUE(noTables.failure);
}

// A generator that gives the same value every time.
class FixedRng : public Rng {
public:
    // A constant 0.5 makes every drawn number the same, so only counts and layout are checked.
    double next() override { return 0.5; }
    void reseed(unsigned long long) override {}
};

TEST_F(ToolReports, RandomSetsAndPrimeTables)
{
    FixedRng rng;
    // Two sets of three give six numbers, three per row.
    const RandomSetsRun sets = runRandomSets({"2", "3", "1", "10", "0"}, 11, 4, rng);
    ASSERT_FALSE(sets.failure);
    EXPECT_EQ(sets.perRow, 3);
    EXPECT_EQ(sets.numbers.size(), 6u);
    // The cap flag is set on the second input, 60, when the console size passed is 60.
    EXPECT_EQ(runRandomSets({"2", "60", "1", "10", "0"}, 11, 60, rng).numberCapped, true);
    for (const RandomSetsInput& bad :
         {RandomSetsInput{"abc", "3", "1", "10", "0"}, RandomSetsInput{"12", "3", "1", "10", "0"},
          RandomSetsInput{"2", "5", "1", "10", "0"}}) {
        const RandomSetsRun run = runRandomSets(bad, 11, 4, rng);
        EXPECT_EQ(failureText(run.failure), "Input error detected - Correct and Continue | INPUT ERROR")
            << bad.sets.toStdString();
        EXPECT_TRUE(run.numbers.empty());
    }

    // Six primes (2 × 3) starting above 10: 11 to 29.
    const PrimeTableRun primes = runPrimeTable("2", "3", "10", 11, 4);
    ASSERT_FALSE(primes.failure);
    EXPECT_EQ(primes.primes, (std::vector<std::uint64_t>{11, 13, 17, 19, 23, 29}));
    // 1000 × 400 requested primes exceed the 300000 limit.
    EXPECT_EQ(failureText(runPrimeTable("1000", "400", "0", 2000, 500).failure),
              " Requested number of primes exceeds 300000 | Too many Primes");
    EXPECT_EQ(failureText(runPrimeTable("x", "3", "0", 11, 4).failure),
              "Input error detected - Correct and Continue | INPUT ERROR");
}

TEST_F(ToolReports, PassKey)
{
    // Fills the bytes with 0, 1, 2, … so the run is repeatable without a real random source.
    const RandomBytes counting = [](std::uint8_t* out, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i)
            out[i] = static_cast<std::uint8_t>(i);
    };
    const PassKeyRun run = runPassKey(1, readPassKeyWidth(QStringLiteral("6")), counting);
    ASSERT_FALSE(run.failure);
    EXPECT_EQ(run.width, 6);
    // Both the first entry and entry [30][11] have the requested width.
    EXPECT_EQ(run.table[0][0].size(), 6u);
    EXPECT_EQ(run.table[30][11].size(), 6u);

    const QString dataError =
        QStringLiteral(" Data error has been encountered - please repair and retry | Repairable data error");
    // A missing width and a throwing generator both yield the same data-error text. The
    // generator's own message is kept as the reason.
    EXPECT_EQ(failureText(runPassKey(1, readPassKeyWidth(std::nullopt), counting).failure), dataError);
    EXPECT_EQ(failureText(runPassKey(1, readPassKeyWidth(QStringLiteral("1000")), counting).failure),
              passKeyTooWideMessage() + QStringLiteral(" | Password width"));
    const RandomBytes broken = [](std::uint8_t*, std::size_t) { throw std::runtime_error("no generator"); };
    const PassKeyRun failed = runPassKey(1, readPassKeyWidth(QStringLiteral("6")), broken);
    EXPECT_EQ(failureText(failed.failure), dataError);
    EXPECT_EQ(failed.failure->failure.reason, "no generator");
}

} // namespace
} // namespace tabrix
