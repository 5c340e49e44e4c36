/*
 * Exposes a vector of key strings as a flat list model; setKeys swaps the whole vector inside one
 * reset, so views fetch everything again at once.
 */
#include "console/KeyListModel.h"

namespace tabrix {

void KeyListModel::setKeys(std::vector<std::string> keys)
{
    beginResetModel();
    keys_ = std::move(keys);
    endResetModel();
}

int KeyListModel::rowCount(const QModelIndex& parent) const
{
    // Only the root has rows, which keeps the list flat.
    return parent.isValid() ? 0 : static_cast<int>(keys_.size());
}

QVariant KeyListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= static_cast<int>(keys_.size()))
        return {};
    return QString::fromStdString(keys_[static_cast<std::size_t>(index.row())]);
}

} // namespace tabrix
