#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tabrix {

class ItemError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads items separated by commas or line ends from UTF-8 text. A quoted item runs to its
// closing quote (two quotes inside stand for one); an unquoted one to the next comma or line
// end, trailing blanks removed.
class ItemReader {
public:
    struct Item {
        std::string text;
        bool quoted = false;
    };

    explicit ItemReader(std::string text);
    // Reads text owned by the caller, which must outlive the reader (a mapped file, say).
    static ItemReader borrowing(std::string_view text) { return ItemReader(text, Borrowed{}); }
    ItemReader(const ItemReader&) = delete;
    ItemReader& operator=(const ItemReader&) = delete;

    // True when nothing but blanks is left.
    bool atEnd() const;
    // Throws ItemError when no item is left.
    Item next();
    std::string readText() { return next().text; }
    // An unquoted whole number; throws ItemError for anything else.
    long long readWholeNumber();

    static bool isNumber(const Item& item);

    // How far into the text the reader has come, in bytes.
    std::size_t position() const { return pos_; }

private:
    struct Borrowed {};
    ItemReader(std::string_view text, Borrowed) : text_(text) {}
    void skipBlanks();
    void consumeSeparator();

    std::string owned_;
    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace tabrix
