#pragma once

#include <chrono>

namespace tabrix::bench {

// Wall seconds since start.
inline double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace tabrix::bench
