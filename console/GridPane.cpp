// The console grid's events: keys into the current cell, clicks feeding the mark and the
// selection, and keeping the view's current cell on the matrix's.

#include "console/GridPane.h"
#include "console/CellEntry.h"
#include "console/ClipboardOps.h"

#include "console/MarkOps.h"

#include "console/ConsoleGridDelegate.h"
#include "core/App.h"
#include "widgets/MatrixModel.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace tabrix {

GridPane::GridPane(App& app, Matrix& matrix, QWidget* parent) : QTableView(parent), app_(app), matrix_(matrix)
{
    model_ = new MatrixModel(matrix_, this);
    setObjectName(QStringLiteral("CCost"));
    setToolTip(QStringLiteral("Edit Grid"));
    setModel(model_);
    gridLook_ = new ConsoleGridDelegate(this);
    setItemDelegate(gridLook_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // The Tab key leaves the grid for the "TAB" button, which moves the column.
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    // The window's cyan is not the grid's: cells and headers keep the ordinary colours.
    QPalette ordinary = QApplication::palette(this);
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            const auto r = static_cast<QPalette::ColorRole>(role);
            ordinary.setColor(group, r, ordinary.color(group, r));
        }
    setPalette(ordinary);
    verticalHeader()->setMinimumWidth(48);
    // A long record identifier is elided in the side header rather than pushing the cells away.
    verticalHeader()->setMaximumWidth(400);
    horizontalHeader()->setDefaultSectionSize(80);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
    }
    corner_ = new QLabel(this);
    corner_->setObjectName(QStringLiteral("CCostCorner"));
    corner_->setAutoFillBackground(true);
    corner_->setContentsMargins(3, 0, 3, 0);
    installEventFilter(this);
    viewport()->installEventFilter(this);
    showFixedHeaders(matrix_.FixedRows(), matrix_.FixedCols());
    connect(model_, &MatrixModel::fixedChanged, this, &GridPane::showFixedHeaders);
    connect(model_, &MatrixModel::cornerChanged, this, &GridPane::showCorner);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()})
        connect(header, &QHeaderView::geometriesChanged, this, &GridPane::showCorner);
    connect(model_, &MatrixModel::currentCellChanged, this, &GridPane::matrixCurrentChanged);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { viewCurrentChanged(current); });
    enteredRow_ = matrix_.Row();
    enteredCol_ = matrix_.Col();
    showCurrentInView();
}

GridPane::~GridPane()
{
    // The view sends events while it is torn down; they are no longer the grid's to handle.
    viewport()->removeEventFilter(this);
    removeEventFilter(this);
}

void GridPane::focusGrid()
{
    setFocus();
}

bool GridPane::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::KeyPress)
        return gridKeyPress(static_cast<QKeyEvent*>(event));
    if (watched == this && event->type() == QEvent::FocusIn &&
        !model_->indexOf(matrix_.Row(), matrix_.Col()).isValid()) {
        // The view puts its cursor on the first cell when it gains focus without one; the grid's
        // current cell is a header cell and stays there.
        {
            QScopedValueRollback guard(syncingView_, true);
            QTableView::event(event);
        }
        showCurrentInView();
        return true;
    }
    if (watched == viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: gridMousePress(static_cast<QMouseEvent*>(event)); break;
        case QEvent::MouseButtonDblClick: MarkOps::armMark(app_.document().state); break;
        case QEvent::MouseButtonRelease: gridMouseRelease(static_cast<QMouseEvent*>(event)); break;
        default: break;
        }
        return false;
    }
    return QTableView::eventFilter(watched, event);
}

