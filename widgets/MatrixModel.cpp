/*
 * Presents a Matrix to a Qt table view. The model registers as the matrix's observer and turns
 * each matrix notification into the matching Qt model signal. Body indexes are grid coordinates
 * minus the fixed row and column counts, while fixed cells are served through headerData or the
 * corner signal. Each structural change arrives as an about-to call followed by a done call, which
 * must pair so that every begin reaches its end; pendingFixed_ carries the begin that
 * fixedAboutToChange chose over to fixedSettled. shownFixedRows_ and shownFixedCols_ hold the
 * fixed counts last announced, so fixedChanged fires only on a real change.
 */
#include "widgets/MatrixModel.h"

#include <algorithm>
#include <utility>

namespace tabrix {

MatrixModel::MatrixModel(Matrix& matrix, QObject* parent)
    : QAbstractTableModel(parent), matrix_(matrix), shownFixedRows_(matrix.FixedRows()),
      shownFixedCols_(matrix.FixedCols())
{
    // The matrix keeps one observer, so from here on it calls the overrides below and a newer
    // model takes over from this one.
    matrix_.setObserver(this);
}

MatrixModel::~MatrixModel()
{
    // A console window destroyed late leaves the next one's model watching.
    if (matrix_.observer() == this)
        matrix_.setObserver(nullptr);
}

int MatrixModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat, so only the invalid root has rows. Example: 10 grid rows with 1 fixed
    // give 9 body rows.
    return parent.isValid() ? 0 : matrix_.Rows() - matrix_.FixedRows();
}

int MatrixModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : matrix_.Cols() - matrix_.FixedCols();
}

QVariant MatrixModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // Turns a model index into a grid cell by adding the fixed lines back.
    const int r = gridRow(index);
    const int c = gridCol(index);
    // An index outside the matrix yields an empty value rather than a read past its end.
    if (!matrix_.contains(r, c))
        return {};
    switch (role) {
    // Display gets the shortened text, while editing gets the whole stored value.
    case Qt::DisplayRole: return shownText(matrix_.table()(r, c));
    case Qt::EditRole: return QString::fromStdString(matrix_.table()(r, c));
    case Qt::BackgroundRole: {
        const BgrColor color = matrix_.color(r, c);
        // The default colour returns nothing, so the view paints its own background.
        if (color == kDefaultColor)
            return {};
        return toQColor(color);
    }
    default: return {};
    }
}

QVariant MatrixModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal) {
        // Without a fixed row the header shows the grid column number. Example: with 1 fixed
        // column, section 0 shows 1.
        if (matrix_.FixedRows() == 0)
            return section + matrix_.FixedCols();
        const int c = section + matrix_.FixedCols();
        // Otherwise the header text is row 0's cell above this column.
        return matrix_.contains(0, c) ? shownText(matrix_.table()(0, c)) : QVariant();
    }
    // Same rule for rows: without a fixed column the header shows the grid row number, otherwise
    // column 0's cell.
    if (matrix_.FixedCols() == 0)
        return section + matrix_.FixedRows();
    const int r = section + matrix_.FixedRows();
    return matrix_.contains(r, 0) ? shownText(matrix_.table()(r, 0)) : QVariant();
}

Qt::ItemFlags MatrixModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QModelIndex MatrixModel::indexOf(int row, int col) const
{
    // Subtracts the fixed counts. For a header cell the result is negative, and index() returns an
    // invalid index.
    return index(row - matrix_.FixedRows(), col - matrix_.FixedCols());
}

QString MatrixModel::shownText(const std::string& text)
{
    // Characters are at most four bytes: a text this short in bytes is short enough in characters.
    if (text.size() <= static_cast<std::size_t>(kShownLength))
        return QString::fromStdString(text);
    // Convert no more than the characters shown could take, cut at a character's start.
    std::size_t end = std::min(text.size(), static_cast<std::size_t>(kShownLength) * 4);
    // Steps back over UTF-8 continuation bytes (10xxxxxx), so the cut lands on a character's first
    // byte.
    while (end < text.size() && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(end));
    // Example: a 5000-byte ASCII text converts whole (end is 5000), but 5000 is more than 3000
    // units, so it is cut to 3000 plus the ellipsis.
    if (end == text.size() && shown.size() <= kShownLength)
        return shown;
    // Cut between whole characters, never inside a surrogate pair.
    qsizetype keep = std::min<qsizetype>(shown.size(), kShownLength);
    if (keep > 0 && shown.at(keep - 1).isHighSurrogate())
        --keep;
    shown.truncate(keep);
    // U+2026, the ellipsis, marks that the text was cut.
    shown += QChar(0x2026);
    return shown;
}

