/*
 * Builds the welcome window, whose two buttons only forward their clicks as signals; the window
 * itself starts nothing.
 */
#include "install/Install.h"

#include "ui_Install.h"

namespace tabrix::installer {

Install::Install(QWidget* parent) : InstallerWindow(parent), ui_(std::make_unique<Ui::Install>())
{
    ui_->setupUi(this);
    connect(ui_->Command1, &QPushButton::clicked, this, &Install::continueClicked);
    connect(ui_->Command2, &QPushButton::clicked, this, &Install::exitClicked);
}

Install::~Install() = default;

} // namespace tabrix::installer
