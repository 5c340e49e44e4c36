/*
 * Provides gtest checks that text is drawn whole. For a label, the check compares the text's width
 * with the label's box. It then looks for the nearest scroll area between the label and the
 * window, and either requires the box inside the window or requires the area's contents to hold
 * the box and its scroll bars to reach every part. For a list view, the check tests each row's
 * item against the text's width plus the focus margins, and requires the view to scroll far enough
 * to reach the item's right edge.
 */
#include "tests/support/ShownWhole.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <gtest/gtest.h>

namespace tabrix {

void expectShownWhole(QWidget* window, QLabel* label, const std::string& context)
{
    SCOPED_TRACE(context + " " + label->objectName().toStdString());
    const QString text = label->text();
    EXPECT_LE(label->fontMetrics().horizontalAdvance(text), label->contentsRect().width()) << text.size();
    QScrollArea* area = nullptr;
    // The search stops at the window, so a scroll area outside it is not considered.
    for (QWidget* w = label->parentWidget(); w && w != window && !area; w = w->parentWidget())
        area = qobject_cast<QScrollArea*>(w);
    if (!area) {
        // Without a scroll area, the label's box, mapped into window coordinates, must fit inside
        // the window's rectangle.
        const QRect onWindow(label->mapTo(window, QPoint(0, 0)), label->size());
        EXPECT_TRUE(window->rect().contains(onWindow));
        return;
    }
    QWidget* contents = area->widget();
    const QRect inArea(label->mapTo(contents, QPoint(0, 0)), label->size());
    EXPECT_TRUE(contents->rect().contains(inArea));
    // Contents 500 wide in a 300-wide viewport need a scroll maximum of at least 200.
    EXPECT_GE(area->horizontalScrollBar()->maximum(), contents->width() - area->viewport()->width());
    EXPECT_GE(area->verticalScrollBar()->maximum(), contents->height() - area->viewport()->height());
}

void expectEntriesShownWhole(QAbstractItemView* view, const std::string& context)
{
    SCOPED_TRACE(context + " " + view->objectName().toStdString());
    // The focus frame's horizontal margin plus one pixel, on each side.
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    const QAbstractItemModel* model = view->model();
    // An empty model fails and ends the check, because ASSERT returns from the function.
    ASSERT_GT(model->rowCount(), 0);
    for (int r = 0; r < model->rowCount(); ++r) {
        const QModelIndex index = model->index(r, 0);
        const QString text = index.data().toString();
        const QRect rect = view->visualRect(index);
        EXPECT_GE(rect.width(), view->fontMetrics().horizontalAdvance(text) + margins) << text.toStdString();
        // Adding the scroll value turns the item's right edge into content coordinates, which must
        // lie within the viewport width plus the furthest scroll.
        EXPECT_LE(rect.right() + view->horizontalScrollBar()->value(),
                  view->viewport()->width() + view->horizontalScrollBar()->maximum())
            << text.toStdString();
    }
}

} // namespace tabrix
