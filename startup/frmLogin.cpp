#include "startup/frmLogin.h"

#include "core/App.h"
#include "core/PasswordStore.h"
#include "platform/Dialogs.h"
#include "platform/Session.h"
#include "startup/NewPassword.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tabrix {

namespace {
const QString kTitle = QStringLiteral("Tabrix Login");
}

frmLogin::frmLogin(App& app) : QDialog(nullptr), app_(app)
{
    setWindowTitle(QStringLiteral("Tabrix Login                                 Tabrix"));
    // A fixed dialog border: no minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    auto* lblUserName = new QLabel(QStringLiteral("&User Name:"), this);
    lblUserName->setObjectName(QStringLiteral("lblLabels0"));
    auto* lblPassword = new QLabel(QStringLiteral("&Password:"), this);
    lblPassword->setObjectName(QStringLiteral("lblLabels1"));

    txtUserName_ = new QLineEdit(this);
    txtUserName_->setObjectName(QStringLiteral("txtUserName"));
    txtPassword_ = new QLineEdit(this);
    txtPassword_->setObjectName(QStringLiteral("txtPassword"));
    txtPassword_->setEchoMode(QLineEdit::Password);
    lblUserName->setBuddy(txtUserName_);
    lblPassword->setBuddy(txtPassword_);

    cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setDefault(true);
    cmdCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));

    auto* grid = new QGridLayout;
    grid->addWidget(lblUserName, 0, 0);
    grid->addWidget(txtUserName_, 0, 1);
    grid->addWidget(lblPassword, 1, 0);
    grid->addWidget(txtPassword_, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK_);
    buttons->addWidget(cmdCancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    setFixedSize(sizeHint().expandedTo(QSize(420, 0)));

    txtUserName_->setText(app_.services.session.userName());
    // The user name is already there: the password is what is left to type.
    txtPassword_->setFocus();

    connect(cmdOK_, &QPushButton::clicked, this, &frmLogin::cmdOK_Click);
    // Escape and the title bar's close button come here too.
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void frmLogin::done(int result)
{
    OK = result == QDialog::Accepted;
    emit answered(OK);
    QDialog::done(result);
}

void frmLogin::refuse()
{
    txtPassword_->clear();
    txtPassword_->setFocus();
}

void frmLogin::cmdOK_Click()
{
    QString typedText = txtPassword_->text();
    txtPassword_->clear();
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
