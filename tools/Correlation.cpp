#include "tools/Correlation.h"

#include "tools/ExactSums.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace tabrix {

namespace {

// Sum of x[i] * y[i] in 128 bits; the caller has checked that it cannot overflow.
Int128 dot(const std::int64_t* x, const std::int64_t* y, std::size_t n)
{
    Int128 s0 = 0, s1 = 0;
    std::size_t i = 0;
    for (; i + 1 < n; i += 2) {
        s0 += static_cast<Int128>(x[i]) * y[i];
        s1 += static_cast<Int128>(x[i + 1]) * y[i + 1];
    }
    if (i < n)
        s0 += static_cast<Int128>(x[i]) * y[i];
    return s0 + s1;
}

// Powers of ten that doubles hold exactly.
constexpr double kExactTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A field as whole numbers on its own decimal scale (3.25 with 2 decimals is 325) less an offset
// near their mean, made from the values' doubles in one pass: the double of a value v 10^e is
// within a few units of the last place of it, and so is the product with 10^-e (exact for
// -e <= 22), so rounding it gives v exactly while |v| < 2^46 (an error below 2^-46 |v| <= 1/2
// would need dozens of units of the last place). False, with nothing kept, where that does not
// hold or the sums could leave the integers that doubles hold.
bool wholeDeviations(const DecimalColumn& field, double* out, Int128& deviationSum, double& largest)
{
    const std::size_t n = field.size();
    if (!field.narrow() || n == 0)
        return false;
    const std::int32_t e = std::min(field.smallestExponent(), 0);
    if (-e >= static_cast<std::int32_t>(std::size(kExactTens)))
        return false;
    const double scale = kExactTens[-e];
    // Adding and taking away 1.5 * 2^52 rounds to the nearest whole number below 2^51.
    constexpr double kRound = 0x1.8p52;
    const double* x = field.values().data();
    // Two of each running figure, kept in registers, for speed; the sums are exact in any order.
    const double first = (x[0] * scale + kRound) - kRound;
    double sum0 = 0, sum1 = 0, low0 = first, low1 = first, high0 = first, high1 = first;
    std::size_t i = 0;
    for (; i + 1 < n; i += 2) {
        const double v0 = (x[i] * scale + kRound) - kRound;
        const double v1 = (x[i + 1] * scale + kRound) - kRound;
        out[i] = v0;
        out[i + 1] = v1;
        sum0 += v0;
        sum1 += v1;
        low0 = v0 < low0 ? v0 : low0;
        low1 = v1 < low1 ? v1 : low1;
        high0 = v0 > high0 ? v0 : high0;
        high1 = v1 > high1 ? v1 : high1;
    }
    if (i < n) {
        const double v = (x[i] * scale + kRound) - kRound;
        out[i] = v;
        sum0 += v;
        low0 = std::min(low0, v);
        high0 = std::max(high0, v);
    }
    const double low = std::min(low0, low1), high = std::max(high0, high1);
    const double most = std::max(-low, high);
    // Each value below 2^46 and every partial sum below 2^53: all of it exact.
    if (!(most < 0x1p46) || most * static_cast<double>(n) >= 0x1p53)
        return false;
    const double total = sum0 + sum1;
    const double offset = std::nearbyint(total / static_cast<double>(n));
    deviationSum = static_cast<Int128>(static_cast<std::int64_t>(total)) -
                   static_cast<Int128>(static_cast<std::int64_t>(offset)) * static_cast<Int128>(n);
    for (i = 0; i < n; ++i)
        out[i] -= offset;
    largest = std::max(high - offset, offset - low);
    return true;
}

// Every sum of products of two of the k columns of n whole numbers (k x k, row by row), each
// product and partial sum below 2^53 so that doubles hold them exactly in any order. The rows go
// in blocks that stay in the cache while every pair of columns takes its part of them.
std::vector<double> crossProducts(const double* columns, std::size_t k, std::size_t n)
{
    std::vector<double> cross(k * k, 0.0);
    constexpr std::size_t kBlock = 512;
    for (std::size_t first = 0; first < n; first += kBlock) {
        const std::size_t count = std::min(kBlock, n - first);
        for (std::size_t a = 0; a < k; ++a) {
            const double* x = columns + a * n + first;
            for (std::size_t b = 0; b <= a; ++b) {
                const double* y = columns + b * n + first;
                // Independent sums, each kept in a register.
                double s0 = 0, s1 = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0, s6 = 0, s7 = 0;
                std::size_t i = 0;
                for (; i + 7 < count; i += 8) {
                    s0 += x[i] * y[i];
                    s1 += x[i + 1] * y[i + 1];
                    s2 += x[i + 2] * y[i + 2];
                    s3 += x[i + 3] * y[i + 3];
                    s4 += x[i + 4] * y[i + 4];
                    s5 += x[i + 5] * y[i + 5];
                    s6 += x[i + 6] * y[i + 6];
                    s7 += x[i + 7] * y[i + 7];
                }
                for (; i < count; ++i)
                    s0 += x[i] * y[i];
                cross[a * k + b] += ((s0 + s1) + (s2 + s3)) + ((s4 + s5) + (s6 + s7));
            }
        }
    }
    return cross;
}

} // namespace

