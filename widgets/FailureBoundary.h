#pragma once

#include "base/OpResult.h"
#include "platform/Dialogs.h"

#include <exception>
#include <functional>

namespace tabrix {

class App;

// Shows a message of the logic through the Dialogs service, with optional details.
Dialogs::Button showMessage(Dialogs& dialogs, const OpMessage& message, const QString& details = QString());
// Shows an operation's messages in their order.
void showMessages(Dialogs& dialogs, const OpResult& result);

// Runs a handler under one failure handler: the matrix's OutOfRange and every other logic error
// (std::logic_error) end the handler and show its message, with the error's own text as details.
// Whatever else is thrown goes on to the program's policy. True when the handler ran through.
bool runUnderFailureHandler(App& app, const OpMessage& failureMessage, const std::function<void()>& handler);

// Runs a handler whose design sends every error of its run to one failure handler: the matrix's
// OutOfRange, a logic error and memory running out all end the handler alike. False when one of
// them did; the caller then shows the failure its design gives, with whatever the run wrote kept.
bool ranThrough(const std::function<void()>& handler);

// The program's policy for an error that escaped every handler: the user is told what it was
// and the program goes on with the matrix as the interrupted action left it.
void reportEscapedError(Dialogs& dialogs, std::exception_ptr error);

} // namespace tabrix
