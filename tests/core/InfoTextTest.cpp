/*
 * Runs InfoText::assemble on table-driven cases. Each case gives raw file text, the expected shown
 * text and whether the <EOF> marker was reached. Commas outside quotes split items, and quotes are
 * stripped. Each item becomes a CRLF-ended line, nothing after the marker is read, and complete is
 * true only when the marker is found.
 */
#include "core/InfoText.h"

#include <gtest/gtest.h>

namespace {

TEST(InfoText, AssemblesOneLinePerItemUpToTheMarker)
{
    struct Case {
        const char* name;
        std::string file;
        std::string shown;
        bool complete;
    };
    const Case cases[] = {
        {"marker only", "\"<EOF>\"\r\n", "<EOF>\r\n", true},
        {"unquoted marker", "<EOF>\r\n", "<EOF>\r\n", true},
        {"comma splits a line", "Rows, columns and cells\r\n\"<EOF>\"\r\n",
         "Rows\r\ncolumns and cells\r\n<EOF>\r\n", true},
        {"quotes keep a line whole", "\"Rows, columns and cells\"\r\n\"<EOF>\"\r\n",
         "Rows, columns and cells\r\n<EOF>\r\n", true},
        {"empty line", "\"a\"\r\n\r\n\"b\"\r\n\"<EOF>\"\r\n", "a\r\n\r\nb\r\n<EOF>\r\n", true},
        {"items after the marker are not read", "\"a\"\r\n\"<EOF>\"\r\n\"after\"\r\n", "a\r\n<EOF>\r\n",
         true},
        {"no marker", "\"a\"\r\n\"b\"\r\n", "a\r\nb\r\n", false},
        {"empty file", "", "", false},
    };
    for (const Case& c : cases) {
        const InfoText::Text text = InfoText::assemble(c.file);
        // The case name goes into the failure output so the failing row can be identified.
        EXPECT_EQ(text.shown, c.shown) << c.name;
        EXPECT_EQ(text.complete, c.complete) << c.name;
    }
}

} // namespace
