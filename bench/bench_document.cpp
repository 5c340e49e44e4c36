// The console document's costs beside its goals: the first edit after a load, undo and redo of
// structure changes at a million cells, the sort merge through the document and the grid model,
// and the memory of single-cell undo steps.
#include "base/Matrix.h"
#include "console/StructureOps.h"
#include "core/ConsoleDocument.h"
#include "files/LoadPlan.h"
#include "widgets/MatrixModel.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <random>
#include <string>
#include <unistd.h>

namespace tabrix {

namespace {

using Clock = std::chrono::steady_clock;

// Fractional milliseconds on the steady clock, unaffected by changes to the wall clock.
double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Resident memory now, in MiB.
double residentMb()
{
    // The second number in statm is resident pages. Times the page size gives bytes, and dividing
    // by 1024 twice gives MiB. If the file cannot be read, resident stays 0.
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// A database load of records x fields as the file reader gives it: names, identifiers, values.
DocumentLoad databaseLoad(int records, int fields)
{
    DatabaseFile::Contents contents;
    contents.records = records;
    contents.fields = fields;
    // Row 0 holds the names "F0".."Fn". Every other cell holds r * 7 + c with ".25", for example r
    // = 2, c = 3 gives "17.25".
    contents.grid = TextTable(records + 1, fields + 1);
    for (int r = 0; r <= records; ++r)
        for (int c = 0; c <= fields; ++c)
            contents.grid(r, c) = r == 0 ? "F" + std::to_string(c) : std::to_string(r * 7 + c) + ".25";
    return *prepareDatabaseLoad(std::move(contents), "");
}

// The memory part is printed only when mb is at least 0, so timing-only calls leave both defaults
// at -1. %+ marks growth with a sign.
void report(const char* what, double ms, double goalMs, double mb = -1, double goalMb = -1)
{
    std::printf("%-58s %9.2f ms (goal < %g ms)", what, ms, goalMs);
    if (mb >= 0)
        std::printf("  %+9.2f MB (goal < %g MB)", mb, goalMb);
    std::printf("\n");
}

void firstEdit(const char* what, int records, int fields)
{
    ConsoleDocument d;
    d.load(databaseLoad(records, fields));
    // Resident memory is sampled around the edit alone, so the load's own memory stays out of the
    // difference.
    const double before = residentMb();
    const auto start = Clock::now();
    d.edit(QStringLiteral("Typing"), [&] { d.matrix.setCell(1, 1, "edited"); });
    report(what, msSince(start), 50, residentMb() - before, 1);
}

// Undo and redo of one structure change on a matrix that has already been edited once.
void undoRedo(const char* what, int records, int fields, OpResult (*op)(Matrix&, ConsoleState&))
{
    ConsoleDocument d;
    d.load(databaseLoad(records, fields));
    d.edit(QStringLiteral("Typing"), [&] { d.matrix.setCell(1, 1, "edited"); });
    // For 20000 records of 49 fields the mark lands at row 10000, column 24. The structure op acts
    // on it.
    d.state.MarkRow = records / 2;
    d.state.MarkCol = fields / 2;
    d.state.MarkActive = true;
    d.edit(QStringLiteral("op"), [&] { return op(d.matrix, d.state); });
    double undo = 0, redo = 0;
    constexpr int kRounds = 5;
    // Each round undoes and then redoes, so the op is back in place for the next undo. The times
    // are averaged over five rounds.
    for (int i = 0; i < kRounds; ++i) {
        auto start = Clock::now();
        d.undo();
        undo += msSince(start);
        start = Clock::now();
        d.redo();
        redo += msSince(start);
    }
    report((std::string(what) + ": undo").c_str(), undo / kRounds, 50);
    report((std::string(what) + ": redo").c_str(), redo / kRounds, 50);
}

void sortMerge()
{
    constexpr int kRecords = 200000, kFields = 5;
    ConsoleDocument d;
    d.load(databaseLoad(kRecords, kFields));
    // The model is built on the document's matrix before the sorts, so both timed edits run with
    // it in place.
    MatrixModel model(d.matrix);
    std::vector<int> order(kRecords);
    // The order is rows 1..200000 shuffled with a fixed seed. That is the rearrangement
    // reorderRows requires, leaving the name row 0 where it is.
    std::iota(order.begin(), order.end(), 1);
    std::shuffle(order.begin(), order.end(), std::mt19937(5));
    auto start = Clock::now();
    d.edit(QStringLiteral("Sort"), [&] { d.matrix.reorderRows(order); });
    report("sort merge 200000 x 5 after the load (order given)", msSince(start), 50);
    // The already sorted rows are shuffled again with another seed, timing a second merge on top
    // of the first.
    std::shuffle(order.begin(), order.end(), std::mt19937(6));
    start = Clock::now();
    d.edit(QStringLiteral("Sort"), [&] { d.matrix.reorderRows(order); });
    report("sort merge 200000 x 5 again (order given)", msSince(start), 50);
}

void singleCellSteps()
{
    ConsoleDocument d;
    d.load(databaseLoad(20000, 49)); // 20001 x 50: a million cells
    // This edit is outside the measured span, so the baseline already includes the first step's
    // cost.
    d.edit(QStringLiteral("Typing"), [&] { d.matrix.setCell(1, 1, "first"); });
    const double before = residentMb();
    const std::size_t bytesBefore = d.history().bytes();
    for (int i = 0; i < 100; ++i)
        d.edit(QStringLiteral("Typing"), [&] { d.matrix.setCell(2 + i, 3, "value " + std::to_string(i)); });
    std::printf("%-58s %9.3f MB held by the history, %+.2f MB resident (goal < 1 MB)\n",
                "100 single-cell undo steps at 1M cells",
                (d.history().bytes() - bytesBefore) / (1024.0 * 1024.0), residentMb() - before);
}

} // namespace

} // namespace tabrix

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    using namespace tabrix;
    firstEdit("first edit after loading 200000 x 50", 200000, 50);
    // 1 record of 9999990 fields means 2 x 9999991 cells, nearly all in row 0 and row 1.
    firstEdit("first edit after loading 1 x 9999990 fields", 1, 9999990);
    undoRedo("insert record at 1M cells", 20000, 49, StructureOps::addRecordAfterMark);
    undoRedo("delete field at 1M cells", 20000, 49, StructureOps::deleteMarkedField);
    sortMerge();
    singleCellSteps();
    return 0;
}
