/*
 * Keeps the done steps in a vector, with a parallel vector of their costs, an index that splits
 * undone steps from redoable ones, a clean position and a running byte total. push discards the
 * redoable steps, then either merges the new step into the last one or appends it, and dropOldest
 * trims from the front until the total fits the limit. undo and redo move the index and call the
 * step. Every change emits changed, steps_ and costs_ stay the same length, and bytes_ stays the
 * sum of costs_.
 */
#include "core/UndoHistory.h"

namespace tabrix {

UndoHistory::UndoHistory(std::size_t limitBytes) : limit_(limitBytes) {}

UndoHistory::~UndoHistory() = default;

void UndoHistory::push(std::unique_ptr<UndoStep> done)
{
    // What was undone cannot be redone past a new step.
    while (steps_.size() > index_) {
        bytes_ -= costs_.back();
        steps_.pop_back();
        costs_.pop_back();
    }
    // A clean position among the discarded redo steps can no longer be reached, so no position is
    // clean.
    if (clean_ > static_cast<long long>(index_))
        clean_ = -1;
    // Merging is refused at the clean position so the saved state stays a step boundary: saved at
    // index 3, a typed key becomes step 4 instead of changing step 3. After a merge the cost is
    // read again because the merged step grew.
    if (index_ > 0 && clean_ != static_cast<long long>(index_) && steps_.back()->mergeWith(*done)) {
        bytes_ -= costs_.back();
        costs_.back() = steps_.back()->cost();
        bytes_ += costs_.back();
        dropOldest();
        emit changed();
        return;
    }
    costs_.push_back(done->cost());
    bytes_ += costs_.back();
    steps_.push_back(std::move(done));
    ++index_;
    dropOldest();
    emit changed();
}

void UndoHistory::dropOldest()
{
    int dropped = 0;
    // At least one step is always kept, even when it alone exceeds the limit. Each drop shifts
    // every position down by one, and a clean position at 0 falls off to -1.
    while (bytes_ > limit_ && steps_.size() > 1) {
        bytes_ -= costs_.front();
        steps_.erase(steps_.begin());
        costs_.erase(costs_.begin());
        --index_;
        clean_ = clean_ > 0 ? clean_ - 1 : -1;
        ++dropped;
    }
    if (dropped > 0)
        emit stepsDropped(dropped);
}

QString UndoHistory::undoText() const
{
    return canUndo() ? steps_[index_ - 1]->text() : QString();
}

QString UndoHistory::redoText() const
{
    return canRedo() ? steps_[index_]->text() : QString();
}

void UndoHistory::undo()
{
    if (!canUndo())
        return;
    // The index is lowered first so it names the step being undone; redo calls the step and then
    // raises it.
    --index_;
    steps_[index_]->undo();
    emit changed();
}

void UndoHistory::redo()
{
    if (!canRedo())
        return;
    steps_[index_]->redo();
    ++index_;
    emit changed();
}

void UndoHistory::clear()
{
    steps_.clear();
    costs_.clear();
    index_ = 0;
    clean_ = 0;
    bytes_ = 0;
    emit changed();
}

void UndoHistory::setClean()
{
    clean_ = static_cast<long long>(index_);
    emit changed();
}

void UndoHistory::setUnsaved()
{
    clean_ = -1;
    emit changed();
}

void UndoHistory::setLimit(std::size_t bytes)
{
    limit_ = bytes;
    dropOldest();
    emit changed();
}

} // namespace tabrix
