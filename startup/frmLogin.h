#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class frmLogin;
}

namespace tabrix {

class App;

// The login window. It stays loaded, hidden, for the whole run once it has been answered.
class frmLogin : public QDialog {
    Q_OBJECT
public:
    explicit frmLogin(App& app);
    ~frmLogin() override;

    // True once the user passed the login with OK.
    bool OK = false;

signals:
    // The window was answered: with OK (the password checked) or with Cancel. Sent before the
    // window hides, so whatever comes next is on screen first.
    void answered(bool ok);

public slots:
    void done(int result) override;

    // Empties the password box, as setting a new password from the start screen does.
    void clearPassword();

private:
    void cmdOK_Click();
    void refuse(); // back to an empty password box for another try

    App& app_;
    std::unique_ptr<Ui::frmLogin> ui_;
};

} // namespace tabrix
