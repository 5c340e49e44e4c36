#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>
#include <vector>

class QTableView;

namespace tabrix {

// A result grid over a run's own vectors: each column is a function from a row (0 for record 1)
// to its text, so a grid of a million periods formats only the rows on view and holds nothing
// but the run. The headings are the columns' header texts.
class ResultTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString heading;
        std::function<QString(int row)> text; // none: an empty column
        // Rows whose texts are the widest of the column (a column of numbers: its smallest and
        // largest), so its width is measured without formatting every row.
        std::vector<int> widest;
    };

    using QAbstractTableModel::QAbstractTableModel;

    void setColumns(int rows, std::vector<Column> columns);
    int rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Columns as wide as their headings and their widest texts, so no figure is cut.
    void fitColumns(QTableView* view) const;

private:
    int rows_ = 0;
    std::vector<Column> columns_;
};

// The rows of the smallest and the largest of count values (the widest texts of a column of
// numbers shown with one pattern); none for no values.
std::vector<int> extremeRows(int count, const std::function<double(int row)>& value);

} // namespace tabrix
