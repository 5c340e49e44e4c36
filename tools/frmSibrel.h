#pragma once

#include "base/TextTable.h"
#include "core/ToolWindow.h"
#include "tools/ForecastReport.h"

#include <QWidget>

#include <memory>

namespace Ui {
class frmSibrel;
}

namespace tabrix {

class App;
class ResultTableModel;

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
    // The result grid shows the field's texts as they stand, with the period numbers, and the
    // periods of report_ over them.
    void showField(int index);
    void showSmoothedGrid();
    // Every figure of a run emptied: averages, MAD, MSE, coefficients, future grid and chart.
    void clearResults();
    void showFutureGrid();
    void clearChart();
    void drawChart();

    App& app_;
    std::unique_ptr<Ui::frmSibrel> ui_;
    ResultTableModel* smoothed_ = nullptr;
    ResultTableModel* future_ = nullptr;
    // The matrix as the field was chosen (its cells are shared, not copied) and the field's column.
    TextTable field_;
    int fieldColumn_ = 0;
    // The grids' rows and the future grid's columns, as the launch sized them.
    int gridRows_ = 0;
    int futureColumns_ = 2;
    ForecastReport report_;
    // A run's figures are on view, so the next field or run must clear them first.
    bool runShown_ = false;
};

} // namespace tabrix
