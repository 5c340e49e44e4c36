#pragma once

#include "core/ToolWindow.h"

#include <QWidget>

#include <memory>

namespace Ui {
class frmFisher;
}

namespace tabrix {

class App;
class MatrixGrid;

// One-way analysis of variance over the chosen fields, followed by Tukey's test between every
// pair of group means.
class frmFisher : public QWidget, public ToolLaunch {
    Q_OBJECT
public:
    explicit frmFisher(App& app);
    ~frmFisher() override;

    // Appends the field names to the field list, as every click on the toolbar button does.
    void prepareLaunch() override;
    void compute();

private:
    App& app_;
    std::unique_ptr<Ui::frmFisher> ui_;
    MatrixGrid* grdTukey95_ = nullptr;
    MatrixGrid* grdTukey99_ = nullptr;
    MatrixGrid* grdTukey_ = nullptr;
};

} // namespace tabrix
