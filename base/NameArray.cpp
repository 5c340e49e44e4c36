/*
 * Keeps names in a TextTable of one column or, when across_ is set, one row, and every accessor
 * maps index k to cell (k, 0) or (0, k) by that flag. The factories take a whole grid and cut it
 * to the wanted size, while the constructors and assign build a column of their own.
 */
#include "base/NameArray.h"

namespace tabrix {

NameArray::NameArray(std::initializer_list<std::string> names) : cells_(static_cast<int>(names.size()), 1)
{
    int k = 0;
    for (const std::string& name : names)
        cells_(k++, 0) = name;
}

NameArray::NameArray(const std::vector<std::string>& names) : cells_(static_cast<int>(names.size()), 1)
{
    for (std::size_t k = 0; k < names.size(); ++k)
        cells_(at(k), 0) = names[k];
}

NameArray NameArray::down(const TextTable& grid, std::size_t size)
{
    NameArray names;
    // The whole grid is assigned first; the resize to size x 1 then keeps only column 0.
    names.cells_ = grid;
    names.cells_.resize(static_cast<int>(size), 1);
    return names;
}

NameArray NameArray::across(const TextTable& grid, std::size_t size)
{
    NameArray names;
    names.cells_ = grid;
    names.cells_.resize(1, static_cast<int>(size));
    names.across_ = true;
    return names;
}

std::size_t NameArray::size() const
{
    return static_cast<std::size_t>(across_ ? cells_.cols() : cells_.rows());
}

const std::string& NameArray::operator[](std::size_t k) const
{
    return across_ ? cells_(0, at(k)) : cells_(at(k), 0);
}

std::string& NameArray::operator[](std::size_t k)
{
    return across_ ? cells_(0, at(k)) : cells_(at(k), 0);
}

const std::string& NameArray::valueOr(std::size_t k) const
{
    return across_ ? cells_.valueOr(0, at(k)) : cells_.valueOr(at(k), 0);
}

std::vector<std::string> NameArray::slice(std::size_t first, std::size_t count) const
{
    std::vector<std::string> out;
    out.reserve(count);
    // Entries past the end come out empty: with size 3, slice(2, 3) gives entry 2 and two empty
    // texts.
    for (std::size_t k = first; k < first + count; ++k)
        out.push_back(k < size() ? (*this)[k] : std::string());
    return out;
}

void NameArray::resize(std::size_t size)
{
    // An equal size takes the grow branch, so only a smaller size cuts entries.
    if (size >= this->size())
        cells_.grow(across_ ? 1 : static_cast<int>(size), across_ ? static_cast<int>(size) : 1);
    else if (across_)
        cells_.resize(1, static_cast<int>(size));
    else
        cells_.resize(static_cast<int>(size), 1);
}

void NameArray::assign(std::size_t size, const std::string& value)
{
    // Always a column afterwards, even if the array was a row before.
    cells_ = TextTable(static_cast<int>(size), 1);
    across_ = false;
    if (!value.empty())
        for (std::size_t k = 0; k < size; ++k)
            cells_(at(k), 0) = value;
}

bool NameArray::operator==(const NameArray& other) const
{
    // Only the entries are compared, so a row and a column holding the same names are equal.
    if (size() != other.size())
        return false;
    for (std::size_t k = 0; k < size(); ++k)
        if ((*this)[k] != other[k])
            return false;
    return true;
}

} // namespace tabrix
