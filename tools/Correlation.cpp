#include "tools/Correlation.h"

#include <algorithm>
#include <cmath>

namespace tabrix {

CorrelationResult correlate(std::span<const std::vector<std::optional<double>>> fields)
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
    // Each field is centred on its mean and scaled by its largest deviation, so that neither a
    // large common offset nor values near the limits of double spoil the products.
    std::vector<double> centred(k * n);
    for (std::size_t a = 0; a < k; ++a) {
        const auto& cells = fields[a];
        double sum = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (!cells[i] || !std::isfinite(*cells[i])) {
                result.failure = CorrelationFailure::NotNumber;
                result.field = a;
                result.record = i + 1;
                return result;
            }
            sum += *cells[i];
        }
        double mean = sum / static_cast<double>(n);
        if (!std::isfinite(mean)) {
            sum = 0;
            for (std::size_t i = 0; i < n; ++i)
                sum += *cells[i] / static_cast<double>(n);
            mean = sum;
        }
        double spread = 0;
        double* row = &centred[a * n];
        for (std::size_t i = 0; i < n; ++i) {
            row[i] = *cells[i] - mean;
            spread = std::max(spread, std::fabs(row[i]));
        }
        if (spread == 0.0 || !std::isfinite(spread)) {
            result.failure = CorrelationFailure::NoVariation;
            result.field = a;
            return result;
        }
        for (std::size_t i = 0; i < n; ++i)
            row[i] /= spread;
    }
    std::vector<double> norms(k);
    for (std::size_t a = 0; a < k; ++a) {
        const double* x = &centred[a * n];
        double s = 0;
        for (std::size_t i = 0; i < n; ++i)
            s += x[i] * x[i];
        norms[a] = std::sqrt(s);
    }
    result.r.assign(k * k, 0.0);
    for (std::size_t a = 0; a < k; ++a) {
        result.r[a * k + a] = 1.0;
        for (std::size_t b = 0; b < a; ++b) {
            const double* x = &centred[a * n];
            const double* y = &centred[b * n];
            double s = 0;
            for (std::size_t i = 0; i < n; ++i)
                s += x[i] * y[i];
            const double r = std::clamp(s / (norms[a] * norms[b]), -1.0, 1.0);
            result.r[a * k + b] = r;
            result.r[b * k + a] = r;
        }
    }
    return result;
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
