#pragma once

#include "widgets/ToolWindow.h"

#include <QWidget>

#include <memory>

namespace Ui {
class frmRandom;
}

namespace tabrix {

class App;

// Random sets: replaces the matrix's cells with sets of random whole numbers, one set per row.
class frmRandom : public QWidget, public ToolLaunch {
    Q_OBJECT
public:
    explicit frmRandom(App& app);
    ~frmRandom() override;

    // What the toolbar does before showing the window: the grid's dimensions as the limits.
    void prepareLaunch() override;
    void compute();

private:
    App& app_;
    std::unique_ptr<Ui::frmRandom> ui_;
};

} // namespace tabrix
