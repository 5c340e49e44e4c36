/*
 * Holds a 10 x 10 matrix, with its cursor set past the fixed rows and columns, and four name lists
 * in two pairs: a list and its choices for records, and the same for fields. setRecordNames,
 * setFieldNames and setNamesFromGrid write both lists of a pair alike; appendChoices adds to the
 * choices alone, and names and setNames save and restore all four as they stand.
 */
#include "core/ConsoleData.h"

namespace tabrix {

ConsoleData::ConsoleData() : matrix(10, 10)
{
    // A new grid's cursor sits on its first cell that is not a header.
    matrix.setCurrent(matrix.FixedRows(), matrix.FixedCols());
}

void ConsoleData::setRecordNames(const std::vector<std::string>& names)
{
    recordList_.setNames(names);
    recordChoices_.setNames(names);
}

void ConsoleData::setFieldNames(const std::vector<std::string>& names)
{
    fieldList_.setNames(names);
    fieldChoices_.setNames(names);
}

void ConsoleData::setNamesFromGrid(const TextTable& grid, int records, int fields)
{
    // Column 0 feeds the record pair and row 0 the field pair.
    recordList_.setNames(grid, NameListModel::Line::Column0, records);
    recordChoices_.setNames(grid, NameListModel::Line::Column0, records);
    fieldList_.setNames(grid, NameListModel::Line::Row0, fields);
    fieldChoices_.setNames(grid, NameListModel::Line::Row0, fields);
}

void ConsoleData::appendChoices(const QStringList& records, const QStringList& fields)
{
    recordChoices_.append(records);
    fieldChoices_.append(fields);
}

ConsoleData::Names ConsoleData::names() const
{
    return {recordList_.contents(), fieldList_.contents(), recordChoices_.contents(),
            fieldChoices_.contents()};
}

void ConsoleData::setNames(const Names& names)
{
    recordList_.setContents(names.records);
    fieldList_.setContents(names.fields);
    recordChoices_.setContents(names.recordChoices);
    fieldChoices_.setContents(names.fieldChoices);
}

} // namespace tabrix
