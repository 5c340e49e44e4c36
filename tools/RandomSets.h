#pragma once

#include "tools/ToolData.h"

#include <QString>

#include <optional>
#include <vector>

namespace tabrix {

class Rng;

// What the random-sets window's text boxes hold.
struct RandomSetsInput {
    QString sets;
    QString number;
    QString lowest;
    QString highest;
    QString seed;
};

struct RandomSetsRequest {
    int sets = 0;
    int number = 0;
    long long lowest = 0; // lowest <= highest; both can occur
    long long highest = 0;
    double seed = 0;
};

inline constexpr int kMostRandomSets = 3000;
inline constexpr int kMostRandomNumbers = 50;

struct RandomSetsCheck {
    std::optional<RandomSetsRequest> request; // nothing: the input-error message
    bool numberCapped = false;                // a count of 50 or more was taken as 50
};

// Checks every box before anything is drawn: numbers everywhere; the counts (fractions dropped)
// not negative, the sets within the grid's rows and 3000, the numbers per set within the grid's
// columns once capped at 50. Lowest and highest are the magnitudes of their whole parts (-2.5 is
// 3, 7.9 is 7), taken in increasing order.
RandomSetsCheck checkRandomSets(const RandomSetsInput& input, int gridRows, int gridCols);

// The sets in the order drawn, row after row: sets x number whole numbers from lowest to highest,
// both included. Every number takes the generator's next value r; the seed shifts it, the number
// being lowest + whole part of (u * (highest - lowest + 1)) with u the fractional part of
// seed / 100000 + r.
std::vector<long long> drawRandomSets(const RandomSetsRequest& request, Rng& rng);

// A whole run of the tool: the boxes checked, then the sets drawn.
struct RandomSetsRun {
    bool numberCapped = false; // the numbers-per-set box is to show 50
    int perRow = 0;
    std::vector<long long> numbers;
    // Bad input, or memory running out while drawing: nothing is to be written.
    std::optional<ToolFailure> failure;
};
RandomSetsRun runRandomSets(const RandomSetsInput& input, int gridRows, int gridCols, Rng& rng);

// The message for a box without a number or a table larger than the grid.
ToolFailure randomTableInputError(const QString& reason);

} // namespace tabrix
