#pragma once

#include "install/InstallerWindow.h"

#include <memory>

namespace Ui {
class Install;
}

namespace tabrix::installer {

// The welcome window: "Continue" (Command1) goes on to the terms, "Exit" (Command2) leaves.
class Install : public InstallerWindow {
    Q_OBJECT
public:
    explicit Install(QWidget* parent = nullptr);
    ~Install() override;

signals:
    void continueClicked();
    void exitClicked();

private:
    std::unique_ptr<Ui::Install> ui_;
};

} // namespace tabrix::installer
