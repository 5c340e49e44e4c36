#pragma once

#include <QString>

#include <vector>

namespace tabrix {

// How a chart's value axis is labelled: ticks every interval from anchor, and labels short enough
// to fit between them. Values are drawn divided by unit, so a label is the scaled value with a
// fixed number of decimals and a suffix: 293k, 1.5M, 3.5e200.
struct AxisScale {
    double unit = 1;
    QString suffix;
    double interval = 1; // between ticks, in drawn (scaled) units
    double anchor = 0;   // a tick, in drawn units
    int decimals = 0;

    // The printf pattern of a label for the drawn value ("%.1fM").
    QString labelFormat() const;
    // The label of a drawn value, as the pattern prints it.
    QString label(double drawn) const;
    // The ticks inside low..high (drawn units).
    std::vector<double> ticks(double low, double high) const;
};

// The unit and suffix for values up to largest in size: none below a thousand, k, M, G and T up
// to 10^15; a power of ten (e15, e-7) beyond that and below 0.001.
AxisScale axisUnitFor(double largest);

// The scale for values low..high with at most mostTicks ticks on a step of 1, 2 or 5 times a power
// of ten. Its unit depends on the range alone, so the tick count can change with the chart's size
// while the drawn values stay.
AxisScale axisScaleFor(double low, double high, int mostTicks);

} // namespace tabrix
