#pragma once

#include <sys/resource.h>

namespace tabrix {

// The process's peak resident memory so far, in MiB.
inline double peakMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

} // namespace tabrix
