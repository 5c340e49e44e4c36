/*
 * Builds the sort panel in code: a field list taken from the matrix's header row, an
 * ascending/descending pair, an exit option, and a multi-column list view showing the sorted keys
 * through a KeyListModel. open fills the field list and resets the direction; clicking a field
 * sorts the table on that column, shows the keys and, after a Yes to the merge question, reorders
 * the matrix rows within one document edit. The panel starts hidden, and showPanel switches its
 * parts together with it.
 */
#include "console/SortPanel.h"

#include "base/Matrix.h"
#include "console/KeyListModel.h"
#include "core/App.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "query/SortOrder.h"
#include "widgets/OptionButton.h"
#include "widgets/WholeEntries.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListView>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tabrix {

namespace {
// The buttons are not auto-exclusive, so checking one never unchecks a sibling; the panel's own
// handlers decide which stay checked.
QRadioButton* option(QWidget* parent, const char* name, const QString& caption,
                     const QString& toolTip = QString())
{
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(toolTip);
    button->setAutoExclusive(false);
    return button;
}
} // namespace

SortPanel::SortPanel(App& app, QWidget* parent) : QWidget(parent), app_(app)
{
    setObjectName(QStringLiteral("sortPanel"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    srtSort_ = new QGroupBox(QStringLiteral("SORT ON FIELD"), this);
    srtSort_->setObjectName(QStringLiteral("srtSort"));
    auto* frame = new QVBoxLayout(srtSort_);
    lstSort_ = new QListWidget(srtSort_);
    lstSort_->setObjectName(QStringLiteral("lstSort"));
    lstSort_->setToolTip(QStringLiteral("Sort Fields"));
    optAscending_ =
        option(srtSort_, "optAscending", QStringLiteral("Ascending"), QStringLiteral("Sort low to high"));
    optExitSort_ = option(srtSort_, "optExitSort", QStringLiteral("Exit Sort"));
    frame->addWidget(lstSort_);
    frame->addWidget(optAscending_);
    frame->addWidget(optExitSort_);

    // The descending option sits outside the frame, so the two handlers keep the pair exclusive.
    auto* side = new QVBoxLayout;
    optDescending_ =
        option(this, "optDescending", QStringLiteral("Descending"), QStringLiteral("Sort High to low"));
    keys_ = new KeyListModel(this);
    lstSorted_ = new QListView(this);
    lstSorted_->setObjectName(QStringLiteral("lstSorted"));
    lstSorted_->setModel(keys_);
    // Entries flow down and into further columns, as a list box of several columns shows them,
    // each column as wide as its widest key.
    lstSorted_->setFlow(QListView::TopToBottom);
    lstSorted_->setWrapping(true);
    lstSorted_->setResizeMode(QListView::Adjust);
    showEntriesWhole(lstSorted_);
    side->addWidget(optDescending_);
    side->addWidget(lstSorted_, 1);
    layout->addWidget(srtSort_);
    layout->addLayout(side, 1);

    // Each click forces its own button on and the other off, so clicking an already checked button
    // leaves it checked rather than toggling it off.
    connect(optAscending_, &QRadioButton::clicked, this, [this] {
        optAscending_->setChecked(true);
        optDescending_->setChecked(false);
    });
    connect(optDescending_, &QRadioButton::clicked, this, [this] {
        optDescending_->setChecked(true);
        optAscending_->setChecked(false);
    });
    // Exit Sort only hides the panel and resets the three option buttons; the matrix is left as it
    // is.
    connect(optExitSort_, &QRadioButton::clicked, this, &SortPanel::close);
    // The item's position in the list is passed on; sortOn turns it into a column.
    connect(lstSort_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { sortOn(lstSort_->row(item)); });
    // The panel stays hidden until open is called.
    showPanel(false);
}

SortPanel::~SortPanel() = default;

void SortPanel::showPanel(bool on)
{
    // Each part's visibility is set along with the panel's own.
    for (QWidget* w :
         {static_cast<QWidget*>(lstSorted_), static_cast<QWidget*>(srtSort_), static_cast<QWidget*>(lstSort_),
          static_cast<QWidget*>(optAscending_), static_cast<QWidget*>(optDescending_)})
        w->setVisible(on);
    setVisible(on);
}

void SortPanel::open()
{
    showPanel(true);
    // Every opening starts ascending with an empty key list.
    optAscending_->setChecked(true);
    optDescending_->setChecked(false);
    lstSort_->clear();
    keys_->setKeys({});
    Matrix& m = app_.matrix();
    // Row 0 becomes current; its cells from column 1 on are the field captions, so column 0 is
    // never offered, and a matrix of 4 columns lists 3 fields.
    m.setRow(0);
    for (int c = 1; c < m.Cols(); ++c)
        lstSort_->addItem(QString::fromStdString(m.cell(0, c)));
}

void SortPanel::close()
{
    showPanel(false);
    clearOptionButton(optAscending_);
    clearOptionButton(optDescending_);
    clearOptionButton(optExitSort_);
}

void SortPanel::hideLists()
{
    lstSort_->hide();
    lstSorted_->hide();
}

void SortPanel::sortOn(int position)
{
    Matrix& m = app_.matrix();
    // List entry 0 stands for column 1, since open skips column 0; clicking the third entry sorts
    // on column 3.
    const int keyCol = position + 1;
    if (keyCol >= m.Cols())
        return; // the matrix lost fields since the list was filled
    SortList list;
    {
        // The old keys are dropped before sorting, and the new ones are set in a single reset once
        // the sort is done.
        keys_->setKeys({});
        BusyCursor::Scope busy(app_.services.busy);
        // Sorts from the table on keyCol, descending only when that option is checked; the matrix
        // itself is untouched until the merge.
        list = sortList(m.table(), keyCol, optDescending_->isChecked());
        keys_->setKeys(list.keys);
    }
    const Dialogs::Button answer = app_.services.dialogs.message(
        QStringLiteral("Merge the sort into existing database?"), QStringLiteral("Continue with Merge?"),
        Dialogs::Icon::None, Dialogs::Buttons::YesNo);
    // On No the sorted keys stay listed and the matrix is not changed.
    if (answer == Dialogs::Button::Yes) {
        BusyCursor::Scope busy(app_.services.busy);
        QWidget* console = window();
        console->hide();
        // Texts move, colours stay where they are, as a cell-by-cell copy leaves them.
        app_.document().edit(QStringLiteral("Sort"), [&] { m.reorderRows(mergeOrder(list)); });
        console->show();
    }
    // Shown again whatever the answer, so the panel's parts are visible after the dialog closes.
    showPanel(true);
}

} // namespace tabrix
