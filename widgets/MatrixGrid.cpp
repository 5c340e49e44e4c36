/*
 * Shows a table view over the grid's own matrix through a model that adds per-cell tool tips from
 * a map keyed by row and column. replace puts a grid where a designer's table stood.
 */
#include "widgets/MatrixGrid.h"

#include "widgets/MatrixModel.h"

#include <QHeaderView>
#include <QLayout>
#include <QTableView>
#include <QVBoxLayout>

namespace tabrix {

namespace {

// The grid's model with the grid's per-cell tool tips.
class TippedModel : public MatrixModel {
public:
    TippedModel(Matrix& matrix, const MatrixGrid& grid) : MatrixModel(matrix, nullptr), grid_(grid) {}

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::ToolTipRole && index.isValid()) {
            const QString tip = grid_.toolTip(gridRow(index), gridCol(index));
            // An empty tip gives no tooltip at all rather than an empty one.
            return tip.isEmpty() ? QVariant() : QVariant(tip);
        }
        return MatrixModel::data(index, role);
    }

private:
    const MatrixGrid& grid_;
};

} // namespace

MatrixGrid::MatrixGrid(const QString& viewName, QWidget* parent) : QWidget(parent)
{
    // The model is built without a parent and then adopted by the grid.
    model_ = new TippedModel(matrix_, *this);
    model_->setParent(this);
    view_ = new QTableView(this);
    view_->setObjectName(viewName);
    view_->setModel(model_);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->horizontalHeader()->setDefaultSectionSize(80);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
}

MatrixGrid::~MatrixGrid()
{
    // The view and the model go before the matrix they look at.
    delete view_;
    delete model_;
}

MatrixGrid* MatrixGrid::replace(QTableView* placeholder)
{
    QWidget* parent = placeholder->parentWidget();
    auto* grid = new MatrixGrid(placeholder->objectName(), parent);
    // Size policy and limits copy over, so the layout treats the grid as it did the placeholder.
    grid->setSizePolicy(placeholder->sizePolicy());
    grid->setMinimumSize(placeholder->minimumSize());
    grid->setMaximumSize(placeholder->maximumSize());
    // replaceWidget hands back the placeholder's layout item, which the caller must delete;
    // without a layout the grid takes the placeholder's geometry instead.
    if (parent && parent->layout())
        delete parent->layout()->replaceWidget(placeholder, grid, Qt::FindChildrenRecursively);
    else
        grid->setGeometry(placeholder->geometry());
    delete placeholder;
    return grid;
}

void MatrixGrid::setToolTip(int row, int col, const QString& text)
{
    // An empty text removes the entry, so the map holds only tips that are shown.
    if (text.isEmpty())
        toolTips_.erase({row, col});
    else
        toolTips_[{row, col}] = text;
}

void MatrixGrid::clearToolTips()
{
    toolTips_.clear();
}

QString MatrixGrid::toolTip(int row, int col) const
{
    const auto it = toolTips_.find({row, col});
    return it == toolTips_.end() ? QString() : it->second;
}

} // namespace tabrix
