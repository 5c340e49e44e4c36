/*
 * Runs the start screen, where each button, menu action and clickable label leads to one path: a
 * new database, the input-format chooser, help, About, an information text, or the master-password
 * route to a new login password. Each path that leaves the screen ends by unloading it through
 * app_.forms, after the next window is in place. Exit and a failed master password both end the
 * run through the session's endProgram. The master-password path reads the stored hash, checks it
 * for damage before asking, and wipes every copy of the typed text once it is compared.
 */
#include "startup/frmStartup.h"

#include "core/App.h"
#include "core/Navigation.h"
#include "platform/Dialogs.h"
#include "platform/Session.h"
#include "platform/Settings.h"
#include "startup/NewDatabase.h"
#include "startup/NewPassword.h"
#include "startup/PasswordStore.h"
#include "startup/frmIntro.h"
#include "startup/frmLogin.h"
#include "ui_frmStartup.h"
#include "widgets/ClickableLabel.h"
#include "widgets/InfoTextHolder.h"
#include "widgets/ShowInfoText.h"
#include "widgets/WindowKit.h"

#include <QTextEdit>

namespace tabrix {

frmStartup::frmStartup(App& app) : app_(app), ui_(std::make_unique<Ui::frmStartup>())
{
    ui_->setupUi(this);
    // The window kit's own exit route ends the program through exitClick, as the Exit button does.
    equipWindow(app_, *this, {.exit = [this] { exitClick(); }, .centreOnce = true});

    connect(ui_->HELP, &QAction::triggered, this, [this] { app_.navigation().showHelp(); });
    connect(ui_->About, &QAction::triggered, this, [this] {
        // The About box's OK brings the start screen back.
        app_.navigation().showAbout();
        app_.forms.unload<frmStartup>();
    });
    connect(ui_->cmdImmediate, &QPushButton::clicked, this, &frmStartup::immediateClick);
    connect(ui_->cmdExisting, &QPushButton::clicked, this, &frmStartup::existingClick);
    connect(ui_->Command1, &QPushButton::clicked, this, &frmStartup::exitClick);
    connect(ui_->lblWhat, &ClickableLabel::clicked, this, &frmStartup::whatClick);
    connect(ui_->lblDisclaimer, &ClickableLabel::clicked, this, &frmStartup::disclaimerClick);
    connect(ui_->LBLvorn, &ClickableLabel::clicked, this, &frmStartup::vornClick);
}

frmStartup::~frmStartup() = default;

void frmStartup::immediateClick()
{
    // A refused or failed new database returns here with the start screen still up and the chooser
    // left as it was.
    if (!openNewDatabase(app_))
        return;
    // The chooser goes first, so the new database runs without it; the start screen is unloaded
    // last.
    app_.forms.unload<frmIntro>();
    app_.document().state.AnsiKeys = true;
    app_.forms.unload<frmStartup>();
}

void frmStartup::existingClick()
{
    frmIntro* chooser = app_.forms.get<frmIntro>();
    // Load options are cleared before the chooser appears and input options after it is shown; as
    // frmIntro notes, clearing a choice starts nothing, so neither call opens a format.
    chooser->clearOptions(frmIntro::Options::Load);
    chooser->show();
    chooser->clearOptions(frmIntro::Options::Input);
    app_.document().state.AnsiKeys = true;
    chooser->activateWindow();
    // Unloaded only after the chooser is shown and active, so a window is always on screen.
    app_.forms.unload<frmStartup>();
}

void frmStartup::exitClick()
{
    app_.services.session.endProgram();
}

void frmStartup::whatClick()
{
    tabrix::showInformationText(app_, QStringLiteral("c:\\VORN\\Text\\TabrixInf.txt"),
                                QStringLiteral("Tabrix Information"), Dialogs::Icon::Information,
                                InfoTextHolder::load(app_, QStringLiteral("frmTabrixInfo"))->text());
}

void frmStartup::disclaimerClick()
{
    tabrix::showInformationText(app_, QStringLiteral("\\VORN\\Text\\Disclaim.txt"),
                                QStringLiteral("Tabrix Disclaimer"), Dialogs::Icon::Exclamation,
                                InfoTextHolder::load(app_, QStringLiteral("frmDisclaimer"))->text());
}

void frmStartup::vornClick()
{
    Dialogs& dialogs = app_.services.dialogs;
    Settings& settings = app_.services.settings;
    // The hash is read once and used both for the damage check and for the comparison below.
    const std::string masterHash = settings.masterPasswordHash().toStdString();
    // Without this the right master password would end the program as a wrong one does, and the
    // user would never learn why.
    if (const std::optional<QString> damage = PasswordStore::hashDamage(masterHash)) {
        dialogs.message(QStringLiteral("The setting %1 in %2 is damaged: %3. Deleting the setting restores "
                                       "the default master password. Tabrix ends.")
                            .arg(Settings::masterPasswordHashKey(), settings.filePath(), *damage),
                        QStringLiteral("Master PW"), Dialogs::Icon::Critical, Dialogs::Buttons::OK);
        app_.services.session.endProgram();
        return;
    }
    std::optional<QString> answer = dialogs.input(QStringLiteral("You Must Enter Your Master Password Now"),
                                                  QStringLiteral("Master PW"), QString(), true);
    // Cancel gives no answer and an empty string; the typed QString is wiped as soon as its copy
    // is made.
    std::string master = answer ? answer->toStdString() : std::string();
    if (answer)
        wipePassword(*answer);
    // Cancel counts as a wrong password: right stays false and the program ends.
    const bool right = answer && PasswordStore::verify(masterHash, master);
    // Wiped before either branch, so no copy of the typed master password outlives this check.
    PasswordStore::wipe(master);
    if (!right) {
        app_.services.session.endProgram();
        return;
    }
    // The outcome is not looked at: the login box below is cleared whether a password was stored
    // or not.
    askNewPassword(app_);
    // The login window keeps no password: its box stays empty rather than holding the new one.
    if (app_.forms.isLoaded<frmLogin>())
        app_.forms.get<frmLogin>()->clearPassword();
}

} // namespace tabrix
