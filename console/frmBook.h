#pragma once

#include "base/TextTable.h"

#include <QWidget>

#include <memory>

class QTableView;
namespace Ui {
class frmBook;
}

namespace tabrix {

class App;
class MatrixGrid;

// The bookmark window: the bookmarked matrix, cell for cell, in the grid Book. Once loaded it
// stays loaded; Bookmark and Show Bookmark refill its grid.
class frmBook : public QWidget {
    Q_OBJECT
public:
    explicit frmBook(App& app);
    ~frmBook() override;

    // Shows these cells (the bookmark's Rows x Cols) in the grid Book.
    void showCells(const TextTable& cells, int rows, int cols);
    QTableView* grid() const;

private:
    void returnClick();

    App& app_;
    std::unique_ptr<Ui::frmBook> ui_;
    // Owns the bookmarked matrix and the model and view over it (the view named Book).
    MatrixGrid* book_ = nullptr;
};

} // namespace tabrix
