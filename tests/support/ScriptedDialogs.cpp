/*
 * Stands in for the program's dialogs. Each dialog method first appends a Call to calls_, and a
 * message also to messages_, then takes the next answer from its own FIFO queue, so a call is
 * recorded even when it throws NoAnswer. takeCall walks calls_ with the taken_ index, so the
 * recorded list itself is never shortened. Progress windows are kept apart: each one gets a
 * listener that writes into a shared vector through a weak pointer, so a listener that outlives
 * clear() cannot touch the new list.
 */
#include "tests/support/ScriptedDialogs.h"

#include <QFileInfo>

namespace tabrix {

namespace {
// Any button set not listed gets OK.
Dialogs::Button firstButton(Dialogs::Buttons set)
{
    switch (set) {
    case Dialogs::Buttons::YesNo:
    case Dialogs::Buttons::YesNoCancel: return Dialogs::Button::Yes;
    case Dialogs::Buttons::RetryCancel: return Dialogs::Button::Retry;
    case Dialogs::Buttons::AbortRetryIgnore: return Dialogs::Button::Abort;
    default: return Dialogs::Button::OK;
    }
}
} // namespace

ScriptedDialogs::Call ScriptedDialogs::takeCall()
{
    // Running past the end throws std::logic_error, not NoAnswer.
    if (!hasPending())
        throw std::logic_error("no dialog call left");
    return calls_[taken_++];
}

bool ScriptedDialogs::queuesEmpty() const
{
    // Only the answer queues are checked; recorded calls and progress records do not count.
    return buttons_.empty() && inputs_.empty() && choices_.empty() && files_.empty() && fonts_.empty() &&
           colors_.empty() && printerSetups_.empty() && cancelAt_.empty();
}

void ScriptedDialogs::clear()
{
    buttons_.clear();
    inputs_.clear();
    choices_.clear();
    files_.clear();
    fonts_.clear();
    colors_.clear();
    printerSetups_.clear();
    cancelAt_.clear();
    // A new vector is made instead of clearing the old one. Listeners of earlier windows still
    // point at the old vector through their weak pointer, so their stored index never refers into
    // the new list, and once the old vector is released they stop recording.
    progress_ = std::make_shared<std::vector<ProgressRecord>>();
    calls_.clear();
    messages_.clear();
    // calls_ is now empty, so the read position starts again at 0.
    taken_ = 0;
}

Dialogs::Button ScriptedDialogs::message(const QString& text, const QString& title, Icon icon,
                                         Buttons buttons)
{
    // The fields follow Call's order: kind, text, title, icon, buttons, defaultText, masked, file,
    // details; items keeps its default.
    Call call{Kind::Message, text, title, icon, buttons, {}, false, {}, {}};
    calls_.push_back(call);
    messages_.push_back(call);
    // The default-button fallback applies only to messages; every other kind of dialog throws when
    // its queue is empty.
    if (buttons_.empty()) {
        if (defaultButtons_)
            return firstButton(buttons);
        throw NoAnswer("no answer queued for the message \"" + text.toStdString() + "\"");
    }
    const Button b = buttons_.front();
    buttons_.pop_front();
    return b;
}

Dialogs::Button ScriptedDialogs::messageWithDetails(const QString& text, const QString& title, Icon icon,
                                                    Buttons buttons, const QString& details)
{
    // message has already pushed the call, so back() of both lists is this call when the details
    // are attached.
    const Button b = message(text, title, icon, buttons);
    calls_.back().details = details;
    messages_.back().details = details;
    return b;
}

void ScriptedDialogs::longText(const QString& text, const QString& title, Icon icon)
{
    try {
        message(text, title, icon, Buttons::OK);
    } catch (const NoAnswer&) {
        // The call is marked scrollable before the rethrow, so a failure report still shows which
        // box was asked for.
        calls_.back().scrollable = messages_.back().scrollable = true;
        throw;
    }
    calls_.back().scrollable = messages_.back().scrollable = true;
}

std::optional<QString> ScriptedDialogs::input(const QString& prompt, const QString& title,
                                              const QString& defaultText, bool masked)
{
    calls_.push_back(Call{Kind::Input, prompt, title, Icon::None, Buttons::OK, defaultText, masked, {}, {}});
    if (inputs_.empty())
        throw NoAnswer("no answer queued for the input box \"" + prompt.toStdString() + "\"");
    auto answer = inputs_.front();
    inputs_.pop_front();
    return answer;
}

std::optional<QString> ScriptedDialogs::choose(const QString& prompt, const QString& title,
                                               const QStringList& items)
{
    Call call{Kind::Choose, prompt, title, Icon::None, Buttons::OK, {}, false, {}, {}};
    call.items = items;
    calls_.push_back(call);
    if (choices_.empty())
        throw NoAnswer("no answer queued for the list \"" + prompt.toStdString() + "\"");
    const Choice choice = choices_.front();
    choices_.pop_front();
    // An answer given by position must fall inside the list: position 2 on a two-item list throws
    // NoAnswer. An item given by text must be in the list, and an empty choice is returned as
    // Cancel.
    if (choice.position >= 0) {
        if (choice.position >= items.size())
            throw NoAnswer("the list \"" + prompt.toStdString() + "\" has no entry " +
                           std::to_string(choice.position));
        return items[choice.position];
    }
    const std::optional<QString> answer = choice.item;
    if (answer && !items.contains(*answer))
        throw NoAnswer("the queued choice \"" + answer->toStdString() + "\" is not in the list \"" +
                       prompt.toStdString() + "\"");
    return answer;
}

std::optional<QString> ScriptedDialogs::fileAnswer(Kind kind, const FileRequest& request)
{
    // For file dialogs the request's title is recorded both as the text and as the title.
    calls_.push_back(
        Call{kind, request.title, request.title, Icon::None, Buttons::OK, {}, false, request, {}});
    if (files_.empty())
        throw NoAnswer("no answer queued for the file dialog \"" + request.title.toStdString() + "\"");
    auto answer = files_.front();
    files_.pop_front();
    // As the real save dialog does: a name given without a suffix gets the request's.
    if (answer && kind == Kind::SaveFile && !request.defaultSuffix.isEmpty() &&
        QFileInfo(*answer).suffix().isEmpty())
        *answer += QLatin1Char('.') + request.defaultSuffix;
    // For example, "out" saved with the default suffix "csv" becomes "out.csv", while "out.txt"
    // and every open-file answer are returned unchanged.
    return answer;
}

std::optional<QString> ScriptedDialogs::openFile(const FileRequest& request)
{
    return fileAnswer(Kind::OpenFile, request);
}

std::optional<QString> ScriptedDialogs::saveFile(const FileRequest& request)
{
    return fileAnswer(Kind::SaveFile, request);
}

std::optional<QFont> ScriptedDialogs::font(const QFont&)
{
    calls_.push_back(Call{Kind::Font, {}, {}, Icon::None, Buttons::OK, {}, false, {}, {}});
    if (fonts_.empty())
        throw NoAnswer("no answer queued for the font dialog");
    auto answer = fonts_.front();
    fonts_.pop_front();
    return answer;
}

std::optional<QColor> ScriptedDialogs::color(const QColor&)
{
    calls_.push_back(Call{Kind::Color, {}, {}, Icon::None, Buttons::OK, {}, false, {}, {}});
    if (colors_.empty())
        throw NoAnswer("no answer queued for the colour dialog");
    auto answer = colors_.front();
    colors_.pop_front();
    return answer;
}

bool ScriptedDialogs::choosePrinter(const QString& title)
{
    calls_.push_back(Call{Kind::PrinterSetup, title, title, Icon::None, Buttons::OK, {}, false, {}, {}});
    if (printerSetups_.empty())
        throw NoAnswer("no answer queued for the printer set-up \"" + title.toStdString() + "\"");
    const bool confirmed = printerSetups_.front();
    printerSetups_.pop_front();
    return confirmed;
}

std::unique_ptr<Dialogs::ProgressWindow> ScriptedDialogs::progressWindow(const QString& text,
                                                                         const QString& title)
{
    progress_->push_back(ProgressRecord{text, title, 0, 0, false});
    const std::size_t index = progress_->size() - 1;
    // A cancel report of 0 means this window never cancels.
    int cancelAt = 0;
    if (!cancelAt_.empty()) {
        cancelAt = cancelAt_.front();
        cancelAt_.pop_front();
    }
    std::weak_ptr<std::vector<ProgressRecord>> records = progress_;
    // The listener keeps an index rather than a reference because later windows push into the same
    // vector and may move its elements. With a cancel report of 3, reports 1 and 2 return true;
    // from report 3 on, cancelled stays set and every report returns false. Once the vector is
    // gone, every report returns true.
    return std::make_unique<ProgressWindow>(Progress([records, index, cancelAt](double fraction) {
        const auto list = records.lock();
        if (!list)
            return true;
        ProgressRecord& r = (*list)[index];
        ++r.reports;
        r.lastFraction = fraction;
        if (cancelAt > 0 && r.reports >= cancelAt)
            r.cancelled = true;
        return !r.cancelled;
    }));
}

} // namespace tabrix
