#pragma once

#include "core/ToolWindow.h"

#include <QWidget>

#include <memory>

namespace Ui {
class frmCorrelate;
}

namespace tabrix {

class App;
class MatrixGrid;

// Pearson's r between every pair of the chosen fields, coloured against the critical values of r.
class frmCorrelate : public QWidget, public ToolLaunch {
    Q_OBJECT
public:
    explicit frmCorrelate(App& app);
    ~frmCorrelate() override;

    // Appends the field names to the field list, as every click on the toolbar button does.
    void prepareLaunch() override;
    void compute();

private:
    App& app_;
    std::unique_ptr<Ui::frmCorrelate> ui_;
    MatrixGrid* grdR_ = nullptr;
    MatrixGrid* grdRSIG_ = nullptr;
};

} // namespace tabrix