namespace {

// The fields' cells as columns; the first that is not a number fails the run.
template <class Cell, class Decimal>
CorrelationResult correlateCellsOf(std::span<const std::vector<Cell>> fields, Decimal decimal)
{
    CorrelationResult result;
    result.fields = fields.size();
    if (fields.empty())
        return result;
    result.records = fields[0].size();
    if (result.records == 0) {
        result.failure = CorrelationFailure::NoRecords;
        return result;
    }
    std::vector<DecimalColumn> columns(fields.size());
    for (std::size_t a = 0; a < fields.size(); ++a) {
        columns[a].reserve(fields[a].size());
        for (std::size_t i = 0; i < fields[a].size(); ++i) {
            const std::optional<DecimalNumber> number = decimal(fields[a][i]);
            if (!number) {
                result.failure = CorrelationFailure::NotNumber;
                result.field = a;
                result.record = i + 1;
                return result;
            }
            columns[a].push_back(*number);
        }
    }
    return correlate(std::span<const DecimalColumn>(columns));
}

} // namespace

CorrelationResult correlate(std::span<const std::vector<std::optional<double>>> fields)
{
    return correlateCellsOf(fields, [](const std::optional<double>& cell) -> std::optional<DecimalNumber> {
        if (!cell || !std::isfinite(*cell))
            return std::nullopt;
        return DecimalNumber::fromDouble(*cell);
    });
}

CorrelationResult correlateCells(std::span<const std::vector<CellNumber>> fields)
{
    return correlateCellsOf(fields, [](const CellNumber& cell) -> std::optional<DecimalNumber> {
        if (!cell.value)
            return std::nullopt;
        return cell.decimal;
    });
}

namespace {

// r of every pair from the products S_ab * n, or the first field with no variation.
template <class Scaled> CorrelationResult finish(CorrelationResult& result, std::size_t k, Scaled scaledCross)
{
    std::vector<double> norms(k);
    for (std::size_t a = 0; a < k; ++a) {
        const double s = scaledCross(a, a);
        if (s == 0.0 || !std::isfinite(s)) {
            result.failure = CorrelationFailure::NoVariation;
            result.field = a;
            return result;
        }
        norms[a] = std::sqrt(s);
    }
    result.r.assign(k * k, 0.0);
    for (std::size_t a = 0; a < k; ++a) {
        result.r[a * k + a] = 1.0;
        for (std::size_t b = 0; b < a; ++b) {
            const double r = std::clamp(scaledCross(a, b) / norms[a] / norms[b], -1.0, 1.0);
            result.r[a * k + b] = r;
            result.r[b * k + a] = r;
        }
    }
    return result;
}

} // namespace

