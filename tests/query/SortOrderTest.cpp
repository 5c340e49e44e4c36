#include "query/SortOrder.h"

#include <QCollator>
#include <QLocale>

#include <gtest/gtest.h>

#include <random>

namespace tabrix {
namespace {

// A matrix of records "id<r>" with the given keys in field 1 and a second field that travels.
TextTable recordsWithKeys(const std::vector<std::string>& keys)
{
    TextTable t(static_cast<int>(keys.size()) + 1, 3);
    t(0, 0) = "ID";
    t(0, 1) = "Key";
    t(0, 2) = "Other";
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        t(r, 0) = "id" + std::to_string(r);
        t(r, 1) = keys[i];
        t(r, 2) = "v" + std::to_string(r);
    }
    return t;
}

std::vector<std::string> column(const TextTable& t, int c)
{
    std::vector<std::string> out;
    for (int r = 1; r < t.rows(); ++r)
        out.push_back(t(r, c));
    return out;
}

// The merge exactly as the program has always described it: for each position, the first record
// at or after it whose key equals the list entry is swapped into place.
void mergeByLinearSearch(TextTable& t, int keyCol, const std::vector<std::string>& keys)
{
    for (int r = 1; r < t.rows(); ++r) {
        int g = r;
        while (t(g, keyCol) != keys[r - 1])
            ++g;
        for (int c = 0; c < t.cols(); ++c)
            std::swap(t(r, c), t(g, c));
    }
}

// A sorted list box filing its entries one by one: a new entry goes after the entries it equals.
std::vector<std::string> fileOneByOne(const TextTable& t, int keyCol, bool descending)
{
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::string> list;
    for (int r = 1; r < t.rows(); ++r) {
        auto at = list.begin();
        while (at != list.end() &&
               collator.compare(QString::fromStdString(*at), QString::fromStdString(t(r, keyCol))) <= 0)
            ++at;
        list.insert(at, t(r, keyCol));
    }
    if (descending)
        std::reverse(list.begin(), list.end());
    return list;
}

class SortOrderTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
};

struct SortCase {
    const char* name;
    std::vector<std::string> keys;
    bool descending;
    std::vector<std::string> sorted;    // the list shown
    std::vector<std::string> mergedIds; // the records after the merge
};

TEST_F(SortOrderTest, CasesOfTheListAndTheMerge)
{
    const std::vector<SortCase> cases = {
        {"numbers as text, ascending", {"9", "10", "100"}, false, {"10", "100", "9"}, {"id2", "id3", "id1"}},
        {"numbers as text, descending", {"9", "10", "100"}, true, {"9", "100", "10"}, {"id1", "id3", "id2"}},
        {"letter case ignored", {"b", "A", "a"}, false, {"A", "a", "b"}, {"id2", "id3", "id1"}},
        {"equal keys swap places", {"B", "B", "A"}, false, {"A", "B", "B"}, {"id3", "id2", "id1"}},
        {"descending with equal keys",
         {"A", "B", "A", "C"},
         true,
         {"C", "B", "A", "A"},
         {"id4", "id2", "id3", "id1"}},
        {"empty keys first", {"x", "", "a"}, false, {"", "a", "x"}, {"id2", "id3", "id1"}},
        {"no records", {}, false, {}, {}},
    };
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.name);
        TextTable t = recordsWithKeys(c.keys);
        const SortList list = sortList(t, 1, c.descending);
        EXPECT_EQ(list.keys, c.sorted);
        const TextTable before = t;
        applyRecordOrder(t, mergeOrder(list));
        EXPECT_EQ(column(t, 0), c.mergedIds);
        // Whole records move: every record still has its own second field, row 0 stays.
        for (int r = 1; r < t.rows(); ++r)
            EXPECT_EQ("v" + t(r, 0).substr(2), t(r, 2));
        for (int col = 0; col < t.cols(); ++col)
            EXPECT_EQ(t(0, col), before(0, col));
    }
}

TEST_F(SortOrderTest, WideRecordsMoveWhole)
{
    TextTable t(4, 400);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 400; ++c)
            t(r, c) = std::to_string(r) + ":" + std::to_string(c);
    t(1, 7) = "c";
    t(2, 7) = "a";
    t(3, 7) = "b";
    applyRecordOrder(t, mergeOrder(sortList(t, 7, false)));
    EXPECT_EQ(t(1, 399), "2:399");
    EXPECT_EQ(t(2, 0), "3:0");
    EXPECT_EQ(t(3, 398), "1:398");
}

TEST_F(SortOrderTest, FastMergeEqualsTheLinearSearchOnRandomMatrices)
{
    // ASCII keys that bytes order as the collator does, and keys it orders its own way
    // (punctuation, letters beyond ASCII), which the collator's keys sort.
    const std::vector<std::string> pool = {"a",  "A",   "b",   "B",  "10", "9",        "",         "a ", "ab",
                                           "Ab", "a-b", "a_b", "~x", "[",  "\xC3\xA9", "\xC3\x89", "zz", "e"};
    std::mt19937 rng(20260115);
    for (int round = 0; round < 400; ++round) {
        const int records = std::uniform_int_distribution<int>(0, 40)(rng);
        // Half the rounds draw from the first ten keys only, which take the byte order.
        const std::size_t kinds = round % 4 < 2 ? 10 : pool.size();
        std::vector<std::string> keys;
        for (int i = 0; i < records; ++i)
            keys.push_back(pool[std::uniform_int_distribution<std::size_t>(0, kinds - 1)(rng)]);
        const bool descending = round % 2 == 1;
        TextTable fast = recordsWithKeys(keys);
        TextTable slow = fast;

        const SortList list = sortList(fast, 1, descending);
        ASSERT_EQ(list.keys, fileOneByOne(slow, 1, descending)) << "round " << round;
        applyRecordOrder(fast, mergeOrder(list));
        mergeByLinearSearch(slow, 1, list.keys);
        ASSERT_EQ(fast, slow) << "round " << round;
    }
}

TEST_F(SortOrderTest, KeyColumnOutsideTheMatrixIsRefused)
{
    const TextTable t = recordsWithKeys({"a", "b"});
    EXPECT_THROW(sortList(t, 5, false), std::out_of_range);
}

// The rearrangement moves cells in place: an order that is not one of the records is refused
// before anything moves.
TEST_F(SortOrderTest, AWrongRecordOrderLeavesTheTableAsItWas)
{
    TextTable t = recordsWithKeys({"a", "b", "c"});
    const TextTable before = t;
    for (const std::vector<int>& order : std::vector<std::vector<int>>{{1, 1, 2}, {0, 1, 2}, {1, 2, 4}})
        EXPECT_THROW(applyRecordOrder(t, order), std::invalid_argument);
    EXPECT_EQ(t, before);
    applyRecordOrder(t, {3, 1, 2});
    EXPECT_EQ(column(t, 1), (std::vector<std::string>{"c", "a", "b"}));
}

} // namespace
} // namespace tabrix
