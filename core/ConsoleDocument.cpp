/*
 * Turns matrix edits into undo steps: the document is the matrix's recorder, the outermost Scope
 * opens a MatrixStep, record appends each change to it, and the closing Scope either drops the
 * step if nothing changed or pushes it and sets the changed flag from the history's clean point. A
 * MatrixStep undoes by reverting its changes and restoring its saved mark, cursor and fixed
 * settings. load and reset replace the grid with the recorder detached and start the history
 * afresh.
 */
#include "core/ConsoleDocument.h"

#include <algorithm>
#include <new>
#include <utility>

namespace tabrix {

namespace {

// What a step puts back beside the cells: the mark and selection, the current cell and the
// fixed settings.
struct Surroundings {
    // Holds only the MarkState part of ConsoleState; of() slices the state into it.
    MarkState mark;
    int row = 0, col = 0, rowSel = 0, colSel = 0;
    int fixedRows = 1, fixedCols = 1;

    static Surroundings of(const ConsoleState& s, const Matrix& m)
    {
        return {s, m.Row(), m.Col(), m.RowSel(), m.ColSel(), m.FixedRows(), m.FixedCols()};
    }
    void restore(ConsoleState& s, Matrix& m) const
    {
        // A right click that asked for a mark is the user's request of the moment, not part of
        // the history: a step taken back or again leaves it as it is.
        const bool requested = s.MarkRequest;
        // Assigning through the MarkState base replaces only the mark members; ColumnClip, RowClip
        // and the rest of the state keep their values.
        static_cast<MarkState&>(s) = mark;
        s.MarkRequest = requested;
        m.setFixedRows(fixedRows);
        m.setFixedCols(fixedCols);
        // Each position is clamped into the grid as it stands after the revert or replay: a stored
        // row 12 on a 10-row grid becomes row 9.
        m.setCurrent(std::clamp(row, 0, m.Rows() - 1), std::clamp(col, 0, m.Cols() - 1));
        m.setRowSel(std::clamp(rowSel, 0, m.Rows() - 1));
        m.setColSel(std::clamp(colSel, 0, m.Cols() - 1));
    }
};

} // namespace

// One edit of the matrix: the changes it recorded, in order.
class MatrixStep : public UndoStep {
public:
    // before_ is taken here, when the outermost begin opens the step, so it precedes every change
    // the step records.
    MatrixStep(ConsoleDocument& document, QString text)
        : document_(document), text_(std::move(text)),
          before_(Surroundings::of(document.state, document.matrix))
    {
    }

    void undo() override
    {
        Matrix& m = document_.matrix;
        {
            Matrix::Batch batch(m);
            // Reverted newest first, so each revert meets the matrix as that change left it.
            for (auto it = changes_.rbegin(); it != changes_.rend(); ++it)
                m.revert(*it);
        }
        before_.restore(document_.state, m);
    }
    void redo() override
    {
        Matrix& m = document_.matrix;
        {
            Matrix::Batch batch(m);
            // Replayed oldest first, in the order they were recorded.
            for (const MatrixChange& change : changes_)
                m.replay(change);
        }
        after_.restore(document_.state, m);
    }
    QString text() const override { return text_; }
    bool mergeWith(UndoStep& next) override
    {
        // Absorbs next only when both are typing steps opened on the same cell and every change of
        // next is a Cell change there; two typing steps at (3, 2) become one, a step touching
        // anything else stays separate.
        auto* typed = dynamic_cast<MatrixStep*>(&next);
        if (!typing_ || !typed || !typed->typing_ || typed->typingCell_ != typingCell_)
            return false;
        for (const MatrixChange& change : typed->changes_)
            if (change.kind != MatrixChange::Kind::Cell || change.row != typingCell_.first ||
                change.col != typingCell_.second)
                return false;
        for (MatrixChange& change : typed->changes_)
            changes_.push_back(std::move(change));
        after_ = typed->after_;
        return true;
    }
    void setTyping(bool typing)
    {
        typing_ = typing;
        typingCell_ = {document_.matrix.Row(), document_.matrix.Col()};
    }
    std::size_t cost() const override
    {
        std::size_t bytes = sizeof(*this) + static_cast<std::size_t>(text_.capacity()) * sizeof(QChar);
        for (const MatrixChange& change : changes_)
            bytes += change.cost();
        return bytes;
    }

