#pragma once

#include <QList>
#include <QPointF>

#include <cstddef>
#include <functional>

namespace tabrix {

// The points of a line chart over count periods (x = firstX, firstX + 1, ...), with y given by
// value(i). A series longer than a few points per column is thinned to the first, lowest,
// highest and last point of each of columns stretches, in period order: the line drawn looks the
// same at that width, and a million periods cost a few thousand points.
QList<QPointF> chartPoints(std::size_t count, double firstX, const std::function<double(std::size_t)>& value,
                           std::size_t columns);

} // namespace tabrix
