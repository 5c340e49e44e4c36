/*
 * Connects the login window's single answer to the rest of start-up, then opens the login window.
 */
#include "startup/StartProcedure.h"

#include "core/App.h"
#include "files/OpenFile.h"
#include "platform/Session.h"
#include "startup/frmLogin.h"
#include "startup/frmStartup.h"

namespace tabrix {

void runStartProcedure(App& app, const QString& fileToOpen)
{
    frmLogin* login = app.forms.get<frmLogin>();
    // The login window is the context object, so the lambda is dropped if the window goes away
    // unanswered. fileToOpen is copied because this function returns at once.
    QObject::connect(
        login, &frmLogin::answered, login,
        [&app, fileToOpen](bool ok) {
            if (!ok) {
                app.services.session.endProgram();
                return;
            }
            app.document().state.MarkActive = false;
            if (!fileToOpen.isEmpty() && openDocumentFile(app, fileToOpen))
                return;
            app.forms.get<frmStartup>()->show();
        },
        Qt::SingleShotConnection);
    login->open();
}

} // namespace tabrix
