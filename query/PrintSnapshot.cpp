#include "query/PrintSnapshot.h"

#include "core/App.h"
#include "core/Navigation.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "query/frmPrint.h"

namespace tabrix {

namespace {

void takeSnapshot(App& app, bool cancelRaisesError)
{
    app.services.dialogs.printerSetup(QStringLiteral("Set-Up Printer"), cancelRaisesError);
    frmPrint* window = app.forms.get<frmPrint>();
    window->hide();
    if (app.forms.isLoaded(App::consoleWindow()))
        app.navigation().setConsoleVisible(false);
    window->takeSnapshot();
}

// " Problem with the Printer - Fix and retry": true when the user asks to try again. Abort, as
// every answer, leaves the program running with the matrix intact.
bool askRetry(App& app)
{
    const Dialogs::Button answer = app.services.dialogs.message(
        QStringLiteral(" Problem with the Printer - Fix and retry"), QStringLiteral("Printer Problem"),
        Dialogs::Icon::Question, Dialogs::Buttons::AbortRetryIgnore);
    return answer != Dialogs::Button::Abort;
}

} // namespace

void printSnapshot(App& app, bool cancelRaisesError)
{
    try {
        takeSnapshot(app, cancelRaisesError);
        return;
    } catch (const Dialogs::Cancelled&) {
        askRetry(app);
        return;
    } catch (const std::exception&) {
        if (!askRetry(app))
            return;
    }
    // Retry and Ignore make one more attempt; its failure is reported once more and ends there.
    try {
        takeSnapshot(app, cancelRaisesError);
    } catch (const std::exception&) {
        askRetry(app);
    }
}

} // namespace tabrix
