/*
 * Computes exact sums, means, squared deviations and order statistics of decimal columns without
 * losing the digits that differ between large, close values. Every value is put on the smallest
 * exponent among the non-zero values, so that each becomes a 64-bit integer. An integer offset
 * near the mean is subtracted, and the deviations and their squares are summed in 128-bit
 * integers. Any wide value, or any value that does not fit within kLimit, sends the whole
 * computation to Wide arithmetic instead. centreColumn must succeed on a column before
 * writeDeviations is used on it, because both must align the column on the same exponent and
 * offset.
 */
#include "tools/ExactSums.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>

namespace tabrix {

namespace {

// 10^0 through 10^18; an index is the number of places a coefficient moves up to reach the common
// exponent.
constexpr std::int64_t kPowers[] = {1LL,
                                    10LL,
                                    100LL,
                                    1000LL,
                                    10000LL,
                                    100000LL,
                                    1000000LL,
                                    10000000LL,
                                    100000000LL,
                                    1000000000LL,
                                    10000000000LL,
                                    100000000000LL,
                                    1000000000000LL,
                                    10000000000000LL,
                                    100000000000000LL,
                                    1000000000000000LL,
                                    10000000000000000LL,
                                    100000000000000000LL,
                                    1000000000000000000LL};
// A value and an offset, both within ±kLimit, have a difference that still fits in int64. This is
// what lets sumDeviations and centreColumn subtract without a check.
constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / 2; // room for one subtraction
// The largest coefficient that each power of ten keeps within kLimit.
constexpr auto kLimits = [] {
    // limits[i] is kLimit / 10^i. For example, with a shift of 3, a coefficient may be at most
    // kLimit / 1000 before multiplying by 1000 would pass kLimit.
    std::array<std::int64_t, 19> limits{};
    for (std::size_t i = 0; i < limits.size(); ++i)
        limits[i] = kLimit / kPowers[i];
    return limits;
}();

// Powers of ten in Wide, each made once per computation.
class WidePowers {
public:
    // The cache keeps each power, which may be negative, for as long as this instance lives.
    // Callers make one instance per computation, so a repeated exponent costs one pow.
    const Wide& operator()(std::int32_t exponent)
    {
        auto it = cache_.find(exponent);
        if (it == cache_.end())
            it = cache_.emplace(exponent, boost::multiprecision::pow(Wide(10), exponent)).first;
        return it->second;
    }

private:
    std::map<std::int32_t, Wide> cache_;
};

// A wide entry already holds its exact value. A narrow entry is rebuilt as coefficient ×
// 10^exponent.
Wide wideEntry(const DecimalColumn& column, std::size_t i, WidePowers& powers)
{
    if (const WideValue* w = column.wideAt(i))
        return w->value;
    return Wide(column.coefficient(i)) * powers(column.exponent(i));
}

// The smallest exponent of the non-zero values of the columns (0 when every value is 0).
std::int32_t smallestExponent(std::span<const DecimalColumn> columns)
{
    // A column without non-zero values reports 0 as its smallest exponent. It is skipped so that
    // it cannot pull the common exponent to 0.
    std::int32_t e = std::numeric_limits<std::int32_t>::max();
    for (const DecimalColumn& c : columns)
        if (c.hasNonZero())
            e = std::min(e, c.smallestExponent());
    return e == std::numeric_limits<std::int32_t>::max() ? 0 : e;
}

// Entry i as an integer on the exponent e; false when it does not fit within kLimit.
inline bool alignOne(const DecimalColumn& column, std::size_t i, std::int32_t e, std::int64_t& out)
{
    const std::int64_t c = column.coefficient(i);
    if (c == 0) {
        out = 0;
        return true;
    }
    // The shift is never negative, because e is the smallest exponent of the non-zero values. For
    // example, 3 (coefficient 3, exponent 0) aligned to e = -2 has shift 2 and becomes 300.
    const std::int64_t shift = static_cast<std::int64_t>(column.exponent(i)) - e;
    if (shift > 18 || c > kLimits[shift] || c < -kLimits[shift])
        return false;
    out = c * kPowers[shift];
    return true;
}

// Each value as an integer on the exponent e; false when one does not fit within kLimit.
bool alignTo(const DecimalColumn& column, std::int32_t e, std::int64_t* out)
{
    if (!column.narrow())
        return false;
    // When the column's non-zero values all share exponent e, the coefficients are already the
    // aligned integers and only their range needs checking. Zeros have coefficient 0 at any
    // exponent, so they need no shift.
    if (column.oneExponent() && column.smallestExponent() == e) {
        const std::int64_t* c = column.coefficients();
        bool fits = true;
        for (std::size_t i = 0; i < column.size(); ++i) {
            fits = fits && c[i] <= kLimit && c[i] >= -kLimit;
            out[i] = c[i];
        }
        return fits;
    }
    for (std::size_t i = 0; i < column.size(); ++i)
        if (!alignOne(column, i, e, out[i]))
            return false;
    return true;
}

// Sizes out to the column before the pointer version writes one entry per value.
bool alignTo(const DecimalColumn& column, std::int32_t e, std::vector<std::int64_t>& out)
{
    out.resize(column.size());
    return alignTo(column, e, out.data());
}

std::int64_t roundedQuotient(Int128 sum, std::size_t n)
{
    // C++ division truncates toward zero, so a sum of -7 over 2 gives -3. Any integer near the
    // mean serves as an offset, because callers keep the remainder exactly in the deviation sums.
    return static_cast<std::int64_t>(sum / static_cast<Int128>(n));
}

// The largest value of a signed 128-bit integer. Squares are kept below it.
constexpr UInt128 kSquaresLimit = ~UInt128(0) >> 1;

// Every value has at most 15 significant digits, so that its double's shortest text gives it back.
bool shortDigits(const DecimalColumn& column)
{
    if (!column.narrow())
        return false;
    const std::int64_t* c = column.coefficients();
    for (std::size_t i = 0; i < column.size(); ++i) {
        // Coefficients have at most 18 digits, so negating one cannot overflow.
        std::int64_t v = c[i] < 0 ? -c[i] : c[i];
        if (v < 1000000000000000LL)
            continue;
        // Trailing zeros are stripped only from coefficients of 16 or more digits. For example,
        // 1234567890123450000 becomes 123456789012345, which has 15 digits and passes.
        while (v % 10 == 0) // trailing zeros are not significant digits
            v /= 10;
        if (v >= 1000000000000000LL)
            return false;
    }
    return true;
}

// Sum of deviations and of their squares about offset; false on overflow.
bool sumDeviations(const std::vector<std::int64_t>& x, std::int64_t offset, Int128& sum, UInt128& squares)
{
    sum = 0;
    squares = 0;
    for (std::int64_t v : x) {
        // Because v and offset are both within ±kLimit, the magnitude -d also fits in int64.
        const std::int64_t d = v - offset; // both within kLimit
        const std::uint64_t a = d < 0 ? static_cast<std::uint64_t>(-d) : static_cast<std::uint64_t>(d);
        const UInt128 sq = static_cast<UInt128>(a) * a;
        // The bound is checked before adding, so squares never wraps. Overflow is reported
        // instead, and the caller falls back to Wide.
        if (sq > kSquaresLimit - squares)
            return false;
        squares += sq;
        sum += d;
    }
    return true;
}

} // namespace

Wide wideOf(Int128 v)
{
    const bool negative = v < 0;
    // The magnitude is formed as -(v + 1) + 1, so the most negative Int128 is never negated
    // directly.
    const UInt128 m = negative ? static_cast<UInt128>(-(v + 1)) + 1 : static_cast<UInt128>(v);
    const auto high = static_cast<std::uint64_t>(m >> 64);
    const auto low = static_cast<std::uint64_t>(m);
    // The high 64 bits are multiplied by 2^64, written as text because it does not fit in a 64-bit
    // integer, and the low 64 bits are added.
    Wide w = Wide(high) * Wide("18446744073709551616") + Wide(low);
    return negative ? Wide(-w) : w;
}

namespace {

Wide wideOf(UInt128 v)
{
    return Wide(static_cast<std::uint64_t>(v >> 64)) * Wide("18446744073709551616") +
           Wide(static_cast<std::uint64_t>(v));
}

} // namespace

double nearestDouble(const Wide& w)
{
    // A magnitude beyond the largest double gives an infinity of the same sign rather than an
    // out-of-range conversion.
    if (abs(w) > Wide(std::numeric_limits<double>::max()))
        return w < 0 ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    return w.convert_to<double>();
}

Wide wideValue(const DecimalColumn& column, std::size_t i)
{
    WidePowers powers;
    return wideEntry(column, i, powers);
}

GroupSums::GroupSums(std::span<const DecimalColumn> groups)
{
    groups_.resize(groups.size());
    for (std::size_t j = 0; j < groups.size(); ++j) {
        groups_[j].n = groups[j].size();
        total_ += groups[j].size();
    }
    if (total_ == 0)
        return;

    // One exponent is shared by all groups, so every group's integers, and the grand sum, are on
    // the same scale.
    const std::int32_t e = smallestExponent(groups);
    std::vector<std::vector<std::int64_t>> aligned(groups.size());
    bool fits = true;
    Int128 grand = 0;
    // The loop stops at the first group that does not fit. The partial grand sum is then
    // discarded, because the Wide path recomputes everything.
    for (std::size_t j = 0; j < groups.size() && fits; ++j) {
        fits = alignTo(groups[j], e, aligned[j]);
        for (std::int64_t v : aligned[j])
            grand += v;
    }
    if (fits) {
        // Worked example: groups {1.5, 2.5} and {4} align on e = -1 to 15, 25, 40. The grand sum
        // is 80 and the offset is 26. Group 0 then has deviations -11 and -1, whose sum is -12 and
        // whose squares total 122.
        const std::int64_t offset = roundedQuotient(grand, total_);
        std::vector<Int128> sums(groups.size());
        std::vector<UInt128> squares(groups.size());
        for (std::size_t j = 0; j < groups.size() && fits; ++j)
            fits = sumDeviations(aligned[j], offset, sums[j], squares[j]);
        if (fits) {
            WidePowers powers;
            const Wide scale = powers(e);
            Int128 deviations = 0;
            for (std::size_t j = 0; j < groups.size(); ++j) {
                Group& g = groups_[j];
                deviations += sums[j];
                // An empty group keeps its default sum and mean. It adds nothing to between(),
                // because its count is 0.
                if (g.n == 0)
                    continue;
                // Continuing that example, the sum is (26·2 − 12)·0.1 = 4.0 and the mean is (26 −
                // 6)·0.1 = 2.0. The squares are (122 − 144/2)·0.01 = 0.5.
                const Wide sum = wideOf(sums[j]);
                const Wide n(static_cast<std::uint64_t>(g.n));
                g.sum = (Wide(offset) * n + sum) * scale;
                g.mean = (Wide(offset) + sum / n) * scale;
                g.squares = (wideOf(squares[j]) - sum * sum / n) * scale * scale;
                if (g.squares < 0) // the quotient's last digit, never a true negative
                    g.squares = 0;
            }
            // The grand mean is the offset plus the mean of all deviations, so it also stays exact
            // up to a single Wide division.
            grandMean_ =
                (Wide(offset) + wideOf(deviations) / Wide(static_cast<std::uint64_t>(total_))) * scale;
            integral_ = true;
            return;
        }
    }
    sumWide(groups);
}

// This path takes two passes per group: first the mean, then the squares about that mean.
// integral_ stays false. The constructor only reaches it when total_ is non-zero, so the final
// division is defined.
void GroupSums::sumWide(std::span<const DecimalColumn> groups)
{
    WidePowers powers;
    Wide grand = 0;
    for (std::size_t j = 0; j < groups.size(); ++j) {
        Group& g = groups_[j];
        if (g.n == 0)
            continue;
        std::vector<Wide> values(g.n);
        Wide sum = 0;
        for (std::size_t i = 0; i < g.n; ++i) {
            values[i] = wideEntry(groups[j], i, powers);
            sum += values[i];
        }
        grand += sum;
        g.sum = sum;
        g.mean = sum / Wide(static_cast<std::uint64_t>(g.n));
        g.squares = 0;
        for (const Wide& v : values)
            g.squares += (v - g.mean) * (v - g.mean);
    }
    grandMean_ = grand / Wide(static_cast<std::uint64_t>(total_));
}

Wide GroupSums::between() const
{
    Wide s = 0;
    for (const Group& g : groups_)
        s += Wide(static_cast<std::uint64_t>(g.n)) * (g.mean - grandMean_) * (g.mean - grandMean_);
    return s;
}

Wide GroupSums::within() const
{
    Wide s = 0;
    for (const Group& g : groups_)
        s += g.squares;
    return s;
}

ColumnMoments columnMoments(const DecimalColumn& column, std::span<const double> sorted)
{
    ColumnMoments m;
    const std::size_t n = column.size();
    if (n == 0)
        return m;
    const Wide count(static_cast<std::uint64_t>(n));
    WidePowers powers;
    Wide mean, median, smallest, largest;

    CentredColumn centred;
    // When centring fails, fits is false from the start. The integer loop is then skipped and the
    // Wide branch below computes everything.
    bool fits = centreColumn(column, centred);
    const std::int32_t e = centred.exponent;
    const std::int64_t offset = centred.offset;
    const bool oneScale = column.oneExponent() && column.smallestExponent() == e;
    // On the integer path every alignOne succeeds, because centreColumn already aligned the same
    // values to e.
    const auto aligned = [&](std::size_t i) {
        std::int64_t x = 0;
        if (oneScale)
            return column.coefficient(i);
        alignOne(column, i, e, x);
        return x;
    };
    UInt128 squares = 0;
    for (std::size_t i = 0; i < n && fits; ++i) {
        const std::int64_t d = aligned(i) - offset;
        const std::uint64_t a = d < 0 ? static_cast<std::uint64_t>(-d) : static_cast<std::uint64_t>(d);
        const UInt128 sq = static_cast<UInt128>(a) * a;
        fits = sq <= kSquaresLimit - squares;
        squares += sq;
    }
    if (fits) {
        const Wide scale = powers(e);
        const Wide wideSum = wideOf(centred.deviationSum);
        mean = (Wide(offset) + wideSum / count) * scale;
        // Σd² − (Σd)²/n is the sum of squares about the exact mean on the integer scale, and
        // scale² brings it back to the values. The result is clamped at 0, because the division
        // can round just below it.
        m.squares =
            std::max(0.0, nearestDouble((wideOf(squares) - wideSum * wideSum / count) * scale * scale));
        // Deviations from the exact mean, each rounded once, for the third and fourth powers.
        const double shift = nearestDouble(wideSum / count);
        const double unit = nearestDouble(scale);
        for (std::size_t i = 0; i < n; ++i) {
            // Each deviation from the exact mean is rounded only once, as a double, before it is
            // raised to the third and fourth powers.
            const double d = (static_cast<double>(aligned(i) - offset) - shift) * unit;
            const double d2 = d * d;
            m.cubes += d2 * d;
            m.fourths += d2 * d2;
        }
        smallest = Wide(centred.lowest) * scale;
        largest = Wide(centred.highest) * scale;
        const auto exact = [&](double v) {
            const DecimalNumber d = DecimalNumber::fromDouble(v);
            return Wide(d.coefficient) * powers(d.exponent);
        };
        // Values of at most 15 digits map to distinct doubles in the same order. The middle
        // doubles of sorted therefore give back the exact middle decimals.
        if (sorted.size() == n && shortDigits(column)) {
            // Values of at most 15 digits are their doubles' shortest texts, in the same order.
            median = n % 2 == 0 ? Wide((exact(sorted[n / 2 - 1]) + exact(sorted[n / 2])) / 2)
                                : exact(sorted[n / 2]);
        } else {
            std::vector<std::int64_t> x(n);
            for (std::size_t i = 0; i < n; ++i)
                x[i] = aligned(i);
            // After nth_element, every element before middle is no larger than it. For x = {5, 1,
            // 3, 2}, middle holds 3, the left part is {1, 2}, and the even-count median is (3 + 2)
            // / 2 = 2.5 on the scale.
            auto middle = x.begin() + static_cast<std::ptrdiff_t>(n / 2);
            std::nth_element(x.begin(), middle, x.end());
            Wide mid = Wide(*middle);
            if (n % 2 == 0)
                mid = (mid + Wide(*std::max_element(x.begin(), middle))) / 2;
            median = mid * scale;
        }
    } else {
        std::vector<Wide> values(n);
        Wide total = 0;
        for (std::size_t i = 0; i < n; ++i) {
            values[i] = wideEntry(column, i, powers);
            total += values[i];
        }
        mean = total / count;
        Wide sq = 0;
        for (const Wide& v : values) {
            const Wide dw = v - mean;
            sq += dw * dw;
            const double d = nearestDouble(dw);
            m.cubes += d * d * d;
            m.fourths += d * d * d * d;
        }
        m.squares = nearestDouble(sq);
        std::sort(values.begin(), values.end());
        smallest = values.front();
        largest = values.back();
        median = n % 2 == 0 ? Wide((values[n / 2 - 1] + values[n / 2]) / 2) : values[n / 2];
    }
    m.mean = nearestDouble(mean);
    m.smallest = nearestDouble(smallest);
    m.largest = nearestDouble(largest);
    // The range and mean − median are subtracted in Wide before rounding, so close values do not
    // cancel their digits.
    m.range = nearestDouble(largest - smallest);
    m.median = nearestDouble(median);
    m.meanMinusMedian = nearestDouble(mean - median);
    return m;
}

bool centreColumn(const DecimalColumn& column, CentredColumn& out)
{
    const std::size_t n = column.size();
    // out is reset first. Its exponent is set even when the function returns false.
    out = CentredColumn{};
    out.exponent = smallestExponent(std::span<const DecimalColumn>(&column, 1));
    if (!column.narrow())
        return false;
    Int128 total = 0;
    std::int64_t lo = std::numeric_limits<std::int64_t>::max(), hi = std::numeric_limits<std::int64_t>::min();
    // An all-zero column also takes this branch, with every coefficient 0 on exponent 0.
    if (column.oneExponent()) { // the coefficients are the values on the scale
        const std::int64_t* c = column.coefficients();
        for (std::size_t i = 0; i < n; ++i) {
            total += c[i];
            lo = std::min(lo, c[i]);
            hi = std::max(hi, c[i]);
        }
        // lo and hi are only checked when n > 0, because otherwise they still hold their sentinel
        // values.
        if (n > 0 && (hi > kLimit || lo < -kLimit))
            return false;
    } else {
        for (std::size_t i = 0; i < n; ++i) {
            std::int64_t x = 0;
            if (!alignOne(column, i, out.exponent, x))
                return false;
            total += x;
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
    }
    if (n == 0)
        return true;
    out.offset = roundedQuotient(total, n);
    // deviationSum is the exact remainder of the truncated offset. For totals of 7 over n = 2, the
    // offset is 3 and the deviation sum is 1.
    out.deviationSum = total - static_cast<Int128>(out.offset) * static_cast<Int128>(n);
    out.lowest = lo;
    out.highest = hi;
    // Both differences fit in int64, because hi, lo and offset all lie within ±kLimit.
    out.largest = static_cast<double>(std::max(hi - out.offset, out.offset - lo));
    return true;
}

// centreColumn must have returned true for this column and filled centred. The deviations then
// match its exponent and offset.
template <class T> void writeDeviations(const DecimalColumn& column, const CentredColumn& centred, T* out)
{
    if (column.oneExponent()) {
        const std::int64_t* c = column.coefficients();
        for (std::size_t i = 0; i < column.size(); ++i)
            out[i] = static_cast<T>(c[i] - centred.offset);
        return;
    }
    for (std::size_t i = 0; i < column.size(); ++i) {
        std::int64_t x = 0;
        alignOne(column, i, centred.exponent, x);
        out[i] = static_cast<T>(x - centred.offset);
    }
}

// These explicit instantiations define the template in this file for the two element types the
// header names.
template void writeDeviations<double>(const DecimalColumn&, const CentredColumn&, double*);
template void writeDeviations<std::int64_t>(const DecimalColumn&, const CentredColumn&, std::int64_t*);

} // namespace tabrix
