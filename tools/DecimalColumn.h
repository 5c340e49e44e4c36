#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "base/NumberFormat.h"

namespace tabrix {

struct WideValue;

// A number as a cell's text writes it: coefficient x 10^exponent exactly, and the double nearest
// to it for what needs no more (sorting, logarithms, charts, probabilities).
struct DecimalNumber {
    double nearest = 0;
    std::int64_t coefficient = 0;
    std::int32_t exponent = 0;
    // Set instead of coefficient and exponent when the text has more than 18 significant digits.
    std::shared_ptr<const WideValue> wide;

    // A double taken as its shortest decimal text, the text a user would type for it.
    static DecimalNumber fromDouble(double value);
};

// Reads the texts of cells as NumberReader does (the same texts are numbers, with the same
// doubles) and keeps each one's decimal value: exactly as written for plain decimals and the "C"
// form, and from the shortest text of the double for texts in the locale's own form.
class DecimalReader {
public:
    DecimalReader();
    std::optional<DecimalNumber> operator()(std::string_view utf8) const;

private:
    NumberReader number_;
    bool pointIsPlain_;
};

// The values of one field, each kept both ways (see DecimalNumber). Iterating it gives the
// doubles, so code that only shows or sorts values reads it like a vector of doubles.
class DecimalColumn {
public:
    DecimalColumn() = default;
    explicit DecimalColumn(std::span<const double> values);

    void reserve(std::size_t n);
    void push_back(const DecimalNumber& number);

    std::size_t size() const { return nearest_.size(); }
    bool empty() const { return nearest_.empty(); }
    double operator[](std::size_t i) const { return nearest_[i]; }
    auto begin() const { return nearest_.begin(); }
    auto end() const { return nearest_.end(); }
    const std::vector<double>& values() const { return nearest_; }
    operator std::span<const double>() const { return nearest_; }

    // Every value has a 64-bit coefficient; otherwise wideAt() gives the ones that do not.
    bool narrow() const { return wide_.empty(); }
    std::int64_t coefficient(std::size_t i) const { return coefficients_[i]; }
    const std::int64_t* coefficients() const { return coefficients_.data(); }
    std::int32_t exponent(std::size_t i) const { return exponents_[i]; }
    // The smallest exponent of the values other than 0 (0 when there are none), and whether
    // they all have it: then the coefficients are the values on one scale.
    std::int32_t smallestExponent() const { return smallest_ <= largest_ ? smallest_ : 0; }
    bool oneExponent() const { return smallest_ >= largest_; }
    bool hasNonZero() const { return smallest_ <= largest_; }
    // The value of entry i when it is wide, else nothing.
    const WideValue* wideAt(std::size_t i) const;

private:
    std::vector<double> nearest_;
    std::vector<std::int64_t> coefficients_;
    std::vector<std::int32_t> exponents_;
    std::vector<std::pair<std::size_t, std::shared_ptr<const WideValue>>> wide_; // by index
    std::int32_t smallest_ = std::numeric_limits<std::int32_t>::max();
    std::int32_t largest_ = std::numeric_limits<std::int32_t>::min();
};

// Columns of doubles, each value taken as its shortest text.
std::vector<DecimalColumn> decimalColumns(std::span<const std::vector<double>> fields);

} // namespace tabrix
