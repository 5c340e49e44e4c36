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

private:
    void immediateClick();
    void existingClick();
    void exitClick();
    void whatClick();
    void disclaimerClick();
    void vornClick();

    App& app_;
    std::unique_ptr<Ui::frmStartup> ui_;
};

} // namespace tabrix
