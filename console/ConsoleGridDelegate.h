#pragma once

#include <QStyledItemDelegate>

namespace tabrix {

// Draws the console grid's cells: a painted cell keeps its colour when it is selected or
// current (the mark and a dragged selection must stay red), and the inset and raised grid-line
// styles are drawn as edges of each cell.
class ConsoleGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum GridLines { NoLines = 0, Flat = 1, Inset = 2, Raised = 3 };

    using QStyledItemDelegate::QStyledItemDelegate;

    void setGridLines(int style) { gridLines_ = style; }
    int gridLines() const { return gridLines_; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    int gridLines_ = Flat;
};

} // namespace tabrix
