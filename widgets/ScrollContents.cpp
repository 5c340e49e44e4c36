#include "widgets/ScrollContents.h"

#include <QLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tabrix {

QScrollArea* scrollContents(QWidget* window)
{
    QLayout* layout = window->layout();
    auto* contents = new QWidget;
    contents->setObjectName(window->objectName() + QStringLiteral("Contents"));
    // Taking the layout over moves the window's controls to the new widget with it.
    if (layout)
        contents->setLayout(layout);
    auto* area = new QScrollArea(window);
    area->setObjectName(window->objectName() + QStringLiteral("Scroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(contents);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(area);
    return area;
}

} // namespace tabrix
