#pragma once

#include "base/Matrix.h"
#include "tools/MeanTTest.h"
#include "tools/ToolData.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tabrix {

// A run of the mean t-test: the chosen fields and the console's size (the table takes it when
// no field is chosen).
struct TTestRequest {
    std::vector<ChosenField> fields;
    int consoleRows = 0;
    int consoleCols = 0;
};

// A tool tip of a cell of the table (grid coordinates).
struct CellTip {
    int row = 0;
    int col = 0;
    QString text;
};

// Everything a run shows: the fields' names, means and deviations, the table (names heading it,
// t below the diagonal, its probability above it, painted green or cyan where significant, the
// diagonal "XXXX"), the exact probabilities as tool tips and the note.
struct TTestReport {
    QStringList variables;
    QStringList means;
    QStringList deviations;
    Matrix table;
    std::vector<CellTip> toolTips;
    QString note;
    std::optional<ToolFailure> failure;
    // A failure in the data closes the window; too few fields do not.
    bool closesWindow = false;
};

TTestReport tTestFields(const TTestRequest& request);

} // namespace tabrix