bool GridPane::gridKeyPress(QKeyEvent* event)
{
    ConsoleState& s = app_.document().state;
    // Undo and Redo from the grid, whether or not the window's shortcuts saw the keys first.
    const QKeyCombination chord = event->keyCombination();
    if (chord == QKeyCombination(Qt::ControlModifier, Qt::Key_Z)) {
        app_.document().undo();
        return true;
    }
    if (chord == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
        chord == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)) {
        app_.document().redo();
        return true;
    }
    switch (event->key()) {
    case Qt::Key_Backspace:
        if (matrix_.Text().empty()) {
            s.FreshCell = true;
        } else {
            typeIntoCell(CellEntry::withoutLastCharacter(matrix_.Text()));
            s.FreshCell = false;
        }
        focusGrid();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        matrix_.setRow(CellEntry::nextWrapped(matrix_.Row(), matrix_.Rows()));
        s.FreshCell = true;
        focusGrid();
        return true;
    default: break;
    }

    // Keys that type nothing (arrows, Page Up, Home...) go on to the view, which moves the cell.
    const QString typed = CellEntry::typedText(event->key(), event->text(), event->modifiers(), s.AnsiKeys);
    if (s.AnsiKeys) {
        // Key-code entry extends even a freshly entered cell.
        if (!typed.isEmpty())
            typeIntoCell(matrix_.Text() + typed.toStdString());
        s.FreshCell = false;
    } else if (!typed.isEmpty()) {
        std::string text = s.FreshCell ? std::string() : matrix_.Text();
        s.FreshCell = false;
        typeIntoCell(text + typed.toStdString());
    }
    focusGrid();
    return !typed.isEmpty();
}

void GridPane::typeIntoCell(std::string text)
{
    // The keys typed into one cell in a row are one step of the history.
    app_.document().typeIntoCurrentCell(std::move(text));
}

void GridPane::gridMousePress(QMouseEvent* event)
{
    ConsoleState& s = app_.document().state;
    if (event->button() == Qt::RightButton)
        MarkOps::armMark(s);
    const QModelIndex at = indexAt(event->position().toPoint());
    const int row = at.isValid() ? model_->gridRow(at) : matrix_.Row();
    const int col = at.isValid() ? model_->gridCol(at) : matrix_.Col();
    ClipboardOps::mouseDown(s, row, col);
    if (event->button() == Qt::LeftButton && at.isValid())
        pressedCell_ = std::make_pair(row, col);
    else
        pressedCell_.reset();
}

void GridPane::gridMouseRelease(QMouseEvent* event)
{
    const std::optional<std::pair<int, int>> pressed = pressedCell_;
    pressedCell_.reset();
    // A drag paints the selection, which is a step of its own; a plain click is not.
    ConsoleState& s = app_.document().state;
    const bool drag =
        !s.SelShown.value_or(false) && !s.SelHeld &&
        (matrix_.RowSel() != s.SelAnchorRow.value_or(0) || matrix_.ColSel() != s.SelAnchorCol.value_or(0));
    const auto select = [this, &s] {
        return ClipboardOps::mouseUp(matrix_, s, matrix_.RowSel(), matrix_.ColSel());
    };
    if (drag)
        app_.document().edit(QStringLiteral("Select"), select);
    else
        select();
    // After a drag the view's current cell is the far corner; the grid's is where it began.
    if (pressed && selectionModel()->currentIndex() != model_->indexOf(matrix_.Row(), matrix_.Col())) {
        QScopedValueRollback guard(syncingView_, true);
        selectionModel()->setCurrentIndex(model_->indexOf(matrix_.Row(), matrix_.Col()),
                                          QItemSelectionModel::NoUpdate);
    }
    if (event->button() != Qt::LeftButton || !pressed)
        return;
    const QModelIndex at = indexAt(event->position().toPoint());
    if (at.isValid() && model_->gridRow(at) == pressed->first && model_->gridCol(at) == pressed->second)
        gridClick();
}

void GridPane::gridClick()
{
    closeLists();
    // A click that places the mark is a step; one that only moves the cell is not.
    ConsoleState& s = app_.document().state;
    const bool placesMark = s.MarkRequest || (s.MarkActive.value_or(false) && !s.MarkLit.value_or(false));
    const auto click = [this, &s] { return MarkOps::gridClicked(matrix_, s, matrix_.Row(), matrix_.Col()); };
    if (placesMark)
        app_.document().edit(QStringLiteral("Set Mark"), click);
    else
        click();
    focusGrid();
    closeLists();
}

