// The console grid's events: keys into the current cell, clicks feeding the mark and the
// selection, the navigation buttons, and keeping the view's current cell on the matrix's.

#include "console/CellEntry.h"
#include "console/ClipboardOps.h"
#include "console/Form1.h"

#include "console/MarkOps.h"
#include "console/SortPanel.h"

#include "core/App.h"
#include "core/MatrixModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTableView>

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_ && event->type() == QEvent::KeyPress)
        return gridKeyPress(static_cast<QKeyEvent*>(event));
    if (watched == grid_ && event->type() == QEvent::FocusIn &&
        !model_->indexOf(matrix_.Row(), matrix_.Col()).isValid()) {
        // The view puts its cursor on the first cell when it gains focus without one; the grid's
        // current cell is a header cell and stays there.
        {
            QScopedValueRollback guard(syncingView_, true);
            static_cast<QObject*>(grid_)->event(event);
        }
        showCurrentInView();
        return true;
    }
    if (watched == grid_->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: gridMousePress(static_cast<QMouseEvent*>(event)); break;
        case QEvent::MouseButtonDblClick: MarkOps::armMark(app_.state); break;
        case QEvent::MouseButtonRelease: gridMouseRelease(static_cast<QMouseEvent*>(event)); break;
        default: break;
        }
        return false;
    }
    if (lstGrid_ && watched == lstGrid_->viewport() && event->type() == QEvent::MouseButtonRelease &&
        !lstGrid_->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        // A click beside the items applies nothing.
        focusGrid();
        return false;
    }
    if (watched == cmdTab_ && event->type() == QEvent::FocusIn)
        tabFocused();
    return QMainWindow::eventFilter(watched, event);
}

bool Form1::gridKeyPress(QKeyEvent* event)
{
    WorkingState& s = app_.state;
    switch (event->key()) {
    case Qt::Key_Backspace:
        if (matrix_.Text().empty()) {
            s.FreshCell = true;
        } else {
            matrix_.setText(CellEntry::withoutLastCharacter(matrix_.Text()));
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
            matrix_.setText(matrix_.Text() + typed.toStdString());
        s.FreshCell = false;
    } else if (!typed.isEmpty()) {
        std::string text = s.FreshCell ? std::string() : matrix_.Text();
        s.FreshCell = false;
        matrix_.setText(text + typed.toStdString());
    }
    focusGrid();
    return !typed.isEmpty();
}

void Form1::gridMousePress(QMouseEvent* event)
{
    WorkingState& s = app_.state;
    if (event->button() == Qt::RightButton)
        MarkOps::armMark(s);
    const QModelIndex at = grid_->indexAt(event->position().toPoint());
    const int row = at.isValid() ? model_->gridRow(at) : matrix_.Row();
    const int col = at.isValid() ? model_->gridCol(at) : matrix_.Col();
    ClipboardOps::mouseDown(s, row, col);
    if (event->button() == Qt::LeftButton && at.isValid())
        pressedCell_ = std::make_pair(row, col);
    else
        pressedCell_.reset();
}

void Form1::gridMouseRelease(QMouseEvent* event)
{
    const std::optional<std::pair<int, int>> pressed = pressedCell_;
    pressedCell_.reset();
    ClipboardOps::mouseUp(matrix_, app_.state, matrix_.RowSel(), matrix_.ColSel());
    // After a drag the view's current cell is the far corner; the grid's is where it began.
    if (pressed && grid_->selectionModel()->currentIndex() != model_->indexOf(matrix_.Row(), matrix_.Col())) {
        QScopedValueRollback guard(syncingView_, true);
        grid_->selectionModel()->setCurrentIndex(model_->indexOf(matrix_.Row(), matrix_.Col()),
                                                 QItemSelectionModel::NoUpdate);
    }
    if (event->button() != Qt::LeftButton || !pressed)
        return;
    const QModelIndex at = grid_->indexAt(event->position().toPoint());
    if (at.isValid() && model_->gridRow(at) == pressed->first && model_->gridCol(at) == pressed->second)
        gridClick();
}

void Form1::gridClick()
{
    sortPanel_->hideLists();
    lstGrid_->hide();
    MarkOps::gridClicked(matrix_, app_.state, matrix_.Row(), matrix_.Col());
    focusGrid();
    sortPanel_->hideLists();
}

void Form1::matrixCurrentChanged(int row, int col)
{
    if (row != enteredRow_ || col != enteredCol_) {
        // Leave cell, then enter cell, as the grid always raised them.
        if (!app_.state.Loading)
            app_.state.FreshCell = false;
        enteredRow_ = row;
        enteredCol_ = col;
        app_.state.FreshCell = true;
    }
    showCurrentInView();
    if (row == 1 && col == 1) {
        // An operation that ends at (1, 1) shows the corner with it: row 0 and column 0 may be
        // ordinary cells (the mark unfixes them) that the view would leave scrolled away.
        grid_->verticalScrollBar()->setValue(0);
        grid_->horizontalScrollBar()->setValue(0);
    }
}

void Form1::showCurrentInView()
{
    QItemSelectionModel* selection = grid_->selectionModel();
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

void Form1::viewCurrentChanged(const QModelIndex& current)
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

void Form1::showFixedHeaders(int fixedRows, int fixedCols)
{
    grid_->horizontalHeader()->setVisible(fixedRows > 0);
    grid_->verticalHeader()->setVisible(fixedCols > 0);
    showCorner();
}

void Form1::showCorner()
{
    if (!corner_)
        return;
    if (matrix_.FixedRows() == 0 || matrix_.FixedCols() == 0) {
        corner_->hide();
        return;
    }
    const int frame = grid_->frameWidth();
    corner_->setGeometry(frame, frame, grid_->verticalHeader()->width(), grid_->horizontalHeader()->height());
    corner_->setText(MatrixModel::shownText(matrix_.cell(0, 0)));
    QPalette palette = grid_->horizontalHeader()->palette();
    const BgrColor color = matrix_.color(0, 0);
    if (color != kDefaultColor)
        palette.setColor(QPalette::Window, MatrixModel::toQColor(color));
    else
        palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    corner_->setPalette(palette);
    corner_->show();
    corner_->raise();
}

void Form1::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        MarkOps::armMark(app_.state);
    QMainWindow::mousePressEvent(event);
}

void Form1::tabFocused()
{
    matrix_.setCol(CellEntry::nextWrapped(matrix_.Col(), matrix_.Cols()));
    focusGrid();
}

void Form1::newLineClick()
{
    matrix_.setRow(CellEntry::nextWrapped(matrix_.Row(), matrix_.Rows()));
    focusGrid();
}

void Form1::pgUpClick()
{
    matrix_.setRow(0);
}

void Form1::pgDnClick()
{
    matrix_.setRow(matrix_.Rows() - 1);
}

void Form1::homColumnClick()
{
    // A grid of one column has no column 1 to go to.
    if (matrix_.Cols() > 1)
        matrix_.setCol(1);
}

void Form1::endClick()
{
    matrix_.setCol(matrix_.Cols() - 1);
}
