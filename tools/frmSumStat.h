#pragma once

#include "core/ToolWindow.h"

#include <QWidget>

#include <memory>

class QChart;
class QChartView;
namespace Ui {
class frmSumStat;
}

namespace tabrix {

class App;
class Matrix;

class ModesListModel;
struct Histogram;
struct SummaryReport;

// Summary statistics of one numeric field: a click on a field name computes and shows everything,
// with the field's values in text order (the modes list) and a histogram beside them.
class frmSumStat : public QWidget, public ToolLaunch {
    Q_OBJECT
public:
    explicit frmSumStat(App& app);
    ~frmSumStat() override;

    // What the toolbar does before showing the window: the field list refilled from the matrix's
    // field names, the result labels blanked.
    void prepareLaunch() override;
    // The click on field-list position p: the statistics of matrix column p + 1.
    void computeField(int position);

private:
    // Every result emptied and an empty histogram.
    void blankResults();
    // Every result label, the note and the modes list emptied; the histogram stays until replaced.
    void clearResults();
    // Every figure, the modes list and the histogram of a report; the modes move to the list.
    void showReport(SummaryReport& report);
    // The histogram of a computed field; an empty chart for none.
    void drawHistogram(const Histogram& h);

    App& app_;
    std::unique_ptr<Ui::frmSumStat> ui_;
    ModesListModel* modes_ = nullptr;
    QChartView* histogram_ = nullptr;
};

} // namespace tabrix
