#pragma once

#include "base/Matrix.h"

#include <QAbstractTableModel>
#include <QColor>

namespace tabrix {

// A table model over the console grid's Matrix, so the view draws only what is visible.
// A fixed row 0 or column 0 is not part of the body: it is given as the view's header.
class MatrixModel : public QAbstractTableModel, public MatrixObserver {
    Q_OBJECT
public:
    explicit MatrixModel(Matrix& matrix, QObject* parent = nullptr);
    ~MatrixModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Grid cell <-> model index; an invalid index for a cell drawn as a header.
    QModelIndex indexOf(int row, int col) const;
    int gridRow(const QModelIndex& index) const { return index.row() + matrix_.FixedRows(); }
    int gridCol(const QModelIndex& index) const { return index.column() + matrix_.FixedCols(); }

    // A cell's text as the grid draws it: whole up to kShownLength characters, beyond that cut
    // there and ended with an ellipsis, so a very long value (an imported line of megabytes) is
    // never converted, laid out or measured whole. The matrix keeps the whole text.
    static constexpr int kShownLength = 3000;
    static QString shownText(const std::string& text);

    static QColor toQColor(BgrColor bgr);
    static BgrColor fromQColor(const QColor& color);

    Matrix& matrix() { return matrix_; }

signals:
    void fixedChanged(int fixedRows, int fixedCols);
    void currentCellChanged(int row, int col);
    // The corner cell, drawn outside the body and both headers when row 0 and column 0 are fixed.
    void cornerChanged();

private:
    void cellChanged(int row, int col) override;
    void cellsChanged() override;
    void rowsAboutToBeInserted(int first, int count) override;
    void rowsInserted() override;
    void rowsAboutToBeRemoved(int first, int count) override;
    void rowsRemoved() override;
    void colsAboutToBeInserted(int first, int count) override;
    void colsInserted() override;
    void colsAboutToBeRemoved(int first, int count) override;
    void colsRemoved() override;
    void fixedAboutToChange(int fixedRows, int fixedCols) override;
    void fixedSettled() override;
    void aboutToReset() override;
    void resetDone() override;
    void currentChanged(int row, int col) override;
    // After the shape changed: the headers, the corner and the current cell follow.
    void shapeChanged();

    enum class Pending { None, InsertRows, RemoveRows, InsertCols, RemoveCols };

    Matrix& matrix_;
    Pending pendingFixed_ = Pending::None;
    int shownFixedRows_;
    int shownFixedCols_;
};

} // namespace tabrix
