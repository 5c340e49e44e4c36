#pragma once

#include "core/Matrix.h"

#include <QMainWindow>

#include <string>
#include <vector>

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
    MatrixModel* model() const { return model_; }
    // Gives the grid the keyboard focus (the window must be visible).
    void focusGrid();

    // The hidden name lists: List1/cboCInput shadow the record identifiers, List2/cboCDests the
    // field names; position k holds the name of record (field) k + 1.
    void setRecordNames(const std::vector<std::string>& names);
    void setFieldNames(const std::vector<std::string>& names);

private:
    App& app_;
    Matrix matrix_;
    MatrixModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
};
