#include "query/SortOrder.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <numeric>
#include <queue>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace tabrix {

namespace {

// Records filed by rank in record order (a counting sort, stable by construction), reversed for
// a descending sort; fills the list's entries from them.
void fileByRank(const TextTable& table, int keyCol, bool descending, const std::vector<int>& rank, int ranks,
                SortList& list)
{
    const int records = static_cast<int>(list.recordKey.size());
    std::vector<int> next(static_cast<std::size_t>(ranks) + 1, 0);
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
}

QCollator keyCollator()
{
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    return collator;
}

// Keys of ASCII only, ordered by their bytes with letters folded to lower case: one buffer of
// folded texts, sorted by an 8-byte prefix with memcmp for the rest. The collator then only checks
// that order, once for each pair of neighbouring distinct keys; where it disagrees (punctuation
// in some locales, letters that a locale orders its own way) nothing is kept and the caller uses
// the collator's own keys.
bool sortAscii(const TextTable& table, int keyCol, int records, SortList& list, std::vector<int>& rank,
               int& ranks)
{
    std::string folded;
    std::vector<std::uint32_t> start(static_cast<std::size_t>(records) + 1);
    for (int r = 1; r <= records; ++r) {
        start[r - 1] = static_cast<std::uint32_t>(folded.size());
        for (const char c : table(r, keyCol)) {
            const auto u = static_cast<unsigned char>(c);
            if (u >= 0x80 || u == 0)
                return false;
            folded.push_back(u >= 'A' && u <= 'Z' ? static_cast<char>(u + 32) : c);
        }
    }
    start[records] = static_cast<std::uint32_t>(folded.size());
    const auto text = [&](int i) {
        return std::string_view(folded).substr(start[i], start[i + 1] - start[i]);
    };

    // Each key's first 16 folded bytes as two big-endian numbers, padded with zero bytes (no key
    // holds one): texts of up to 16 bytes compare, and are equal, exactly when these are.
    struct Entry {
        std::uint64_t head;
        std::uint64_t next;
        int record; // from 0
    };
    const auto bytes = [](std::string_view t, std::size_t at) {
        std::uint64_t p = 0;
        for (std::size_t b = at; b < at + 8; ++b)
            p = p << 8 | (b < t.size() ? static_cast<unsigned char>(t[b]) : 0u);
        return p;
    };
    std::vector<Entry> entries(records);
    for (int i = 0; i < records; ++i) {
        const std::string_view t = text(i);
        entries[i] = {bytes(t, 0), bytes(t, 8), i};
    }
    // Beyond 16 bytes: the rest of the texts, then their lengths.
    const auto tailCompare = [&](const Entry& a, const Entry& b) {
        if (a.head != b.head)
            return a.head < b.head ? -1 : 1;
        if (a.next != b.next)
            return a.next < b.next ? -1 : 1;
        const std::string_view x = text(a.record), y = text(b.record);
        if (x.size() <= 16 && y.size() <= 16)
            return 0;
        const int c = x.substr(std::min<std::size_t>(16, x.size()))
                          .compare(y.substr(std::min<std::size_t>(16, y.size())));
        return c;
    };
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        const int c = tailCompare(a, b);
        return c != 0 ? c < 0 : a.record < b.record;
    });

    // Ranks of the folded texts, numbers of the exact ones; the collator checks each step.
    QCollator collator = keyCollator();
    const auto qtext = [&](int record) { return QString::fromLatin1(table(record + 1, keyCol)); };
    list.recordKey.assign(records, 0);
    QString previous;
    ranks = 0;
    std::vector<int> variants; // records of the distinct exact texts of the current rank
    for (int i = 0; i < records; ++i) {
        const int r = entries[i].record;
        const bool newRank = i == 0 || tailCompare(entries[i - 1], entries[i]) != 0;
        const std::string& exact = table(r + 1, keyCol);
        if (newRank) {
            const QString current = qtext(r);
            if (i > 0 && collator.compare(previous, current) >= 0)
                return false;
            previous = current;
            variants.clear();
            ++ranks;
        }
        int id = -1;
        for (int v : variants)
            if (table(v + 1, keyCol) == exact)
                id = list.recordKey[v];
        if (id < 0) {
            if (!variants.empty() && collator.compare(previous, qtext(r)) != 0)
                return false;
            id = static_cast<int>(rank.size());
            rank.push_back(ranks - 1);
            variants.push_back(r);
        }
        list.recordKey[r] = id;
    }
    list.distinctKeys = static_cast<int>(rank.size());
    return true;
}

} // namespace

