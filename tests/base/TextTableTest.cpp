#include "base/TextTable.h"
#include "base/Matrix.h"
#include "base/NameArray.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace tabrix {

namespace {

TextTable numbered(int rows, int cols)
{
    TextTable t(rows, cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            t(r, c) = std::to_string(r) + "," + std::to_string(c);
    return t;
}

// Every change a table allows, each done to one side of a copy: the other side keeps every cell.
TEST(TextTable, ACopySharesTheCellsUntilEitherSideIsWritten)
{
    const std::vector<std::pair<const char*, std::function<void(TextTable&)>>> writes = {
        {"cell", [](TextTable& t) { t(1, 2) = "written"; }},
        {"at", [](TextTable& t) { t.at(0, 0) = "written"; }},
        {"clear", [](TextTable& t) { t.clear(); }},
        {"resize", [](TextTable& t) { t.resize(2, 5); }},
        {"insert row", [](TextTable& t) { t.insertRow(1); }},
        {"remove row", [](TextTable& t) { t.removeRow(0); }},
        {"insert column", [](TextTable& t) { t.insertCol(0); }},
        {"remove column", [](TextTable& t) { t.removeCol(2); }},
    };
    const TextTable expected = numbered(3, 4);
    for (const auto& [name, write] : writes) {
        for (bool writeTheCopy : {false, true}) {
            TextTable original = numbered(3, 4);
            TextTable copy = original;
            EXPECT_TRUE(copy.sharesStorageWith(original)) << name;
            EXPECT_EQ(copy, original) << name;
            // Reading either side keeps them shared.
            EXPECT_EQ(std::as_const(original)(2, 3), "2,3");
            EXPECT_EQ(copy.valueOr(1, 1), "1,1");
            EXPECT_TRUE(copy.sharesStorageWith(original)) << name;

            TextTable& written = writeTheCopy ? copy : original;
            const TextTable& kept = writeTheCopy ? original : copy;
            write(written);
            EXPECT_EQ(kept, expected) << name << (writeTheCopy ? " on the copy" : " on the original");
            EXPECT_NE(written, expected) << name;
            // The written side goes on working with cells of its own.
            if (!written.empty())
                written(0, 0) = "again";
            EXPECT_EQ(kept, expected) << name;
        }
    }
}

TEST(TextTable, ASharedCopyResizedShowsEmptyCellsBeyondTheOriginalAndForgetsCellsCutOff)
{
    const TextTable original = numbered(3, 3);
    TextTable copy = original;
    copy.resize(5, 4);
    EXPECT_TRUE(copy.sharesStorageWith(original));
    EXPECT_EQ(copy(2, 2), "2,2");
    EXPECT_EQ(copy(4, 3), "");
    EXPECT_EQ(copy(2, 3), "");

    copy.resize(2, 2);
    copy.resize(3, 3);
    EXPECT_EQ(copy(1, 1), "1,1");
    EXPECT_EQ(copy(2, 2), "");
    EXPECT_EQ(copy(1, 2), "");
    EXPECT_EQ(copy(2, 0), "");
    copy(2, 2) = "x";
    EXPECT_FALSE(copy.sharesStorageWith(original));
    EXPECT_EQ(copy(1, 2), "");
    EXPECT_EQ(copy(0, 0), "0,0");
    EXPECT_EQ(original, numbered(3, 3));
}

// The matrix's cells and a copy taken of them (as a load keeps one for Restore, or a bookmark):
// an edit in the matrix, writing the same text again or a structure change detaches only then.
TEST(TextTable, TheMatrixAndACopyOfItsCellsShareUntilTheMatrixChanges)
{
    Matrix m;
    m.assign(numbered(4, 3));
    TextTable kept = m.table();
    m.setCell(1, 1, "1,1"); // the same text: nothing written
    EXPECT_TRUE(kept.sharesStorageWith(m.table()));

    m.setCell(1, 1, "edited");
    EXPECT_FALSE(kept.sharesStorageWith(m.table()));
    EXPECT_EQ(kept, numbered(4, 3));
    EXPECT_EQ(m.cell(1, 1), "edited");

    TextTable second = m.table();
    m.removeRow(0);
    EXPECT_EQ(second(0, 0), "0,0");
    EXPECT_EQ(second(1, 1), "edited");
    EXPECT_EQ(m.cell(0, 1), "edited");
}

// The same table kept as plain rows, to check the tiled one against.
using Plain = std::vector<std::vector<std::string>>;

Plain plain(const TextTable& t)
{
    Plain out(static_cast<std::size_t>(t.rows()),
              std::vector<std::string>(static_cast<std::size_t>(t.cols())));
    for (int r = 0; r < t.rows(); ++r)
        for (int c = 0; c < t.cols(); ++c)
            out[r][c] = t(r, c);
    return out;
}

// Random writes, structure changes and copies over tables that span several tiles both ways.
// Every copy taken along the way must keep what it was given while the table and the other
// copies go on changing, and writing a copy must not reach the table.
TEST(TextTable, CopiesKeepTheirCellsThroughRandomWritesAndStructureChanges)
{
    for (unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 rng(seed);
        auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
        const int startCols = seed == 1 ? 7 : seed == 2 ? 40 : 150;
        TextTable table = numbered(seed == 3 ? 100 : 200, startCols);
        Plain model = plain(table);
        std::vector<std::pair<TextTable, Plain>> copies;
        for (int step = 0; step < 800; ++step) {
            const int rows = static_cast<int>(model.size());
            const int cols = rows > 0 ? static_cast<int>(model[0].size()) : 0;
            const int kind = pick(12);
            if (kind <= 4 && rows > 0 && cols > 0) {
                const int r = pick(rows), c = pick(cols);
                std::string text = pick(5) == 0 ? "" : "s" + std::to_string(step);
                table(r, c) = text;
                model[r][c] = text;
            } else if (kind == 5) {
                const int before = pick(rows + 1);
                table.insertRow(before);
                model.insert(model.begin() + before, std::vector<std::string>(cols));
            } else if (kind == 6 && rows > 1) {
                const int r = pick(rows);
                table.removeRow(r);
                model.erase(model.begin() + r);
            } else if (kind == 7 && cols < 160) {
                const int before = pick(cols + 1);
                table.insertCol(before);
                for (auto& row : model)
                    row.insert(row.begin() + before, std::string());
            } else if (kind == 8 && cols > 1) {
                const int c = pick(cols);
                table.removeCol(c);
                for (auto& row : model)
                    row.erase(row.begin() + c);
            } else if (kind == 9 && rows > 2) {
                std::vector<int> order(static_cast<std::size_t>(rows - 1 - pick(rows - 1)));
                std::iota(order.begin(), order.end(), 1);
                std::shuffle(order.begin(), order.end(), rng);
                table.reorderRows(order);
                Plain next = model;
                for (std::size_t p = 0; p < order.size(); ++p)
                    next[p + 1] = model[order[p]];
                model = std::move(next);
            } else if (kind == 10) {
                const int newRows = std::max(1, rows + pick(81) - 40),
                          newCols = std::max(1, cols + pick(41) - 20);
                if (pick(2) == 0) {
                    table.resize(newRows, newCols);
                } else {
                    table.grow(newRows, newCols);
                }
                const int finalRows = table.rows(), finalCols = table.cols();
                model.resize(static_cast<std::size_t>(finalRows));
                for (auto& row : model)
                    row.resize(static_cast<std::size_t>(finalCols));
            } else if (kind == 11) {
                if (pick(20) == 0 && rows > 0 && cols > 0) {
                    // A table as a load gives it: every row and column in place.
                    table = numbered(rows, cols);
                    model = plain(table);
                } else if (pick(20) == 0) {
                    table.clear();
                    for (auto& row : model)
                        std::fill(row.begin(), row.end(), std::string());
                } else if (copies.size() < 6) {
                    copies.emplace_back(table, model);
                } else {
                    // A copy written: it goes its own way and the table does not see it.
                    auto& [copy, expected] = copies[static_cast<std::size_t>(pick(6))];
                    if (!copy.empty()) {
                        copy(0, 0) = "copy written";
                        expected[0][0] = "copy written";
                    }
                }
            }
            ASSERT_EQ(table.rows(), static_cast<int>(model.size())) << seed << " step " << step;
            if (step % 100 == 0 || step == 799) {
                ASSERT_EQ(plain(table), model) << seed << " step " << step;
                for (const auto& [copy, expected] : copies)
                    ASSERT_EQ(plain(copy), expected) << seed << " step " << step;
            }
        }
    }
}

// An edit costs the tile it falls in: a copy of a large table and the table written in many
// places still share every other tile, and each keeps its own texts.
TEST(TextTable, AWriteCopiesOnlyTheTileItFallsIn)
{
    for (const auto& [rows, cols] : {std::pair{60000, 5}, std::pair{2, 300000}, std::pair{20001, 50}}) {
        TextTable table(rows, cols);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                table(r, c) = std::to_string(r) + "." + std::to_string(c);
        const TextTable loaded = table;
        const std::size_t tiles = table.tileCount();
        ASSERT_GT(tiles, 10u);
        ASSERT_EQ(loaded.tilesSharedWith(table), tiles);

        // Ten cells in ten tiles (no tile holds more than 4096 cells), each written twice.
        const long long cells = static_cast<long long>(rows) * cols;
        for (int round = 0; round < 2; ++round)
            for (int k = 0; k < 10; ++k) {
                const long long at = k * (cells / 10 + 1000);
                table(static_cast<int>(at / cols), static_cast<int>(at % cols)) =
                    "edit " + std::to_string(round);
            }
        EXPECT_EQ(table.tilesSharedWith(loaded), tiles - 10) << rows << " x " << cols;
        EXPECT_EQ(table.tileCount(), tiles);
        for (int k = 0; k < 10; ++k) {
            const long long at = k * (cells / 10 + 1000);
            const int r = static_cast<int>(at / cols), c = static_cast<int>(at % cols);
            EXPECT_EQ(table(r, c), "edit 1");
            EXPECT_EQ(loaded(r, c), std::to_string(r) + "." + std::to_string(c));
            // The neighbours copied with the written cell keep their texts.
            const int nc = c + 1 < cols ? c + 1 : c - 1;
            EXPECT_EQ(table(r, nc), std::to_string(r) + "." + std::to_string(nc));
        }

        // Rearranging and inserting rows moves no cell: every tile is still shared.
        TextTable moved = loaded;
        std::vector<int> order(static_cast<std::size_t>(rows - 1));
        std::iota(order.rbegin(), order.rend(), 1);
        moved.reorderRows(order);
        moved.insertRow(1);
        EXPECT_EQ(moved.tilesSharedWith(loaded), tiles);
        EXPECT_EQ(moved(2, 0), std::to_string(rows - 1) + ".0");
        EXPECT_EQ(moved(1, cols - 1), "");
        EXPECT_EQ(moved(0, 0), "0.0");
    }
}

} // namespace

namespace {

TEST(NameArray, NamesTakenFromAGridShareItUntilAnEntryIsWritten)
{
    const TextTable grid = numbered(3, 4);
    NameArray ids = NameArray::down(grid, 5);
    NameArray names = NameArray::across(grid, 6);
    EXPECT_TRUE(ids.sharesStorageWith(grid));
    EXPECT_TRUE(names.sharesStorageWith(grid));
    EXPECT_EQ(ids.slice(1, 5), (std::vector<std::string>{"1,0", "2,0", "", "", ""}));
    EXPECT_EQ(names.slice(2, 3), (std::vector<std::string>{"0,2", "0,3", ""}));

    ids[1] = "renamed";
    names[5] = "added";
    names.resize(7);
    EXPECT_FALSE(ids.sharesStorageWith(grid));
    EXPECT_EQ(ids, (NameArray{"0,0", "renamed", "2,0", "", ""}));
    EXPECT_EQ(names, (NameArray{"0,0", "0,1", "0,2", "0,3", "", "added", ""}));
    EXPECT_EQ(grid, numbered(3, 4));
}

} // namespace

} // namespace tabrix
