#pragma once

#include "tools/Histogram.h"
#include "tools/SummaryStatistics.h"
#include "tools/ToolData.h"

#include <QString>

#include <optional>

namespace tabrix {

// Everything the summary statistics show for one field: each figure as its label shows it
// (empty when not computed), the note under them, the modes list and the histogram.
struct SummaryReport {
    QString field;
    QString count;
    QString mean;
    QString geometricMean; // "XXXXX" when a value is not positive
    QString harmonicMean;
    QString median;
    QString variance;
    QString standardDeviation;
    QString probableError;
    QString smallest;
    QString largest;
    QString range;
    QString pearsonianSkewness;
    QString thirdMoment;
    QString standardizedSkewness;
    QString fourthMoment;
    QString standardizedKurtosis;
    // The explanations beside the two means that need positive values.
    bool noGeometricMean = false;
    bool noHarmonicMean = false;
    // Which record keeps the field from being numeric.
    QString note;
    ModesList modes;
    Histogram histogram;
    std::optional<ToolFailure> failure;
};

// The summary statistics of one field. A field with a cell that is empty or not a number gets
// only its name, the note and the failure; an arithmetic failure (one value, an overflow) keeps
// the figures computed before it.
SummaryReport summarizeField(const ChosenField& field);

} // namespace tabrix
