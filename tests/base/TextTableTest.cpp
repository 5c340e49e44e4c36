#include "base/TextTable.h"
#include "base/Matrix.h"
#include "base/NameArray.h"

#include <gtest/gtest.h>

#include <functional>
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
