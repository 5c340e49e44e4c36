#pragma once

#include "core/Matrix.h"

#include <QMainWindow>

class App;
class MatrixModel;
class QTableView;

// The data console: the grid CCost holding the matrix, and the operations around it.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(App& app);
    ~Form1() override;

    Matrix& matrix() { return matrix_; }
    QTableView* grid() const { return grid_; }

private:
    App& app_;
    Matrix matrix_;
    MatrixModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
};
