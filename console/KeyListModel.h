#pragma once

#include <QAbstractListModel>

#include <string>
#include <vector>

namespace tabrix {

// The sorted key list as a model, so a list of many thousand keys costs one reset, not an item
// per entry.
class KeyListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setKeys(std::vector<std::string> keys);
    const std::vector<std::string>& keys() const { return keys_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<std::string> keys_;
};

} // namespace tabrix
