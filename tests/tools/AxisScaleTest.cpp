/*
 * Tests axisScaleFor, which picks one unit and a tick step for a value range under a limit on the
 * number of ticks. labelsOf divides the range by the chosen unit, asks for ticks within that
 * scaled range and labels each one, so every case compares the printed labels directly.
 */
#include "tools/AxisScale.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace tabrix {
namespace {

QStringList labelsOf(double low, double high, int mostTicks)
{
    const AxisScale s = axisScaleFor(low, high, mostTicks);
    QStringList out;
    // Ticks are asked for in units. For example, 292959..1830750 with unit 1e6 becomes
    // 0.292959..1.83075, whose ticks 0.4 to 1.8 print as 0.4M to 1.8M.
    for (double t : s.ticks(low / s.unit, high / s.unit))
        out << s.label(t);
    return out;
}

TEST(AxisScale, LabelsAreShortNiceAndWithinTheRange)
{
    struct Case {
        double low, high;
        int mostTicks;
        QStringList labels;
    };
    const Case cases[] = {
        {292959, 1830750, 10, {"0.4M", "0.6M", "0.8M", "1.0M", "1.2M", "1.4M", "1.6M", "1.8M"}},
        {292959, 1830750, 4, {"0.5M", "1.0M", "1.5M"}},
        {1200, 4800, 4, {"2k", "3k", "4k"}},
        {0, 1, 5, {"0.0", "0.5", "1.0"}},
        {0, 1, 6, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
        {-5, 5, 5, {"-4", "-2", "0", "2", "4"}},
        {1.5e-7, 4.5e-7, 4, {"2e-7", "3e-7", "4e-7"}},
        {3.5e200, 7e200, 5, {"4e200", "5e200", "6e200", "7e200"}},
        {2.5e12, 9.5e12, 4, {"4T", "6T", "8T"}},
        {7, 7.3, 4, {"7.0", "7.1", "7.2", "7.3"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(labelsOf(c.low, c.high, c.mostTicks), c.labels) << c.low << ".." << c.high;
}

TEST(AxisScale, TheUnitFollowsTheRangeAloneAndTheFormatPrintsTheLabel)
{
    // However many ticks fit, the values are drawn in one unit.
    for (int most : {2, 3, 5, 8, 12}) {
        const AxisScale s = axisScaleFor(292959, 1830750, most);
        EXPECT_EQ(s.unit, 1e6);
        EXPECT_LE(s.ticks(0.292959, 1.830750).size(), static_cast<std::size_t>(most));
        // The format from labelFormat, given to printf with the same value, must print exactly
        // what label prints.
        EXPECT_EQ(QString::asprintf(s.labelFormat().toLatin1().constData(), 1.5), s.label(1.5));
    }
    // A single value or no spread still gives an axis.
    EXPECT_FALSE(axisScaleFor(5, 5, 5).ticks(5, 5).empty());
    EXPECT_EQ(axisUnitFor(0).unit, 1);
}

} // namespace
} // namespace tabrix
