/*
 * Implements the lazy result grid. setColumns replaces the row count and the column functions
 * under a model reset, the data and header methods call those functions only for the cells asked
 * for, and fitColumns widens each column to its listed widest rows after the view has measured
 * what it shows. extremeRows supplies those widest rows for columns of numbers.
 */
#include "tools/ResultTableModel.h"

#include <QHeaderView>
#include <QTableView>

#include <algorithm>

namespace tabrix {

void ResultTableModel::setColumns(int rows, std::vector<Column> columns)
{
    // The reset tells attached views to drop their cached indexes before the columns change.
    beginResetModel();
    // A negative count becomes an empty grid.
    rows_ = std::max(rows, 0);
    columns_ = std::move(columns);
    endResetModel();
}

int ResultTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int ResultTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant ResultTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole || index.row() >= rows_)
        return {};
    const Column& column = columns_[static_cast<std::size_t>(index.column())];
    // A column without a function shows empty text.
    return column.text ? column.text(index.row()) : QString();
}

QVariant ResultTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < 0 || section >= columnCount())
        return {};
    return columns_[static_cast<std::size_t>(section)].heading;
}

Qt::ItemFlags ResultTableModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void ResultTableModel::fitColumns(QTableView* view) const
{
    // The view measures the headings and the rows on view; the widest rows are measured here.
    view->resizeColumnsToContents();
    // Widest rows outside the grid are skipped rather than measured.
    for (int c = 0; c < columnCount(); ++c) {
        int width = view->columnWidth(c);
        for (int row : columns_[static_cast<std::size_t>(c)].widest)
            if (row >= 0 && row < rows_)
                width = std::max(width, view->sizeHintForIndex(index(row, c)).width());
        view->setColumnWidth(c, width);
    }
}

std::vector<int> extremeRows(int count, const std::function<double(int row)>& value)
{
    if (count <= 0)
        return {};
    int low = 0, high = 0;
    // The first value starts as both extremes, so a single value, or values that are all equal,
    // leave low == high and yield one row.
    double lowest = value(0), highest = lowest;
    for (int r = 1; r < count; ++r) {
        const double v = value(r);
        if (v < lowest) {
            lowest = v;
            low = r;
        } else if (v > highest) {
            highest = v;
            high = r;
        }
    }
    return low == high ? std::vector<int>{low} : std::vector<int>{low, high};
}

} // namespace tabrix
