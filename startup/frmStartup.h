#pragma once

#include <QMainWindow>

#include <memory>

namespace Ui {
class frmStartup;
}

namespace tabrix {

class App;

// The start screen: a new database, the input-format chooser, or the end.
class frmStartup : public QMainWindow {
    Q_OBJECT
public:
    explicit frmStartup(App& app);
    ~frmStartup() override;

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
    std::unique_ptr<Ui::frmStartup> ui_;
    bool centred_ = false;
};

} // namespace tabrix
