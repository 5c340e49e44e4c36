#pragma once

#include "core/ToolWindow.h"

#include <QWidget>

#include <memory>

namespace Ui {
class frmTestM;
}

namespace tabrix {

class App;
struct TTestReport;
class MatrixGrid;

// The mean t-test: pairwise Student's t on pooled variance between the chosen fields.
class frmTestM : public QWidget, public ToolLaunch {
    Q_OBJECT
public:
    explicit frmTestM(App& app);
    ~frmTestM() override;

    // Appends the field names to the field list, as every click on the toolbar button does.
    void prepareLaunch() override;
    void compute();

private:
    void showReport(const TTestReport& report);

    App& app_;
    std::unique_ptr<Ui::frmTestM> ui_;
    MatrixGrid* grdMeans_ = nullptr;
};

} // namespace tabrix