QColor MatrixModel::toQColor(BgrColor bgr)
{
    // BgrColor holds red in the low byte, green next and blue above it, so 0x0000FF is pure red.
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

BgrColor MatrixModel::fromQColor(const QColor& color)
{
    return static_cast<BgrColor>(color.red()) | (static_cast<BgrColor>(color.green()) << 8) |
           (static_cast<BgrColor>(color.blue()) << 16);
}

void MatrixModel::cellChanged(int row, int col)
{
    // A cell in a fixed row or column lies outside the body, so the corner or a header section is
    // refreshed instead.
    if (row < matrix_.FixedRows() || col < matrix_.FixedCols()) {
        // Example: with one fixed row and one fixed column, cell (0,3) refreshes horizontal
        // section 2.
        if (row < matrix_.FixedRows() && col < matrix_.FixedCols())
            emit cornerChanged();
        else if (row < matrix_.FixedRows() && col >= matrix_.FixedCols())
            emit headerDataChanged(Qt::Horizontal, col - matrix_.FixedCols(), col - matrix_.FixedCols());
        else if (col < matrix_.FixedCols() && row >= matrix_.FixedRows())
            emit headerDataChanged(Qt::Vertical, row - matrix_.FixedRows(), row - matrix_.FixedRows());
        return;
    }
    const QModelIndex i = indexOf(row, col);
    emit dataChanged(i, i);
}

void MatrixModel::cellsChanged()
{
    // Announces the whole body and both headers; empty ranges are skipped because a last index
    // below the first would be invalid.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0)
        emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
    shapeChanged();
}

// A line of the grid before the fixed one is drawn as a header: inserting or removing there
// moves the header's line into the body or out of it, which the body sees at its first line.
void MatrixModel::rowsAboutToBeInserted(int first, int count)
{
    // Example: with one fixed row, inserting 2 at grid row 0 gives body rows 0..1, and inserting
    // at grid row 5 gives body rows 4..5.
    const int at = std::max(first - matrix_.FixedRows(), 0);
    beginInsertRows(QModelIndex(), at, at + count - 1);
}

void MatrixModel::rowsInserted()
{
    endInsertRows();
    // Ends the insertion after the matrix has changed, so the view reads the new counts; then the
    // headers and the current cell follow.
    shapeChanged();
}

void MatrixModel::rowsAboutToBeRemoved(int first, int count)
{
    const int at = std::max(first - matrix_.FixedRows(), 0);
    beginRemoveRows(QModelIndex(), at, at + count - 1);
}

void MatrixModel::rowsRemoved()
{
    endRemoveRows();
    shapeChanged();
}

void MatrixModel::colsAboutToBeInserted(int first, int count)
{
    const int at = std::max(first - matrix_.FixedCols(), 0);
    beginInsertColumns(QModelIndex(), at, at + count - 1);
}

void MatrixModel::colsInserted()
{
    endInsertColumns();
    shapeChanged();
}

void MatrixModel::colsAboutToBeRemoved(int first, int count)
{
    const int at = std::max(first - matrix_.FixedCols(), 0);
    beginRemoveColumns(QModelIndex(), at, at + count - 1);
}

void MatrixModel::colsRemoved()
{
    endRemoveColumns();
    shapeChanged();
}

// Unfixing row 0 brings it into the body as its first row; fixing it takes that row out.
void MatrixModel::fixedAboutToChange(int fixedRows, int fixedCols)
{
    // Cleared first, so a call with unchanged counts leaves nothing for fixedSettled to end.
    pendingFixed_ = Pending::None;
    // Only one change is begun per call, rows before columns. Example: going from 1 fixed row to 0
    // inserts body row 0.
    if (fixedRows < matrix_.FixedRows()) {
        beginInsertRows(QModelIndex(), 0, matrix_.FixedRows() - fixedRows - 1);
        pendingFixed_ = Pending::InsertRows;
    } else if (fixedRows > matrix_.FixedRows()) {
        beginRemoveRows(QModelIndex(), 0, fixedRows - matrix_.FixedRows() - 1);
        pendingFixed_ = Pending::RemoveRows;
    } else if (fixedCols < matrix_.FixedCols()) {
        beginInsertColumns(QModelIndex(), 0, matrix_.FixedCols() - fixedCols - 1);
        pendingFixed_ = Pending::InsertCols;
    } else if (fixedCols > matrix_.FixedCols()) {
        beginRemoveColumns(QModelIndex(), 0, fixedCols - matrix_.FixedCols() - 1);
        pendingFixed_ = Pending::RemoveCols;
    }
}

void MatrixModel::fixedSettled()
{
    // exchange clears the pending state, so a repeated settle never ends a change twice.
    switch (std::exchange(pendingFixed_, Pending::None)) {
    case Pending::InsertRows: endInsertRows(); break;
    case Pending::RemoveRows: endRemoveRows(); break;
    case Pending::InsertCols: endInsertColumns(); break;
    case Pending::RemoveCols: endRemoveColumns(); break;
    case Pending::None: break;
    }
    // Every line moved between the body and the headers: what each shows changed.
    cellsChanged();
}

void MatrixModel::aboutToReset()
{
    // A reset covers a change too broad for the finer signals; resetDone pairs with it.
    beginResetModel();
}

void MatrixModel::resetDone()
{
    endResetModel();
    shapeChanged();
}

void MatrixModel::shapeChanged()
{
    if (shownFixedRows_ != matrix_.FixedRows() || shownFixedCols_ != matrix_.FixedCols()) {
        shownFixedRows_ = matrix_.FixedRows();
        shownFixedCols_ = matrix_.FixedCols();
        emit fixedChanged(shownFixedRows_, shownFixedCols_);
    }
    // The corner and the current cell are sent again on every shape change, since either may have
    // moved.
    emit cornerChanged();
    emit currentCellChanged(matrix_.Row(), matrix_.Col());
}

void MatrixModel::currentChanged(int row, int col)
{
    // Passes the current cell on in grid coordinates, unchanged.
    emit currentCellChanged(row, col);
}

} // namespace tabrix
