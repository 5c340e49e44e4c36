#include "console/frmBook.h"

#include "console/Form1.h"
#include "core/App.h"
#include "core/MatrixModel.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace tabrix {

frmBook::frmBook(App& app) : app_(app)
{
    setWindowTitle(QStringLiteral("Bookmark"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Bookmarked Matrix"), this);
    label->setObjectName(QStringLiteral("lblBookmark"));
    layout->addWidget(label);

    model_ = new MatrixModel(book_, this);
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("Book"));
    grid_->setModel(model_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->setDefaultSectionSize(80);
    grid_->verticalHeader()->setMinimumWidth(48);
    layout->addWidget(grid_, 1);

    auto* cmdReturn = new QPushButton(QStringLiteral("Return"), this);
    cmdReturn->setObjectName(QStringLiteral("cmdReturn"));
    layout->addWidget(cmdReturn, 0, Qt::AlignLeft);
    connect(cmdReturn, &QPushButton::clicked, this, &frmBook::returnClick);
    resize(900, 600);
}

frmBook::~frmBook()
{
    // The view and the model go before the matrix they look at.
    delete grid_;
    delete model_;
}

void frmBook::showCells(const TextTable& cells, int rows, int cols)
{
    TextTable shown = cells;
    shown.resize(std::max(rows, 1), std::max(cols, 1));
    Matrix::Batch batch(book_);
    book_.assign(std::move(shown));
    book_.setCurrent(std::min(1, book_.Rows() - 1), std::min(1, book_.Cols() - 1));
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

void frmBook::closeEvent(QCloseEvent* event)
{
    // The title bar's close returns to the console as "Return" does; the window stays loaded.
    event->accept();
    returnClick();
}

} // namespace tabrix
