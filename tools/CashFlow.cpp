#include "tools/CashFlow.h"

#include "tools/ExactSums.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tabrix {

namespace {

// The present value as a function of the continuous rate x = ln(1 + r), f(x) = sum cf_i e^(-x i),
// scaled so that it neither overflows nor underflows: for x >= 0 as it is (w = e^-x <= 1), for
// x < 0 multiplied by e^(x N) (u = e^x < 1). The scale is positive, so the roots and signs are
// those of f. Both sums run by Horner's rule, with the derivative alongside.
struct Npv {
    std::span<const double> flows;

    void evaluate(double x, double& value, double& slope) const
    {
        const std::size_t n = flows.size();
        if (x >= 0) {
            const double w = std::exp(-x);
            double p = 0, dp = 0; // p(w) = sum cf_i w^(i-1)
            for (std::size_t i = n; i-- > 0;) {
                dp = dp * w + p;
                p = p * w + flows[i];
            }
            // f = w p(w); df/dx = -w d(w p)/dw = -w (p + w dp)
            value = w * p;
            slope = -w * (p + w * dp);
        } else {
            const double u = std::exp(x);
            double p = 0, dp = 0; // p(u) = sum cf_i u^(N-i)
            for (std::size_t i = 0; i < n; ++i) {
                dp = dp * u + p;
                p = p * u + flows[i];
            }
            value = p;
            slope = u * dp;
        }
    }
    // The value alone, for scanning the range.
    double value(double x) const
    {
        double p = 0;
        if (x >= 0) {
            const double w = std::exp(-x);
            for (std::size_t i = flows.size(); i-- > 0;)
                p = p * w + flows[i];
            return w * p;
        }
        const double u = std::exp(x);
        for (double cf : flows)
            p = p * u + cf;
        return p;
    }

    // Values at many points; eight at a time share one pass over the flows, so their
    // independent Horner chains overlap in the processor.
    std::vector<double> values(const std::vector<double>& xs) const
    {
        std::vector<double> out(xs.size());
        constexpr std::size_t batch = 8;
        for (std::size_t start = 0; start < xs.size(); start += batch) {
            const std::size_t count = std::min(batch, xs.size() - start);
            bool sameSide = true;
            for (std::size_t j = 1; j < count; ++j)
                sameSide = sameSide && ((xs[start + j] >= 0) == (xs[start] >= 0));
            if (count < batch || !sameSide) {
                for (std::size_t j = 0; j < count; ++j)
                    out[start + j] = value(xs[start + j]);
                continue;
            }
            double m[batch], p[batch] = {};
            if (xs[start] >= 0) {
                for (std::size_t j = 0; j < batch; ++j)
                    m[j] = std::exp(-xs[start + j]);
                for (std::size_t i = flows.size(); i-- > 0;)
                    for (std::size_t j = 0; j < batch; ++j)
                        p[j] = p[j] * m[j] + flows[i];
                for (std::size_t j = 0; j < batch; ++j)
                    out[start + j] = m[j] * p[j];
            } else {
                for (std::size_t j = 0; j < batch; ++j)
                    m[j] = std::exp(xs[start + j]);
                for (double cf : flows)
                    for (std::size_t j = 0; j < batch; ++j)
                        p[j] = p[j] * m[j] + cf;
                for (std::size_t j = 0; j < batch; ++j)
                    out[start + j] = p[j];
            }
        }
        return out;
    }
};

// Newton steps kept inside [lo, hi], whose ends differ in sign; a bisection where a step would
// leave it or shrink it too slowly. At most 100 steps.
double solveBracketed(const Npv& npv, double lo, double hi, double flo)
{
    double x = 0.5 * (lo + hi);
    for (int step = 0; step < 100; ++step) {
        double fx = 0, slope = 0;
        npv.evaluate(x, fx, slope);
        if (fx == 0.0)
            return x;
        if ((fx < 0) == (flo < 0)) {
            lo = x;
            flo = fx;
        } else {
            hi = x;
        }
        double next = slope != 0.0 ? x - fx / slope : lo - 1.0;
        if (!(next > lo && next < hi))
            next = 0.5 * (lo + hi);
        if (std::fabs(next - x) <= 1e-13 * (1.0 + std::fabs(x)) || hi - lo <= 1e-14)
            return next;
        x = next;
    }
    return x;
}

int signOf(double v)
{
    return (v > 0) - (v < 0);
}

} // namespace

CashFlowResult analyseCashFlow(std::span<const double> flows, double costOfCapitalPercent)
{
    CashFlowResult result;
    const double k = std::fabs(costOfCapitalPercent / 100.0);
    const double discount = 1.0 / (1.0 + k);
    double factor = 1.0;
    bool outlay = false;
    for (std::size_t i = 0; i < flows.size(); ++i) {
        const double cf = flows[i];
        if (cf < 0)
            outlay = true;
        factor *= discount;
        result.presentValue += cf * factor;
        if (!result.payback && result.presentValue >= 0)
            result.payback = i + 1;
    }
    // The flows' sum is exact in their decimals: -0.3 and three of 0.1 sum to 0, not below it.
    const DecimalColumn decimals(flows);
    result.total = nearestDouble(GroupSums(decimals).sum(0));
    if (!std::isfinite(result.total) || !std::isfinite(result.presentValue) || !std::isfinite(k)) {
        result.failed = true;
        return result;
    }
    if (!outlay)
        return result;
    result.outlayExceedsIncome = result.total < 0;

    const Npv npv{flows};
    const double lowest = std::log(1.0 - 0.9999); // -99.99%
    const double highest = std::log(1.0 + 10.0);  // 1000%
    const double target = std::log(1.0 + k);

    int signChanges = 0;
    int lastSign = 0;
    for (double cf : flows) {
        const int s = signOf(cf);
        if (s != 0) {
            if (lastSign != 0 && s != lastSign)
                ++signChanges;
            lastSign = s;
        }
    }

    // With one change of sign there is exactly one rate (Descartes' rule of signs), so the ends
    // of the range bracket it or show on which side it lies; otherwise the range is searched
    // for every change of sign.
    const int steps = signChanges == 1 ? 1 : 400;
    std::vector<double> grid(steps + 1);
    for (int i = 0; i <= steps; ++i)
        grid[i] = lowest + (highest - lowest) * i / steps;
    const std::vector<double> f = npv.values(grid);
    std::vector<double> roots;
    for (int i = 0; i <= steps; ++i) {
        if (f[i] == 0.0)
            roots.push_back(grid[i]);
        else if (i < steps && signOf(f[i]) * signOf(f[i + 1]) < 0)
            roots.push_back(solveBracketed(npv, grid[i], grid[i + 1], f[i]));
    }

    if (!roots.empty()) {
        double best = roots.front();
        for (double x : roots)
            if (std::fabs(x - target) < std::fabs(best - target))
                best = x;
        result.rateOutcome = RateOutcome::Found;
        result.rate = std::expm1(best);
        result.severalRates = roots.size() > 1;
        return result;
    }
    // A change of sign beyond 1000%: the rate exceeds it.
    const double far = std::log(1.0 + 1e9);
    double xa = highest;
    double fa = npv.value(xa);
    for (int s = 1; s <= 100; ++s) {
        const double xb = highest + (far - highest) * s / 100;
        const double fb = npv.value(xb);
        if (signOf(fa) * signOf(fb) < 0 || fb == 0.0) {
            result.rateOutcome = RateOutcome::Exceeds1000;
            return result;
        }
        xa = xb;
        fa = fb;
    }
    result.rateOutcome = RateOutcome::NotFound;
    return result;
}

} // namespace tabrix
