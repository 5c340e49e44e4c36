#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class frmSibrel;
}

namespace tabrix {

class App;
struct SmoothingResult;

// Brown's triple exponential smoothing of one field, with its forecasts and a chart of both.
class frmSibrel : public QWidget {
    Q_OBJECT
public:
    explicit frmSibrel(App& app, QWidget* parent = nullptr);
    ~frmSibrel() override;

    // Headings and sizes of both grids, as the launcher prepares them.
    void prepareGrids(int rows, int cols);
    void chooseField(int index);
    void smooth();

private:
    void drawChart(const SmoothingResult& result);

    App& app_;
    std::unique_ptr<Ui::frmSibrel> ui_;
};

} // namespace tabrix
