/*
 * Tests for the scenario parser: single lines are split into words marked quoted or not, escape
 * sequences in quoted text are decoded, malformed lines yield an error and no words, and whole
 * texts become one command per non-blank line that keeps its physical line number. A final round
 * trip checks that quoteScenarioText output is read back unchanged by parseScenarioLine.
 */
#include "tests/support/ScenarioParser.h"

#include <gtest/gtest.h>

namespace tabrix {

namespace {

// One table row: an input line and either the words it must split into or a part of the error it
// must produce.
struct LineCase {
    const char* line;
    std::vector<std::pair<std::string, bool>> words; // text, quoted
    const char* error;                               // a part of the error, or nullptr
};

TEST(ScenarioParser, SplitsLinesIntoWords)
{
    // Among the cases: a # inside quotes stays text, while an unquoted # starts a comment;
    // backslashes in unquoted words are kept as written, but in quoted text only known escapes are
    // accepted.
    const std::vector<LineCase> cases = {
        {"expect cell 1 2 \"a b\"",
         {{"expect", false}, {"cell", false}, {"1", false}, {"2", false}, {"a b", true}},
         nullptr},
        {"  set\tF.txt   \"\"  ", {{"set", false}, {"F.txt", false}, {"", true}}, nullptr},
        {R"(type "say \"hi\"\\ \r\n\t")", {{"type", false}, {"say \"hi\"\\ \r\n\t", true}}, nullptr},
        {R"(file x "\xE9\x00z")",
         {{"file", false}, {"x", false}, {std::string("\xE9\0z", 3), true}},
         nullptr},
        {R"(file C:\VORN\Text\a.txt "#not a comment" # a comment)",
         {{"file", false}, {R"(C:\VORN\Text\a.txt)", false}, {"#not a comment", true}},
         nullptr},
        {"# only a comment", {}, nullptr},
        {"", {}, nullptr},
        {"type \"open", {}, "not closed"},
        {"type \"a\\q\"", {}, "unknown escape \\q"},
        {"type \"C:\\VORN\"", {}, "unknown escape \\V"},
        {"type \"a\\x4\"", {}, "two hex digits"},
        {"type \"a\\", {}, "backslash ends the line"},
        {"type \"a\"b", {}, "runs into"},
        {"type a\"b\"", {}, "double quote inside a word"},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.line);
        // The line number passed in must come back unchanged on the command, whether or not
        // parsing failed.
        const ScenarioCommand cmd = parseScenarioLine(c.line, 7);
        EXPECT_EQ(cmd.line, 7);
        if (c.error) {
            EXPECT_NE(cmd.error.find(c.error), std::string::npos) << cmd.error;
            // A failing line must carry no partial words, so callers cannot act on half a command.
            EXPECT_TRUE(cmd.args.empty());
            continue;
        }
        EXPECT_EQ(cmd.error, "");
        std::vector<std::pair<std::string, bool>> words;
        for (const ScenarioArg& a : cmd.args)
            words.emplace_back(a.text, a.quoted);
        EXPECT_EQ(words, c.words);
    }
}

TEST(ScenarioParser, KeepsLineNumbersAndSkipsBlankLines)
{
    const auto cmds = parseScenario("\xEF\xBB\xBFstart\r\n\r\n# note\n  expect running \n\"open\nlast");
    ASSERT_EQ(cmds.size(), 4u);
    EXPECT_EQ(cmds[0].line, 1);
    EXPECT_EQ(cmds[0].args[0].text, "start");
    EXPECT_EQ(cmds[1].line, 4);
    EXPECT_EQ(cmds[1].args.size(), 2u);
    EXPECT_EQ(cmds[2].line, 5);
    EXPECT_FALSE(cmds[2].error.empty());
    EXPECT_EQ(cmds[3].line, 6);
    EXPECT_EQ(cmds[3].args[0].text, "last");
}

TEST(ScenarioParser, QuotingReadsBackTheSameText)
{
    const std::string text = "a \"b\" \\ \r\n\t\x01 \xC3\xA9";
    // Two words are expected: "x" and the quoted text; any third word or error means quoting and
    // parsing disagree.
    const ScenarioCommand cmd = parseScenarioLine("x " + quoteScenarioText(text));
    ASSERT_EQ(cmd.args.size(), 2u) << cmd.error;
    EXPECT_EQ(cmd.args[1].text, text);
}

} // namespace

} // namespace tabrix
