/*
 * Splits scenario script text into commands. parseScenario drops a leading UTF-8 byte order mark,
 * cuts the text at \n, strips a trailing \r, numbers the lines from 1 and hands each line to
 * parseScenarioLine. A line splits at blanks and tabs into bare words and double-quoted texts with
 * backslash escapes, and # at the start of a word begins a comment. A malformed line gives a
 * command with an error and no arguments, and blank or comment-only lines are dropped.
 * quoteScenarioText writes text back in the quoted form, producing escapes the parser reads back.
 */
#include "tests/support/ScenarioParser.h"

namespace tabrix {

namespace {
bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

ScenarioCommand parseScenarioLine(std::string_view line, int number)
{
    ScenarioCommand cmd;
    cmd.line = number;
    std::size_t i = 0;
    // fail clears any arguments already read, so a command carries either arguments or an error,
    // never both.
    const auto fail = [&](std::string why) {
        cmd.args.clear();
        cmd.error = std::move(why);
        return cmd;
    };
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i]))
            ++i;
        // # begins a comment only at the start of a word; inside a bare word it is kept as text.
        if (i == line.size() || line[i] == '#')
            break;
        ScenarioArg arg;
        if (line[i] == '"') {
            arg.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c != '\\') {
                    arg.text += c;
                    continue;
                }
                if (i == line.size())
                    return fail("a backslash ends the line inside quotes");
                const char e = line[i++];
                switch (e) {
                case '"': arg.text += '"'; break;
                case '\\': arg.text += '\\'; break;
                case 'r': arg.text += '\r'; break;
                case 'n': arg.text += '\n'; break;
                case 't': arg.text += '\t'; break;
                // \x takes exactly two hex digits, so "\x41" gives byte 0x41 and i moves past both
                // digits.
                case 'x': {
                    const int hi = i < line.size() ? hexDigit(line[i]) : -1;
                    const int lo = i + 1 < line.size() ? hexDigit(line[i + 1]) : -1;
                    if (hi < 0 || lo < 0)
                        return fail("\\x needs two hex digits");
                    arg.text += static_cast<char>(hi * 16 + lo);
                    i += 2;
                    break;
                }
                default:
                    return fail(std::string("unknown escape \\") + e +
                                " (a backslash is written \\\\; a path without blanks needs no quotes)");
                }
            }
            if (!closed)
                return fail("a quoted text is not closed");
            // After a closing quote only a blank, a # or the end of the line may follow, so "a"b
            // fails.
            if (i < line.size() && !isBlank(line[i]) && line[i] != '#')
                return fail("a quoted text runs into other characters");
        } else {
            while (i < line.size() && !isBlank(line[i])) {
                if (line[i] == '"')
                    return fail("a double quote inside a word");
                arg.text += line[i++];
            }
        }
        cmd.args.push_back(std::move(arg));
    }
    return cmd;
}

std::vector<ScenarioCommand> parseScenario(std::string_view text)
{
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    std::vector<ScenarioCommand> out;
    int number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        ScenarioCommand cmd = parseScenarioLine(line, number);
        if (!cmd.args.empty() || !cmd.error.empty())
            out.push_back(std::move(cmd));
    }
    return out;
}

std::string quoteScenarioText(std::string_view text)
{
    static const char* const hex = "0123456789ABCDEF";
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        default:
            // Control characters without a named escape, and DEL, become \x with two upper-case
            // digits, so byte 1 gives \x01. Bytes from 0x80 up pass through unchanged.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                out += "\\x";
                out += hex[(static_cast<unsigned char>(c) >> 4) & 0xF];
                out += hex[static_cast<unsigned char>(c) & 0xF];
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

} // namespace tabrix
