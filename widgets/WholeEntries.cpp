#include "widgets/WholeEntries.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QListView>
#include <QStyle>
#include <QStyledItemDelegate>

#include <array>

namespace tabrix {

namespace {

// Sizes an entry from the widths of its characters, looked up in a table made once per font: a
// few nanoseconds an entry where the style's own measurement shapes the text each time.
class WholeEntryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QString text = index.data(Qt::DisplayRole).toString();
        if (option.font != font_ || height_ < 0)
            measureFont(option, index);
        return {margins_ + textWidth(text), height_};
    }

private:
    void measureFont(const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        font_ = option.font;
        const QFontMetrics metrics(font_);
        for (std::size_t c = 0; c < ascii_.size(); ++c)
            ascii_[c] = metrics.horizontalAdvance(QChar(static_cast<char16_t>(c)));
        other_.clear();
        // The style's margins around the text, from its size of one sample entry.
        QStyleOptionViewItem sample = option;
        initStyleOption(&sample, index);
        sample.text = QStringLiteral("0");
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        const QSize size = style->sizeFromContents(QStyle::CT_ItemViewItem, &sample, QSize(), widget);
        margins_ = size.width() - metrics.horizontalAdvance(sample.text);
        height_ = size.height();
        // Kerning and shaping can make a text a little wider than its characters' sum.
        slack_ = metrics.averageCharWidth() / 2 + 1;
    }

    int textWidth(const QString& text) const
    {
        int width = 0;
        bool plain = true;
        for (QChar ch : text) {
            if (ch.unicode() < ascii_.size()) {
                width += ascii_[ch.unicode()];
            } else if (!ch.isSurrogate()) {
                auto it = other_.find(ch.unicode());
                if (it == other_.end())
                    it = other_.insert(ch.unicode(), QFontMetrics(font_).horizontalAdvance(ch));
                width += *it;
            } else {
                plain = false;
            }
        }
        return plain ? width + slack_ : QFontMetrics(font_).horizontalAdvance(text) + slack_;
    }

    mutable QFont font_;
    mutable std::array<int, 128> ascii_{};
    mutable QHash<char16_t, int> other_;
    mutable int margins_ = 0;
    mutable int height_ = -1;
    mutable int slack_ = 0;
};

} // namespace

void showEntriesWhole(QListView* view)
{
    view->setItemDelegate(new WholeEntryDelegate(view));
    view->setUniformItemSizes(false);
    view->setTextElideMode(Qt::ElideNone);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setLayoutMode(QListView::Batched);
    view->setBatchSize(5000);
}

} // namespace tabrix
