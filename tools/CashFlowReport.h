#pragma once

#include "tools/CashFlow.h"
#include "tools/ToolData.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tabrix {

// A run of the cash-flow tool: up to four chosen accounts and the cost-of-capital box's text.
struct CashFlowRequest {
    std::vector<ChosenField> accounts;
    QString costOfCapital;
};

// One account as its frame shows it; a text is empty where nothing is shown.
struct CashAccountReport {
    QString name;
    QStringList flows; // the field's texts as they stand
    QString payback;
    QString presentValue;
    QString note;
    QString noteValue;
    QString rateCaption;
    QString rateValue;
};

// Everything a run shows. The accounts are named and listed before the cost of capital is
// looked at, so a failure keeps them, with the results of the accounts before a faulty one.
struct CashFlowReport {
    std::vector<CashAccountReport> accounts;
    // The frames take their accounts' names once the cost of capital is read.
    bool framesNamed = false;
    std::optional<ToolFailure> failure;
};

inline constexpr std::size_t kMostCashAccounts = 4;

CashFlowReport analyseAccounts(const CashFlowRequest& request);

} // namespace tabrix
