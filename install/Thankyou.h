#pragma once

#include "install/InstallerWindow.h"

#include <memory>

namespace Ui {
class Thankyou;
}

namespace tabrix::installer {

// The closing text (rtbThankYou), naming where the program now is, and "EXIT" (Command1).
class Thankyou : public InstallerWindow {
    Q_OBJECT
public:
    // installedFile is the program's Windows name, localFolder the folder that holds it here.
    Thankyou(const QString& installedFile, const QString& localFolder, QWidget* parent = nullptr);
    ~Thankyou() override;

signals:
    void exitClicked();

protected:
    // Return and Enter press EXIT, also while the closing text has the focus.
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui::Thankyou> ui_;
};

} // namespace tabrix::installer
