#include "tools/RadixSort.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace tabrix {

namespace {

constexpr int kDigitBits = 11; // a 2048-entry count table stays in the first-level cache
constexpr int kDigits = (64 + kDigitBits - 1) / kDigitBits;
constexpr std::uint64_t kDigitMask = (std::uint64_t(1) << kDigitBits) - 1;
constexpr std::uint64_t kSignBit = std::uint64_t(1) << 63;

// The bits of a double turned so that unsigned order is numeric order: a positive value gets its
// sign bit set, a negative one every bit flipped.
std::uint64_t orderKey(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits & kSignBit ? ~bits : bits | kSignBit;
}

double valueOf(std::uint64_t key)
{
    const std::uint64_t bits = key & kSignBit ? key & ~kSignBit : ~key;
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace

void radixSort(std::span<double> values)
{
    const std::size_t n = values.size();
    if (n < 512) {
        std::sort(values.begin(), values.end());
        return;
    }
    std::vector<std::uint64_t> keys(n), spare(n);
    std::vector<std::array<std::size_t, kDigitMask + 1>> counts(kDigits);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t key = orderKey(values[i]);
        keys[i] = key;
        for (int d = 0; d < kDigits; ++d)
            ++counts[static_cast<std::size_t>(d)][(key >> (d * kDigitBits)) & kDigitMask];
    }
    for (int d = 0; d < kDigits; ++d) {
        auto& count = counts[static_cast<std::size_t>(d)];
        const int shift = d * kDigitBits;
        // A digit that every value shares moves nothing.
        if (count[(keys[0] >> shift) & kDigitMask] == n)
            continue;
        std::size_t start = 0;
        for (std::size_t& c : count)
            start += std::exchange(c, start);
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint64_t key = keys[i];
            spare[count[(key >> shift) & kDigitMask]++] = key;
        }
        keys.swap(spare);
    }
    for (std::size_t i = 0; i < n; ++i)
        values[i] = valueOf(keys[i]);
}

} // namespace tabrix
