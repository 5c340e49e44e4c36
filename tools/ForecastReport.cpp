/*
 * Runs Brown smoothing on one chosen field and turns the outcome into display texts. forecastField
 * checks that the field exists, parses the four coefficient boxes and reads each record as a
 * double. It then calls smoothBrown and formats the summary figures. Every failure becomes a
 * ToolFailure headed as an input error. The per-period helpers format one grid cell each.
 */
#include "tools/ForecastReport.h"

#include "base/NumberFormat.h"

namespace tabrix {

namespace {

ToolFailure inputError(const QString& reason)
{
    return {{QStringLiteral("Input error - please correct and Smooth again"), reason},
            QStringLiteral("Input format error")};
}

// Returns an empty text for None; forecastField calls this only when the smoothing failed.
QString smoothingReason(const SmoothingResult& r)
{
    switch (r.failure) {
    case SmoothingFailure::Alpha: return QStringLiteral("alpha is not between 0 and 1");
    case SmoothingFailure::Observation:
        return QStringLiteral("period %1 holds no number").arg(r.failedPeriod);
    case SmoothingFailure::NoPeriods: return QStringLiteral("the field has no periods");
    case SmoothingFailure::Overflow: return QStringLiteral("a value beyond the range of numbers");
    case SmoothingFailure::None: break;
    }
    return QString();
}

QString figure(double value)
{
    return formatPattern(value, u"######.00");
}

} // namespace

ForecastReport forecastField(const ForecastRequest& request)
{
    ForecastReport report;
    if (!request.field) {
        report.failure = inputError(QStringLiteral("the chosen field is not in the matrix"));
        return report;
    }
    SmoothingInput input;
    // Box i of request.coefficients fills coefficients[i], so the box order A, B, C, alpha must
    // match this array.
    double* coefficients[] = {&input.a, &input.b, &input.c, &input.alpha};
    for (std::size_t i = 0; i < request.coefficients.size(); ++i) {
        const std::optional<double> v = parseNumber(QStringView(request.coefficients[i]));
        // The first box that does not parse stops the run, and its text is quoted in the reason.
        if (!v) {
            report.failure =
                inputError(QStringLiteral("\"%1\" is not a number").arg(request.coefficients[i]));
            return report;
        }
        *coefficients[i] = *v;
    }
    // The smoothing works in doubles: the cells are read as numbers only, without their decimals.
    const NumberReader read;
    const ChosenField& field = *request.field;
    input.observed.reserve(static_cast<std::size_t>(std::max(field.records(), 0)));
    // Records run from 1 to records() inclusive; the reserve clamps a negative count to zero.
    for (int r = 1; r <= field.records(); ++r)
        input.observed.push_back(read(field.text(r)));

    report.smoothing = smoothBrown(input);
    const SmoothingResult& s = report.smoothing;
    if (s.failure != SmoothingFailure::None) {
        report.failure = inputError(smoothingReason(s));
        // The periods up to the failure stay in the report, but no future values are kept.
        report.smoothing.future.clear();
        return report;
    }
    report.averageObserved = figure(s.averageObserved);
    report.averageSmoothed = figure(s.averageSmoothed);
    report.averageDifference = figure(s.averageDifference);
    report.averagePercent = figure(s.averagePercent);
    report.mad = figure(s.mad);
    report.mse = figure(s.mse);
    report.finalA = figure(s.finalA);
    report.finalB = figure(s.finalB);
    report.finalC = figure(s.finalC);
    return report;
}

QString observedText(const SmoothedPeriod& p)
{
    return formatPattern(p.observed, u"########.00");
}

QString smoothedText(const SmoothedPeriod& p)
{
    return formatPattern(p.smoothed, u"########.00");
}

QString differenceText(const SmoothedPeriod& p)
{
    return formatPattern(p.difference, u"#######.00");
}

// A period without a percent gives an empty cell.
QString percentText(const SmoothedPeriod& p)
{
    return p.percent ? formatPattern(*p.percent, u"########.00") : QString();
}

QString futureText(double value)
{
    return formatPattern(value, u"########.00");
}

} // namespace tabrix