void GridPane::matrixCurrentChanged(int row, int col)
{
    if (row != enteredRow_ || col != enteredCol_) {
        // Leave cell, then enter cell, as the grid always raised them.
        if (!app_.document().state.Loading)
            app_.document().state.FreshCell = false;
        enteredRow_ = row;
        enteredCol_ = col;
        app_.document().state.FreshCell = true;
    }
    showCurrentInView();
    if (row == 1 && col == 1) {
        // An operation that ends at (1, 1) shows the corner with it: row 0 and column 0 may be
        // ordinary cells (the mark unfixes them) that the view would leave scrolled away.
        verticalScrollBar()->setValue(0);
        horizontalScrollBar()->setValue(0);
    }
}

void GridPane::showCurrentInView()
{
    QItemSelectionModel* selection = selectionModel();
    const QModelIndex index = model_->indexOf(matrix_.Row(), matrix_.Col());
    if (index == selection->currentIndex() && (!index.isValid() || selection->isSelected(index)))
        return;
    QScopedValueRollback guard(syncingView_, true);
    if (index.isValid()) {
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    } else {
        // The current cell is drawn as a header: the view has none of its own.
        selection->clearSelection();
        selection->clearCurrentIndex();
    }
}

void GridPane::viewCurrentChanged(const QModelIndex& current)
{
    if (syncingView_ || !current.isValid())
        return;
    const int row = model_->gridRow(current);
    const int col = model_->gridCol(current);
    // While the left button is held, the grid keeps the cell it went down on and the view's
    // cell is the far corner of the selection.
    if (pressedCell_ && *pressedCell_ != std::make_pair(row, col)) {
        matrix_.setRowSel(row);
        matrix_.setColSel(col);
        return;
    }
    matrix_.setCurrent(row, col);
}

void GridPane::showFixedHeaders(int fixedRows, int fixedCols)
{
    horizontalHeader()->setVisible(fixedRows > 0);
    verticalHeader()->setVisible(fixedCols > 0);
    showCorner();
}

void GridPane::showCorner()
{
    if (!corner_)
        return;
    if (matrix_.FixedRows() == 0 || matrix_.FixedCols() == 0) {
        corner_->hide();
        return;
    }
    const int frame = frameWidth();
    corner_->setGeometry(frame, frame, verticalHeader()->width(), horizontalHeader()->height());
    corner_->setText(MatrixModel::shownText(matrix_.cell(0, 0)));
    QPalette palette = horizontalHeader()->palette();
    const BgrColor color = matrix_.color(0, 0);
    if (color != kDefaultColor)
        palette.setColor(QPalette::Window, MatrixModel::toQColor(color));
    else
        palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    corner_->setPalette(palette);
    corner_->show();
    corner_->raise();
}

void GridPane::applyGridFont(const QFont& font)
{
    setFont(font);
    const int height = QFontMetrics(font).height() + 8;
    verticalHeader()->setDefaultSectionSize(height);
    horizontalHeader()->setMinimumHeight(height);
}

void GridPane::applyFixedGridColor(const QColor& color)
{
    setProperty("GridColorFixed", QVariant::fromValue(static_cast<uint>(MatrixModel::fromQColor(color))));
    const QString sheet =
        QStringLiteral("QHeaderView::section { background-color: palette(button); border: none;"
                       " border-right: 1px solid %1; border-bottom: 1px solid %1;"
                       " padding: 0 4px; }")
            .arg(color.name());
    horizontalHeader()->setStyleSheet(sheet);
    verticalHeader()->setStyleSheet(sheet);
}

void GridPane::applyGridLines(int style)
{
    gridLook_->setGridLines(style);
    setProperty("GridLines", style);
    setShowGrid(style == ConsoleGridDelegate::Flat);
    viewport()->update();
}

} // namespace tabrix
