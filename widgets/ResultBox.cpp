#include "widgets/ResultBox.h"

#include <algorithm>

namespace tabrix {

ResultBox::ResultBox(QWidget* parent) : QLabel(parent) {}

void ResultBox::setBoxWidth(int width)
{
    boxWidth_ = width;
    updateGeometry();
}

QSize ResultBox::minimumSizeHint() const
{
    // A label without word wrap asks for its whole text as its least width.
    const QSize text = QLabel::minimumSizeHint();
    return {std::max(text.width(), boxWidth_), text.height()};
}

QSize ResultBox::sizeHint() const
{
    const QSize text = QLabel::sizeHint();
    return {std::max(text.width(), boxWidth_), text.height()};
}

} // namespace tabrix
