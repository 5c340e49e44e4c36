#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tabrix {

// One word of a scenario line. Quoted words keep their blanks and may be empty; their escapes
// are already resolved, so text holds the raw bytes (\xHH gives bytes that are not UTF-8).
struct ScenarioArg {
    std::string text;
    bool quoted = false;
};

// One command line of a scenario file. A line that cannot be split carries the reason in error.
struct ScenarioCommand {
    int line = 0;
    std::vector<ScenarioArg> args;
    std::string error;
};

// Splits one line into words: blanks separate, a double-quoted word may hold blanks and the
// escapes \" \\ \r \n \t \xHH, and # outside quotes starts a comment.
ScenarioCommand parseScenarioLine(std::string_view line, int number = 0);

// Every line with at least one word, or with an error, in file order.
std::vector<ScenarioCommand> parseScenario(std::string_view text);

// A text as a scenario would write it: quoted, with the escapes above, so blanks and line ends
// in failure reports stay visible.
std::string quoteScenarioText(std::string_view text);

} // namespace tabrix
