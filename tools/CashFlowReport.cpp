/*
 * Turns a cash-flow run's chosen accounts and cost-of-capital text into the texts each account's
 * frame shows. analyseAccounts first lists the accounts with their field texts. It then checks and
 * parses the cost of capital, turns each account's cells into numbers and runs analyseCashFlow on
 * them. showResult writes the payback, present value, rate and note into that account's frame. The
 * first faulty step ends the run, and accounts already listed or filled stay in the report.
 */
#include "tools/CashFlowReport.h"

#include "base/NumberFormat.h"

namespace tabrix {

namespace {

// Used where an input is missing rather than wrong; wrong input goes through checkDataFailure
// instead.
ToolFailure needToKnow(const QString& message)
{
    return {{message, QStringLiteral("nothing to compute")}, QStringLiteral("Need to know")};
}

void showResult(CashAccountReport& a, const CashFlowResult& result)
{
    // With no payback period the text stays empty, so the frame shows nothing there.
    if (result.payback)
        a.payback = QString::number(*result.payback);
    a.presentValue = formatPattern(result.presentValue, u"######.00");
    // With no outlay in the flows there is no rate to report and no note, only payback and present
    // value.
    if (result.rateOutcome == RateOutcome::NotComputed)
        return;
    if (result.rateOutcome == RateOutcome::Found) {
        a.rateCaption = QStringLiteral("The discounted rate of return for this investment is:");
        // The rate is a fraction, so 0.1307 becomes "13.07".
        a.rateValue = formatPattern(100.0 * result.rate, u"###.00");
    }
    // The note line says the most important thing: a loss, then a rate out of range, then that
    // the flows allow more than one rate.
    if (result.outlayExceedsIncome) {
        // The total is below 0 here, so negating it shows the shortfall as a positive amount:
        // flows -100, 30, 20 give 50.
        a.note = QStringLiteral("The outlay on this investment exceeds the income by:");
        a.noteValue = formatGeneral(-result.total);
        // A loss takes the note line, so the word about several rates moves into the rate caption
        // instead.
        if (result.severalRates)
            a.rateCaption =
                QStringLiteral("Of several rates of return, the one nearest the cost of capital is:");
    } else if (result.rateOutcome == RateOutcome::Exceeds1000) {
        a.note = QStringLiteral("The rate of return exceeds 1000%");
    } else if (result.rateOutcome == RateOutcome::NotFound) {
        a.note = QStringLiteral("No rate of return between -99.99% and 1000% fits these flows");
    } else if (result.severalRates) {
        a.note = QStringLiteral(
            "These flows have several rates of return; shown is the one nearest the cost of capital");
    }
}

} // namespace

CashFlowReport analyseAccounts(const CashFlowRequest& request)
{
    CashFlowReport report;
    if (request.accounts.empty()) {
        report.failure = needToKnow(QStringLiteral("Please select from 1 to 4 investment accounts"));
        return report;
    }
    for (const ChosenField& field : request.accounts) {
        // Accounts past the fourth are dropped without a message.
        if (report.accounts.size() == kMostCashAccounts)
            break;
        CashAccountReport& a = report.accounts.emplace_back();
        a.name = QString::fromStdString(field.name());
        for (int r = 1; r <= field.records(); ++r)
            a.flows << QString::fromStdString(field.text(r));
    }
    // An empty box asks for a value, while text that is not a number is reported as faulty data.
    if (request.costOfCapital.isEmpty()) {
        report.failure = needToKnow(QStringLiteral("Please enter a value for the cost of capital"));
        return report;
    }
    const std::optional<double> cost = parseNumber(QStringView(request.costOfCapital));
    if (!cost) {
        report.failure = checkDataFailure(QStringLiteral("the cost of capital is not a number"));
        return report;
    }
    report.framesNamed = true;

    // Accounts are worked in order, and a failure returns with the earlier ones already filled by
    // showResult.
    for (std::size_t i = 0; i < report.accounts.size(); ++i) {
        std::vector<double> flows;
        // The first cell that is not a number fails the whole run, naming its account.
        for (const CellNumber& cell : fieldNumbers(request.accounts[i])) {
            if (!cell.value) {
                report.failure = checkDataFailure(
                    QStringLiteral("%1 holds a cell that is not a number").arg(report.accounts[i].name));
                return report;
            }
            flows.push_back(*cell.value);
        }
        const CashFlowResult result = analyseCashFlow(flows, *cost);
        if (result.failed) {
            report.failure = checkDataFailure(
                QStringLiteral("%1 sums beyond the range of numbers").arg(report.accounts[i].name));
            return report;
        }
        showResult(report.accounts[i], result);
    }
    return report;
}

} // namespace tabrix
