#pragma once

#include "platform/Dialogs.h"

#include <deque>
#include <memory>
#include <stdexcept>
#include <vector>

namespace tabrix {

// Answers from a queue and records every call, so a test asserts the exact text, title, icon
// and buttons of each message. A dialog with no queued answer throws NoAnswer.
class ScriptedDialogs : public Dialogs {
public:
    struct NoAnswer : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    enum class Kind { Message, Input, Choose, OpenFile, SaveFile, Font, Color, PrinterSetup };

    struct Call {
        Kind kind;
        QString text; // message text, input prompt, file dialog title
        QString title;
        Icon icon = Icon::None;
        Buttons buttons = Buttons::OK;
        QString defaultText;
        bool masked = false;
        FileRequest file;
        QString details; // a message's details
        // A message too long for a message box, shown in the scrollable box.
        bool scrollable = false;
        QStringList items = {}; // the list a choice was made from
    };

    // Queued answers, one queue per kind of dialog.
    void answerButton(Button b) { buttons_.push_back(b); }
    void answerInput(std::optional<QString> text) { inputs_.push_back(std::move(text)); }
    // The item chosen from a list (it must be one of the list's), or nothing for Cancel.
    void answerChoice(std::optional<QString> item) { choices_.push_back(Choice{std::move(item), -1}); }
    // The item at a position of the list.
    void answerChoiceAt(int position) { choices_.push_back(Choice{std::nullopt, position}); }
    void answerFile(std::optional<QString> localPath) { files_.push_back(std::move(localPath)); }
    void answerFont(std::optional<QFont> f) { fonts_.push_back(std::move(f)); }
    void answerColor(std::optional<QColor> c) { colors_.push_back(std::move(c)); }
    // True: the printer set-up is confirmed; false: cancelled.
    void answerPrinterSetup(bool confirmed) { printerSetups_.push_back(confirmed); }

    // Progress windows are kept apart from the dialog calls (they ask nothing unless cancelled).
    struct ProgressRecord {
        QString text;
        QString title;
        int reports = 0; // how often the work reported
        double lastFraction = 0;
        bool cancelled = false;
    };
    // The next progress window presses Cancel at the given report (1 = the first); without it the
    // windows never cancel.
    void cancelProgressAtReport(int report) { cancelAt_.push_back(report); }
    const std::vector<ProgressRecord>& progressWindows() const { return *progress_; }

    // When set, a message with no queued answer gets the first button of its set instead of
    // throwing (OK, Yes, Retry, Abort).
    void setDefaultButtons(bool on) { defaultButtons_ = on; }

    const std::vector<Call>& calls() const { return calls_; }
    // The message calls alone. A reference to the recorded list, so `const auto& m =
    // messages().back()` stays valid (a copy returned here would die at the end of that line).
    const std::vector<Call>& messages() const { return messages_; }
    // Calls not yet taken by takeCall(), in order.
    bool hasPending() const { return taken_ < calls_.size(); }
    const Call* peekCall() const { return hasPending() ? &calls_[taken_] : nullptr; }
    Call takeCall();
    bool queuesEmpty() const;
    void clear();

    Button message(const QString& text, const QString& title, Icon icon, Buttons buttons) override;
    Button messageWithDetails(const QString& text, const QString& title, Icon icon, Buttons buttons,
                              const QString& details) override;
    std::optional<QString> input(const QString& prompt, const QString& title, const QString& defaultText,
                                 bool masked) override;
    std::optional<QString> choose(const QString& prompt, const QString& title,
                                  const QStringList& items) override;
    std::optional<QString> openFile(const FileRequest& request) override;
    std::optional<QString> saveFile(const FileRequest& request) override;
    std::optional<QFont> font(const QFont& current) override;
    std::optional<QColor> color(const QColor& current) override;
    TextCapacity messageCapacity() const override { return capacity_; }
    // Recorded as a message with scrollable set; it takes an OK answer like any message.
    void longText(const QString& text, const QString& title, Icon icon) override;
    std::unique_ptr<ProgressWindow> progressWindow(const QString& text, const QString& title) override;
    void setMessageCapacity(TextCapacity capacity) { capacity_ = capacity; }

protected:
    bool choosePrinter(const QString& title) override;

private:
    std::optional<QString> fileAnswer(Kind kind, const FileRequest& request);

    std::deque<Button> buttons_;
    std::deque<std::optional<QString>> inputs_;
    // A queued choice: the item's text, or its position (>= 0), or neither for Cancel.
    struct Choice {
        std::optional<QString> item;
        int position = -1;
    };
    std::deque<Choice> choices_;
    std::deque<std::optional<QString>> files_;
    std::deque<std::optional<QFont>> fonts_;
    std::deque<std::optional<QColor>> colors_;
    std::deque<bool> printerSetups_;
    std::deque<int> cancelAt_;
    // Shared with the windows' progress listeners, which may outlive a cleared list.
    std::shared_ptr<std::vector<ProgressRecord>> progress_ = std::make_shared<std::vector<ProgressRecord>>();
    std::vector<Call> calls_;
    std::vector<Call> messages_; // the calls of kind Message, kept beside calls_
    std::size_t taken_ = 0;
    bool defaultButtons_ = false;
    TextCapacity capacity_;
};

} // namespace tabrix
