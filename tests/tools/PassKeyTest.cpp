#include "tools/PassKey.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <set>

namespace tabrix {
namespace {

std::set<int> codesOf(const PassKeyTable& table, std::size_t from = 0)
{
    std::set<int> codes;
    for (const auto& day : table)
        for (const std::string& cell : day)
            for (std::size_t i = from; i < cell.size(); ++i)
                codes.insert(static_cast<unsigned char>(cell[i]));
    return codes;
}

std::set<int> range(int from, int to)
{
    std::set<int> s;
    for (int c = from; c <= to; ++c)
        s.insert(c);
    return s;
}

std::set<int> join(std::set<int> a, const std::set<int>& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

TEST(PassKey, NumericWidthEightGivesThreeHundredSeventyTwoPasswordsOfEightDigits)
{
    const PassKeyTable table = generatePassKeyTable(1, 8);
    int count = 0;
    for (const auto& day : table)
        for (const std::string& cell : day) {
            ++count;
            ASSERT_EQ(cell.size(), 8u);
            for (char c : cell)
                ASSERT_TRUE(c >= '0' && c <= '9') << cell;
        }
    EXPECT_EQ(count, 372);
}

// Wide passwords show every code of each set and nothing else (a code missing from 372 x 64 draws
// out of at most 256 codes has a chance below 1e-30).
TEST(PassKey, EveryOptionKeepsToItsCharacterSet)
{
    struct Case {
        int option;
        std::set<int> codes;
    };
    const Case cases[] = {
        {1, range(48, 57)},
        {2, range(65, 90)},
        {3, range(97, 122)},
        {4, join(range(65, 90), range(97, 122))},
        {5, join(range(48, 57), range(97, 122))},
        {6, join(join(range(33, 47), range(58, 64)), range(91, 95))},
        {7, range(1, 255)},
        {0, range(1, 255)},
        {8, range(161, 255)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(codesOf(generatePassKeyTable(c.option, 64)), c.codes) << "option " << c.option;

    const PassKeyTable full = generatePassKeyTable(9, 64);
    EXPECT_EQ(codesOf(full, 1), range(0, 255));
    for (const auto& day : full)
        for (const std::string& cell : day)
            ASSERT_NE(cell[0], '\0'); // the first character comes from the base entry, codes 1 to 255
}

// A base entry is width independent characters, never one character repeated.
TEST(PassKey, BaseEntriesAreIndependentCharacters)
{
    const PassKeyTable table = generatePassKeyTable(7, 8);
    int repeated = 0;
    for (const auto& day : table)
        for (const std::string& cell : day)
            repeated += std::set<char>(cell.begin(), cell.end()).size() == 1;
    EXPECT_EQ(repeated, 0);
}

// With a draw that always answers its highest value, each cell shows its set's last code.
TEST(PassKey, DrawsIndexTheSetInOrder)
{
    const UniformDraw highest = [](std::uint32_t bound) { return bound - 1; };
    EXPECT_EQ(generatePassKeyTable(1, 3, highest)[30][11], "999");
    EXPECT_EQ(generatePassKeyTable(6, 2, highest)[0][0], "__");
    EXPECT_EQ(generatePassKeyTable(8, 1, highest)[0][0], "\xff");
    EXPECT_EQ(generatePassKeyTable(9, 3, highest)[0][0], "\xff\xff\xff");
    const UniformDraw lowest = [](std::uint32_t) { return 0u; };
    EXPECT_EQ(generatePassKeyTable(0, 2, lowest)[5][5], "\x01\x01");
    EXPECT_EQ(generatePassKeyTable(9, 3, lowest)[0][0], std::string("\x01\0\0", 3));
}

TEST(PassKey, WidthZeroGivesEmptyPasswords)
{
    for (int option : {1, 7, 9})
        for (const auto& day : generatePassKeyTable(option, 0))
            for (const std::string& cell : day)
                ASSERT_TRUE(cell.empty()) << option;
}

TEST(PassKey, WidthAnswers)
{
    QLocale::setDefault(QLocale::c());
    struct Case {
        std::optional<QString> answer;
        std::optional<int> width;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"-1", std::nullopt},
        {"6", 6},
        {" 8 ", 8},
        {"6.5", 6},
        {"7.5", 8},
        {"0", 0},
        {"32767", 32767},
        {"32768", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readPassKeyWidth(c.answer), c.width) << (c.answer ? c.answer->toStdString() : "(cancel)");
}

TEST(PassKey, CodesAreTheirWindows1252Characters)
{
    const std::string codes = {'A', '\0', '\x80', '\x81', '\x9f', '\xa1', '\xff'};
    const QString text = passKeyText(codes);
    ASSERT_EQ(text.size(), 7);
    EXPECT_EQ(text[0], QChar(u'A'));
    EXPECT_EQ(text[1], QChar(0));
    EXPECT_EQ(text[2], QChar(0x20AC)); // euro sign
    EXPECT_EQ(text[3], QChar(0x81));   // unassigned: kept as its control character
    EXPECT_EQ(text[4], QChar(0x0178)); // Y with diaeresis
    EXPECT_EQ(text[5], QChar(0xA1));
    EXPECT_EQ(text[6], QChar(0xFF));
}

TEST(PassKey, MonthHeadings)
{
    EXPECT_EQ(passKeyMonths().front(), "January");
    EXPECT_EQ(passKeyMonths()[8], "September");
    EXPECT_EQ(passKeyMonths().back(), "December");
}

} // namespace
} // namespace tabrix
