#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace tabrix {

class App;

// The login window. It stays loaded, hidden, for the whole run once it has been answered.
class frmLogin : public QDialog {
    Q_OBJECT
public:
    explicit frmLogin(App& app);

    // True once the user passed the login with OK.
    bool OK = false;

signals:
    // The window was answered: with OK (the password checked) or with Cancel. Sent before the
    // window hides, so whatever comes next is on screen first.
    void answered(bool ok);

public slots:
    void done(int result) override;

private:
    void cmdOK_Click();
    void refuse(); // back to an empty password box for another try

    App& app_;
    QLineEdit* txtUserName_ = nullptr;
    QLineEdit* txtPassword_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

} // namespace tabrix