CorrelationResult correlate(std::span<const DecimalColumn> fields)
{
    CorrelationResult result;
    const std::size_t k = fields.size();
    result.fields = k;
    if (k == 0)
        return result;
    const std::size_t n = fields[0].size();
    result.records = n;
    if (n == 0) {
        result.failure = CorrelationFailure::NoRecords;
        return result;
    }
    for (std::size_t a = 1; a < k; ++a) {
        if (fields[a].size() != n) { // a field without a cell in some record
            result.failure = CorrelationFailure::NotNumber;
            result.field = a;
            result.record = std::min(fields[a].size(), n) + 1;
            return result;
        }
    }
    // The common case first: every field's values whole numbers on their scale, small enough for
    // the sums of products to be taken in doubles exactly.
    {
        std::unique_ptr<double[]> whole(new double[k * n]);
        std::vector<Int128> sums(k);
        bool fits = true;
        double largest = 0;
        for (std::size_t a = 0; a < k && fits; ++a) {
            double l = 0;
            fits = wholeDeviations(fields[a], whole.get() + a * n, sums[a], l);
            largest = std::max(largest, l);
        }
        if (fits && largest * largest * static_cast<double>(n) < 0x1p53) {
            const std::vector<double> cross = crossProducts(whole.get(), k, n);
            // S_ab * n = n sum(x y) - sum(x) sum(y), exact in 128 bits, rounded once.
            const auto scaled = [&](std::size_t a, std::size_t b) {
                const Int128 xy = static_cast<std::int64_t>(cross[std::max(a, b) * k + std::min(a, b)]);
                return static_cast<double>(xy * static_cast<Int128>(n) - sums[a] * sums[b]);
            };
            return finish(result, k, scaled);
        }
    }
    // Each field as integers less an offset near its mean (r is the same for any scale and
    // shift of a field); the cross products are then summed exactly in 128 bits, and
    // S_ab = (n sum(x y) - sum(x) sum(y)) / n needs only a few steps in Wide.
    std::vector<CentredColumn> centring(k);
    bool integral = true;
    double largest = 0;
    for (std::size_t a = 0; a < k && integral; ++a) {
        integral = centreColumn(fields[a], centring[a]);
        largest = std::max(largest, centring[a].largest);
    }
    // Deviations small enough that n times the product of any two stays below 2^53 are summed
    // in doubles, exactly and much faster; larger ones in 128-bit integers. One block, not
    // zeroed, for all fields.
    const bool inDoubles = integral && largest * largest * static_cast<double>(n) < 0x1p53;
    std::unique_ptr<double[]> small;
    std::unique_ptr<std::int64_t[]> large;
    std::vector<double> smallCross;
    if (inDoubles) {
        small.reset(new double[k * n]);
        for (std::size_t a = 0; a < k; ++a)
            writeDeviations(fields[a], centring[a], small.get() + a * n);
        smallCross = crossProducts(small.get(), k, n);
    } else if (integral) {
        large.reset(new std::int64_t[k * n]);
        for (std::size_t a = 0; a < k; ++a)
            writeDeviations(fields[a], centring[a], large.get() + a * n);
    }
    const auto centred = [&](std::size_t a) { return large.get() + a * n; };
    const auto sums = [&](std::size_t a) { return centring[a].deviationSum; };
    std::vector<std::vector<Wide>> deviations; // only when some value does not fit
    if (!integral) {
        deviations.resize(k);
        for (std::size_t a = 0; a < k; ++a) {
            const GroupSums mean(fields[a]);
            deviations[a].resize(n);
            for (std::size_t i = 0; i < n; ++i)
                deviations[a][i] = wideValue(fields[a], i) - mean.mean(0);
        }
    }
    const Wide count(static_cast<std::uint64_t>(n));
    // The products S_ab * n, rounded to double at the end.
    auto scaledCross = [&](std::size_t a, std::size_t b) -> double {
        if (inDoubles) {
            const Int128 xy = static_cast<std::int64_t>(smallCross[std::max(a, b) * k + std::min(a, b)]);
            return static_cast<double>(xy * static_cast<Int128>(n) - sums(a) * sums(b));
        }
        if (integral) {
            const double bound = centring[a].largest * centring[b].largest * static_cast<double>(n);
            if (bound < 0x1p124) {
                const Int128 xy = dot(centred(a), centred(b), n);
                if (bound * static_cast<double>(n) < 0x1p124 && static_cast<double>(n) < 0x1p62)
                    return static_cast<double>(xy * static_cast<Int128>(n) - sums(a) * sums(b));
                return nearestDouble(wideOf(xy) * count - wideOf(sums(a)) * wideOf(sums(b)));
            }
            Wide xy = 0;
            for (std::size_t i = 0; i < n; ++i)
                xy += Wide(centred(a)[i]) * Wide(centred(b)[i]);
            return nearestDouble(xy * count - wideOf(sums(a)) * wideOf(sums(b)));
        }
        Wide xy = 0;
        for (std::size_t i = 0; i < n; ++i)
            xy += deviations[a][i] * deviations[b][i];
        return nearestDouble(xy * count);
    };
    return finish(result, k, scaledCross);
}

CriticalLookup criticalRFor(const StatTable& table, std::size_t records, CriticalR& out)
{
    if (table.columns < 2)
        return CriticalLookup::TableTooNarrow;
    if (records < 3)
        return CriticalLookup::NoRow;
    const double df = static_cast<double>(records - 2);
    std::optional<std::size_t> best;
    for (std::size_t row = 0; row < table.rows; ++row) {
        const double label = table.rowLabels[row];
        if (label <= df && (!best || label > table.rowLabels[*best]))
            best = row;
    }
    if (!best)
        return CriticalLookup::NoRow;
    out.df = table.rowLabels[*best];
    out.c95 = table.at(*best + 1, 1);
    out.c99 = table.at(*best + 1, 2);
    return CriticalLookup::Found;
}

Significance significanceOfR(double r, const CriticalR& critical)
{
    const double shown = std::round(std::fabs(r) * 10000.0) / 10000.0;
    if (shown > critical.c99)
        return Significance::At99;
    if (shown > critical.c95)
        return Significance::At95;
    return Significance::None;
}

} // namespace tabrix
