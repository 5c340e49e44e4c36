#pragma once

#include "base/Matrix.h"
#include "core/ConsoleState.h"
#include "core/DocumentLoad.h"
#include "core/NameListModel.h"
#include "core/UndoHistory.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

namespace tabrix {

class MatrixStep;

// The console's document: the matrix, the hidden name lists that shadow its record identifiers
// and field names, the console's variables (mark, selection, clipboards, bookmark, what the last
// load brought in, typing flags) and the undo history. App makes it at start-up; the console
// window only shows it, so loading, editing, saving and running a tool need no window.
//
// Every change to the matrix is made inside edit(): what the matrix records while it runs (only
// the cells, colours and lines that changed), with the mark, the current cell and the fixed
// settings before and after, becomes one step of the history; an edit that changed neither the
// matrix nor the mark leaves none. A change made outside edit()
// cannot be taken back in order, so it empties the history.
class ConsoleDocument : public QObject, private MatrixRecorder {
    Q_OBJECT
public:
    ConsoleDocument();
    ~ConsoleDocument() override;

    Matrix matrix;
    ConsoleState state;

    // List1 and cboCInput shadow the record identifiers, List2 and cboCDests the field names;
    // position k holds the name of record (field) k + 1. They keep the names a load gave them
    // while the matrix is edited.
    NameListModel& recordList() { return recordList_; }
    NameListModel& fieldList() { return fieldList_; }
    NameListModel& recordChoices() { return recordChoices_; }
    NameListModel& fieldChoices() { return fieldChoices_; }
    const NameListModel& recordList() const { return recordList_; }
    const NameListModel& fieldList() const { return fieldList_; }
    const NameListModel& recordChoices() const { return recordChoices_; }
    const NameListModel& fieldChoices() const { return fieldChoices_; }

    // Fills both lists of records (fields) with these names.
    void setRecordNames(const std::vector<std::string>& names);
    void setFieldNames(const std::vector<std::string>& names);
    // Fills all four with the identifiers 1 .. records of column 0 and the names 1 .. fields of
    // row 0 of a loaded grid, sharing its store instead of copying the names.
    void setNamesFromGrid(const TextTable& grid, int records, int fields);
    // All four lists at once.
    struct Names {
        NameListModel::Contents records, fields, recordChoices, fieldChoices;
    };
    Names names() const;
    void setNames(const Names& names);
    // Appends to cboCInput and cboCDests only, as typing into the keyboard window's identifier
    // list does.
    void appendChoices(const QStringList& records, const QStringList& fields);

    // Runs fn as one step of the history named caption and gives back what it gives. Nested
    // edits are part of the outermost one. A step that changed nothing in the matrix is not kept.
    template <class F> decltype(auto) edit(const QString& caption, F&& fn)
    {
        Scope scope(*this, caption);
        return fn();
    }

    // Typing: the current cell's text becomes text. The keys typed into one cell, one after the
    // other, are one step ("Typing").
    void typeIntoCurrentCell(std::string text);

    UndoHistory& history() { return history_; }
    const UndoHistory& history() const { return history_; }
    void undo();
    void redo();
    // The matrix as it stands is saved: the unsaved-changes flag clears, and comes back with
    // any step away from here.
    void markSaved();

    // A load replaces the document: every cell, colour and setting of the matrix, the names and
    // the load's variables, committed whole; the history starts afresh. Nothing in it allocates,
    // so a load prepared in full either lands or, never started, leaves all as it was.
    void load(DocumentLoad load);
    // As a new console starts: the empty 10 x 10 grid, its cursor on (1, 1), no names, no history.
    // The console's variables stay.
    void reset();

    // Where the matrix was loaded from, as its load said (nothing after a reset or for a source
    // no save goes back to); a save that goes back there may replace it.
    const std::shared_ptr<LoadOrigin>& origin() const { return origin_; }
    void setOrigin(std::shared_ptr<LoadOrigin> origin) { origin_ = std::move(origin); }

private:
    class Scope {
    public:
        Scope(ConsoleDocument& document, const QString& caption, bool typing = false);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ConsoleDocument& document_;
    };
    friend class MatrixStep;

    void record(MatrixChange change) override;
    void begin(const QString& caption, bool typing);
    void end();
    void followHistory();

    NameListModel recordList_;
    NameListModel fieldList_;
    NameListModel recordChoices_;
    NameListModel fieldChoices_;
    UndoHistory history_;
    std::unique_ptr<MatrixStep> open_;
    int depth_ = 0;
    std::shared_ptr<LoadOrigin> origin_;
};

} // namespace tabrix
