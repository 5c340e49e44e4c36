/*
 * Builds the table view over its own model and matrix and tears them down in a set order.
 */
#include "core/MatrixGrid.h"

#include "core/MatrixModel.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

MatrixGrid::MatrixGrid(const QString& viewName, QWidget* parent) : QWidget(parent)
{
    model_ = new MatrixModel(matrix_, this);
    view_ = new QTableView(this);
    view_->setObjectName(viewName);
    view_->setModel(model_);
    // The view never edits: NoEditTriggers stops every edit the view would start on a key or
    // click.
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->horizontalHeader()->setDefaultSectionSize(80);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
}

// Without these deletes, QWidget's destructor would free its children only after matrix_, a
// member, is already gone. The view goes first because it holds the model.
MatrixGrid::~MatrixGrid()
{
    // The view and the model go before the matrix they look at.
    delete view_;
    delete model_;
}
