#pragma once

#include <chrono>
#include <ctime>

namespace tabrix::bench {

// Wall seconds since start.
inline double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Processor seconds this process has used, in all its threads: on a machine shared with other
// work the wall time says more about the others than about the code measured.
inline double processorSeconds()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

} // namespace tabrix::bench
