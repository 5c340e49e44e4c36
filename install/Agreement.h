#pragma once

#include "install/InstallerWindow.h"

#include <memory>

namespace Ui {
class Agreement;
}

namespace tabrix::installer {

// The terms of use (RichTextBox1) with "I Decline" (Command1), "I accept" (Command2) and
// "Cancel" (Command3).
class Agreement : public InstallerWindow {
    Q_OBJECT
public:
    explicit Agreement(QWidget* parent = nullptr);
    ~Agreement() override;

signals:
    void declineClicked();
    void acceptClicked();
    void cancelClicked();

private:
    std::unique_ptr<Ui::Agreement> ui_;
};

} // namespace tabrix::installer
