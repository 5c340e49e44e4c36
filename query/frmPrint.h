#pragma once

#include "base/Matrix.h"

#include <QWidget>

#include <memory>

namespace Ui {
class frmPrint;
}

namespace tabrix {

class App;
class MatrixModel;

// The snapshot window: a copy of the console's matrix, from which a range of records is printed
// as the side-by-side record report.
class frmPrint : public QWidget {
    Q_OBJECT
public:
    explicit frmPrint(App& app);
    ~frmPrint() override;

    // Copies the console's matrix, stripes the records of the last load and shows the window.
    void takeSnapshot();
    const Matrix& snapshot() const { return snapshot_; }

private:
    void printNowClick();
    void continueEditClick();
    void homeClick();
    void exitClick();
    void dateTimeClick();

    App& app_;
    std::unique_ptr<Ui::frmPrint> ui_;
    Matrix snapshot_;
    MatrixModel* model_ = nullptr;
};

} // namespace tabrix
