#pragma once

#include <QObject>
#include <QString>

#include <cstddef>
#include <memory>
#include <vector>

namespace tabrix {

// One step of the history, already done when it is pushed.
class UndoStep {
public:
    virtual ~UndoStep() = default;
    virtual void undo() = 0;
    virtual void redo() = 0;
    // The step's name as the Undo and Redo captions give it ("Delete Marked Field").
    virtual QString text() const = 0;
    // Bytes the step keeps of its own.
    virtual std::size_t cost() const = 0;
    // Takes the next step into this one when both are one action (keys typed into one cell).
    virtual bool mergeWith(UndoStep& next) = 0;
};

// The console's undo history: steps done, a position among them and the position where the
// matrix was last saved or loaded. Bounded by the memory its steps keep, not by their number:
// when a new step takes it over the limit, the oldest steps are dropped (never the newest), and
// stepsDropped says how many. QUndoStack bounds only the number of steps, and only while empty.
class UndoHistory : public QObject {
    Q_OBJECT
public:
    static constexpr std::size_t kDefaultLimit = std::size_t{256} << 20;

    explicit UndoHistory(std::size_t limitBytes = kDefaultLimit);
    ~UndoHistory() override;

    void push(std::unique_ptr<UndoStep> done);
    bool canUndo() const { return index_ > 0; }
    bool canRedo() const { return index_ < steps_.size(); }
    QString undoText() const;
    QString redoText() const;
    void undo();
    void redo();
    void clear();

    // Whether the history stands where it was last marked clean.
    bool isClean() const { return clean_ == static_cast<long long>(index_); }
    void setClean();
    // No position is clean: what the history started from was never saved.
    void setUnsaved();

    std::size_t count() const { return steps_.size(); }
    std::size_t index() const { return index_; }
    std::size_t bytes() const { return bytes_; }
    std::size_t limit() const { return limit_; }
    void setLimit(std::size_t bytes);

signals:
    // Position, steps or clean mark changed.
    void changed();
    void stepsDropped(int count);

private:
    void dropOldest();

    std::vector<std::unique_ptr<UndoStep>> steps_;
    std::vector<std::size_t> costs_;
    std::size_t index_ = 0;
    // -1 when the clean position fell off either end.
    long long clean_ = 0;
    std::size_t bytes_ = 0;
    std::size_t limit_;
};

} // namespace tabrix
