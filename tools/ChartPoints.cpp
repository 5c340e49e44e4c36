/*
 * Builds the points a line chart draws for a series. Short series keep every period. Long ones are
 * cut into columns stretches, and only each stretch's extreme and boundary periods are read into
 * points, which bounds the output at four points per column.
 */
#include "tools/ChartPoints.h"

#include <algorithm>

namespace tabrix {

QList<QPointF> chartPoints(std::size_t count, double firstX, const std::function<double(std::size_t)>& value,
                           std::size_t columns)
{
    QList<QPointF> points;
    const auto at = [&](std::size_t i) { return QPointF(firstX + static_cast<double>(i), value(i)); };
    // A columns value of 0 counts as 1, so the stretch division below never divides by zero.
    columns = std::max<std::size_t>(columns, 1);
    // With at most four points per column, thinning would save nothing.
    if (count <= 4 * columns) {
        points.reserve(static_cast<qsizetype>(count));
        for (std::size_t i = 0; i < count; ++i)
            points.append(at(i));
        return points;
    }
    points.reserve(static_cast<qsizetype>(4 * columns));
    for (std::size_t c = 0; c < columns; ++c) {
        // Integer division spreads the remainder: count 10 over 3 columns gives stretches 0..2,
        // 3..5 and 6..9. Because count exceeds 4 * columns, every stretch is non-empty.
        const std::size_t from = count * c / columns;
        const std::size_t to = count * (c + 1) / columns; // one past the stretch
        std::size_t low = from, high = from;
        double lowY = value(from), highY = lowY;
        for (std::size_t i = from + 1; i < to; ++i) {
            const double y = value(i);
            if (y < lowY) {
                lowY = y;
                low = i;
            }
            if (y > highY) {
                highY = y;
                high = i;
            }
        }
        // Sorting low and high keeps period order, and since the four are non-decreasing, any
        // repeats sit next to each other and are skipped.
        std::size_t kept[] = {from, std::min(low, high), std::max(low, high), to - 1};
        for (std::size_t k = 0; k < 4; ++k)
            if (k == 0 || kept[k] != kept[k - 1])
                points.append(at(kept[k]));
    }
    return points;
}

} // namespace tabrix
