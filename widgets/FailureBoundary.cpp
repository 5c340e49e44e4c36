/*
 * Translates the logic's messages into Dialogs calls and runs handlers under catch blocks of
 * different reach: ranThrough catches any std::exception, runUnderFailureHandler catches only
 * logic errors, and reportEscapedError describes whatever escaped both.
 */
#include "widgets/FailureBoundary.h"

#include "core/App.h"

#include <stdexcept>

namespace tabrix {

namespace {

Dialogs::Icon iconOf(OpMessage::Icon icon)
{
    switch (icon) {
    case OpMessage::Icon::Information: return Dialogs::Icon::Information;
    case OpMessage::Icon::Question: return Dialogs::Icon::Question;
    case OpMessage::Icon::Exclamation: return Dialogs::Icon::Exclamation;
    case OpMessage::Icon::Critical: return Dialogs::Icon::Critical;
    // None, and any value outside the listed ones, gives no icon.
    case OpMessage::Icon::None: break;
    }
    return Dialogs::Icon::None;
}

Dialogs::Buttons buttonsOf(OpMessage::Buttons buttons)
{
    // Every button set but YesNo becomes a lone OK.
    return buttons == OpMessage::Buttons::YesNo ? Dialogs::Buttons::YesNo : Dialogs::Buttons::OK;
}

} // namespace

Dialogs::Button showMessage(Dialogs& dialogs, const OpMessage& m, const QString& details)
{
    const QString text = QString::fromStdString(m.text);
    const QString title = QString::fromStdString(m.title);
    // Empty details give a plain message box without the details part.
    if (details.isEmpty())
        return dialogs.message(text, title, iconOf(m.icon), buttonsOf(m.buttons));
    return dialogs.messageWithDetails(text, title, iconOf(m.icon), buttonsOf(m.buttons), details);
}

// std::exception covers std::logic_error and std::bad_alloc alike; anything not derived from it
// propagates.
bool ranThrough(const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void showMessages(Dialogs& dialogs, const OpResult& result)
{
    for (const OpMessage& m : result.messages)
        showMessage(dialogs, m);
}

bool runUnderFailureHandler(App& app, const OpMessage& failureMessage, const std::function<void()>& handler)
{
    // Only std::logic_error and its subclasses are caught; a runtime error or bad_alloc goes on to
    // the caller.
    try {
        handler();
        return true;
    } catch (const std::logic_error& error) {
        showMessage(app.services.dialogs, failureMessage, QString::fromStdString(error.what()));
        return false;
    }
}

void reportEscapedError(Dialogs& dialogs, std::exception_ptr error)
{
    // This text is kept when the error is not a std::exception, since then no text can be read
    // from it.
    QString what = QStringLiteral("an error of unknown kind");
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = QString::fromStdString(e.what());
    } catch (...) {
    }
    dialogs.messageWithDetails(
        QStringLiteral("This action was stopped by an unexpected error. Tabrix goes on; "
                       "the matrix keeps what the action had done until then."),
        QStringLiteral("Tabrix"), Dialogs::Icon::Critical, Dialogs::Buttons::OK, what);
}

} // namespace tabrix