    void add(MatrixChange change) { changes_.push_back(std::move(change)); }
    // Nothing of the matrix or the mark changed. Whether the last operation found no mark is a
    // report, not part of the mark.
    bool empty() const
    {
        if (!changes_.empty())
            return false;
        // NoMarkReported is copied from the old mark so a change in that report alone cannot keep
        // the step.
        MarkState now = document_.state;
        now.NoMarkReported = before_.mark.NoMarkReported;
        return now == before_.mark;
    }
    void finish() { after_ = Surroundings::of(document_.state, document_.matrix); }

private:
    ConsoleDocument& document_;
    QString text_;
    std::vector<MatrixChange> changes_;
    Surroundings before_;
    Surroundings after_;
    bool typing_ = false;
    std::pair<int, int> typingCell_;
};

ConsoleDocument::ConsoleDocument() : matrix(10, 10)
{
    // A new grid's cursor sits on its first cell that is not a header.
    matrix.setCurrent(matrix.FixedRows(), matrix.FixedCols());
    // From here on every matrix change reaches record(); the destructor detaches the recorder
    // before the members go.
    matrix.setRecorder(this);
}

ConsoleDocument::~ConsoleDocument()
{
    matrix.setRecorder(nullptr);
}

// begin and end pair through this object, so an exception thrown inside an edit still closes the
// step.
ConsoleDocument::Scope::Scope(ConsoleDocument& document, const QString& caption, bool typing)
    : document_(document)
{
    document_.begin(caption, typing);
}

ConsoleDocument::Scope::~Scope()
{
    document_.end();
}

void ConsoleDocument::begin(const QString& caption, bool typing)
{
    // Only the outermost begin opens a step; nested ones only raise depth_, so their caption and
    // typing flag are ignored.
    if (depth_++ == 0) {
        open_ = std::make_unique<MatrixStep>(*this, caption);
        open_->setTyping(typing);
    }
}

void ConsoleDocument::typeIntoCurrentCell(std::string text)
{
    // Marked as typing so that its mergeWith can take in later typing steps on the same cell.
    Scope scope(*this, QStringLiteral("Typing"), true);
    matrix.setText(std::move(text));
}

void ConsoleDocument::end()
{
    if (--depth_ > 0)
        return;
    std::unique_ptr<MatrixStep> step = std::move(open_);
    // A step with no changes and an unchanged mark is discarded; the history and the changed flag
    // stay as they were.
    if (step->empty())
        return;
    step->finish();
    history_.push(std::move(step));
    followHistory();
}

void ConsoleDocument::record(MatrixChange change)
{
    if (open_)
        open_->add(std::move(change));
    else if (history_.count() > 0)
        // The steps kept know positions this change has moved.
        history_.clear();
}

void ConsoleDocument::undo()
{
    // Ignored while an edit is open (depth_ above zero) or when there is nothing to take back.
    if (depth_ > 0 || !history_.canUndo())
        return;
    history_.undo();
    followHistory();
}

void ConsoleDocument::redo()
{
    if (depth_ > 0 || !history_.canRedo())
        return;
    history_.redo();
    followHistory();
}

void ConsoleDocument::followHistory()
{
    // The matrix counts as changed whenever the history sits away from its clean point, for
    // example one undo after a save.
    matrix.setChanged(!history_.isClean());
}

void ConsoleDocument::markSaved()
{
    history_.setClean();
    matrix.setChanged(false);
}

void ConsoleDocument::load(DocumentLoad l)
{
    // What was there, to put back when the views cannot take the new grid; the copies share.
    const Names previousNames = names();
    TextTable previousGrid = matrix.table();
    const std::vector<BgrColor> previousColors = matrix.colors();
    const int fixedRows = matrix.FixedRows(), fixedCols = matrix.FixedCols();
    const int row = matrix.Row(), col = matrix.Col();
    const bool changed = matrix.Changed();
    // Detached so the replacement is neither recorded into a step nor treated as an outside change
    // that clears the history.
    matrix.setRecorder(nullptr);
    // Names go first; if any step here throws bad_alloc, the catch puts back the names, grid,
    // colours, fixed settings, cursor and changed flag, reattaches the recorder and rethrows.
    try {
        switch (l.names) {
        case DocumentLoad::Names::Keep: break;
        case DocumentLoad::Names::FromGrid: setNamesFromGrid(l.grid, l.records, l.fields); break;
        case DocumentLoad::Names::Given:
            setRecordNames(l.recordNames);
            setFieldNames(l.fieldNames);
            break;
        }
        matrix.load(std::move(l.grid), std::move(l.colors));
        matrix.setFixedRows(l.fixedRows.value_or(fixedRows));
        matrix.setFixedCols(l.fixedCols.value_or(fixedCols));
        matrix.setCurrent(std::clamp(l.row, 0, matrix.Rows() - 1), std::clamp(l.col, 0, matrix.Cols() - 1));
    } catch (const std::bad_alloc&) {
        setNames(previousNames);
        matrix.load(std::move(previousGrid), previousColors);
        matrix.setFixedRows(fixedRows);
        matrix.setFixedCols(fixedCols);
        matrix.setCurrent(row, col);
        matrix.setChanged(changed);
        matrix.setRecorder(this);
        throw;
    }
    matrix.setRecorder(this);
    ConsoleState& s = state;
    // ColumnClip grows to clipRows and RowClip to clipCols; a load never shrinks either.
    if (s.ColumnClip.size() < static_cast<std::size_t>(l.clipRows))
        s.ColumnClip.resize(static_cast<std::size_t>(l.clipRows));
    if (s.RowClip.size() < static_cast<std::size_t>(l.clipCols))
        s.RowClip.resize(static_cast<std::size_t>(l.clipCols));
    if (l.loadedRows)
        s.LoadedRows = l.loadedRows;
    if (l.loadedFields)
        s.LoadedFields = l.loadedFields;
    if (l.loadedMatrix)
        s.LoadedMatrix = std::move(*l.loadedMatrix);
    if (l.recordIds)
        s.RecordIds = std::move(*l.recordIds);
    if (l.fieldIds)
        s.FieldNames = std::move(*l.fieldIds);
    origin_ = std::move(l.origin);
    if (l.kind != LoadKind::None) {
        s.LastLoad = l.kind;
        s.NewDatabase = false;
    }
    history_.clear();
    // The history starts over; an unsaved load marks it unsaved with the changed flag on,
    // otherwise the new grid counts as saved.
    if (l.unsaved) {
        history_.setUnsaved();
        matrix.setChanged(true);
    } else {
        markSaved();
    }
}

void ConsoleDocument::reset()
{
    matrix.setRecorder(nullptr);
    matrix.load(TextTable(10, 10));
    matrix.setFixedRows(1);
    matrix.setFixedCols(1);
    matrix.setCurrent(1, 1);
    matrix.setRecorder(this);
    setNames({});
    origin_.reset();
    history_.clear();
    markSaved();
}

void ConsoleDocument::setRecordNames(const std::vector<std::string>& names)
{
    recordList_.setNames(names);
    recordChoices_.setNames(names);
}

void ConsoleDocument::setFieldNames(const std::vector<std::string>& names)
{
    fieldList_.setNames(names);
    fieldChoices_.setNames(names);
}

void ConsoleDocument::setNamesFromGrid(const TextTable& grid, int records, int fields)
{
    recordList_.setNames(grid, NameListModel::Line::Column0, records);
    recordChoices_.setNames(grid, NameListModel::Line::Column0, records);
    fieldList_.setNames(grid, NameListModel::Line::Row0, fields);
    fieldChoices_.setNames(grid, NameListModel::Line::Row0, fields);
}

void ConsoleDocument::appendChoices(const QStringList& records, const QStringList& fields)
{
    recordChoices_.append(records);
    fieldChoices_.append(fields);
}

ConsoleDocument::Names ConsoleDocument::names() const
{
    return {recordList_.contents(), fieldList_.contents(), recordChoices_.contents(),
            fieldChoices_.contents()};
}

void ConsoleDocument::setNames(const Names& names)
{
    recordList_.setContents(names.records);
    fieldList_.setContents(names.fields);
    recordChoices_.setContents(names.recordChoices);
    fieldChoices_.setContents(names.fieldChoices);
}

} // namespace tabrix
