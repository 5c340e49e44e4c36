/*
 * Tests ItemReader's splitting of text into items at commas and line ends, with quotes, doubled
 * quotes and trimmed bare items, and which items count as numbers. It also checks that
 * readWholeNumber takes only bare whole numbers, that what ItemWriter writes reads back item by
 * item, and how TextFile::decode treats bytes that are not UTF-8.
 */
#include "base/ItemReader.h"
#include "base/ItemWriter.h"
#include "base/TextFile.h"

#include <gtest/gtest.h>

#include <vector>

namespace tabrix {

namespace {

// items and numbers run in step: numbers[i] says whether items[i] should count as a number.
struct ReaderCase {
    const char* name;
    std::string input;
    std::vector<std::string> items;
    std::vector<bool> numbers;
};

TEST(ItemReader, ReadsEveryKindOfItem)
{
    const std::vector<ReaderCase> cases = {
        {"quoted", "\"abc\"\r\n", {"abc"}, {false}},
        {"unquoted trimmed", "  12 \r\n", {"12"}, {true}},
        {"comma inside quotes", "\"a,b\",c\r\n", {"a,b", "c"}, {false, false}},
        {"blanks inside quotes kept", "\" x \"\r\n", {" x "}, {false}},
        {"empty quoted", "\"\"\r\n", {""}, {false}},
        {"empty line", "\r\n\"a\"\r\n", {"", "a"}, {false, false}},
        {"lf only", "1\n2\n", {"1", "2"}, {true, true}},
        {"cr only", "1\r2\r", {"1", "2"}, {true, true}},
        {"no final line end", "\"a\"\r\n7", {"a", "7"}, {false, true}},
        {"doubled quote", "\"say \"\"hi\"\"\"\r\n", {"say \"hi\""}, {false}},
        {"only a quote", "\"\"\"\"\r\n", {"\""}, {false}},
        {"text after closing quote passed over", "\"a\"xyz,\"b\"\r\n", {"a", "b"}, {false, false}},
        {"several on a line", "3,4.5,-2,abc\r\n", {"3", "4.5", "-2", "abc"}, {true, true, true, false}},
        {"quoted number is text", "\"5\"\r\n", {"5"}, {false}},
        {"non-ascii", "\"Zürich\"\r\n", {"Zürich"}, {false}},
    };
    // Each case gets a fresh reader over its own input.
    for (const ReaderCase& c : cases) {
        ItemReader reader(c.input);
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            ASSERT_FALSE(reader.atEnd()) << c.name;
            const ItemReader::Item item = reader.next();
            EXPECT_EQ(item.text, c.items[i]) << c.name << " item " << i;
            EXPECT_EQ(ItemReader::isNumber(item), c.numbers[i]) << c.name << " item " << i;
        }
        // After the last item the reader is at its end, and one more next() throws ItemError
        // rather than giving an empty item.
        EXPECT_TRUE(reader.atEnd()) << c.name;
        EXPECT_THROW(reader.next(), ItemError) << c.name;
    }
}

TEST(ItemReader, WholeNumbersRefuseTextAndFractions)
{
    // The empty input still holds a line end, which gives an empty item that is not a number.
    for (const char* bad : {"\"2\"", "2.5", "abc", "", "3x"}) {
        ItemReader reader(std::string(bad) + "\r\n");
        EXPECT_THROW(reader.readWholeNumber(), ItemError) << bad;
    }
    ItemReader reader("  -17 \r\n");
    // Blanks around a bare number are trimmed before it is read.
    EXPECT_EQ(reader.readWholeNumber(), -17);
}

TEST(ItemWriter, WritesOneItemPerLineAndReadsBack)
{
    ItemWriter w;
    w.writeNumber(2);
    w.writeText("A1");
    w.writeText("");
    w.writeText(" a, \"b\" ");
    w.writeNumber(-3);
    // One item per line ended by CR LF: numbers bare, texts quoted with each inner quote doubled,
    // as the fourth item shows.
    EXPECT_EQ(w.data(), "2\r\n\"A1\"\r\n\"\"\r\n\" a, \"\"b\"\" \"\r\n-3\r\n");

    ItemReader r(w.data());
    EXPECT_EQ(r.readWholeNumber(), 2);
    EXPECT_EQ(r.readText(), "A1");
    EXPECT_EQ(r.readText(), "");
    EXPECT_EQ(r.readText(), " a, \"b\" ");
    EXPECT_EQ(r.readWholeNumber(), -3);
    EXPECT_TRUE(r.atEnd());
}

TEST(TextFile, ReadsUtf8AsItIsAndOtherBytesAsWindows1252)
{
    EXPECT_EQ(TextFile::decode("Caf\xC3\xA9"), "Caf\xC3\xA9");
    // Bytes that are not valid UTF-8 come back as multi-byte UTF-8 sequences, while valid UTF-8
    // above passes through unchanged.
    EXPECT_EQ(TextFile::decode("Caf\xE9 \x80"), "Caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(TextFile::decode("plain"), "plain");
}

} // namespace

} // namespace tabrix
