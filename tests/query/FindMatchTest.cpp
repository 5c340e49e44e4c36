#include "query/FindMatch.h"
#include "query/SearchPosition.h"

#include <gtest/gtest.h>

namespace tabrix {
namespace {

TEST(FindMatch, MatchingRule)
{
    struct Case {
        const char* typed;
        bool matchCase;
        const char* cell;
        bool stripCell;
        bool matches;
    };
    const Case cases[] = {
        {"ab", false, "ABC", false, true},   // prefix, case ignored
        {"ab", false, "xab", false, false},  // not a prefix
        {" ab ", false, "abc", false, true}, // blanks of the search text dropped
        {" ab ", true, "abc", false, false}, // ... but kept with Match Case
        {" ab ", true, " ab x", false, true},
        {"Ab", true, "abc", false, false}, // Match Case compares letter case
        {"Ab", true, "Abc", false, true},
        {"ab", false, "a", false, false}, // cell shorter than the search text
        {"", false, "", false, true},     // an empty search text matches every cell
        {"", true, "anything", false, true},
        {"ab", false, "  ABx", false, false}, // Find does not strip the cell
        {"ab", false, "  ABx", true, true},   // Find Next does
        {"ab", true, "  abx", true, true},
        {"\tab", false, "\tabc", false, true}, // only blanks are stripped, tabs stay
        {"äb", false, "ÄBC", false, true},     // letters beyond ASCII
        {"straße", false, "STRASSE", false, false},
        {"É", true, "é", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " / " + c.cell);
        EXPECT_EQ(FindText(QString::fromUtf8(c.typed), c.matchCase).matches(c.cell, c.stripCell), c.matches);
    }
    EXPECT_EQ(findBoxText(QStringLiteral("Abc"), false), QStringLiteral("abc"));
    EXPECT_EQ(findBoxText(QStringLiteral("Abc"), true), QStringLiteral("Abc"));
}

TextTable sample()
{
    // Row 0 names, column 0 identifiers.
    TextTable t(5, 3);
    const char* cells[5][3] = {
        {"", "Name", "City"},    {"10", "Anna", "Berlin"}, {"20", "Bert", "berlin"},
        {"30", "Carl", " Bonn"}, {"40", "Dora", "Paris"},
    };
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c)
            t(r, c) = cells[r][c];
    return t;
}

TEST(FindMatch, FindAndFindNext)
{
    const TextTable t = sample();
    struct Case {
        const char* name;
        const char* typed;
        bool matchCase;
        std::optional<CellPos> first;
    };
    const Case firsts[] = {
        {"empty text: top-left cell", "", false, CellPos{0, 0}},
        {"a field name", "city", false, CellPos{0, 2}},
        {"an identifier", "3", false, CellPos{3, 0}},
        {"first of two matches in a record", "b", false, CellPos{1, 2}},
        {"Match Case skips a lower-case cell", "Bert", true, CellPos{2, 1}},
        {"not found", "zz", false, std::nullopt},
    };
    for (const Case& c : firsts) {
        SCOPED_TRACE(c.name);
        const FindResult r = findFirst(t, FindText(QString::fromUtf8(c.typed), c.matchCase));
        EXPECT_EQ(r.found, c.first);
        EXPECT_EQ(r.last, c.first.value_or(CellPos{4, 2})); // a failed scan ends bottom-right
    }

    const FindText b(QStringLiteral("b"), false);
    // Find Next starts in the record after the mark: the second "b" of record 2 is skipped.
    EXPECT_EQ(findNext(t, 1, b), (CellPos{2, 1}));
    EXPECT_EQ(findNext(t, 2, b), (CellPos{3, 2})); // " Bonn" is found with its blank stripped
    EXPECT_EQ(findNext(t, 3, b), std::nullopt);
    // Field names and identifiers are never found by Find Next.
    EXPECT_EQ(findNext(t, 0, FindText(QStringLiteral("city"), false)), std::nullopt);
    EXPECT_EQ(findNext(t, 0, FindText(QStringLiteral("3"), false)), std::nullopt);
    // After an unsuccessful Find the search row is the last one: nothing follows it.
    EXPECT_EQ(findNext(t, 4, b), std::nullopt);
}

TEST(SearchPosition, FollowsTheCurrentCellUnlessTheUserHasAMark)
{
    ConsoleState s;
    followCurrentCell(s, 4, 2);
    EXPECT_EQ(s.MarkRow, 4);
    EXPECT_EQ(s.MarkCol, 2);
    EXPECT_FALSE(s.MarkActive.has_value());

    s.MarkActive = false;
    followCurrentCell(s, 1, 1);
    EXPECT_EQ(searchRow(s), 1);

    s.MarkActive = true;
    s.MarkRow = 3;
    s.MarkCol = 1;
    followCurrentCell(s, 4, 2);
    EXPECT_EQ(s.MarkRow, 3);
    EXPECT_EQ(s.MarkCol, 1);
    EXPECT_EQ(searchRow(s), 3);
}

} // namespace
} // namespace tabrix
