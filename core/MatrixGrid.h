#pragma once

#include "base/Matrix.h"

#include <QWidget>

class MatrixModel;
class QTableView;

// A grid of its own: a Matrix, a MatrixModel over it and a QTableView showing it, torn down in
// that order's reverse (view, model, matrix), so a result grid of a tool window is one member.
// The view carries the given object name, so the grid is found by its control name.
class MatrixGrid : public QWidget {
    Q_OBJECT
public:
    explicit MatrixGrid(const QString& viewName, QWidget* parent = nullptr);
    ~MatrixGrid() override;

    Matrix& matrix() { return matrix_; }
    const Matrix& matrix() const { return matrix_; }
    MatrixModel* model() const { return model_; }
    QTableView* view() const { return view_; }

private:
    Matrix matrix_;
    MatrixModel* model_ = nullptr;
    QTableView* view_ = nullptr;
};
