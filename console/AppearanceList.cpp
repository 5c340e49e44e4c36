/*
 * Builds a floating list of the appearance items, in the order of IdentifierOps::kAppearanceItems,
 * hidden until showOverGrid places it over the grid. A click passes the item's row to itemChosen,
 * which first offers it to a document edit as a header item; otherwise it opens the font or colour
 * dialog or sets the grid lines through GridPane. A click on empty list space returns focus to the
 * grid.
 */
#include "console/AppearanceList.h"

#include "console/GridPane.h"
#include "console/IdentifierOps.h"
#include "core/App.h"
#include "platform/Dialogs.h"
#include "widgets/MatrixModel.h"

#include <QMouseEvent>

namespace tabrix {

AppearanceList::AppearanceList(App& app, Matrix& matrix, GridPane* grid, QWidget* parent)
    : QListWidget(parent), app_(app), matrix_(matrix), grid_(grid)
{
    setObjectName(QStringLiteral("lstGrid"));
    setToolTip(QStringLiteral("Grid Appearance"));
    for (std::string_view item : IdentifierOps::kAppearanceItems)
        addItem(QString::fromLatin1(item.data(), static_cast<qsizetype>(item.size())));
    hide();
    // The row index is what itemChosen numbers items by, so reordering kAppearanceItems changes
    // what each number does.
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { itemChosen(row(item)); });
    viewport()->installEventFilter(this);
}

void AppearanceList::showOverGrid()
{
    const QPoint corner = grid_->geometry().topLeft() + QPoint(24, 24);
    // The height allows every row at row 0's height plus 8: ten rows of 20 px give 208 px.
    setGeometry(QRect(corner, QSize(180, sizeHintForRow(0) * count() + 8)));
    raise();
    show();
}

bool AppearanceList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewport() && event->type() == QEvent::MouseButtonRelease &&
        !itemAt(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        // A click beside the items applies nothing.
        grid_->focusGrid();
        // Returning false lets the list still handle the release itself.
        return false;
    }
    return QListWidget::eventFilter(watched, event);
}

void AppearanceList::itemChosen(int item)
{
    Dialogs& dialogs = app_.services.dialogs;
    // Set on every choice before any dialog opens, and never cleared.
    dialogCancelError_ = true;
    if (app_.document().edit(QStringLiteral("Grid Appearance"),
                             [&] { return IdentifierOps::applyHeaderItem(matrix_, item); })) {
        // The view follows the fixed settings through the model.
    } else if (item == 4) {
        const std::optional<QFont> font = dialogs.font(grid_->font());
        if (!font)
            return; // a cancelled dialog changes nothing and leaves the list shown
        grid_->applyGridFont(*font);
    } else if (item == 5) {
        // When the grid has no GridColorFixed property, the colour dialog starts from gray.
        const QVariant current = grid_->property("GridColorFixed");
        const std::optional<QColor> color =
            dialogs.color(current.isValid() ? MatrixModel::toQColor(current.toUInt()) : QColor(Qt::gray));
        if (!color)
            return;
        grid_->applyFixedGridColor(*color);
    } else if (item >= 6 && item <= 9) {
        // Items 6 .. 9 become line settings 0 .. 3.
        grid_->applyGridLines(item - 6);
    } else {
        // Other items leave the list shown and only return focus to the grid.
        grid_->focusGrid();
        return;
    }
    hide();
    grid_->focusGrid();
}

} // namespace tabrix
