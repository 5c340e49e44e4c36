#include "tools/AxisScale.h"

#include <algorithm>
#include <cmath>

namespace tabrix {

QString AxisScale::labelFormat() const
{
    // The chart prints the text after the conversion as it stands: the suffix needs no escape.
    return QStringLiteral("%.%1f").arg(decimals) + suffix;
}

QString AxisScale::label(double drawn) const
{
    return QString::number(drawn, 'f', decimals) + suffix;
}

std::vector<double> AxisScale::ticks(double low, double high) const
{
    std::vector<double> out;
    if (!(interval > 0) || !(high >= low))
        return out;
    const double first = anchor + std::ceil((low - anchor) / interval - 1e-9) * interval;
    for (double k = 0;; ++k) {
        const double t = first + k * interval;
        if (t > high + interval * 1e-9 || out.size() > 1000)
            break;
        out.push_back(t + 0.0); // no tick at -0
    }
    return out;
}

AxisScale axisUnitFor(double largest)
{
    AxisScale s;
    largest = std::fabs(largest);
    if (!(largest > 0) || !std::isfinite(largest))
        return s;
    static const std::pair<double, const char*> units[] = {{1e12, "T"}, {1e9, "G"}, {1e6, "M"}, {1e3, "k"}};
    if (largest >= 1e15 || largest < 1e-3) {
        const int exponent = static_cast<int>(std::floor(std::log10(largest)));
        s.unit = std::pow(10.0, exponent);
        s.suffix = QStringLiteral("e%1").arg(exponent);
        return s;
    }
    for (const auto& [unit, suffix] : units) {
        if (largest >= unit) {
            s.unit = unit;
            s.suffix = QString::fromLatin1(suffix);
            return s;
        }
    }
    return s;
}

AxisScale axisScaleFor(double low, double high, int mostTicks)
{
    AxisScale s = axisUnitFor(std::max(std::fabs(low), std::fabs(high)));
    const double from = low / s.unit;
    const double to = high / s.unit;
    const double span = to - from;
    mostTicks = std::max(mostTicks, 2);
    if (!(span > 0) || !std::isfinite(span)) {
        s.interval = 1;
        s.anchor = std::isfinite(from) ? from : 0;
        s.decimals = 0;
        return s;
    }
    // The smallest step of 1, 2 or 5 times a power of ten that leaves at most mostTicks ticks; a
    // step beyond the whole span leaves at most one, so the search ends.
    const auto tickCount = [&](double step) { return std::floor(to / step) - std::ceil(from / step) + 1; };
    double step = 0;
    for (double power = std::pow(10.0, std::floor(std::log10(span / mostTicks))); step == 0; power *= 10)
        for (double m : {1.0, 2.0, 5.0})
            if (step == 0 && tickCount(m * power) <= mostTicks)
                step = m * power;
    s.interval = step;
    s.anchor = 0;
    // Enough decimals to tell neighbouring ticks apart: those of the step itself.
    s.decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
    return s;
}

} // namespace tabrix
