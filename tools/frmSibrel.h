#pragma once

#include "widgets/ToolWindow.h"

#include <QWidget>

#include <memory>

namespace Ui {
class frmSibrel;
}

namespace tabrix {

class App;
class MatrixGrid;

struct SmoothingResult;

// Brown's triple exponential smoothing of one field, with its forecasts and a chart of both.
class frmSibrel : public QWidget, public ToolLaunch {
    Q_OBJECT
public:
    explicit frmSibrel(App& app);
    ~frmSibrel() override;

    // Headings and sizes of both grids and the field list, as the toolbar prepares them.
    void prepareLaunch() override;
    void chooseField(int index);
    void smooth();

private:
    void runSmoothing();
    // Rows 1..N of the result grid: the period numbers and the field's texts as they stand.
    void showField(int index);
    // Every figure of a run emptied: averages, MAD, MSE, coefficients, future grid and chart.
    void clearResults();
    void clearChart();
    void drawChart(const SmoothingResult& result);

    App& app_;
    std::unique_ptr<Ui::frmSibrel> ui_;
    MatrixGrid* grdSmoothed_ = nullptr;
    MatrixGrid* grdFuture_ = nullptr;
    // A run's figures are on view, so the next field or run must clear them first.
    bool runShown_ = false;
};

} // namespace tabrix
