#include "tools/SummaryStatistics.h"

#include "base/NumberFormat.h"
#include "tools/ExactSums.h"
#include "tools/RadixSort.h"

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
    radixSort(sorted);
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

// The first eight bytes of text, big-endian and padded with zero bytes, so that comparing two
// keys as numbers compares those bytes as text.
std::uint64_t textKey(std::string_view text)
{
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < 8; ++i)
        key = key << 8 | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
    return key;
}

} // namespace

ModesList::ModesList(std::span<const double> sortedValues)
{
    // Each distinct value's text and count, in the values' order first.
    std::vector<Text> texts;
    std::vector<std::size_t> counts;
    texts.reserve(sortedValues.size());
    counts.reserve(sortedValues.size());
    // Room for most texts: only what is written takes memory.
    block_.reserve(sortedValues.size() * 24);
    const GeneralWriter format;
    for (std::size_t i = 0; i < sortedValues.size();) {
        std::size_t j = i + 1;
        while (j < sortedValues.size() && sortedValues[j] == sortedValues[i])
            ++j;
        const auto offset = static_cast<std::uint32_t>(block_.size());
        format.appendUtf8(sortedValues[i], block_);
        texts.push_back({offset, static_cast<std::uint32_t>(block_.size() - offset)});
        counts.push_back(j - i);
        i = j;
    }
    const std::vector<std::uint32_t> order = textOrder(texts);

    // Distinct values can share a text (beyond 15 digits, or 0 and -0): one entry each, merged.
    texts_.reserve(texts.size());
    ends_.reserve(texts.size());
    std::size_t total = 0;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        const std::size_t i = order.empty() ? k : order[k];
        total += counts[i];
        if (!texts_.empty() && textView(texts_.back()) == textView(texts[i])) {
            ends_.back() = total;
            continue;
        }
        texts_.push_back(texts[i]);
        ends_.push_back(total);
    }
}

std::vector<std::uint32_t> ModesList::textOrder(const std::vector<Text>& texts) const
{
    const auto less = [&](std::size_t a, std::size_t b) { return textView(texts[a]) < textView(texts[b]); };
    // Texts of one sign with as many digits before the point keep the values' order (negative
    // ones reverse it), so they fall into a few stretches, each in text order already or
    // backwards: merging those is far cheaper than sorting.
    std::vector<std::size_t> ends;
    std::vector<bool> backwards;
    for (std::size_t i = 0; i < texts.size();) {
        std::size_t j = i + 1;
        const bool down = j < texts.size() && less(j, i);
        while (j < texts.size() && (down ? less(j, j - 1) : !less(j, j - 1)))
            ++j;
        ends.push_back(j);
        backwards.push_back(down);
        i = j;
    }
    if (ends.empty() || (ends.size() == 1 && !backwards[0]))
        return {}; // in order as they are
    std::vector<std::uint32_t> order(texts.size());
    std::size_t begin = 0;
    for (std::size_t s = 0; s < ends.size(); ++s) {
        for (std::size_t k = begin; k < ends[s]; ++k)
            order[k] = static_cast<std::uint32_t>(backwards[s] ? ends[s] - 1 - (k - begin) : k);
        begin = ends[s];
    }
    const auto lessAt = [&](std::uint32_t a, std::uint32_t b) { return less(a, b); };
    if (ends.size() > 1 + texts.size() / 16) {
        // Too many stretches to merge: sorted by the first eight bytes, then by the rest.
        std::vector<std::pair<std::uint64_t, std::uint32_t>> keyed(order.size());
        for (std::size_t k = 0; k < order.size(); ++k)
            keyed[k] = {textKey(textView(texts[order[k]])), order[k]};
        std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
            return a.first != b.first ? a.first < b.first : lessAt(a.second, b.second);
        });
        for (std::size_t k = 0; k < order.size(); ++k)
            order[k] = keyed[k].second;
        return order;
    }
    // Neighbouring stretches merged pairwise until one is left.
    std::vector<std::uint32_t> merged(order.size());
    const auto at = [](std::vector<std::uint32_t>& v, std::size_t k) {
        return v.begin() + static_cast<std::ptrdiff_t>(k);
    };
    while (ends.size() > 1) {
        std::vector<std::size_t> next;
        begin = 0;
        for (std::size_t s = 0; s < ends.size(); s += 2) {
            const std::size_t middle = ends[s];
            const std::size_t end = s + 1 < ends.size() ? ends[s + 1] : middle;
            std::merge(at(order, begin), at(order, middle), at(order, middle), at(order, end),
                       at(merged, begin), lessAt);
            next.push_back(end);
            begin = end;
        }
        order.swap(merged);
        ends = std::move(next);
    }
    return order;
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
