#pragma once

#include <QWidget>

namespace tabrix::installer {

// A window of the installer. Closing it from the title bar does what its leaving button does:
// the window only reports the request, and the installer decides.
class InstallerWindow : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

signals:
    void closeRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace tabrix::installer
