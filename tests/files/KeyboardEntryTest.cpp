// The keyboard window's counts and the matrix it builds, without the window.

#include "files/KeyboardEntry.h"
#include "core/ConsoleState.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tabrix {

namespace {

namespace KE = tabrix::KeyboardEntry;
using Kind = KE::CountKind;

// One row of the count table: the text typed into the input box, or no value for Cancel; which
// count was asked; the count expected back, or none when refused; whether the field cap was
// reported; and the exact refusal text, empty when the answer is accepted.
struct CountCase {
    const char* name;
    std::optional<const char*> answer; // nothing: Cancel
    Kind kind;
    std::optional<int> count;
    bool capped;
    const char* refusal;
};

const char* const kNonInteger = "Non-Integer Input";
const char* const kRecordLimit = "Tabrix takes at most 100000 records from the keyboard.";

// Record counts are accepted from 1 to 100000 after rounding to the nearest whole number, with
// halves going to the even number. A count that rounds above 100000 gets the record-limit text:
// 100000.7 rounds to 100001. Zero, anything negative, words, empty text, infinity and Cancel all
// get the Non-Integer text. Field counts are never refused for size but are held at 50. The cap
// flag is set for a typed 50 and above, but not for 49.6, even though it also yields 50.
const CountCase kCounts[] = {
    {"a whole number", "3", Kind::Records, 3, false, ""},
    {"blanks around it", "  12 ", Kind::Records, 12, false, ""},
    {"a fraction is rounded", "2.4", Kind::Records, 2, false, ""},
    {"a half goes to the even number", "2.5", Kind::Records, 2, false, ""},
    {"another half goes to the even number", "3.5", Kind::Records, 4, false, ""},
    {"rounding up to 1 is enough", "0.6", Kind::Records, 1, false, ""},
    {"the record limit itself", "100000", Kind::Records, 100000, false, ""},
    {"one more than the limit", "100001", Kind::Records, std::nullopt, false, kRecordLimit},
    {"far above the limit", "200000", Kind::Records, std::nullopt, false, kRecordLimit},
    {"a fraction that rounds past the limit", "100000.7", Kind::Records, std::nullopt, false, kRecordLimit},
    {"in exponent form", "1e9", Kind::Records, std::nullopt, false, kRecordLimit},
    {"zero", "0", Kind::Records, std::nullopt, false, kNonInteger},
    {"rounding down to zero", "0.4", Kind::Records, std::nullopt, false, kNonInteger},
    {"negative", "-5", Kind::Records, std::nullopt, false, kNonInteger},
    {"a word", "three", Kind::Records, std::nullopt, false, kNonInteger},
    {"empty", "", Kind::Records, std::nullopt, false, kNonInteger},
    {"not finite", "inf", Kind::Records, std::nullopt, false, kNonInteger},
    {"Cancel", std::nullopt, Kind::Records, std::nullopt, false, kNonInteger},
    {"a field count below the maximum", "49", Kind::Fields, 49, false, ""},
    {"a field count rounding up to the maximum", "49.6", Kind::Fields, 50, false, ""},
    {"the maximum field count", "50", Kind::Fields, 50, true, ""},
    {"more fields than the maximum", "75", Kind::Fields, 50, true, ""},
    {"far more fields", "200000", Kind::Fields, 50, true, ""},
    {"a field count of zero", "0", Kind::Fields, std::nullopt, false, kNonInteger},
    {"a field count in words", "two", Kind::Fields, std::nullopt, false, kNonInteger},
};

// Every expectation streams the case name, so a failure names its row rather than only the loop.
TEST(KeyboardEntry, CountsAreReadRoundedAndLimited)
{
    for (const CountCase& c : kCounts) {
        const std::optional<QString> answer =
            c.answer ? std::optional<QString>(QString::fromUtf8(*c.answer)) : std::nullopt;
        // Converts the case's optional C string to the optional QString that readCount takes,
        // keeping no value as no value so that Cancel is tested as Cancel.
        const KE::CountAnswer read = KE::readCount(answer, c.kind);
        EXPECT_EQ(read.count, c.count) << c.name;
        EXPECT_EQ(read.cappedAtMaxFields, c.capped) << c.name;
        EXPECT_EQ(read.refusal.toStdString(), c.refusal) << c.name;
    }
}

// Reads every column of row r, so comparing against a vector also checks the table's width.
std::vector<std::string> rowOf(const TextTable& t, int r)
{
    std::vector<std::string> out;
    for (int c = 0; c < t.cols(); ++c)
        out.push_back(t(r, c));
    return out;
}

TEST(KeyboardEntry, EnteredMatrixHoldsNamesIdentifiersAndValuesByRecord)
{
    // Three records, two fields: identifiers 10, 20, 30, names A and B, values 1 to 6.
    ConsoleState s;
    // Each array is sized two more than its count: 3 records gives 5 identifiers and 5 matrix
    // rows, and 2 fields gives 4 names and 4 matrix columns. Entries are then filled from index 1.
    KE::growArrays(s, 3, 2);
    EXPECT_EQ(s.RecordIds.size(), 5u);
    EXPECT_EQ(s.FieldNames.size(), 4u);
    EXPECT_EQ(s.LoadedMatrix.rows(), 5);
    EXPECT_EQ(s.LoadedMatrix.cols(), 4);
    s.RecordIds[1] = "10";
    s.RecordIds[2] = "20";
    s.RecordIds[3] = "30";
    s.FieldNames[1] = "A";
    s.FieldNames[2] = "B";
    int v = 1;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 2; ++j)
            s.LoadedMatrix(i, j) = std::to_string(v++);

