#pragma once

#include <string>

namespace tabrix {

// Dates and times as the readers show them: "2024-01-31", "13:05:00", in the proleptic Gregorian
// calendar whatever epoch a file counts from.
namespace CivilDate {

// The date so many days after 1970-01-01 (before it when negative).
std::string isoDate(long long daysSince1970);
// The time of day so many seconds after midnight (0 .. 86399).
std::string isoTime(long long secondsOfDay);

} // namespace CivilDate

} // namespace tabrix
