#pragma once

#include "widgets/ToolWindow.h"

#include <QWidget>

#include <memory>

namespace Ui {
class frmRndPrimes;
}

namespace tabrix {

class App;

// Prime tables: replaces the matrix's cells with consecutive primes above a starting number,
// row by row.
class frmRndPrimes : public QWidget, public ToolLaunch {
    Q_OBJECT
public:
    explicit frmRndPrimes(App& app);
    ~frmRndPrimes() override;

    // What the toolbar does before showing the window: the grid's dimensions as the limits.
    void prepareLaunch() override;
    void compute();

private:
    App& app_;
    std::unique_ptr<Ui::frmRndPrimes> ui_;
};

} // namespace tabrix
