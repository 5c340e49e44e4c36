#pragma once

#include "base/Progress.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <stdexcept>

namespace tabrix {

// Everything modal the program asks of the user. Forms never open a message box, input box or
// common dialog themselves; the program uses QtDialogs, tests a scripted double.
class Dialogs {
public:
    enum class Icon { None, Information, Question, Exclamation, Critical };
    enum class Buttons { OK, OKCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
    enum class Button { OK, Cancel, Yes, No, Retry, Abort, Ignore };

    struct FileRequest {
        QString title;
        QString filter;   // as the program writes it, e.g. "*.txt"
        QString fileName; // starting name, e.g. "*.txt"
        bool overwritePrompt = false;
        bool hideReadOnly = false;
        bool cancelError = false;
        QString folder;        // local folder the dialog opens in; empty: the dialog's own choice
        QString defaultSuffix; // added to a name saved without one, e.g. "txt"
    };

    // Thrown by a dialog asked to treat Cancel as an error.
    struct Cancelled : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    virtual ~Dialogs() = default;

    virtual Button message(const QString& text, const QString& title = QString(), Icon icon = Icon::None,
                           Buttons buttons = Buttons::OK) = 0;
    // The same message with the reason behind it kept apart from the fixed text (a box's
    // details), so the user learns why a file could not be read or written.
    virtual Button messageWithDetails(const QString& text, const QString& title, Icon icon, Buttons buttons,
                                      const QString& details)
    {
        (void)details;
        return message(text, title, icon, buttons);
    }
    // Nothing on Cancel. A masked box shows one mark per typed character.
    virtual std::optional<QString> input(const QString& prompt, const QString& title = QString(),
                                         const QString& defaultText = QString(), bool masked = false) = 0;
    // One of the items, chosen from a list, or nothing on Cancel.
    virtual std::optional<QString> choose(const QString& prompt, const QString& title,
                                          const QStringList& items) = 0;
    // The chosen local path, or nothing on Cancel.
    virtual std::optional<QString> openFile(const FileRequest& request) = 0;
    virtual std::optional<QString> saveFile(const FileRequest& request) = 0;
    virtual std::optional<QFont> font(const QFont& current) = 0;
    virtual std::optional<QColor> color(const QColor& current) = 0;

    // How much text a message box can show on this screen: lines, and characters a line.
    struct TextCapacity {
        int lines = 40;
        int columns = 100;
    };
    virtual TextCapacity messageCapacity() const { return {}; }
    // A text too long for a message box: a scrollable read-only box with the same title and icon
    // and an OK button.
    virtual void longText(const QString& text, const QString& title, Icon icon)
    {
        message(text, title, icon, Buttons::OK);
    }
    // The window of a long load or save: its text, a bar and Cancel. It appears only when the
    // work looks like taking more than about half a second, and closes when the object goes.
    // Work reports through progress(), which stops once the user presses Cancel.
    class ProgressWindow {
    public:
        explicit ProgressWindow(Progress progress = {}) : progress_(std::move(progress)) {}
        virtual ~ProgressWindow() = default;
        const Progress& progress() const { return progress_; }

    private:
        Progress progress_;
    };
    virtual std::unique_ptr<ProgressWindow> progressWindow(const QString& text, const QString& title)
    {
        (void)text;
        (void)title;
        return std::make_unique<ProgressWindow>();
    }

    // The printer set-up dialog, where the user chooses and sets up the printer (or a PDF file).
    // True when confirmed; on Cancel false, or Cancelled thrown when cancelError is set.
    bool printerSetup(const QString& title, bool cancelError)
    {
        if (choosePrinter(title))
            return true;
        if (cancelError)
            throw Cancelled("the printer set-up was cancelled");
        return false;
    }

protected:
    virtual bool choosePrinter(const QString& title) = 0;
};

} // namespace tabrix
