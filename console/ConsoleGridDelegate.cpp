/*
 * Paints console grid cells through QStyledItemDelegate. It drops the selected state for cells
 * whose model supplies a background, so that colour stays visible. It also draws two-tone edges
 * around each cell for the Inset and Raised grid-line styles; NoLines and Flat get only the base
 * painting.
 */
#include "console/ConsoleGridDelegate.h"

#include <QPainter>

namespace tabrix {

void ConsoleGridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // Only cells with a BackgroundRole value lose the highlight; unpainted cells still show the
    // normal selection colour.
    if (index.data(Qt::BackgroundRole).isValid())
        option->state &= ~QStyle::State_Selected;
}

void ConsoleGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (gridLines_ != Inset && gridLines_ != Raised)
        return;
    const QRect r = option.rect;
    const QColor shadow = option.palette.color(QPalette::Dark);
    const QColor light = option.palette.color(QPalette::Light);
    // Inset puts the dark colour on the top and left edges and the light colour on the bottom and
    // right; Raised swaps them. save and restore keep the pen change out of later painting.
    const QColor& topLeft = gridLines_ == Inset ? shadow : light;
    const QColor& bottomRight = gridLines_ == Inset ? light : shadow;
    painter->save();
    painter->setPen(topLeft);
    painter->drawLine(r.topLeft(), r.topRight());
    painter->drawLine(r.topLeft(), r.bottomLeft());
    painter->setPen(bottomRight);
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    painter->drawLine(r.topRight(), r.bottomRight());
    painter->restore();
}

} // namespace tabrix
