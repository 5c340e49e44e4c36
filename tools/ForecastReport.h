#pragma once

#include "tools/BrownSmoothing.h"
#include "tools/ToolData.h"

#include <QString>

#include <array>
#include <optional>

namespace tabrix {

// A run of the forecaster: the chosen field (none when the chosen position lies beyond the
// matrix's fields) and the texts of the A, B, C and alpha boxes.
struct ForecastRequest {
    std::optional<ChosenField> field;
    std::array<QString, 4> coefficients; // A, B, C, alpha
};

// Everything a run shows: the periods (those before a failure when it fails), the figures as
// their labels show them and the future values. The figures and the future are empty when the
// run fails.
struct ForecastReport {
    SmoothingResult smoothing;
    QString averageObserved;
    QString averageSmoothed;
    QString averageDifference;
    QString averagePercent;
    QString mad;
    QString mse;
    QString finalA;
    QString finalB;
    QString finalC;
    std::optional<ToolFailure> failure;
};

ForecastReport forecastField(const ForecastRequest& request);

// The texts of a period's row of the smoothed grid (columns 1 to 4) and of a future value, as
// the grids show them.
QString observedText(const SmoothedPeriod& p);
QString smoothedText(const SmoothedPeriod& p);
QString differenceText(const SmoothedPeriod& p);
QString percentText(const SmoothedPeriod& p);
QString futureText(double value);

} // namespace tabrix