    // The result is (records + 1) by (fields + 1). Row 0 holds the names after an empty corner,
    // column 0 holds the identifiers, and cell (i, j) copies LoadedMatrix(i, j). Record 1
    // therefore reads "10", "1", "2".
    const TextTable m = KE::enteredMatrix(s, 3, 2);
    ASSERT_EQ(m.rows(), 4);
    ASSERT_EQ(m.cols(), 3);
    EXPECT_EQ(rowOf(m, 0), (std::vector<std::string>{"", "A", "B"}));
    EXPECT_EQ(rowOf(m, 1), (std::vector<std::string>{"10", "1", "2"}));
    EXPECT_EQ(rowOf(m, 2), (std::vector<std::string>{"20", "3", "4"}));
    EXPECT_EQ(rowOf(m, 3), (std::vector<std::string>{"30", "5", "6"}));
    // entries takes positions 1 to n of an array, dropping the unused index 0.
    EXPECT_EQ(KE::entries(s.RecordIds, 3), (std::vector<std::string>{"10", "20", "30"}));
    EXPECT_EQ(KE::entries(s.FieldNames, 2), (std::vector<std::string>{"A", "B"}));
}

TEST(KeyboardEntry, WhatWasNotEnteredIsEmptyAndGrowingKeepsWhatWas)
{
    // One identifier, no names, a value entry ended after the first value; then the counts are
    // re-entered larger before the values.
    ConsoleState s;
    KE::growArrays(s, 2, 2);
    s.RecordIds[1] = "R1";
    s.LoadedMatrix(1, 1) = "7";
    // Growing to 4 records and 3 fields gives a 6 by 5 matrix and keeps the identifier and value
    // entered before.
    KE::growArrays(s, 4, 3);
    EXPECT_EQ(s.RecordIds[1], "R1");
    EXPECT_EQ(s.LoadedMatrix(1, 1), "7");
    EXPECT_EQ(s.LoadedMatrix.rows(), 6);
    EXPECT_EQ(s.LoadedMatrix.cols(), 5);
    // Growing never shrinks.
    KE::growArrays(s, 1, 1);
    EXPECT_EQ(s.LoadedMatrix.rows(), 6);
    EXPECT_EQ(s.RecordIds.size(), 6u);

    // Cells that were never entered come out as empty text, including a whole row, such as record
    // 4.
    const TextTable m = KE::enteredMatrix(s, 4, 3);
    EXPECT_EQ(rowOf(m, 0), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(rowOf(m, 1), (std::vector<std::string>{"R1", "7", "", ""}));
    EXPECT_EQ(rowOf(m, 4), (std::vector<std::string>{"", "", "", ""}));

    // Counts beyond the arrays (never grown) still give a whole matrix of empty cells.
    const ConsoleState none;
    // A state that was never grown still yields a full 3 by 2 matrix, and entries still returns
    // two empty strings, so reading past an array's end gives empty text.
    const TextTable empty = KE::enteredMatrix(none, 2, 1);
    EXPECT_EQ(empty.rows(), 3);
    EXPECT_EQ(empty.cols(), 2);
    EXPECT_EQ(rowOf(empty, 2), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(KE::entries(none.RecordIds, 2), (std::vector<std::string>{"", ""}));
}

} // namespace

} // namespace tabrix
