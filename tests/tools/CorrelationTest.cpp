// Expected r from scipy 1.10 offline (scipy.stats.pearsonr); critical values from the shipped
// table, which scripts/make-stat-tables.py made with scipy.stats.t.
#include "tools/Correlation.h"

#include <QLocale>

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace tabrix {
namespace {

using Field = std::vector<std::optional<double>>;

Field field(std::initializer_list<double> values)
{
    return {values.begin(), values.end()};
}

StatTable shippedCriticalValues()
{
    const StatTableRead read =
        readStatTable(QStringLiteral(TABRIX_SOURCE_DIR "/data/drive-c/VORN/Text/P9599MDB.txt"));
    EXPECT_TRUE(read.table.has_value()) << read.error.toStdString();
    return read.table.value_or(StatTable{});
}

TEST(Correlation, PerfectLines)
{
    const std::vector<Field> up{field({1, 2, 3}), field({2, 4, 6})};
    const CorrelationResult r = correlate(up);
    ASSERT_EQ(r.failure, CorrelationFailure::None);
    for (double v : r.r)
        EXPECT_DOUBLE_EQ(v, 1.0);
    const std::vector<Field> down{field({1, 2, 3}), field({3, 2, 1})};
    const CorrelationResult d = correlate(down);
    EXPECT_DOUBLE_EQ(d.at(0, 1), -1.0);
    EXPECT_DOUBLE_EQ(d.at(1, 0), -1.0);
    EXPECT_DOUBLE_EQ(d.at(1, 1), 1.0);
}

TEST(Correlation, ThreeFieldsAgainstScipy)
{
    const std::vector<Field> fields{field({12.5, 14.1, 9.8, 16.3, 11.0, 13.7, 15.2, 10.4}),
                                    field({30.1, 35.2, 25.0, 40.8, 27.9, 33.3, 38.0, 26.5}),
                                    field({5, 3, 8, 1, 7, 4, 2, 6})};
    const CorrelationResult r = correlate(fields);
    ASSERT_EQ(r.failure, CorrelationFailure::None);
    EXPECT_NEAR(r.at(0, 1), 0.9945159924713602, 1e-13);
    EXPECT_NEAR(r.at(0, 2), -0.9791094063977728, 1e-13);
    EXPECT_NEAR(r.at(2, 1), -0.9793989893169237, 1e-13);
    EXPECT_DOUBLE_EQ(r.at(1, 1), 1.0);

    // 8 records: df 6, c95 .7067, c99 .8343.
    CriticalR critical;
    ASSERT_EQ(criticalRFor(shippedCriticalValues(), 8, critical), CriticalLookup::Found);
    EXPECT_EQ(critical.df, 6.0);
    EXPECT_DOUBLE_EQ(critical.c95, 0.7067);
    EXPECT_DOUBLE_EQ(critical.c99, 0.8343);
    EXPECT_EQ(significanceOfR(r.at(0, 1), critical), Significance::At99);
    EXPECT_EQ(significanceOfR(0.75, critical), Significance::At95);
    EXPECT_EQ(significanceOfR(-0.75, critical), Significance::At95);
    EXPECT_EQ(significanceOfR(0.5, critical), Significance::None);
    // Compared as shown: .70674 shows as .7067, which is not beyond .7067.
    EXPECT_EQ(significanceOfR(0.70674, critical), Significance::None);
}

TEST(Correlation, LargeOffsetKeepsPrecision)
{
    const std::vector<Field> fields{field({1e12 + 1, 1e12 + 2, 1e12 + 4}), field({3, 1, 2})};
    // Deviations 1, 2, 4 against 3, 1, 2: r = -1 / sqrt(28 / 3) exactly.
    EXPECT_DOUBLE_EQ(correlate(fields).at(0, 1), -0.32732683535398854);
}

// The cross products are summed in doubles when every partial sum is a whole number below 2^53,
// in 128-bit integers beyond that, and in Wide when a value has more digits than 64 bits hold:
// the same deviations 1, 2, 4 against 3, 1, 2 give the same r on every way.
TEST(Correlation, EveryWayOfSummingGivesTheExactR)
{
    const std::vector<std::vector<const char*>> variants = {
        {"1", "2", "4"},
        {"1000000000000001", "2000000000000002", "4000000000000004"},
        {"1e15", "2e15", "4e15"},
        {"100000000000000000000001", "100000000000000000000002", "100000000000000000000004"},
        {"0.000000000000000001", "0.000000000000000002", "4e-18"},
    };
    const DecimalReader read;
    for (const auto& texts : variants) {
        std::vector<DecimalColumn> fields(2);
        for (const char* t : texts)
            fields[0].push_back(*read(t));
        for (const char* t : {"3", "1", "2"})
            fields[1].push_back(*read(t));
        const CorrelationResult r = correlate(fields);
        ASSERT_EQ(r.failure, CorrelationFailure::None) << texts[0];
        EXPECT_DOUBLE_EQ(r.at(0, 1), -0.32732683535398854) << texts[0];
        EXPECT_EQ(r.at(0, 0), 1.0);
    }
}

// Many records over several fields, with one, two and three decimals: the same fields shifted by
// 10^13 leave the whole numbers doubles hold exactly, so the sums are taken the long way; r is
// the same for any shift, and both ways are exact, so they agree to the last bit.
TEST(Correlation, ManyRecordsGiveTheSameRShiftedOrNot)
{
    const DecimalReader read;
    for (const std::size_t records : {3u, 511u, 1500u}) {
        std::vector<DecimalColumn> near(4), far(4);
        for (std::size_t i = 0; i < records; ++i)
            for (std::size_t a = 0; a < 4; ++a) {
                // Spread over the records and tied to the other fields, with the odd decimal.
                const long long units = static_cast<long long>((i * 7919 + a * 104729) % 20011) +
                                        static_cast<long long>(a) * static_cast<long long>(i % 97);
                const std::string decimals =
                    "." + std::to_string(1000 + units % 1000).substr(1, 1 + (i + a) % 3);
                near[a].push_back(*read(std::to_string(units / 1000) + decimals));
                far[a].push_back(*read(std::to_string(10000000000000LL + units / 1000) + decimals));
            }
        const CorrelationResult r = correlate(near), shifted = correlate(far);
        ASSERT_EQ(r.failure, CorrelationFailure::None) << records;
        ASSERT_EQ(shifted.failure, CorrelationFailure::None) << records;
        for (std::size_t a = 0; a < 4; ++a)
            for (std::size_t b = 0; b < 4; ++b)
                EXPECT_EQ(r.at(a, b), shifted.at(a, b)) << records << " records, fields " << a << " " << b;
        EXPECT_EQ(r.at(0, 1), r.at(1, 0));
        EXPECT_GT(std::fabs(r.at(0, 1)), 0.0);
        EXPECT_LT(std::fabs(r.at(0, 1)), 1.0);
    }
}

TEST(Correlation, CriticalRows)
{
    const StatTable table = shippedCriticalValues();
    struct Case {
        std::size_t records;
        CriticalLookup lookup;
        double df;
    } cases[] = {
        {2, CriticalLookup::NoRow, 0},        {3, CriticalLookup::Found, 1},
        {102, CriticalLookup::Found, 100},    {121, CriticalLookup::Found, 100},
        {122, CriticalLookup::Found, 120},    {501, CriticalLookup::Found, 300},
        {20000, CriticalLookup::Found, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.records);
        CriticalR critical;
        EXPECT_EQ(criticalRFor(table, c.records, critical), c.lookup);
        if (c.lookup == CriticalLookup::Found) {
            EXPECT_EQ(critical.df, c.df);
        }
    }
    StatTable narrow = table;
    narrow.columns = 1;
    CriticalR critical;
    EXPECT_EQ(criticalRFor(narrow, 50, critical), CriticalLookup::TableTooNarrow);
}

TEST(Correlation, Failures)
{
    struct Case {
        const char* name;
        std::vector<Field> fields;
        CorrelationFailure failure;
        std::size_t field;
        std::size_t record;
    } cases[] = {
        {"no field", {}, CorrelationFailure::None, 0, 0},
        {"no records", {Field{}, Field{}}, CorrelationFailure::NoRecords, 0, 0},
        {"blank cell",
         {field({1, 2, 3}), Field{4.0, std::nullopt, 6.0}},
         CorrelationFailure::NotNumber,
         1,
         2},
        {"all equal", {field({1, 2, 3}), field({7, 7, 7})}, CorrelationFailure::NoVariation, 1, 0},
        {"one record", {field({1}), field({2})}, CorrelationFailure::NoVariation, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CorrelationResult r = correlate(c.fields);
        EXPECT_EQ(r.failure, c.failure);
        EXPECT_EQ(r.field, c.field);
        EXPECT_EQ(r.record, c.record);
    }
    // One field: a one-by-one matrix holding 1.
    const std::vector<Field> one{field({1, 5, 2})};
    EXPECT_EQ(correlate(one).r, (std::vector<double>{1.0}));
}

} // namespace
} // namespace tabrix
