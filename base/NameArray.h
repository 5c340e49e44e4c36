#pragma once

#include "base/TextTable.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace tabrix {

// An array of names (record identifiers, field names) indexed from 0. Taken from column 0 or
// row 0 of a grid it shares the grid's store, so a load keeps its names without a copy of them;
// the first write gives it texts of its own.
class NameArray {
public:
    NameArray() = default;
    NameArray(std::initializer_list<std::string> names);
    NameArray(const std::vector<std::string>& names);

    // Entries 0 .. size - 1 are the cells (k, 0) of the grid; beyond the grid they are empty.
    static NameArray down(const TextTable& grid, std::size_t size);
    // Entries 0 .. size - 1 are the cells (0, k) of the grid.
    static NameArray across(const TextTable& grid, std::size_t size);

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    const std::string& operator[](std::size_t k) const;
    std::string& operator[](std::size_t k);
    // Empty text beyond the end.
    const std::string& valueOr(std::size_t k) const;
    // Entries first .. first + count - 1, empty where they lie beyond the end.
    std::vector<std::string> slice(std::size_t first, std::size_t count) const;

    // Entries added by growing are empty and take no memory until written.
    void resize(std::size_t size);
    void assign(std::size_t size, const std::string& value);

    bool sharesStorageWith(const TextTable& grid) const { return cells_.sharesStorageWith(grid); }
    bool operator==(const NameArray& other) const;

private:
    int at(std::size_t k) const { return static_cast<int>(k); }

    TextTable cells_;
    bool across_ = false;
};

} // namespace tabrix
