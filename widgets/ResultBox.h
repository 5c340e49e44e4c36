#pragma once

#include <QLabel>

namespace tabrix {

// A label that shows a result: at least boxWidth wide, so an empty box still reads as a box, and
// never narrower than its whole text, so a layout cannot cut a figure at its start. Where the
// window is too small for every box, the window scrolls (scrollContents).
class ResultBox : public QLabel {
    Q_OBJECT
    Q_PROPERTY(int boxWidth READ boxWidth WRITE setBoxWidth)
public:
    explicit ResultBox(QWidget* parent = nullptr);

    int boxWidth() const { return boxWidth_; }
    void setBoxWidth(int width);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

private:
    int boxWidth_ = 0;
};

} // namespace tabrix
