#pragma once

#include "core/ConsoleState.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tabrix {

// The program-wide variables that belong to no document: keyboard entry's counters and its
// message title and the tools' remembered options. The console's
// own variables are its document's (ConsoleState).
struct WorkingState {
    std::optional<long long> WorkCount;
    std::optional<long long> LoopRow;
    std::int16_t LoopCol = 0;
    std::int16_t PassKeyOption = 0;
    std::int16_t SmoothField = 0;
    std::string MessageTitle;
};

// As describeState of the console's variables, for these.
std::optional<std::string> describeState(const WorkingState& state, std::string_view name);

} // namespace tabrix
