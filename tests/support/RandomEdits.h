/*
 * Runs randomly chosen, randomly parametrised changes on one ConsoleDocument, each through the
 * document's edit call or its typing entry, as the console or a tool would start it. kinds()
 * builds a fresh list of named Kinds, and a test draws from it with pick() and calls run on its
 * own RandomEdits. Every random choice (positions, texts, counts, the sort shuffle) draws from the
 * one seeded engine. So the same seed on the same starting document gives the same sequence of
 * edits.
 */
#pragma once

// A seeded random run over every kind of change the console makes to its document, for the
// history's property test and the grid model's check.
#include "base/Matrix.h"
#include "console/BookmarkOps.h"
#include "console/ClipboardOps.h"
#include "console/IdentifierOps.h"
#include "console/MarkOps.h"
#include "console/StructureOps.h"
#include "core/ConsoleDocument.h"
#include "tools/PrimeTable.h"
#include "tools/ToolData.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace tabrix {

class RandomEdits {
public:
    // run takes the RandomEdits, so the lambdas in kinds() capture nothing and still reach the
    // private d_ and rng_.
    struct Kind {
        const char* name;
        std::function<void(RandomEdits&)> run;
        // Whether it changes the matrix or the mark (taking a bookmark only copies).
        bool changes = true;
    };

    // The document is held by reference and must outlive this object; the seed alone fixes every
    // later draw.
    RandomEdits(ConsoleDocument& document, unsigned seed) : d_(document), rng_(seed) {}

    // Draws uniformly from 0 to count - 1, so pick(3) gives 0, 1 or 2. count must be at least 1,
    // so position picks need a matrix with at least one row and one column.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng_); }
    int rows() const { return d_.matrix.Rows(); }
    int cols() const { return d_.matrix.Cols(); }
    std::string text()
    {
        // Eight pieces, all reachable by pick(8): empty, integers, a negative, a decimal and
        // letters, so cells get numeric, non-numeric and blank text.
        static const char* const kTexts[] = {"", "0", "7", "x", "3.5", "abc", "Zz", "-12"};
        return kTexts[pick(8)];
    }
    void moveAnywhere() { d_.matrix.setCurrent(pick(rows()), pick(cols())); }
    // Runs an operation as the console runs its option buttons: one edit named by it.
    template <class Op> void op(const char* caption, Op op)
    {
        // The lambda hands edit the operation's result, so each operation runs inside exactly one
        // edit under the caption given.
        d_.edit(QString::fromLatin1(caption), [&] { return op(d_.matrix, d_.state); });
    }

