#pragma once

#include "base/TextTable.h"

#include <QAbstractListModel>
#include <QStringList>

#include <string>
#include <vector>

namespace tabrix {

// One of the console's hidden name lists, as a model for the hidden controls that show it:
// position k holds the name of record (or field) k + 1, read from column 0 (or row 0) of the
// grid the names came with. The grid is held as a copy that shares the loaded matrix's store, so
// ten million names cost no more than the matrix itself; names added later follow them.
class NameListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum class Line { Column0, Row0 };
    // What the list holds; a copy costs nothing (the grid and the added names are shared).
    struct Contents {
        TextTable grid;
        Line line = Line::Column0;
        int count = 0;
        QStringList added;
    };

    using QAbstractListModel::QAbstractListModel;

    // The names (1, 0) .. (count, 0) of the grid for Line::Column0, (0, 1) .. (0, count) for Row0.
    void setNames(const TextTable& grid, Line line, int count);
    void setNames(const std::vector<std::string>& names);
    void append(const QStringList& names);

    const Contents& contents() const { return c_; }
    void setContents(Contents contents);

    int count() const { return c_.count + static_cast<int>(c_.added.size()); }
    QString name(int k) const;
    QStringList names() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    Contents c_;
};

} // namespace tabrix
