#include "app/Composition.h"

#include "app/AppNavigation.h"
#include "console/Form1.h"
#include "console/frmBook.h"
#include "core/App.h"
#include "files/frmInput.h"
#include "files/frmSaveFile.h"
#include "startup/frmDisclaimer.h"
#include "startup/frmIntro.h"
#include "startup/frmLogin.h"
#include "startup/frmStartup.h"
#include "startup/frmTabrixInfo.h"

#include <memory>

void composeProgram(App& app)
{
    Forms& forms = app.forms;
    forms.add<frmLogin>(QStringLiteral("frmLogin"));
    forms.add<frmStartup>(QStringLiteral("frmStartup"));
    forms.add<frmIntro>(QStringLiteral("frmIntro"));
    forms.add<frmTabrixInfo>(QStringLiteral("frmTabrixInfo"));
    forms.add<frmDisclaimer>(QStringLiteral("frmDisclaimer"));
    forms.add<frmInput>(QStringLiteral("frmInput"));
    forms.add<frmSaveFile>(QStringLiteral("frmSaveFile"));
    forms.add<Form1>(QStringLiteral("Form1"));
    forms.add<frmBook>(QStringLiteral("frmBook"));
    app.setNavigation(std::make_unique<AppNavigation>(app));
}