SortList sortList(const TextTable& table, int keyCol, bool descending)
{
    SortList list;
    const int records = std::max(0, table.rows() - 1);
    if (records == 0)
        return list;
    if (keyCol < 0 || keyCol >= table.cols())
        throw std::out_of_range("sort key column outside the matrix");

    std::vector<int> asciiRank;
    int asciiRanks = 0;
    if (sortAscii(table, keyCol, records, list, asciiRank, asciiRanks)) {
        fileByRank(table, keyCol, descending, asciiRank, asciiRanks, list);
        return list;
    }
    list = SortList();

    QCollator collator = keyCollator();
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
    fileByRank(table, keyCol, descending, rank, current + 1, list);
    return list;
}

std::vector<int> mergeOrder(const SortList& list)
{
    const int records = static_cast<int>(list.recordKey.size());
    if (list.entryKey.size() != list.recordKey.size())
        throw std::invalid_argument("sorted key list does not match the records");

    // One min-heap per key of the current positions of the records with that key. A key keeps
    // as many records as it starts with (a swap takes one position and gives one), so each heap
    // is a fixed slice of one array.
    std::vector<int> begin(static_cast<std::size_t>(list.distinctKeys) + 1, 0);
    for (int k : list.recordKey)
        ++begin[k + 1];
    std::partial_sum(begin.begin(), begin.end(), begin.begin());
    std::vector<int> heaps(records);
    {
        std::vector<int> fill(begin.begin(), begin.end() - 1);
        for (int r = 1; r <= records; ++r) // in increasing order: each slice is already a min-heap
            heaps[fill[list.recordKey[r - 1]]++] = r;
    }
    const auto heapOf = [&](int k) {
        return std::pair{heaps.begin() + begin[k], heaps.begin() + begin[k + 1]};
    };
    std::vector<int> keyAt(records + 1); // key of the record now at each position
    for (int r = 1; r <= records; ++r)
        keyAt[r] = list.recordKey[r - 1];

    std::vector<int> order(records);
    std::iota(order.begin(), order.end(), 1); // order[p-1]: the original row now at position p
    for (int r = 1; r <= records; ++r) {
        const int want = list.entryKey[r - 1];
        if (want < 0 || want >= list.distinctKeys || begin[want] == begin[want + 1])
            throw std::invalid_argument("sorted key list holds a key no record has");
        const auto [wantFirst, wantLast] = heapOf(want);
        const int g = *wantFirst;
        if (g > records) // every record of this key is placed already
            throw std::invalid_argument("sorted key list holds a key no record has");
        if (g == r) {
            // Placed for good: the position becomes a mark beyond every record, which sinks.
            std::pop_heap(wantFirst, wantLast, std::greater<int>());
            *(wantLast - 1) = records + r;
            std::push_heap(wantFirst, wantLast, std::greater<int>());
            continue;
        }
        // The record at r moves to g; r is the lowest position its key still holds.
        const int displaced = keyAt[r];
        const auto [first, last] = heapOf(displaced);
        std::pop_heap(first, last, std::greater<int>());
        *(last - 1) = g;
        std::push_heap(first, last, std::greater<int>());
        std::pop_heap(wantFirst, wantLast, std::greater<int>());
        *(wantLast - 1) = records + r;
        std::push_heap(wantFirst, wantLast, std::greater<int>());
        keyAt[g] = displaced;
        keyAt[r] = want;
        std::swap(order[r - 1], order[g - 1]);
    }
    return order;
}

void applyRecordOrder(TextTable& table, const std::vector<int>& order)
{
    // Checked before anything moves, so a wrong order leaves the table as it was.
    const int records = static_cast<int>(order.size());
    std::vector<char> placed(static_cast<std::size_t>(records) + 1, 0);
    for (int from : order) {
        if (from < 1 || from > records || placed[from])
            throw std::invalid_argument("record order is not a rearrangement of the records");
        placed[from] = 1;
    }
    if (records + 1 > table.rows())
        throw std::invalid_argument("record order is longer than the table");
    // The table moves its rows as a whole, never their texts.
    table.reorderRows(order);
}

} // namespace tabrix