    // Every kind, each as the console (or a tool) starts it.
    std::vector<Kind> kinds()
    {
        using namespace std::placeholders;
        return {
            {"typing",
             [](RandomEdits& e) {
                 e.moveAnywhere();
                 // One to three keystrokes. Each passes the matrix's Text() with one random piece
                 // appended, as successive typing would; "7" then "x" gives "7x", and an empty
                 // piece leaves the text as it was.
                 const int keys = 1 + e.pick(3);
                 for (int k = 0; k < keys; ++k)
                     e.d_.typeIntoCurrentCell(e.d_.matrix.Text() + e.text());
             }},
            {"set mark",
             [](RandomEdits& e) {
                 e.moveAnywhere();
                 e.op("Set Mark", MarkOps::setMark);
             }},
            {"show mark", [](RandomEdits& e) { e.op("Show Mark", MarkOps::showMark); }},
            {"remove mark", [](RandomEdits& e) { e.op("Remove Mark", MarkOps::removeMark); }},
            {"mark by click",
             [](RandomEdits& e) {
                 // A right-button press, then a click: one action of the user.
                 const int r = e.pick(e.rows()), c = e.pick(e.cols());
                 // Arming and the click share one edit, so the two steps form a single named
                 // change.
                 e.d_.edit(QStringLiteral("Set Mark"), [&] {
                     MarkOps::armMark(e.d_.state);
                     return MarkOps::gridClicked(e.d_.matrix, e.d_.state, r, c);
                 });
             }},
            {"add record after",
             [](RandomEdits& e) { e.grow("Add Record After Mark", StructureOps::addRecordAfterMark); }},
            {"add record before",
             [](RandomEdits& e) { e.grow("Add Record Before Mark", StructureOps::addRecordBeforeMark); }},
            {"add field left",
             [](RandomEdits& e) { e.grow("Add Field Left Of Mark", StructureOps::addFieldLeftOfMark); }},
            {"add field right",
             [](RandomEdits& e) { e.grow("Add Field Right Of Mark", StructureOps::addFieldRightOfMark); }},
            {"delete record",
             [](RandomEdits& e) { e.op("Delete Marked Record", StructureOps::deleteMarkedRecord); }},
            {"delete field",
             [](RandomEdits& e) { e.op("Delete Marked Field", StructureOps::deleteMarkedField); }},
            {"clear cell",
             [](RandomEdits& e) {
                 e.moveAnywhere();
                 e.d_.edit(QStringLiteral("Clear the Cell"),
                           [&] { return StructureOps::clearCell(e.d_.matrix); });
             }},
            {"clear row", [](RandomEdits& e) { e.op("Clear Marked Row", StructureOps::clearMarkedRow); }},
            {"clear column",
             [](RandomEdits& e) { e.op("Clear Marked Column", StructureOps::clearMarkedColumn); }},
            {"clear matrix",
             [](RandomEdits& e) {
                 // Fires one time in eight (pick(8) == 0); the other runs of this kind make no
                 // edit, so a run seldom wipes the whole grid.
                 if (e.pick(8) == 0)
                     e.d_.edit(QStringLiteral("Clear the Matrix"),
                               [&] { return StructureOps::clearMatrix(e.d_.matrix); });
             }},
            {"compact", [](RandomEdits& e) { e.op("CompactMatrix", StructureOps::compactMatrix); }},
            {"cut record", [](RandomEdits& e) { e.op("Cut Marked Record", ClipboardOps::cutMarkedRecord); }},
            {"copy record",
             [](RandomEdits& e) { e.op("Copy Marked Record", ClipboardOps::copyMarkedRecord); }},
            {"paste record",
             [](RandomEdits& e) { e.op("Paste Marked Record", ClipboardOps::pasteMarkedRecord); }},
            {"cut field", [](RandomEdits& e) { e.op("Cut Marked Field", ClipboardOps::cutMarkedField); }},
            {"copy field", [](RandomEdits& e) { e.op("Copy Marked Field", ClipboardOps::copyMarkedField); }},
            {"paste field",
             [](RandomEdits& e) { e.op("Paste Marked Field", ClipboardOps::pasteMarkedField); }},
            {"select",
             [](RandomEdits& e) {
                 const int r = e.pick(e.rows()), c = e.pick(e.cols());
                 // The end cell lies up to two past the start and is clamped to the last row and
                 // column. With 5 rows, r = 4 and pick(3) = 2 give min(4, 6) = 4, so the end is
                 // never before the start.
                 const int r2 = std::min(e.rows() - 1, r + e.pick(3)),
                           c2 = std::min(e.cols() - 1, c + e.pick(3));
                 // Press and release inside one edit, so a selection is one change.
                 e.d_.edit(QStringLiteral("Select"), [&] {
                     ClipboardOps::mouseDown(e.d_.state, r, c);
                     return ClipboardOps::mouseUp(e.d_.matrix, e.d_.state, r2, c2);
                 });
             }},
            {"copy selection", [](RandomEdits& e) { e.op("Copy Selection", ClipboardOps::copySelection); }},
            {"cut selection", [](RandomEdits& e) { e.op("Cut Selection", ClipboardOps::cutSelection); }},
            {"paste selection",
             [](RandomEdits& e) { e.op("Paste Selection at MARK", ClipboardOps::pasteSelection); }},
            {"unselect", [](RandomEdits& e) { e.op("Unselect Selection", ClipboardOps::unselectSelection); }},
            {"bookmark", [](RandomEdits& e) { e.op("Bookmark", BookmarkOps::takeBookmark); }, false},
            {"restore bookmark",
             [](RandomEdits& e) { e.op("Restore Bookmark", BookmarkOps::restoreBookmark); }},
            {"restore matrix data",
             [](RandomEdits& e) { e.op("Restore Matrix Data", BookmarkOps::restoreMatrixData); }},
            {"autoid",
             [](RandomEdits& e) {
                 // Runs autoIdRecords directly rather than through op(), with true as its second
                 // argument.
                 e.d_.edit(QStringLiteral("AutoID Records"),
                           [&] { return IdentifierOps::autoIdRecords(e.d_.matrix, true); });
             }},
            {"record view edit",
             [](RandomEdits& e) {
                 const int r = e.pick(e.rows()), c = e.pick(e.cols());
                 // Writes one random piece into a random cell through setCell, bypassing the
                 // typing path.
                 e.d_.edit(QStringLiteral("Modify Record"), [&] { e.d_.matrix.setCell(r, c, e.text()); });
             }},
            {"sort merge",
             [](RandomEdits& e) {
                 // Holds rows() - 1 entries numbered from 1, so row 0 stays out of the
                 // permutation. With 4 rows, order is a shuffle of 1, 2 and 3.
                 std::vector<int> order(static_cast<std::size_t>(e.rows() - 1));
                 std::iota(order.begin(), order.end(), 1);
                 // Shuffling with rng_ keeps the sort order tied to the seed.
                 std::shuffle(order.begin(), order.end(), e.rng_);
                 e.d_.edit(QStringLiteral("Sort"), [&] { e.d_.matrix.reorderRows(order); });
             }},
            {"random sets",
             [](RandomEdits& e) {
                 // Writes perRow * k numbers, with perRow in 1..cols and k in 1..rows, each 0..99.
                 // With 5 columns and 3 rows, perRow = 2 and k = 3 give six numbers.
                 const int perRow = 1 + e.pick(e.cols());
                 std::vector<long long> numbers(static_cast<std::size_t>(perRow * (1 + e.pick(e.rows()))));
                 for (long long& n : numbers)
                     n = e.pick(100);
                 e.d_.edit(QStringLiteral("Random Sets"), [&] { writeTable(e.d_.matrix, numbers, perRow); });
             }},
            {"primes",
             [](RandomEdits& e) {
                 const int perRow = 1 + e.pick(e.cols());
                 // Same count rule as random sets; primesAfter gets a start below 1000.
                 const auto primes =
                     primesAfter(e.pick(1000), static_cast<std::size_t>(perRow * (1 + e.pick(e.rows()))));
                 e.d_.edit(QStringLiteral("Prime Numbers"), [&] { writeTable(e.d_.matrix, primes, perRow); });
             }},
            {"re-enter counts",
             [](RandomEdits& e) {
                 // Resizes to 2..13 rows and 2..9 columns. Both stay at least 2, so later picks
                 // have at least two choices and the sort order is never empty.
                 const int r = 2 + e.pick(12), c = 2 + e.pick(8);
                 e.d_.edit(QStringLiteral("Re-enter Records"), [&] { e.d_.matrix.resize(r, c); });
             }},
            {"find paints",
             [](RandomEdits& e) {
                 const int r = e.pick(e.rows()), c = e.pick(e.cols());
                 e.d_.edit(QStringLiteral("Find"),
                           [&] { e.d_.matrix.setColor(r, c, e.pick(2) ? kRed : kYellow); });
             }},
        };
    }

private:
    // Insertions stop growing the grid past a size the run keeps quick.
    template <class Op> void grow(const char* caption, Op operation)
    {
        // Past 39 rows or 19 columns an insertion kind makes no edit at all.
        if (rows() < 40 && cols() < 20)
            op(caption, operation);
    }

    ConsoleDocument& d_;
    // Shared by every draw, so the whole run follows from the constructor's seed.
    std::mt19937 rng_;
};

} // namespace tabrix
