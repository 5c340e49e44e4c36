#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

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
    // The chosen local path, or nothing on Cancel.
    virtual std::optional<QString> openFile(const FileRequest& request) = 0;
    virtual std::optional<QString> saveFile(const FileRequest& request) = 0;
    virtual std::optional<QFont> font(const QFont& current) = 0;
    virtual std::optional<QColor> color(const QColor& current) = 0;
};
