#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tabrix {

// Numbers of spreadsheet and statistics files as cell text: the shortest text that reads back as
// the same double, in plain digits ("100000", "0.25", "-3.5") between 1e-6 and 1e16 and in
// exponent form ("1.5e+20") beyond, so a value keeps every digit the file holds.
namespace NumberText {

std::string format(double value);

// The value of a text that is exactly the text format() gives it, so writing it as a number and
// reading it back gives the same cell; nothing for any other text ("007", "3.50", "1e5", " 2").
std::optional<double> exact(std::string_view text);

} // namespace NumberText

} // namespace tabrix
