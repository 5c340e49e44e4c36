#include "tools/PassKey.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <map>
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

// The bytes in order: a byte indexes its set modulo the set's size, and a byte at or beyond the
// set's last whole multiple below 256 is drawn again.
RandomBytes bytesOf(std::vector<std::uint8_t> sequence)
{
    return [sequence, at = std::size_t{0}](std::uint8_t* out, std::size_t count) mutable {
        for (std::size_t i = 0; i < count; ++i, ++at)
            out[i] = sequence[at % sequence.size()];
    };
}

TEST(PassKey, BytesIndexTheSetAndTheLastPartialRunIsDrawnAgain)
{
    struct Case {
        int option;
        int width;
        std::vector<std::uint8_t> bytes;
        std::string first; // the password of January 1st
    };
    const Case cases[] = {
        {1, 3, {250, 255, 7, 19, 249}, "799"},                  // 10 digits: 250 to 255 are drawn again
        {2, 2, {233, 234, 0}, "ZA"},                            // 26 letters: 234 and beyond again
        {6, 2, {242, 243, 27}, "_!"},                           // 27 symbols: 243 and beyond again
        {8, 2, {189, 190, 95}, "\xff\xa1"},                     // 95 codes: 190 and beyond again
        {9, 3, {255, 0, 255, 0}, std::string("\x01\xff\0", 3)}, // base 1 to 255, then 0 to 255
        {0, 2, {254, 255, 0}, "\xff\x01"},                      // no set: the base, 255 codes from 1
    };
    for (const Case& c : cases)
        EXPECT_EQ(generatePassKeyTable(c.option, c.width, bytesOf(c.bytes))[0][0], c.first) << c.option;
}

// Fed every byte value in turn, each option gives every character of its set equally often: no
// character is favoured by the mapping.
TEST(PassKey, EveryCharacterOfASetIsEquallyLikely)
{
    std::vector<std::uint8_t> everyByte(256);
    for (int b = 0; b < 256; ++b)
        everyByte[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(b);
    for (int option : {0, 1, 2, 3, 4, 5, 6, 8}) {
        const std::size_t size = option == 0 ? 255 : passKeyCharacterSet(option).size();
        // One full run of the bytes per password gives each character 256 / size times over.
        const int width = static_cast<int>(256 - 256 % size);
        std::map<int, int> counts;
        for (const auto& day : generatePassKeyTable(option, width, bytesOf(everyByte)))
            for (const std::string& cell : day)
                for (char ch : cell)
                    ++counts[static_cast<unsigned char>(ch)];
        ASSERT_EQ(counts.size(), size) << option;
        const int each = 31 * 12 * width / static_cast<int>(size);
        for (const auto& [code, n] : counts)
            ASSERT_EQ(n, each) << "option " << option << ", code " << code;
    }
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
        bool tooWide = false;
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
        {"256", 256},
        {"256.4", 256},
        {"256.6", std::nullopt, true},
        {"257", std::nullopt, true},
        {"32768", std::nullopt, true},
        {"1e300", std::nullopt, true},
    };
    for (const Case& c : cases) {
        const PassKeyWidth read = readPassKeyWidth(c.answer);
        const std::string shown = c.answer ? c.answer->toStdString() : "(cancel)";
        EXPECT_EQ(read.width, c.width) << shown;
        EXPECT_EQ(read.tooWide, c.tooWide) << shown;
    }
    EXPECT_EQ(passKeyTooWideMessage(),
              "A password can be at most 256 characters wide. Please provide a smaller width.");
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
