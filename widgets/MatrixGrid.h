#pragma once

#include "base/Matrix.h"

#include <QWidget>

#include <map>
#include <utility>

class QTableView;

namespace tabrix {

class MatrixModel;

// A grid of its own: a Matrix, a MatrixModel over it and a QTableView showing it, torn down in
// that order's reverse (view, model, matrix), so a result grid of a tool window is one member.
// The view carries the given object name, so the grid is found by its control name.
class MatrixGrid : public QWidget {
    Q_OBJECT
public:
    explicit MatrixGrid(const QString& viewName, QWidget* parent = nullptr);
    ~MatrixGrid() override;

    // Puts a grid where a form's layout has a placeholder view, under the placeholder's name,
    // which goes.
    static MatrixGrid* replace(QTableView* placeholder);

    // A tool tip for one cell, in grid coordinates (fixed row 0 and column 0 included); an empty
    // text removes it.
    void setToolTip(int row, int col, const QString& text);
    void clearToolTips();
    QString toolTip(int row, int col) const;

    Matrix& matrix() { return matrix_; }
    const Matrix& matrix() const { return matrix_; }
    MatrixModel* model() const { return model_; }
    QTableView* view() const { return view_; }

private:
    Matrix matrix_;
    MatrixModel* model_ = nullptr;
    QTableView* view_ = nullptr;
    std::map<std::pair<int, int>, QString> toolTips_;
};

} // namespace tabrix
