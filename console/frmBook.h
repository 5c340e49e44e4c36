#pragma once

#include "base/Matrix.h"

#include <QWidget>

class QTableView;

namespace tabrix {

class App;
class MatrixModel;

// The bookmark window: the bookmarked matrix, cell for cell, in the grid Book. Once loaded it
// stays loaded; Bookmark and Show Bookmark refill its grid.
class frmBook : public QWidget {
    Q_OBJECT
public:
    explicit frmBook(App& app);
    ~frmBook() override;

    // Shows these cells (the bookmark's Rows x Cols) in the grid Book.
    void showCells(const TextTable& cells, int rows, int cols);
    Matrix& book() { return book_; }
    QTableView* grid() const { return grid_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void returnClick();

    App& app_;
    Matrix book_;
    MatrixModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
};

} // namespace tabrix
