/*
 * Splits text into items one call at a time, keeping only a byte position into a view. The view
 * points either at the reader's own copy or at borrowed text. next skips leading blanks, reads one
 * quoted or unquoted item and then consumes a single separator. The number helpers work either
 * through next or on an item already read.
 */
#include "base/ItemReader.h"

#include <charconv>
#include <cstdlib>

namespace tabrix {

namespace {
bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}
} // namespace

// owned_ is declared before text_, so it is built first and text_ views the moved-in copy.
ItemReader::ItemReader(std::string text) : owned_(std::move(text)), text_(owned_) {}

void ItemReader::skipBlanks()
{
    while (pos_ < text_.size() && isBlank(text_[pos_]))
        ++pos_;
}

// atEnd looks ahead without moving pos_, so a caller can test for the end and then call next.
bool ItemReader::atEnd() const
{
    std::size_t p = pos_;
    while (p < text_.size() && isBlank(text_[p]))
        ++p;
    return p >= text_.size();
}

void ItemReader::consumeSeparator()
{
    if (pos_ >= text_.size())
        return;
    const char c = text_[pos_];
    if (c == ',') {
        ++pos_;
    } else if (c == '\r') {
        ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '\n')
            ++pos_;
    } else if (c == '\n') {
        ++pos_;
    }
}

ItemReader::Item ItemReader::next()
{
    skipBlanks();
    if (pos_ >= text_.size())
        throw ItemError("Input past end of file");
    Item item;
    if (text_[pos_] == '"') {
        item.quoted = true;
        ++pos_;
        for (;;) {
            const std::size_t close = text_.find('"', pos_);
            // An unclosed quote makes the rest of the text the item.
            if (close == std::string_view::npos) {
                item.text.append(text_, pos_, std::string_view::npos);
                pos_ = text_.size();
                break;
            }
            item.text.append(text_, pos_, close - pos_);
            pos_ = close + 1;
            if (pos_ < text_.size() && text_[pos_] == '"') {
                item.text.push_back('"');
                ++pos_;
                continue;
            }
            break;
        }
        // Anything between the closing quote and the separator is skipped, so "ab"x reads as ab.
        while (pos_ < text_.size() && text_[pos_] != ',' && !isLineEnd(text_[pos_]))
            ++pos_;
    } else {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != ',' && !isLineEnd(text_[pos_]))
            ++pos_;
        std::size_t end = pos_;
        // Only trailing blanks are trimmed here, because skipBlanks already passed the leading
        // ones.
        while (end > start && isBlank(text_[end - 1]))
            --end;
        item.text.assign(text_, start, end - start);
    }
    consumeSeparator();
    return item;
}

bool ItemReader::isNumber(const Item& item)
{
    if (item.quoted || item.text.empty())
        return false;
    const char* first = item.text.data();
    const char* last = first + item.text.size();
    // The plus sign is skipped because from_chars rejects it. "+1.5" counts as a number, while
    // "1.5x" does not, since ptr stops before x.
    if (*first == '+')
        ++first;
    double value = 0;
    auto [ptr, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && ptr == last;
}

long long ItemReader::readWholeNumber()
{
    const Item item = next();
    if (item.quoted)
        throw ItemError("Type mismatch");
    const char* first = item.text.data();
    const char* last = first + item.text.size();
    if (first != last && *first == '+')
        ++first;
    long long value = 0;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // The first == last test rejects an item that was only "+".
    if (ec != std::errc() || ptr != last || first == last)
        throw ItemError("Type mismatch");
    return value;
}

} // namespace tabrix
