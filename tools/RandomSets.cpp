/*
 * Reads the five boxes of the random-sets tool and draws the sets. checkRandomSets validates the
 * boxes and normalizes them into a request, drawRandomSets turns generator values into whole
 * numbers within the range, and runRandomSets runs the two in that order and reports failures. The
 * numbers-per-set cap is recorded even when the check then fails, so the box can show 50 either
 * way.
 */
#include "tools/RandomSets.h"

#include "base/NumberFormat.h"
#include "platform/Rng.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace tabrix {

namespace {

// Whole numbers beyond 2^53 are no longer all representable as the doubles the boxes are read as.
constexpr double kLargestWhole = 9007199254740992.0;

// Gives the floor of the parsed number, or nothing for text that is not a number or has a
// magnitude past 2^53; -2.5 gives -3.
std::optional<double> wholePart(const QString& text)
{
    const auto v = parseNumber(text);
    if (!v || std::fabs(*v) > kLargestWhole)
        return std::nullopt;
    return std::floor(*v);
}

} // namespace

RandomSetsCheck checkRandomSets(const RandomSetsInput& input, int gridRows, int gridCols)
{
    RandomSetsCheck check;
    const auto lowest = wholePart(input.lowest);
    const auto highest = wholePart(input.highest);
    const auto sets = wholePart(input.sets);
    // The seed keeps its fraction, since it only shifts the generator's values.
    const auto seed = parseNumber(input.seed);
    auto number = wholePart(input.number);
    // The cap applies before the counts are tested, so 80 becomes 50 and passes when the grid has
    // at least 50 columns.
    if (number && *number >= kMostRandomNumbers) {
        number = kMostRandomNumbers;
        check.numberCapped = true;
    }
    if (!lowest || !highest || !sets || !seed || !number)
        return check;
    // These bounds keep the casts to int below in range.
    if (*sets < 0 || *sets > std::min(gridRows, kMostRandomSets) || *number < 0 || *number > gridCols)
        return check;

    RandomSetsRequest request;
    request.sets = static_cast<int>(*sets);
    request.number = static_cast<int>(*number);
    // The range -7.9 to 3 floors to -8 and 3, whose magnitudes give lowest 3 and highest 8.
    const auto lo = static_cast<long long>(std::fabs(*lowest));
    const auto hi = static_cast<long long>(std::fabs(*highest));
    request.lowest = std::min(lo, hi);
    request.highest = std::max(lo, hi);
    request.seed = *seed;
    check.request = request;
    return check;
}

std::vector<long long> drawRandomSets(const RandomSetsRequest& request, Rng& rng)
{
    // With seed 25000 the shift is 0.25, so a generator value of 0.9 gives t = 1.15 and u = 0.15.
    // With lowest 1 and highest 10 (span 10), u * span is 1.5, so the number is 1 + 1 = 2.
    const double shift = request.seed / 100000;
    const auto span = static_cast<double>(request.highest - request.lowest) + 1;
    std::vector<long long> numbers;
    numbers.reserve(static_cast<std::size_t>(request.sets) * static_cast<std::size_t>(request.number));
    for (int s = 0; s < request.sets; ++s) {
        for (int k = 0; k < request.number; ++k) {
            const double t = shift + rng.next();
            const double u = t - std::floor(t);
            // u * span can round up to span itself when u is a hair below 1.
            const auto step = static_cast<long long>(std::min(std::floor(u * span), span - 1));
            numbers.push_back(request.lowest + step);
        }
    }
    return numbers;
}

RandomSetsRun runRandomSets(const RandomSetsInput& input, int gridRows, int gridCols, Rng& rng)
{
    RandomSetsRun run;
    const RandomSetsCheck check = checkRandomSets(input, gridRows, gridCols);
    run.numberCapped = check.numberCapped;
    // numberCapped is already copied, so it survives this failure.
    if (!check.request) {
        run.failure =
            randomTableInputError(QStringLiteral("a box without a number, or sets beyond the grid"));
        return run;
    }
    run.perRow = check.request->number;
    try {
        run.numbers = drawRandomSets(*check.request, rng);
    } catch (const std::bad_alloc&) {
        run.failure = randomTableInputError(QStringLiteral("not enough memory for the sets"));
    }
    return run;
}

ToolFailure randomTableInputError(const QString& reason)
{
    return {{QStringLiteral("Input error detected - Correct and Continue"), reason},
            QStringLiteral("INPUT ERROR")};
}

} // namespace tabrix
