#pragma once

#include "base/Matrix.h"
#include "tools/Correlation.h"
#include "tools/StatTable.h"
#include "tools/ToolData.h"

#include <QString>

#include <optional>
#include <vector>

namespace tabrix {

// A run of the correlation table: the chosen fields and the table of critical values as read
// (a table, or why the file is not one).
struct CorrelationRequest {
    std::vector<ChosenField> fields;
    StatTableRead criticalValues;
};

// Everything a run shows. Both tables hold their headings in row 0 and column 0.
struct CorrelationReport {
    // The coefficients, painted green or cyan where significant; none when the critical values
    // could not be read (the grid is emptied where it stands). Without names and figures when
    // the run fails.
    std::optional<Matrix> coefficients;
    // The critical values as their file gives them, headed "DF".
    std::optional<Matrix> criticalValues;
    QString note;
    std::optional<ToolFailure> failure;
};

CorrelationReport correlateFields(const CorrelationRequest& request);

} // namespace tabrix
