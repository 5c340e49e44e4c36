#include "startup/StartProcedure.h"

#include "core/App.h"
#include "platform/Session.h"
#include "startup/frmLogin.h"
#include "startup/frmStartup.h"

namespace tabrix {

void runStartProcedure(App& app)
{
    frmLogin* login = app.forms.get<frmLogin>();
    QObject::connect(
        login, &frmLogin::answered, login,
        [&app](bool ok) {
            if (!ok) {
                app.services.session.endProgram();
                return;
            }
            app.document().state.MarkActive = false;
            app.forms.get<frmStartup>()->show();
        },
        Qt::SingleShotConnection);
    login->open();
}

} // namespace tabrix
