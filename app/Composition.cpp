#include "app/Composition.h"

#include "app/AppNavigation.h"
#include "console/Form1.h"
#include "console/frmBook.h"
#include "core/App.h"
#include "files/frmInput.h"
#include "files/frmSaveFile.h"
#include "help/frmAbout.h"
#include "help/frmHELP.h"
#include "query/frmPresent.h"
#include "query/frmPrint.h"
#include "startup/frmDisclaimer.h"
#include "startup/frmIntro.h"
#include "startup/frmLogin.h"
#include "startup/frmStartup.h"
#include "startup/frmTabrixInfo.h"
#include "tools/frmCash.h"
#include "tools/frmCorrelate.h"
#include "tools/frmFisher.h"
#include "tools/frmPassKey.h"
#include "tools/frmRandom.h"
#include "tools/frmRndPrimes.h"
#include "tools/frmSibrel.h"
#include "tools/frmSumStat.h"
#include "tools/frmTestM.h"

#include <memory>

namespace tabrix {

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
    forms.add<tabrix::frmSumStat>(QStringLiteral("frmSumStat"));
    forms.add<tabrix::frmRandom>(QStringLiteral("frmRandom"));
    forms.add<tabrix::frmRndPrimes>(QStringLiteral("frmRndPrimes"));
    forms.add<tabrix::frmPassKey>(QStringLiteral("frmPassKey"));
    forms.add<tabrix::frmSibrel>(QStringLiteral("frmSibrel"));
    forms.add<tabrix::frmTestM>(QStringLiteral("frmTestM"));
    forms.add<tabrix::frmFisher>(QStringLiteral("frmFisher"));
    forms.add<tabrix::frmCorrelate>(QStringLiteral("frmCorrelate"));
    forms.add<tabrix::frmCash>(QStringLiteral("frmCash"));
    forms.add<tabrix::frmHELP>(QStringLiteral("frmHELP"));
    forms.add<tabrix::frmAbout>(QStringLiteral("frmAbout"));
    forms.add<tabrix::frmPresent>(QStringLiteral("frmPresent"));
    forms.add<tabrix::frmPrint>(QStringLiteral("frmPrint"));
    app.setNavigation(std::make_unique<AppNavigation>(app));
}

} // namespace tabrix
