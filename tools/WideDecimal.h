#pragma once

#include <boost/multiprecision/cpp_dec_float.hpp>
#include <boost/multiprecision/cpp_int.hpp>

namespace tabrix {

// Fifty significant decimal digits: a cell's value is held in it as typed (up to fifty digits),
// and the few sums and quotients done in it keep more than the 34 digits the tools need.
using Wide = boost::multiprecision::cpp_dec_float_50;

// 128-bit integers for the exact sums: the compiler's own where it has them.
#if defined(__SIZEOF_INT128__)
using Int128 = __int128;
using UInt128 = unsigned __int128;
#else
using Int128 = boost::multiprecision::int128_t;
using UInt128 = boost::multiprecision::uint128_t;
#endif

// A value of a cell whose digits do not fit a 64-bit coefficient.
struct WideValue {
    Wide value;
};

} // namespace tabrix
