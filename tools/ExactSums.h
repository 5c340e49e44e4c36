#pragma once

#include "tools/DecimalColumn.h"
#include "tools/WideDecimal.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tabrix {

// Sums of decimal values taken exactly, so that a large common part (1000000000000.4 and
// 1000000000000.3) costs none of the digits that differ. On the smallest exponent of the values
// every value is an integer; less an offset near the grand mean, the deviations and their squares
// are summed in 128-bit integers. Values that do not fit are summed in Wide instead. Results come
// as Wide: the caller rounds to double only what it shows or hands to a distribution.
class GroupSums {
public:
    explicit GroupSums(std::span<const DecimalColumn> groups);
    explicit GroupSums(const DecimalColumn& group) : GroupSums(std::span<const DecimalColumn>(&group, 1)) {}

    std::size_t groups() const { return groups_.size(); }
    std::size_t count(std::size_t j) const { return groups_[j].n; }
    std::size_t total() const { return total_; }
    const Wide& sum(std::size_t j) const { return groups_[j].sum; }
    const Wide& mean(std::size_t j) const { return groups_[j].mean; }
    // The sum of (x - mean_j)^2 over group j.
    const Wide& squares(std::size_t j) const { return groups_[j].squares; }
    const Wide& grandMean() const { return grandMean_; }
    // Sum over the groups of n_j (mean_j - grand mean)^2.
    Wide between() const;
    // Sum of squares() over the groups.
    Wide within() const;
    // Whether the sums were taken in integers (false: in Wide).
    bool integral() const { return integral_; }

private:
    struct Group {
        std::size_t n = 0;
        Wide sum;
        Wide mean;
        Wide squares;
    };
    void sumWide(std::span<const DecimalColumn> groups);

    std::vector<Group> groups_;
    std::size_t total_ = 0;
    Wide grandMean_;
    bool integral_ = false;
};

// What the summary of one field needs beyond the doubles: the central sums and the order
// statistics, each rounded to double from its exact value.
struct ColumnMoments {
    double mean = 0;
    double squares = 0; // sum of (x - mean)^2, exact before rounding
    double cubes = 0;   // sum of (x - mean)^3 and ^4, of deviations that are exact before rounding
    double fourths = 0;
    double smallest = 0;
    double largest = 0;
    double range = 0;
    double median = 0;
    double meanMinusMedian = 0;
};
// The column must hold at least one value; sorted, when given, is its doubles in ascending order.
ColumnMoments columnMoments(const DecimalColumn& column, std::span<const double> sorted = {});

// A column as integers on its own smallest exponent, less an offset near its mean (for sums of
// products, which are the same for any scale and shift of a column).
struct CentredColumn {
    std::int32_t exponent = 0;
    std::int64_t offset = 0;
    Int128 deviationSum = 0; // sum of (x - offset)
    double largest = 0;      // the largest |x - offset|
    std::int64_t lowest = 0; // the smallest and largest x
    std::int64_t highest = 0;
};
// False when some value does not fit 63 bits that way.
bool centreColumn(const DecimalColumn& column, CentredColumn& out);
// x - offset of every entry, into out (room for column.size()); T is double or std::int64_t.
template <class T> void writeDeviations(const DecimalColumn& column, const CentredColumn& centred, T* out);

// The exact value of entry i.
Wide wideValue(const DecimalColumn& column, std::size_t i);

// The Wide value of a 128-bit integer, and the nearest double of a Wide (an infinity beyond range).
Wide wideOf(Int128 v);
double nearestDouble(const Wide& w);

} // namespace tabrix
