#pragma once

#include "tools/DecimalColumn.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tabrix {

// The summary of one numeric field. Rows are filled in the order the window shows them; when an
// arithmetic failure (no values, one value, an overflow) stops the computation, failed is set and
// every row after the last one computed stays empty.
struct SummaryStatistics {
    std::size_t count = 0;
    std::optional<double> mean;
    // Both means need every value positive; the flags say whether they could be computed.
    bool geometricPossible = true;
    std::optional<double> geometricMean;
    bool harmonicPossible = true;
    std::optional<double> harmonicMean;
    std::vector<double> sorted; // ascending; filled once the moments are known
    std::optional<double> median;
    std::optional<double> variance; // divided by n - 1
    std::optional<double> standardDeviation;
    std::optional<double> probableError;
    std::optional<double> smallest;
    std::optional<double> largest;
    std::optional<double> range;
    // The shape rows; not computed when the standard deviation is 0.
    std::optional<double> pearsonianSkewness;
    std::optional<double> thirdMoment; // divided by n
    std::optional<double> standardizedSkewness;
    std::optional<double> fourthMoment; // divided by n
    std::optional<double> standardizedKurtosis;
    bool failed = false;
};

// The sums, the mean, the moments and the order statistics come from the values' decimals
// exactly and are rounded to double once; doubles given here are taken as their shortest texts.
SummaryStatistics computeSummaryStatistics(const DecimalColumn& values);
SummaryStatistics computeSummaryStatistics(std::span<const double> values);

// Reads count cells through cellText as numbers under the user's locale; nothing when any cell
// is empty or not a number.
std::optional<DecimalColumn> readNumericField(std::size_t count,
                                              const std::function<std::string_view(std::size_t)>& cellText);

// The modes list: every value as general text, duplicates kept, in text order (so "10" comes
// before "9"). Each distinct value is formatted once and kept with its count in one block of
// UTF-8 text, so a million values take a few megabytes and sort as bytes.
class ModesList {
public:
    ModesList() = default;
    explicit ModesList(std::span<const double> sortedValues);

    std::size_t size() const { return ends_.empty() ? 0 : ends_.back(); }
    // The distinct texts in text order, as UTF-8.
    std::size_t distinct() const { return texts_.size(); }
    std::string_view distinctText(std::size_t i) const { return textView(texts_[i]); }
    QString text(std::size_t index) const;
    QStringList texts() const;

private:
    struct Text {
        std::uint32_t offset;
        std::uint32_t length;
    };
    std::string_view textView(const Text& t) const
    {
        return std::string_view(block_).substr(t.offset, t.length);
    }
    QString textOf(const Text& t) const;
    // The positions of texts in text order; empty when they are in order already.
    std::vector<std::uint32_t> textOrder(const std::vector<Text>& texts) const;

    std::string block_;             // every distinct text, one after another
    std::vector<Text> texts_;       // distinct texts in text order
    std::vector<std::size_t> ends_; // running total of entries up to and including each text
};

} // namespace tabrix
