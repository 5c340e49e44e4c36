/*
 * Reads a typed count and shapes the keyboard window's arrays into the console's matrix. readCount
 * limits each count; growArrays then sizes RecordIds, FieldNames and LoadedMatrix for it, and
 * enteredMatrix and entries read them back from index 1, with index 0 as the corner.
 */
#include "files/KeyboardEntry.h"

#include "core/ConsoleState.h"

#include <algorithm>
#include <cmath>

namespace tabrix::KeyboardEntry {

namespace {

std::optional<double> numberOf(const QString& answer)
{
    bool ok = false;
    const double v = answer.trimmed().toDouble(&ok);
    // Infinity and NaN are refused here, so later rounding and casts get a finite value.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

const std::string& entryOr(const NameArray& from, int k)
{
    // A negative index reads entry 0.
    return from.valueOr(static_cast<std::size_t>(std::max(k, 0)));
}

} // namespace

CountAnswer readCount(const std::optional<QString>& answer, CountKind kind)
{
    CountAnswer out;
    std::optional<double> n = answer ? numberOf(*answer) : std::nullopt;
    // The cap comes before rounding, so "50.4" fields becomes 50 with the cap flag, and any count
    // from 50 up is never refused.
    if (n && kind == CountKind::Fields && *n >= kMaxFields) {
        out.cappedAtMaxFields = true;
        n = kMaxFields;
    }
    if (n) {
        // Rounds halves to even under the default rounding mode: "2.5" gives 2, "0.4" gives 0 and
        // so "Non-Integer Input".
        const double whole = std::nearbyint(*n);
        if (whole >= 1 && whole <= kMaxRecords) {
            out.count = static_cast<int>(whole);
            return out;
        }
        // A whole number above the limit is no input error of the user's kind: say the limit.
        if (whole > kMaxRecords) {
            out.refusal = QStringLiteral("Tabrix takes at most 100000 records from the keyboard.");
            return out;
        }
    }
    out.refusal = QStringLiteral("Non-Integer Input");
    return out;
}

void growArrays(ConsoleState& s, int records, int fields)
{
    // Two entries beyond the count, as the header states, for entries 0 to count + 1.
    const auto recordEntries = static_cast<std::size_t>(records) + 2;
    const auto fieldEntries = static_cast<std::size_t>(fields) + 2;
    if (s.RecordIds.size() < recordEntries)
        s.RecordIds.resize(recordEntries);
    if (s.FieldNames.size() < fieldEntries)
        s.FieldNames.resize(fieldEntries);
    // Only grows: each side keeps the larger of its size and what is needed, so entries beyond the
    // new counts survive.
    if (s.LoadedMatrix.rows() < records + 2 || s.LoadedMatrix.cols() < fields + 2)
        s.LoadedMatrix.resize(std::max(s.LoadedMatrix.rows(), records + 2),
                              std::max(s.LoadedMatrix.cols(), fields + 2));
}

TextTable enteredMatrix(const ConsoleState& s, int records, int fields)
{
    // The corner cell takes FieldNames entry 0, as the loop starts at j = 0.
    TextTable entered(records + 1, fields + 1);
    for (int j = 0; j <= fields; ++j)
        entered(0, j) = entryOr(s.FieldNames, j);
    for (int i = 1; i <= records; ++i) {
        entered(i, 0) = entryOr(s.RecordIds, i);
        for (int j = 1; j <= fields; ++j)
            entered(i, j) = s.LoadedMatrix.valueOr(i, j);
    }
    return entered;
}

std::vector<std::string> entries(const NameArray& from, int count)
{
    // Starts at entry 1, leaving out the corner entry 0.
    return from.slice(1, static_cast<std::size_t>(std::max(count, 0)));
}

} // namespace tabrix::KeyboardEntry
