#include "query/SortOrder.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>

#include <algorithm>
#include <functional>
#include <numeric>
#include <queue>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace tabrix {

SortList sortList(const TextTable& table, int keyCol, bool descending)
{
    SortList list;
    const int records = std::max(0, table.rows() - 1);
    if (records == 0)
        return list;
    if (keyCol < 0 || keyCol >= table.cols())
        throw std::out_of_range("sort key column outside the matrix");

    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);

    // Many keys repeat: each distinct text gets one number and one collation key.
    std::unordered_map<std::string_view, int> keyIndex;
    keyIndex.reserve(static_cast<std::size_t>(records));
    std::vector<QCollatorSortKey> distinct;
    list.recordKey.resize(records);
    for (int r = 1; r <= records; ++r) {
        const std::string& text = table(r, keyCol);
        auto [it, added] = keyIndex.try_emplace(text, static_cast<int>(distinct.size()));
        if (added)
            distinct.push_back(collator.sortKey(QString::fromStdString(text)));
        list.recordKey[r - 1] = it->second;
    }
    list.distinctKeys = static_cast<int>(distinct.size());

    // Texts the collator holds equal ("A", "a") share a rank, so they keep record order below.
    std::vector<int> byKey(distinct.size());
    std::iota(byKey.begin(), byKey.end(), 0);
    std::sort(byKey.begin(), byKey.end(), [&](int a, int b) { return distinct[a].compare(distinct[b]) < 0; });
    std::vector<int> rank(distinct.size());
    int current = 0;
    for (std::size_t i = 0; i < byKey.size(); ++i) {
        if (i > 0 && distinct[byKey[i - 1]].compare(distinct[byKey[i]]) != 0)
            ++current;
        rank[byKey[i]] = current;
    }

    // Records filed by rank in record order: a counting sort, stable by construction.
    std::vector<int> next(static_cast<std::size_t>(current) + 2, 0);
    for (int k : list.recordKey)
        ++next[rank[k] + 1];
    std::partial_sum(next.begin(), next.end(), next.begin());
    std::vector<int> filed(records);
    for (int r = 1; r <= records; ++r)
        filed[next[rank[list.recordKey[r - 1]]]++] = r;
    if (descending)
        std::reverse(filed.begin(), filed.end());

    list.keys.reserve(records);
    list.entryKey.reserve(records);
    for (int r : filed) {
        list.keys.push_back(table(r, keyCol));
        list.entryKey.push_back(list.recordKey[r - 1]);
    }
    return list;
}

std::vector<int> mergeOrder(const SortList& list)
{
    const int records = static_cast<int>(list.recordKey.size());
    if (list.entryKey.size() != list.recordKey.size())
        throw std::invalid_argument("sorted key list does not match the records");

    // One min-queue per key holding the current positions of the records with that key.
    using MinQueue = std::priority_queue<int, std::vector<int>, std::greater<int>>;
    std::vector<MinQueue> positions(list.distinctKeys);
    std::vector<int> keyAt(records + 1); // key of the record now at each position
    for (int r = 1; r <= records; ++r) {
        keyAt[r] = list.recordKey[r - 1];
        positions[keyAt[r]].push(r);
    }

    std::vector<int> order(records);
    std::iota(order.begin(), order.end(), 1); // order[p-1]: the original row now at position p
    for (int r = 1; r <= records; ++r) {
        const int want = list.entryKey[r - 1];
        if (positions[want].empty())
            throw std::invalid_argument("sorted key list holds a key no record has");
        const int g = positions[want].top();
        positions[want].pop();
        if (g == r)
            continue;
        // The record at r moves to g; r is the lowest position its key still holds.
        const int displaced = keyAt[r];
        positions[displaced].pop();
        positions[displaced].push(g);
        keyAt[g] = displaced;
        keyAt[r] = want;
        std::swap(order[r - 1], order[g - 1]);
    }
    return order;
}

void applyRecordOrder(TextTable& table, const std::vector<int>& order)
{
    const int cols = table.cols();
    TextTable sorted(table.rows(), cols);
    for (int c = 0; c < cols; ++c)
        sorted(0, c) = std::move(table(0, c));
    for (std::size_t p = 0; p < order.size(); ++p) {
        const int from = order[p];
        for (int c = 0; c < cols; ++c)
            sorted(static_cast<int>(p) + 1, c) = std::move(table(from, c));
    }
    table = std::move(sorted);
}

} // namespace tabrix
