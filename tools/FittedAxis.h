#pragma once

#include "tools/AxisScale.h"

#include <QObject>

class QChart;
class QValueAxis;

namespace tabrix {

// Keeps a chart's value axis labelled so that every label fits between its ticks: as the plot
// area changes size, the tick count follows it, and the labels are scaled (293k, 1.5M, 3.5e200)
// rather than cut short. The series attached to the axis draw their values divided by unit().
class FittedAxis : public QObject {
    Q_OBJECT
public:
    // Values from low to high; the axis is added to the chart at the given alignment.
    FittedAxis(QChart* chart, QValueAxis* axis, Qt::Alignment alignment, double low, double high);

    double unit() const { return scale_.unit; }
    const AxisScale& scale() const { return scale_; }

private:
    void fit(double length);

    QValueAxis* axis_;
    Qt::Orientation orientation_;
    double low_;
    double high_;
    AxisScale scale_;
};

} // namespace tabrix
