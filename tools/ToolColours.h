#pragma once

#include "base/BgrColor.h"
#include "tools/ToolCells.h"

namespace tabrix {

// White when nothing is significant, atNinetyFive (green or red, as the tool has it) at the 95%
// level, cyan at the 99% level.
inline BgrColor significanceColour(Significance s, BgrColor atNinetyFive)
{
    switch (s) {
    case Significance::At99: return kCyan;
    case Significance::At95: return atNinetyFive;
    case Significance::None: break;
    }
    return kWhite;
}

} // namespace tabrix
