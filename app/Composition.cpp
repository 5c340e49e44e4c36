/*
 * Registers every window with the App's registry under a name, either by its type or by a factory
 * lambda that receives the App and returns a new widget. The info-text windows share one class and
 * are registered from a table. The console's factory also hooks file dropping onto each console it
 * makes. The navigation is installed last, after every name is registered.
 */
#include "app/Composition.h"

#include "app/AppNavigation.h"
#include "console/Form1.h"
#include "console/frmBook.h"
#include "core/App.h"
#include "core/InfoTextHolder.h"
#include "files/FileDrop.h"
#include "files/frmInput.h"
#include "files/frmSaveFile.h"
#include "help/frmAbout.h"
#include "help/frmHELP.h"
#include "query/frmPresent.h"
#include "query/frmPrint.h"
#include "startup/frmIntro.h"
#include "startup/frmLogin.h"
#include "startup/frmStartup.h"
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
    // The windows that only collect an information text for its message box: one class, each
    // registered under its own name with the name of its text box.
    struct Holder {
        const char* window;
        const char* textBox;
        // Passed on to InfoTextHolder. Every entry sets it except the disclaimer.
        bool richText;
    };
    // Each entry gives one registry name, built from the same InfoTextHolder class with its own
    // window name and text-box name.
    static constexpr Holder kHolders[] = {
        {"frmTabrixInfo", "txtInfo1", true},  {"frmDisclaimer", "Text1", false},
        {"frmSumInfo", "txtSum", true},       {"frmRandomInfo", "txtRandom", true},
        {"frmPrimeInfo", "txtPrime", true},   {"frmPassKeyInfo", "txtPasskey", true},
        {"frmSibrelInfo", "txtSibrel", true}, {"frmTestMInfo", "txtGossett", true},
        {"frmTestFInfo", "txtFisher", true},  {"frmTestCInfo", "Correlate", true},
        {"frmCashInfo", "txtCashInfo", true},
    };
    // The lambda copies the Holder, so it stays usable after the loop ends. Its pointers refer to
    // string literals, which last for the whole run.
    for (const Holder& h : kHolders)
        forms.add(QString::fromLatin1(h.window), [h](App&) -> QWidget* {
            return new InfoTextHolder(QString::fromLatin1(h.window), QString::fromLatin1(h.textBox),
                                      h.richText);
        });
    forms.add<frmInput>(QStringLiteral("frmInput"));
    forms.add<frmSaveFile>(QStringLiteral("frmSaveFile"));
    forms.add(QStringLiteral("Form1"), [](App& a) -> QWidget* {
        auto* console = new Form1(a);
        // File drops are hooked onto the console before the registry receives it, so every console
        // built by this factory accepts dropped files.
        acceptFileDrops(a, *console);
        return console;
    });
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
    // AppNavigation keeps a reference to app, and the App takes ownership of it here.
    app.setNavigation(std::make_unique<AppNavigation>(app));
}

} // namespace tabrix
