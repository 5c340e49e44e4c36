#pragma once

#include "base/Matrix.h"
#include "tools/OneWayAnova.h"
#include "tools/StatTable.h"
#include "tools/ToolData.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tabrix {

// A run of the one-way ANOVA: the chosen fields, the two tables of the studentized range as
// read, and the console's size (the Tukey table takes it when no field is chosen).
struct AnovaRequest {
    std::vector<ChosenField> fields;
    StatTableRead q05;
    StatTableRead q01;
    int consoleRows = 0;
    int consoleCols = 0;
};

// Everything a run shows: the two tables as read, the groups' names and means, the analysis
// of variance as its labels show it (F and alpha painted by their significance), Tukey's table
// of differences painted where significant, and the note.
struct AnovaReport {
    Matrix tukey95;
    Matrix tukey99;
    QStringList variables;
    QStringList means;
    QString ssBetween;
    QString dfBetween;
    QString msBetween;
    QString f;
    QString alpha;
    QString ssWithin;
    QString dfWithin;
    QString msWithin;
    QString hsd05;
    QString hsd01;
    BgrColor fColour = kWhite;
    Matrix tukey;
    QString note;
    std::optional<ToolFailure> failure;
    // A failure in the tables or the data closes the window; too few fields do not.
    bool closesWindow = false;
};

AnovaReport analyseFields(const AnovaRequest& request);

} // namespace tabrix
