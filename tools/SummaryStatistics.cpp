#include "tools/SummaryStatistics.h"

#include "base/NumberFormat.h"
#include "tools/ExactSums.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace tabrix {

namespace {

// Stores value in row when it is a number; an overflow or a division by zero marks the failure.
bool put(SummaryStatistics& r, std::optional<double>& row, double value)
{
    if (!std::isfinite(value)) {
        r.failed = true;
        return false;
    }
    row = value;
    return true;
}

} // namespace

SummaryStatistics computeSummaryStatistics(std::span<const double> values)
{
    return computeSummaryStatistics(DecimalColumn(values));
}

SummaryStatistics computeSummaryStatistics(const DecimalColumn& values)
{
    SummaryStatistics r;
    const std::size_t n = values.size();
    r.count = n;
    if (n == 0) {
        r.failed = true;
        return r;
    }
    const auto count = static_cast<double>(n);

    // The sums of the values and of their powers come exact from the decimals; the logarithms
    // and reciprocals need no more than the doubles.
    double logSum = 0, reciprocalSum = 0;
    for (double x : values) {
        if (x > 0) {
            logSum += std::log(x);
            reciprocalSum += 1 / x;
        } else {
            r.geometricPossible = false;
            r.harmonicPossible = false;
        }
    }
    std::vector<double> sorted = values.values();
    std::sort(sorted.begin(), sorted.end());
    const ColumnMoments moments = columnMoments(values, sorted);
    if (!put(r, r.mean, moments.mean))
        return r;
    if (r.geometricPossible && !put(r, r.geometricMean, std::exp(logSum / count)))
        return r;
    if (r.harmonicPossible) {
        // A value so small that its reciprocal overflows is an overflow, not a mean of 0.
        if (!std::isfinite(reciprocalSum) || !put(r, r.harmonicMean, 1 / (reciprocalSum / count))) {
            r.failed = true;
            return r;
        }
    }
    if (!std::isfinite(moments.squares) || !std::isfinite(moments.cubes) || !std::isfinite(moments.fourths)) {
        r.failed = true;
        return r;
    }

    r.sorted = std::move(sorted);
    if (!put(r, r.median, moments.median))
        return r;

    if (n < 2) { // the variance divides by n - 1
        r.failed = true;
        return r;
    }
    const double variance = moments.squares / (count - 1);
    const double s = std::sqrt(variance);
    if (!put(r, r.variance, variance) || !put(r, r.standardDeviation, s) ||
        !put(r, r.probableError, 0.67449 * s) || !put(r, r.smallest, moments.smallest) ||
        !put(r, r.largest, moments.largest) || !put(r, r.range, moments.range))
        return r;
    if (s == 0)
        return r;

    const double m3 = moments.cubes / count;
    const double m4 = moments.fourths / count;
    put(r, r.pearsonianSkewness, 3 * moments.meanMinusMedian / s) && put(r, r.thirdMoment, m3) &&
        put(r, r.standardizedSkewness, m3 / (s * s * s)) && put(r, r.fourthMoment, m4) &&
        put(r, r.standardizedKurtosis, m4 / (s * s * s * s) - 3);
    return r;
}

std::optional<DecimalColumn> readNumericField(std::size_t count,
                                              const std::function<std::string_view(std::size_t)>& cellText)
{
    DecimalColumn values;
    values.reserve(count);
    const DecimalReader parse;
    for (std::size_t i = 0; i < count; ++i) {
        const auto v = parse(cellText(i));
        if (!v)
            return std::nullopt;
        values.push_back(*v);
    }
    return values;
}

namespace {

// The first eight bytes of text from position at, big-endian and padded with zero bytes, so that
// comparing two keys as numbers compares those bytes as text.
std::uint64_t textKey(std::string_view text, std::size_t at)
{
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < 8; ++i)
        key = key << 8 | (at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u);
    return key;
}

} // namespace

ModesList::ModesList(std::span<const double> sortedValues)
{
    struct Run {
        std::uint64_t head; // bytes 0 to 7 of the text
        std::uint64_t next; // bytes 8 to 15
        Text text;
        std::size_t count;
    };
    std::vector<Run> runs;
    runs.reserve(sortedValues.size());
    block_.reserve(sortedValues.size() * 8);
    const GeneralWriter format;
    for (std::size_t i = 0; i < sortedValues.size();) {
        std::size_t j = i + 1;
        while (j < sortedValues.size() && sortedValues[j] == sortedValues[i])
            ++j;
        const auto offset = static_cast<std::uint32_t>(block_.size());
        format.appendUtf8(sortedValues[i], block_);
        const std::string_view text = std::string_view(block_).substr(offset);
        runs.push_back(
            {textKey(text, 0), textKey(text, 8), {offset, static_cast<std::uint32_t>(text.size())}, j - i});
        i = j;
    }
    const auto view = [this](const Text& t) { return std::string_view(block_).substr(t.offset, t.length); };
    // Most texts are told apart by their first 16 bytes; only longer ones need the rest compared.
    std::stable_sort(runs.begin(), runs.end(), [&](const Run& a, const Run& b) {
        if (a.head != b.head)
            return a.head < b.head;
        if (a.next != b.next)
            return a.next < b.next;
        return view(a.text) < view(b.text);
    });
    // Distinct values can share a text (beyond 15 digits, or 0 and -0): one entry each, merged.
    texts_.reserve(runs.size());
    ends_.reserve(runs.size());
    std::size_t total = 0;
    for (const Run& run : runs) {
        total += run.count;
        if (!texts_.empty() && view(texts_.back()) == view(run.text)) {
            ends_.back() = total;
            continue;
        }
        texts_.push_back(run.text);
        ends_.push_back(total);
    }
}

QString ModesList::textOf(const Text& t) const
{
    return QString::fromUtf8(block_.data() + t.offset, static_cast<qsizetype>(t.length));
}

QString ModesList::text(std::size_t index) const
{
    const auto it = std::upper_bound(ends_.begin(), ends_.end(), index);
    return it == ends_.end() ? QString() : textOf(texts_[static_cast<std::size_t>(it - ends_.begin())]);
}

QStringList ModesList::texts() const
{
    QStringList out;
    out.reserve(static_cast<qsizetype>(size()));
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        const QString text = textOf(texts_[i]);
        for (std::size_t k = i == 0 ? 0 : ends_[i - 1]; k < ends_[i]; ++k)
            out.push_back(text);
    }
    return out;
}

} // namespace tabrix
