// Structure, compact and bookmark operations on console-sized matrices.
#include "base/Matrix.h"
#include "console/BookmarkOps.h"
#include "console/ClipboardOps.h"
#include "console/MarkOps.h"
#include "console/StructureOps.h"
#include "core/ConsoleState.h"

#include <benchmark/benchmark.h>

#include <string>

namespace tabrix {

namespace {

// Runs that go through pairOfOps build kRecords + 1 by kFields + 1 cells, counting the name row
// and identifier column; the bookmark runs use exactly kRecords by kFields.
constexpr int kRecords = 20000;
constexpr int kFields = 50;

// 20000 records of 50 fields plus the name row and identifier column: about 1,000,000 cells.
Matrix filled(int rows, int cols)
{
    // Every cell gets a text, for example r = 2, c = 3 gives 14 + 39 = 53, so "53.25". No cell
    // stays empty for compaction to find by chance.
    TextTable t(rows, cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            t(r, c) = std::to_string(r * 7 + c * 13) + ".25";
    Matrix m;
    m.assign(std::move(t));
    return m;
}

// The mark set by button at the middle of the matrix, painted red as the user sees it.
void markMiddle(Matrix& m, ConsoleState& s)
{
    // For 20001 x 51 the current cell becomes row 10000, column 25 before setMark runs.
    m.setCurrent(m.Rows() / 2, m.Cols() / 2);
    MarkOps::setMark(m, s);
}

// Only Do is timed. Undo runs with the clock paused and is paired so the next round meets the same
// shape again, for example a field added back after one is deleted.
template <OpResult (*Do)(Matrix&, ConsoleState&), OpResult (*Undo)(Matrix&, ConsoleState&)>
void pairOfOps(benchmark::State& state)
{
    Matrix m = filled(kRecords + 1, kFields + 1);
    ConsoleState s;
    markMiddle(m, s);
    for (auto _ : state) {
        // DoNotOptimize keeps the result, so the call cannot be dropped as unused.
        benchmark::DoNotOptimize(Do(m, s));
        state.PauseTiming();
        Undo(m, s);
        state.ResumeTiming();
    }
    // This counter is read after the last Undo, so it gives the matrix's size between rounds.
    state.counters["cells"] = static_cast<double>(m.Rows()) * m.Cols();
}

void BM_AddRecordAfterMark(benchmark::State& st)
{
    // Deleting the marked record undoes the record added after the mark.
    pairOfOps<StructureOps::addRecordAfterMark, StructureOps::deleteMarkedRecord>(st);
}
void BM_DeleteMarkedRecord(benchmark::State& st)
{
    // The deleted record comes back before the mark, where it was.
    pairOfOps<StructureOps::deleteMarkedRecord, StructureOps::addRecordBeforeMark>(st);
}
void BM_AddFieldLeftOfMark(benchmark::State& st)
{
    pairOfOps<StructureOps::addFieldLeftOfMark, StructureOps::deleteMarkedField>(st);
}
void BM_DeleteMarkedField(benchmark::State& st)
{
    pairOfOps<StructureOps::deleteMarkedField, StructureOps::addFieldLeftOfMark>(st);
}
void BM_CutMarkedRecord(benchmark::State& st)
{
    // A cut record is replaced in the same way as a deleted one.
    pairOfOps<ClipboardOps::cutMarkedRecord, StructureOps::addRecordBeforeMark>(st);
}

// 20000 x 50 values with 100 empty records and 100 empty fields spread through them.
void BM_CompactMatrix(benchmark::State& state)
{
    // This gives 20101 rows and 151 columns.
    const int rows = kRecords + 1 + 100;
    const int cols = kFields + 1 + 100;
    Matrix source = filled(rows, cols);
    {
        Matrix::Batch batch(source);
        for (int k = 0; k < 100; ++k) {
            // k = 0 gives row 1 and column 1. k = 99 gives row 1 + 99 * 20099 / 100 = 19899 and
            // column 148. Because the steps exceed 1, the 100 rows are distinct and so are the 100
            // columns. Row 0 and column 0 are never emptied.
            const int emptyRow = 1 + k * (rows - 2) / 100;
            const int emptyCol = 1 + k * (cols - 2) / 100;
            for (int c = 0; c < cols; ++c)
                source.setCell(emptyRow, c, "");
            for (int r = 0; r < rows; ++r)
                source.setCell(r, emptyCol, "");
        }
    }
    int afterRows = 0, afterCols = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The untimed copy keeps source intact for the next round. Compaction changes only m.
        Matrix m = source;
        ConsoleState s;
        state.ResumeTiming();
        StructureOps::compactMatrix(m, s);
        afterRows = m.Rows();
        afterCols = m.Cols();
        state.PauseTiming();
        m = Matrix(); // the copy's release is not part of the operation
        state.ResumeTiming();
    }
    // The before and after counts show how many empty records and fields compaction removed.
    state.counters["rows_before"] = rows;
    state.counters["rows_after"] = afterRows;
    state.counters["cols_before"] = cols;
    state.counters["cols_after"] = afterCols;
}

void BM_Bookmark(benchmark::State& state)
{
    Matrix m = filled(kRecords, kFields); // 1,000,000 cells
    ConsoleState s;
    markMiddle(m, s);
    // Each round takes a bookmark of the same unchanged matrix.
    for (auto _ : state)
        benchmark::DoNotOptimize(BookmarkOps::takeBookmark(m, s));
    state.counters["cells"] = static_cast<double>(m.Rows()) * m.Cols();
}

void BM_RestoreBookmark(benchmark::State& state)
{
    Matrix m = filled(kRecords, kFields);
    ConsoleState s;
    markMiddle(m, s);
    BookmarkOps::takeBookmark(m, s);
    for (auto _ : state) {
        state.PauseTiming();
        // Dropping 100 records untimed gives every restore a change to reverse.
        m.setRows(kRecords - 100); // something to undo
        state.ResumeTiming();
        BookmarkOps::restoreBookmark(m, s);
    }
    state.counters["cells"] = static_cast<double>(m.Rows()) * m.Cols();
}

} // namespace

// Each case is reported in milliseconds.
BENCHMARK(BM_AddRecordAfterMark)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteMarkedRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddFieldLeftOfMark)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteMarkedField)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CutMarkedRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompactMatrix)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bookmark)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RestoreBookmark)->Unit(benchmark::kMillisecond);

} // namespace tabrix

BENCHMARK_MAIN();
