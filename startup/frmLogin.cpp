#include "startup/frmLogin.h"

#include "core/App.h"
#include "platform/Dialogs.h"
#include "platform/Session.h"
#include "startup/NewPassword.h"
#include "startup/PasswordStore.h"
#include "ui_frmLogin.h"

namespace tabrix {

namespace {
const QString kTitle = QStringLiteral("Tabrix Login");
}

frmLogin::frmLogin(App& app) : QDialog(nullptr), app_(app), ui_(std::make_unique<Ui::frmLogin>())
{
    ui_->setupUi(this);
    // A fixed dialog border: no minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // On the first start there is no password to type: the user learns before OK that one is
    // chosen next. Otherwise the line is not there at all.
    if (PasswordStore(app_.services.drive).exists()) {
        delete ui_->lblNoPassword;
        ui_->lblNoPassword = nullptr;
    }
    setFixedSize(sizeHint().expandedTo(QSize(420, 0)));

    ui_->txtUserName->setText(app_.services.session.userName());
    // The user name is already there: the password is what is left to type.
    ui_->txtPassword->setFocus();

    connect(ui_->cmdOK, &QPushButton::clicked, this, &frmLogin::okClick);
    // Escape and the title bar's close button come here too.
    connect(ui_->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

frmLogin::~frmLogin() = default;

void frmLogin::done(int result)
{
    OK = result == QDialog::Accepted;
    emit answered(OK);
    QDialog::done(result);
}

void frmLogin::clearPassword()
{
    ui_->txtPassword->clear();
}

void frmLogin::refuse()
{
    ui_->txtPassword->clear();
    ui_->txtPassword->setFocus();
}

void frmLogin::okClick()
{
    QString typedText = ui_->txtPassword->text();
    ui_->txtPassword->clear();
    std::string typed = typedText.toStdString();
    wipePassword(typedText);
    const PasswordStore store(app_.services.drive);
    const PasswordStore::Check check = store.check(typed);
    PasswordStore::wipe(typed);

    Dialogs& dialogs = app_.services.dialogs;
    switch (check.verdict) {
    case PasswordStore::Verdict::Accepted:
        if (!check.error.isEmpty())
            dialogs.message(QStringLiteral("The password file %1 could not be updated: %2")
                                .arg(PasswordStore::windowsPath(), check.error),
                            kTitle, Dialogs::Icon::Exclamation, Dialogs::Buttons::OK);
        accept();
        return;
    case PasswordStore::Verdict::Wrong:
        dialogs.message(QStringLiteral("The password is not correct. Type it again, or choose Cancel."),
                        kTitle, Dialogs::Icon::Exclamation, Dialogs::Buttons::OK);
        refuse();
        return;
    case PasswordStore::Verdict::FirstRun:
        // No login password yet: the user chooses one now.
        switch (askNewPassword(app_)) {
        case NewPasswordOutcome::Stored: accept(); return;
        case NewPasswordOutcome::Failed:
            // Told already; without a stored password there is nothing to keep anyone out, and the
            // next start asks again.
            accept();
            return;
        case NewPasswordOutcome::Cancelled: refuse(); return;
        }
        return;
    case PasswordStore::Verdict::Unreadable:
        dialogs.message(QStringLiteral("The password file %1 cannot be read: %2. Tabrix ends.")
                            .arg(PasswordStore::windowsPath(), check.error),
                        kTitle, Dialogs::Icon::Critical, Dialogs::Buttons::OK);
        reject();
        return;
    }
}

} // namespace tabrix
