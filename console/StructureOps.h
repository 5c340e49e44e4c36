#pragma once

#include "base/OpResult.h"

namespace tabrix {

class Matrix;
struct ConsoleState;

// Record and field insertion and deletion at the mark, the clears and CompactMatrix. Texts shift
// with their records and fields (identifiers and names included); colours stay where they are
// painted, as the mark and the selection are positions.
namespace StructureOps {

// Insertions grow the grid by one record or field even without a mark (then the new row or
// column stays at the end); new cells at the mark get "0".
OpResult addRecordAfterMark(Matrix& m, ConsoleState& s);
OpResult addRecordBeforeMark(Matrix& m, ConsoleState& s); // a mark on row 0 inserts before record 1
OpResult addFieldLeftOfMark(Matrix& m, ConsoleState& s);
OpResult addFieldRightOfMark(Matrix& m, ConsoleState& s);

// Deleting the only record or field is refused before anything changes.
OpResult deleteMarkedRecord(Matrix& m, ConsoleState& s);
OpResult deleteMarkedField(Matrix& m, ConsoleState& s);

OpResult clearCell(Matrix& m);
OpResult clearMarkedRow(Matrix& m, ConsoleState& s);
OpResult clearMarkedColumn(Matrix& m, ConsoleState& s);
OpResult clearMatrix(Matrix& m);

// Removes every empty column, then every empty row (names and identifiers count), keeping at
// least one record and one field; the mark becomes inactive when anything was removed.
OpResult compactMatrix(Matrix& m, ConsoleState& s);

} // namespace StructureOps

} // namespace tabrix
