/*
 * Builds the correlation tool's output from a table of critical values and the chosen fields. The
 * critical-value table is copied into a grid first. Each field's cells are then turned into
 * numbers and correlated, and the critical r is looked up for N - 2 degrees of freedom.
 * Coefficients fill a grid framed by the field names, and off-diagonal cells are coloured by
 * significance. A missing table, a failed correlation or a too-narrow table ends the run as a data
 * failure.
 */
#include "tools/CorrelationReport.h"

#include "base/NumberFormat.h"

namespace tabrix {

namespace {

Matrix criticalValueTable(const StatTable& table)
{
    // Row 0 and column 0 hold labels, so the grid is one larger each way, and table cells are read
    // from 1.
    Matrix sig(static_cast<int>(table.rows) + 1, static_cast<int>(table.columns) + 1);
    sig.setCell(0, 0, "DF");
    for (std::size_t r = 1; r <= table.rows; ++r)
        sig.setCell(static_cast<int>(r), 0, table.rowLabelTexts[r - 1]);
    for (std::size_t c = 1; c <= table.columns; ++c)
        sig.setCell(0, static_cast<int>(c), table.columnLabelTexts[c - 1]);
    for (std::size_t r = 1; r <= table.rows; ++r)
        for (std::size_t c = 1; c <= table.columns; ++c)
            sig.setCell(static_cast<int>(r), static_cast<int>(c), table.textAt(r, c));
    return sig;
}

QString failureReason(const CorrelationResult& r)
{
    switch (r.failure) {
    case CorrelationFailure::NoRecords: return QStringLiteral("no records to correlate");
    case CorrelationFailure::NotNumber:
        // The field is shown counted from 1, while the record already counts from 1.
        return QStringLiteral("field %1, record %2 holds no number").arg(r.field + 1).arg(r.record);
    case CorrelationFailure::NoVariation: return QStringLiteral("field %1 does not vary").arg(r.field + 1);
    case CorrelationFailure::None: break;
    }
    return QString();
}

} // namespace

CorrelationReport correlateFields(const CorrelationRequest& request)
{
    CorrelationReport report;
    if (!request.criticalValues.table) {
        report.failure = checkDataFailure(request.criticalValues.error);
        return report;
    }
    const StatTable& table = *request.criticalValues.table;
    // Built before correlating, so the critical values are still shown when the correlation fails.
    report.criticalValues = criticalValueTable(table);

    const int k = static_cast<int>(request.fields.size());
    // Created before correlating, so on a failure the report carries this grid with no cells set.
    Matrix& grid = report.coefficients.emplace(k + 1, k + 1);
    std::vector<std::vector<CellNumber>> fields;
    fields.reserve(request.fields.size());
    for (const ChosenField& field : request.fields)
        fields.push_back(fieldNumbers(field));
    const CorrelationResult result = correlateCells(fields);
    if (result.failure != CorrelationFailure::None) {
        report.failure = checkDataFailure(failureReason(result));
        return report;
    }

    CriticalR critical;
    const CriticalLookup lookup = criticalRFor(table, result.records, critical);
    // With no fields there is nothing to judge, so a narrow table or a missing row does not
    // matter.
    if (lookup == CriticalLookup::TableTooNarrow && k > 0) {
        report.failure = checkDataFailure(QStringLiteral("the table of critical values has too few columns"));
        return report;
    }
    // No row fits when there are fewer than 3 records or N - 2 lies below every row label;
    // coefficients are still shown, all white.
    if (lookup == CriticalLookup::NoRow && k > 0)
        report.note = QStringLiteral("%1 records leave fewer degrees of freedom than the table's first "
                                     "row: no coefficient is judged significant.")
                          .arg(result.records);
    for (int a = 1; a <= k; ++a) {
        for (int b = 1; b <= k; ++b) {
            const double r = result.at(a - 1, b - 1);
            grid.setCell(a, b, formatPattern(r, u"#.0000").toStdString());
            BgrColor colour = kWhite;
            // The diagonal, always 1, stays white, and so does every cell unless a table row was
            // found.
            if (a != b && lookup == CriticalLookup::Found)
                colour = significanceColour(significanceOfR(r, critical), kGreen);
            grid.setColor(a, b, colour);
        }
    }
    // Names go in row 0 and column 0, which the loop above leaves untouched.
    for (int i = 0; i < k; ++i) {
        grid.setCell(0, i + 1, request.fields[std::size_t(i)].name());
        grid.setCell(i + 1, 0, request.fields[std::size_t(i)].name());
    }
    return report;
}

} // namespace tabrix
