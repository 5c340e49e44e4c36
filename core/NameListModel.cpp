/*
 * Exposes a name list as a flat, read-only list model. The first count names come from one line of
 * a shared grid, skipping its row or column 0. Names appended later sit behind them. setNames and
 * setContents replace everything under a model reset, which also drops the appended names. append
 * adds rows with insert notifications, so views keep their positions.
 */
#include "core/NameListModel.h"

#include <algorithm>
#include <utility>

namespace tabrix {

void NameListModel::setNames(const TextTable& grid, Line line, int count)
{
    // A negative count is clamped to 0, and the empty QStringList drops any names appended before.
    setContents({grid, line, std::max(count, 0), {}});
}

void NameListModel::setContents(Contents contents)
{
    beginResetModel();
    c_ = std::move(contents);
    endResetModel();
}

void NameListModel::setNames(const std::vector<std::string>& names)
{
    // The grid gets an empty row 0 so the names land where Column0 reads them. For example,
    // {"x","y"} gives a 3 by 1 grid with "x" at (1,0), "y" at (2,0) and count 2.
    TextTable column(static_cast<int>(names.size()) + 1, 1);
    for (std::size_t k = 0; k < names.size(); ++k)
        column(static_cast<int>(k) + 1, 0) = names[k];
    setNames(column, Line::Column0, static_cast<int>(names.size()));
}

void NameListModel::append(const QStringList& names)
{
    if (names.isEmpty())
        return;
    // The new rows run from the old count on. With 5 names, appending 2 inserts rows 5 and 6.
    beginInsertRows(QModelIndex(), count(), count() + static_cast<int>(names.size()) - 1);
    c_.added << names;
    endInsertRows();
}

QString NameListModel::name(int k) const
{
    if (k < 0 || k >= count())
        return QString();
    // Past the grid's names, position k is taken from the appended list at k minus the grid count.
    if (k >= c_.count)
        return c_.added[k - c_.count];
    return QString::fromStdString(c_.line == Line::Column0 ? c_.grid.valueOr(k + 1, 0)
                                                           : c_.grid.valueOr(0, k + 1));
}

QStringList NameListModel::names() const
{
    QStringList out;
    out.reserve(count());
    for (int k = 0; k < count(); ++k)
        out << name(k);
    return out;
}

int NameListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent has no children, which keeps the model a flat list.
    return parent.isValid() ? 0 : count();
}

QVariant NameListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return name(index.row());
}

} // namespace tabrix
