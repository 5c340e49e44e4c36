#include "tools/ModesListModel.h"

#include <QApplication>
#include <QFontMetrics>
#include <QListView>
#include <QStyle>
#include <QStyledItemDelegate>

#include <array>
#include <limits>

namespace tabrix {

void ModesListModel::setList(ModesList list)
{
    beginResetModel();
    list_ = std::move(list);
    rows_ = static_cast<int>(std::min<std::size_t>(list_.size(), std::numeric_limits<int>::max()));
    endResetModel();
}

QModelIndex ModesListModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || row >= rows_ || column != 0 || parent.isValid())
        return {};
    return createIndex(row, column);
}

int ModesListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

QVariant ModesListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return list_.text(static_cast<std::size_t>(index.row()));
}

namespace {

// Every entry as wide as the list's widest: the view then asks for one size and places entries
// by arithmetic, so a million entries cost no more to show than a screenful.
class WidestEntryDelegate : public QStyledItemDelegate {
public:
    WidestEntryDelegate(ModesListModel* model, QObject* parent) : QStyledItemDelegate(parent), model_(model)
    {
        connect(model, &QAbstractItemModel::modelReset, this, [this] { size_ = QSize(); });
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!size_.isValid() || option.font != font_)
            measure(option, index);
        return size_;
    }

private:
    void measure(const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        font_ = option.font;
        const QFontMetrics metrics(font_);
        std::array<int, 128> ascii{};
        for (std::size_t c = 0; c < ascii.size(); ++c)
            ascii[c] = metrics.horizontalAdvance(QChar(static_cast<char16_t>(c)));
        int widest = 0;
        const ModesList& list = model_->list();
        for (std::size_t i = 0; i < list.distinct(); ++i) {
            const std::string_view text = list.distinctText(i);
            int width = 0;
            for (char ch : text) {
                if (static_cast<unsigned char>(ch) >= ascii.size()) {
                    width = metrics.horizontalAdvance(QString::fromUtf8(text.data(), qsizetype(text.size())));
                    break;
                }
                width += ascii[static_cast<unsigned char>(ch)];
            }
            widest = std::max(widest, width);
        }
        // The style's margins around a text, from its size of one sample entry; kerning can make
        // a text a little wider than its characters' sum.
        QStyleOptionViewItem sample = option;
        initStyleOption(&sample, index);
        sample.text = QStringLiteral("0");
        const QWidget* widget = option.widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        const QSize one = style->sizeFromContents(QStyle::CT_ItemViewItem, &sample, QSize(), widget);
        const int margins = one.width() - metrics.horizontalAdvance(sample.text);
        size_ = QSize(margins + widest + metrics.averageCharWidth() / 2 + 1, one.height());
    }

    ModesListModel* model_;
    mutable QFont font_;
    mutable QSize size_;
};

} // namespace

void showModesWhole(QListView* view, ModesListModel* model)
{
    view->setModel(model);
    view->setItemDelegate(new WidestEntryDelegate(model, view));
    view->setUniformItemSizes(true);
    view->setTextElideMode(Qt::ElideNone);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Columns as tall as the view: laid out again when the window changes size, or a grown
    // window leaves them short and a shrunk one cuts their last entries off.
    view->setResizeMode(QListView::Adjust);
}

} // namespace tabrix
