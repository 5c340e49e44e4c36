#include "startup/frmStartup.h"

#include "core/App.h"
#include "core/ClickableLabel.h"
#include "core/Navigation.h"
#include "core/PasswordStore.h"
#include "core/ShowInfoText.h"
#include "platform/Dialogs.h"
#include "platform/Session.h"
#include "platform/Settings.h"
#include "startup/NewDatabase.h"
#include "startup/NewPassword.h"
#include "startup/frmDisclaimer.h"
#include "startup/frmIntro.h"
#include "startup/frmLogin.h"
#include "startup/frmTabrixInfo.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

namespace tabrix {

frmStartup::frmStartup(App& app) : app_(app)
{
    setWindowTitle(QStringLiteral("Tabrix StartUp"));

    QAction* help = menuBar()->addAction(QStringLiteral("HELP"));
    help->setObjectName(QStringLiteral("HELP"));
    QAction* about = menuBar()->addAction(QStringLiteral("About"));
    about->setObjectName(QStringLiteral("About"));
    connect(help, &QAction::triggered, this,
            [this] { app_.navigation().showWindow(QStringLiteral("frmHELP")); });
    connect(about, &QAction::triggered, this, [this] {
        // The About box's OK brings the start screen back.
        app_.navigation().showWindow(QStringLiteral("frmAbout"));
        app_.forms.unload<frmStartup>();
    });

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    // The product name in large single letters.
    auto* letters = new QHBoxLayout;
    letters->addStretch();
    QFont big = font();
    big.setPointSize(36);
    big.setBold(true);
    const QString name = QStringLiteral("Tabrix");
    for (int i = 0; i < name.size(); ++i) {
        auto* letter = new QLabel(name.mid(i, 1), central);
        letter->setObjectName(QStringLiteral("lblLetter%1").arg(i));
        letter->setFont(big);
        letters->addWidget(letter);
    }
    letters->addStretch();
    layout->addLayout(letters);

    auto* subtitle = new QLabel(QStringLiteral("   A System for Data Entry and Analysis"), central);
    subtitle->setObjectName(QStringLiteral("lblSystem"));
    subtitle->setAlignment(Qt::AlignCenter);
    layout->addWidget(subtitle);

    auto* cmdImmediate = new QPushButton(QStringLiteral("Create a New Database"), central);
    cmdImmediate->setObjectName(QStringLiteral("cmdImmediate"));
    cmdImmediate->setToolTip(QStringLiteral("Immediate Database Creation"));
    auto* cmdExisting = new QPushButton(QStringLiteral("Load an Existing Database"), central);
    cmdExisting->setObjectName(QStringLiteral("cmdExisting"));
    auto* Command1 = new QPushButton(QStringLiteral("EXIT"), central);
    Command1->setObjectName(QStringLiteral("Command1"));
    for (QPushButton* b : {cmdImmediate, cmdExisting, Command1}) {
        b->setMinimumHeight(36);
        layout->addWidget(b);
    }

    auto* lblWhat = new ClickableLabel(QStringLiteral("What is Tabrix?"), central);
    lblWhat->setObjectName(QStringLiteral("lblWhat"));
    auto* lblDisclaimer = new ClickableLabel(QStringLiteral("Disclaimer"), central);
    lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    auto* LBLvorn = new ClickableLabel(QStringLiteral("by VORN"), central);
    LBLvorn->setObjectName(QStringLiteral("LBLvorn"));
    for (QLabel* link :
         {static_cast<QLabel*>(lblWhat), static_cast<QLabel*>(lblDisclaimer), static_cast<QLabel*>(LBLvorn)})
        link->setStyleSheet(QStringLiteral("color: #0000c0; text-decoration: underline;"));
    auto* links = new QHBoxLayout;
    links->addWidget(lblWhat);
    links->addStretch();
    links->addWidget(lblDisclaimer);
    links->addStretch();
    links->addWidget(LBLvorn);
    layout->addLayout(links);
    central->setMinimumWidth(460);
    setCentralWidget(central);

    connect(cmdImmediate, &QPushButton::clicked, this, &frmStartup::cmdImmediate_Click);
    connect(cmdExisting, &QPushButton::clicked, this, &frmStartup::cmdExisting_Click);
    connect(Command1, &QPushButton::clicked, this, &frmStartup::Command1_Click);
    connect(lblWhat, &ClickableLabel::clicked, this, &frmStartup::lblWhat_Click);
    connect(lblDisclaimer, &ClickableLabel::clicked, this, &frmStartup::lblDisclaimer_Click);
    connect(LBLvorn, &ClickableLabel::clicked, this, &frmStartup::LBLvorn_Click);
}

void frmStartup::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (centred_)
        return;
    centred_ = true;
    if (const QScreen* s = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
}

void frmStartup::closeEvent(QCloseEvent* event)
{
    // The title bar's close does what EXIT does.
    event->accept();
    if (!app_.services.session.ended())
        Command1_Click();
}

void frmStartup::cmdImmediate_Click()
{
    if (!openNewDatabase(app_))
        return;
    app_.forms.unload<frmIntro>();
    app_.state.AnsiKeys = true;
    app_.forms.unload<frmStartup>();
}

void frmStartup::cmdExisting_Click()
{
    frmIntro* chooser = app_.forms.get<frmIntro>();
    chooser->clearOptions({QStringLiteral("optKeyboardSelect"), QStringLiteral("optAccessIn"),
                           QStringLiteral("optFileSelect"), QStringLiteral("optdBaseIn")});
    chooser->show();
    chooser->clearOptions({QStringLiteral("optFileSelect"), QStringLiteral("optKeyboardSelect")});
    app_.state.AnsiKeys = true;
    chooser->activateWindow();
    app_.forms.unload<frmStartup>();
}

void frmStartup::Command1_Click()
{
    app_.services.session.endProgram();
}

void frmStartup::lblWhat_Click()
{
    tabrix::showInformationText(app_, QStringLiteral("c:\\VORN\\Text\\TabrixInf.txt"),
                                QStringLiteral("Tabrix Information"), Dialogs::Icon::Information,
                                app_.forms.get<frmTabrixInfo>()->txtInfo1);
}

void frmStartup::lblDisclaimer_Click()
{
    tabrix::showInformationText(app_, QStringLiteral("\\VORN\\Text\\Disclaim.txt"),
                                QStringLiteral("Tabrix Disclaimer"), Dialogs::Icon::Exclamation,
                                app_.forms.get<frmDisclaimer>()->Text1);
}

void frmStartup::LBLvorn_Click()
{
    Dialogs& dialogs = app_.services.dialogs;
    Settings& settings = app_.services.settings;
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
    std::string master = answer ? answer->toStdString() : std::string();
    if (answer)
        wipePassword(*answer);
    const bool right = answer && PasswordStore::verify(masterHash, master);
    PasswordStore::wipe(master);
    if (!right) {
        app_.services.session.endProgram();
        return;
    }
    askNewPassword(app_);
    // The login window keeps no password: its box stays empty rather than holding the new one.
    if (app_.forms.isLoaded<frmLogin>())
        if (auto* box = app_.forms.get<frmLogin>()->findChild<QLineEdit*>(QStringLiteral("txtPassword")))
            box->clear();
}

} // namespace tabrix
