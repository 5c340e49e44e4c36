#include "console/frmBook.h"

#include "console/Form1.h"
#include "core/App.h"
#include "ui_frmBook.h"
#include "widgets/MatrixGrid.h"
#include "widgets/WindowKit.h"

#include <QHeaderView>
#include <QTableView>

#include <algorithm>

namespace tabrix {

frmBook::frmBook(App& app) : app_(app), ui_(std::make_unique<Ui::frmBook>())
{
    ui_->setupUi(this);
    // The title bar's close returns to the console as "Return" does; the window stays loaded.
    equipWindow(app_, *this, {.exit = [this] { returnClick(); }});
    // The grid over the bookmark's own matrix takes the place (and the name) of the form's view.
    book_ = MatrixGrid::replace(ui_->Book);
    ui_->Book = book_->view();
    ui_->Book->verticalHeader()->setMinimumWidth(48);
    connect(ui_->cmdReturn, &QPushButton::clicked, this, &frmBook::returnClick);
}

frmBook::~frmBook() = default;

void frmBook::showCells(const TextTable& cells, int rows, int cols)
{
    TextTable shown = cells;
    shown.resize(std::max(rows, 1), std::max(cols, 1));
    Matrix& book = book_->matrix();
    Matrix::Batch batch(book);
    book.assign(std::move(shown));
    book.setCurrent(std::min(1, book.Rows() - 1), std::min(1, book.Cols() - 1));
}

QTableView* frmBook::grid() const
{
    return ui_->Book;
}

void frmBook::returnClick()
{
    // The bookmark window stays open behind the console.
    Form1* console = app_.forms.get<Form1>();
    console->show();
    console->raise();
    console->activateWindow();
    console->focusGrid();
}

} // namespace tabrix
