/*
 * Turns a request of chosen fields and two studentized-range tables into an AnovaReport ready to
 * show. analyseFields copies both tables into grids, labels the Tukey grid with the field names,
 * reads each field's numbers up to its first gap, runs oneWayAnova and then tukeyHsd, and passes
 * their results to showAnalysis and showTukey for formatting. Any failure returns the report at
 * once with failure set. Most failures go through fail, which also sets closesWindow, but too few
 * fields leave it false.
 */
#include "tools/AnovaReport.h"

#include "base/NumberFormat.h"

namespace tabrix {

namespace {

// Row 0 and column 0 hold the labels, so the grid is one larger each way: a table of 3 rows and 4
// columns gives a 4 by 5 grid, filled through table.at with the same 1-based indices.
Matrix statTableGrid(const StatTable& table)
{
    Matrix grid(static_cast<int>(table.rows) + 1, static_cast<int>(table.columns) + 1);
    for (std::size_t r = 1; r <= table.rows; ++r)
        grid.setCell(static_cast<int>(r), 0, formatGeneral(table.rowLabels[r - 1]).toStdString());
    for (std::size_t c = 1; c <= table.columns; ++c)
        grid.setCell(0, static_cast<int>(c), table.columnLabelTexts[c - 1]);
    for (std::size_t r = 1; r <= table.rows; ++r)
        for (std::size_t c = 1; c <= table.columns; ++c)
            grid.setCell(static_cast<int>(r), static_cast<int>(c),
                         formatGeneral(table.at(r, c)).toStdString());
    return grid;
}

// Returns the report so that callers can end with a single return statement.
AnovaReport& fail(AnovaReport& report, const QString& reason)
{
    report.failure = checkDataFailure(reason);
    report.closesWindow = true;
    return report;
}

// The labels, the notes and Tukey's table of an analysis that ran through.
void showAnalysis(AnovaReport& report, const AnovaResult& anova)
{
    // Each group mean is formatted to three decimals, in the order of the groups and so of the
    // fields.
    for (double mean : anova.means)
        report.means << formatPattern(mean, u"#.000");
    report.ssBetween = formatPattern(anova.ssb, u"######.00");
    report.ssWithin = formatPattern(anova.ssw, u"######.00");
    report.dfBetween = formatPattern(static_cast<double>(anova.df1), u"####");
    report.dfWithin = formatPattern(static_cast<double>(anova.df2), u"####");
    report.msBetween = formatPattern(anova.msb, u"#####.00");
    report.msWithin = formatPattern(anova.msw, u"#####.00");
    report.f = formatPattern(anova.f, u"###.00");
    report.alpha = formatPattern(anova.alpha, u"#.0000000");
    report.fColour = significanceColour(anova.significance, kRed);
}

// Tukey's critical differences, the notes on them and the table of differences.
void showTukey(AnovaReport& report, const AnovaResult& anova, const TukeyResult& tukey)
{
    QStringList notes;
    // Without critical differences, hsd05 and hsd01 stay empty, and a note names the within-groups
    // degrees of freedom.
    if (tukey.available) {
        report.hsd05 = formatPattern(tukey.hsd05, u"#####.00");
        report.hsd01 = formatPattern(tukey.hsd01, u"#####.00");
    } else {
        notes << QStringLiteral("With %1 within-groups degrees of freedom (fewer than 5, where the tables "
                                "begin) no critical difference is given.")
                     .arg(anova.df2);
    }
    // True once any size differs from the first: sizes 5, 5, 6 give true, while 5, 5, 5 give
    // false.
    bool unequal = false;
    for (std::size_t n : anova.sizes)
        unequal = unequal || n != anova.sizes.front();
    if (unequal && tukey.available)
        notes << QStringLiteral(
                     "The groups differ in size: each pair is judged by its own critical difference "
                     "(Tukey-Kramer); HSD is shown for the harmonic mean size %1.")
                     .arg(formatPattern(tukey.harmonicSize, u"#.00"));
    // The notes are joined with single spaces; with no notes, note is assigned an empty string.
    report.note = notes.join(QLatin1Char(' '));
    // k comes from the means, and analyseFields has already sized the grid to k+1 with the names
    // in row and column 0, so only cells 1..k are written here.
    const int k = static_cast<int>(anova.means.size());
    for (int r = 1; r <= k; ++r) {
        for (int c = 1; c <= k; ++c) {
            const auto i = std::size_t(r - 1), j = std::size_t(c - 1);
            report.tukey.setCell(r, c, formatPattern(tukey.differences[i][j], u"#####.00").toStdString());
            // Cells with no significance keep the colour they already have.
            if (tukey.significance[i][j] != Significance::None)
                report.tukey.setColor(r, c, significanceColour(tukey.significance[i][j], kRed));
        }
    }
}

} // namespace

AnovaReport analyseFields(const AnovaRequest& request)
{
    AnovaReport report;
    // Reports the error of the missing table; when both are missing, the error of q05 is the one
    // shown.
    if (!request.q05.table || !request.q01.table)
        return fail(report, request.q05.table ? request.q01.error : request.q05.error);
    report.tukey95 = statTableGrid(*request.q05.table);
    report.tukey99 = statTableGrid(*request.q01.table);

    // With no fields, the grid takes the console's size instead of 1 by 1.
    const int k = static_cast<int>(request.fields.size());
    Matrix& table = report.tukey;
    if (k == 0)
        table.resize(request.consoleRows, request.consoleCols);
    else
        table.resize(k + 1, k + 1);
    // Names are written before the count check, so one or two chosen fields still appear in the
    // grid and in the variables list.
    for (int i = 0; i < k; ++i) {
        const std::string& name = request.fields[std::size_t(i)].name();
        table.setCell(0, i + 1, name);
        table.setCell(i + 1, 0, name);
        report.variables << QString::fromStdString(name);
    }
    // Set directly rather than through fail, so closesWindow stays false.
    if (k < 3) {
        report.failure =
            ToolFailure{{QStringLiteral("Please select 3 or more variables"), QString()}, QString()};
        return report;
    }

    std::vector<DecimalColumn> groups;
    QStringList cutShort;
    for (const ChosenField& field : request.fields) {
        const LeadingValues values = valuesToFirstEmpty(fieldNumbers(field));
        const QString name = QString::fromStdString(field.name());
        // A field fails if a record that is not a number comes before the gap, or if it has no
        // values at all.
        if (values.notNumberRecord != 0 || values.values.empty())
            return fail(report, QStringLiteral("%1 has no numbers before a gap").arg(name));
        if (values.valuesBelowGap)
            cutShort << name;
        groups.push_back(values.values);
    }
    const AnovaResult anova = oneWayAnova(groups);
    if (anova.failure != AnovaFailure::None)
        return fail(report, QStringLiteral("the groups give no analysis of variance"));
    // Formatted before Tukey runs, so a Tukey failure still returns the analysis-of-variance
    // labels filled in.
    showAnalysis(report, anova);

    const TukeyResult tukey = tukeyHsd(anova, *request.q05.table, *request.q01.table);
    if (tukey.failure != TukeyFailure::None)
        return fail(report, QStringLiteral("the tables have no entry for these groups"));
    showTukey(report, anova, tukey);
    // Appended after showTukey, because showTukey assigns note and would overwrite anything
    // written earlier.
    if (!cutShort.isEmpty())
        report.note += (report.note.isEmpty() ? QString() : QStringLiteral(" ")) +
                       QStringLiteral("Values below the first empty cell were not used in: %1.")
                           .arg(cutShort.join(QStringLiteral(", ")));
    return report;
}

} // namespace tabrix
