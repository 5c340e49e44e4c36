#include "tools/ModesListModel.h"

#include <limits>

namespace tabrix {

void ModesListModel::setList(ModesList list)
{
    beginResetModel();
    list_ = std::move(list);
    endResetModel();
}

int ModesListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return static_cast<int>(std::min<std::size_t>(list_.size(), std::numeric_limits<int>::max()));
}

QVariant ModesListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return list_.text(static_cast<std::size_t>(index.row()));
}

} // namespace tabrix
