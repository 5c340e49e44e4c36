#pragma once

#include "tools/SummaryStatistics.h"

#include <QAbstractListModel>

namespace tabrix {

// The modes list as a list model: one row per value, texts kept once per distinct value, so a
// view of a million values draws only what it shows.
class ModesListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setList(ModesList list);
    void clear() { setList(ModesList()); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    ModesList list_;
};

} // namespace tabrix
