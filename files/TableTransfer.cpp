/*
 * Turns a TextTable into a byte string and back, for passing tables through a pipe. encode writes
 * the tag, both counts, then each cell's length and bytes. decode walks the same layout with
 * Cursor, a read position over the bytes whose methods refuse to read past the end. Input is
 * accepted only when it is consumed exactly.
 */
#include "files/TableTransfer.h"

#include <cstdint>
#include <limits>

namespace tabrix::TableTransfer {

namespace {

constexpr std::string_view kTag = "tabrix-table 1\n";

void put(std::string& out, std::uint32_t value)
{
    // Lowest byte first: 258 is written as the bytes 02 01 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

class Cursor {
public:
    explicit Cursor(std::string_view bytes) : bytes_(bytes) {}
    // Never underflows, because every method advances pos_ only after checking that enough bytes
    // remain.
    std::size_t left() const { return bytes_.size() - pos_; }
    bool number(std::uint32_t* value)
    {
        if (left() < 4)
            return false;
        *value = 0;
        // Reassembles the four bytes lowest first, the reverse of put; each goes through unsigned
        // char so that a high byte is not sign-extended.
        for (int k = 0; k < 4; ++k)
            *value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[pos_ + k])) << (8 * k);
        pos_ += 4;
        return true;
    }
    bool text(std::size_t length, std::string* out)
    {
        if (left() < length)
            return false;
        out->assign(bytes_.substr(pos_, length));
        pos_ += length;
        return true;
    }
    bool skip(std::string_view expected)
    {
        // substr clips at the end, so a short tail compares unequal instead of reading past it.
        if (bytes_.substr(pos_, expected.size()) != expected)
            return false;
        pos_ += expected.size();
        return true;
    }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

} // namespace

std::string encode(const TextTable& table)
{
    std::string out(kTag);
    put(out, static_cast<std::uint32_t>(table.rows()));
    put(out, static_cast<std::uint32_t>(table.cols()));
    for (int r = 0; r < table.rows(); ++r)
        for (int c = 0; c < table.cols(); ++c) {
            const std::string& cell = table(r, c);
            put(out, static_cast<std::uint32_t>(cell.size()));
            out += cell;
        }
    return out;
}

std::optional<TextTable> decode(std::string_view bytes)
{
    Cursor in(bytes);
    std::uint32_t rows = 0;
    std::uint32_t cols = 0;
    if (!in.skip(kTag) || !in.number(&rows) || !in.number(&cols))
        return std::nullopt;
    // TextTable takes int counts, so a count above the largest int could not be built.
    constexpr auto kMaxCount = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
    if (rows > kMaxCount || cols > kMaxCount)
        return std::nullopt;
    // Every cell takes at least its 4-byte length, so the counts cannot promise more cells than
    // the bytes can hold.
    const std::uint64_t cells = std::uint64_t{rows} * cols;
    // For example, 2 rows by 3 columns need at least 24 bytes after the counts.
    if (cells > in.left() / 4)
        return std::nullopt;
    TextTable table(static_cast<int>(rows), static_cast<int>(cols));
    for (int r = 0; r < table.rows(); ++r)
        for (int c = 0; c < table.cols(); ++c) {
            std::uint32_t length = 0;
            // A length longer than the bytes left fails here, leaving the partly filled table
            // unused.
            if (!in.number(&length) || !in.text(length, &table(r, c)))
                return std::nullopt;
        }
    // Trailing bytes mean the input is not exactly one table.
    if (in.left() != 0)
        return std::nullopt;
    return table;
}

} // namespace tabrix::TableTransfer
