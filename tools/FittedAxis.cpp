/*
 * Attaches a value axis to a chart and keeps its tick interval and label format matched to the
 * plot area's length. The constructor fixes the value range and a scale from its magnitude, then
 * fits once with no length. After that it refits on each plotAreaChanged signal. fit picks the
 * densest AxisScale whose labels have room and applies it to the axis.
 */
#include "tools/FittedAxis.h"

#include <QChart>
#include <QFontMetrics>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace tabrix {

namespace {
// Room between two neighbouring labels, in multiples of the font's average character width.
constexpr int kGapChars = 2;
constexpr int kMostTicks = 12;
} // namespace

FittedAxis::FittedAxis(QChart* chart, QValueAxis* axis, Qt::Alignment alignment, double low, double high)
    : QObject(axis), axis_(axis),
      orientation_((alignment & (Qt::AlignLeft | Qt::AlignRight)) ? Qt::Vertical : Qt::Horizontal), low_(low),
      high_(std::max(high, low))
{
    // A single value still gets an axis around it.
    if (!(high_ > low_))
        high_ = low_ + axisUnitFor(low_).unit;
    scale_ = axisUnitFor(std::max(std::fabs(low_), std::fabs(high_)));
    axis_->setTickType(QValueAxis::TicksDynamic);
    chart->addAxis(axis_, alignment);
    fit(0);
    connect(chart, &QChart::plotAreaChanged, this, [this](const QRectF& area) {
        fit(orientation_ == Qt::Horizontal ? area.width() : area.height());
    });
}

void FittedAxis::fit(double length)
{
    const double from = low_ / scale_.unit;
    const double to = high_ / scale_.unit;
    const QFontMetrics metrics(axis_->labelsFont());
    AxisScale chosen = axisScaleFor(low_, high_, 5);
    if (length > 0) {
        // Tries 12 ticks down to 2 and keeps the first scale whose interval spans the needed
        // pixels. If none fits, the 2-tick scale stays chosen.
        for (int most = kMostTicks; most >= 2; --most) {
            chosen = axisScaleFor(low_, high_, most);
            // Vertical labels stack, so each interval needs two line heights. Horizontal ones need
            // the widest label plus a gap.
            int needed = metrics.height() * 2;
            if (orientation_ == Qt::Horizontal) {
                int widest = 0;
                for (double t : chosen.ticks(from, to))
                    widest = std::max(widest, metrics.horizontalAdvance(chosen.label(t)));
                needed = widest + kGapChars * metrics.averageCharWidth();
            }
            // Pixels per interval: with length 400 over 0 to 10 and interval 2, that is 80.
            if (length * chosen.interval / (to - from) >= needed)
                break;
        }
    }
    // When neither the scale nor the range has changed, the axis is left as it is.
    const bool same = chosen.interval == scale_.interval && chosen.decimals == scale_.decimals &&
                      axis_->min() == from && axis_->max() == to;
    scale_ = chosen;
    if (same)
        return;
    axis_->setRange(from, to);
    axis_->setTickAnchor(scale_.anchor);
    axis_->setTickInterval(scale_.interval);
    axis_->setLabelFormat(scale_.labelFormat());
}

} // namespace tabrix
