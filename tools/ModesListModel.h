#pragma once

#include "tools/SummaryStatistics.h"

#include <QAbstractListModel>

class QListView;

namespace tabrix {

// The modes list as a list model: one row per value, texts kept once per distinct value, so a
// view of a million values draws only what it shows.
class ModesListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setList(ModesList list);
    void clear() { setList(ModesList()); }
    const ModesList& list() const { return list_; }

    // The view asks for an index of every row when it lays the list out: made without the
    // base class's calls back into rowCount() and columnCount().
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    ModesList list_;
    int rows_ = 0;
};

// Shows a modes list with every entry whole and nothing laid out ahead: entries run down the
// columns of the view, every column as wide as the widest entry of the list, measured once per
// list from a table of character widths.
void showModesWhole(QListView* view, ModesListModel* model);

} // namespace tabrix
