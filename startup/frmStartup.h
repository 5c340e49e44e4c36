#pragma once

#include <QMainWindow>

class QLabel;
class QPushButton;

namespace tabrix {

class App;

// The start screen: a new database, the input-format chooser, or the end.
class frmStartup : public QMainWindow {
    Q_OBJECT
public:
    explicit frmStartup(App& app);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void cmdImmediate_Click();
    void cmdExisting_Click();
    void Command1_Click();
    void lblWhat_Click();
    void lblDisclaimer_Click();
    void LBLvorn_Click();

    App& app_;
    bool centred_ = false;
};

} // namespace tabrix
