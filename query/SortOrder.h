#pragma once

#include "base/TextTable.h"

#include <string>
#include <vector>

namespace tabrix {

// The sorted key list of a field: the key cells of records 1 .. rows-1 of column keyCol, filed as
// a sorted list box files them (text order ignoring letter case, in the user's locale; digits are
// text, so 10 comes before 9), reversed for a descending sort. Equal keys keep record order before
// the reversal.
struct SortList {
    std::vector<std::string> keys;
    // Each distinct key text (letter case included) has a number: that of each list entry and
    // that of each record's key, record 1 first.
    std::vector<int> entryKey;
    std::vector<int> recordKey;
    int distinctKeys = 0;
};
SortList sortList(const TextTable& table, int keyCol, bool descending);

// The record order that merging the sorted list into the matrix gives: entry r-1 is the row that
// ends up at row r. Each position takes the first record at or after it whose key equals the
// list entry exactly and swaps it with the record there, so equal keys do not keep their order.
// Computed with one queue of current positions per key, in O(n log n).
std::vector<int> mergeOrder(const SortList& list);

// Rearranges rows 1 .. rows-1 whole (identifier included) into the given order; row 0 stays.
void applyRecordOrder(TextTable& table, const std::vector<int>& order);

} // namespace tabrix
