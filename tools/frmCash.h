#pragma once

#include "core/ToolWindow.h"

#include <QWidget>

#include <memory>

namespace Ui {
class frmCash;
}

namespace tabrix {

class App;

// Payback, present value and rate of return of up to four investment accounts.
class frmCash : public QWidget, public ToolLaunch {
    Q_OBJECT
public:
    explicit frmCash(App& app);
    ~frmCash() override;

    // Appends the field names to the field list, as every click on the toolbar button does.
    void prepareLaunch() override;
    void compute();

private:
    App& app_;
    std::unique_ptr<Ui::frmCash> ui_;
};

} // namespace tabrix
