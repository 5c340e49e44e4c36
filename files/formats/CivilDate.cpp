/*
 * Turns counts of days and seconds into ISO date and time text, each month, day, hour, minute and
 * second padded to two digits.
 */
#include "files/formats/CivilDate.h"

namespace tabrix {

namespace {

std::string two(long long n)
{
    return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

} // namespace

namespace CivilDate {

std::string isoDate(long long daysSince1970)
{
    // Howard Hinnant's days-to-civil: eras of 400 years, years starting in March.
    const long long z = daysSince1970 + 719468;
    // Floors the division for negative counts, so dates before 1970 fall in the right 400-year
    // era.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long d = doy - (153 * mp + 2) / 5 + 1;
    // Worked: isoDate(0) gives era 4, doy 306 and mp 10, so m 1, d 1 and y 1970, that is
    // "1970-01-01".
    const long long m = mp < 10 ? mp + 3 : mp - 9;
    const long long y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    return std::to_string(y) + "-" + two(m) + "-" + two(d);
}

std::string isoTime(long long secondsOfDay)
{
    return two(secondsOfDay / 3600) + ":" + two(secondsOfDay / 60 % 60) + ":" + two(secondsOfDay % 60);
}

} // namespace CivilDate

} // namespace tabrix
