#include "tools/frmCash.h"
#include "widgets/FailureBoundary.h"

#include "ui_frmCash.h"

#include "base/NumberFormat.h"
#include "core/App.h"
#include "tools/CashFlow.h"
#include "tools/FieldCells.h"
#include "tools/ToolForms.h"
#include "widgets/ScrollContents.h"

#include <array>
#include <exception>

namespace tabrix {

namespace {

struct AccountControls {
    QGroupBox* frame;
    QLabel* name;
    QListWidget* flows;
    QLabel* payback;
    QLabel* presentValue;
    QLabel* note;
    QLabel* noteValue;
    QLabel* rateCaption;
    QLabel* rateValue;
};

const SharedControls kShared{.returnButton = "cmdBack",
                             .printButton = "cmdPrint",
                             .infoControl = "Command1",
                             .infoFile = "\\VORN\\Text\\CashInfo.txt",
                             .infoHolder = "frmCashInfo"};

} // namespace

frmCash::frmCash(App& app) : app_(app), ui_(std::make_unique<Ui::frmCash>())
{
    ui_->setupUi(this);
    scrollContents(this);
    wireToolWindow(app_, this, kShared);
    connect(ui_->cmdCompute, &QPushButton::clicked, this, &frmCash::compute);
}

frmCash::~frmCash() = default;

void frmCash::prepareLaunch()
{
    appendFieldList(ui_->List1, app_.matrix());
}

void frmCash::compute()
{
    // The run's one failure handler: the window stays with whatever the run wrote.
    if (!ranThrough([this] { run(); }))
        failTool(app_, this, checkDataFailure(/*closeWindow=*/false));
}

void frmCash::run()
{
    const std::array<AccountControls, 4> accounts{{
        {ui_->Frame1, ui_->lblVar1, ui_->List2, ui_->Label17, ui_->Label18, ui_->Label3, ui_->Label19,
         ui_->Label4, ui_->Label21},
        {ui_->Frame3, ui_->lblVar2, ui_->List3, ui_->Label22, ui_->Label24, ui_->Label9, ui_->Label25,
         ui_->Label10, ui_->Label23},
        {ui_->Frame5, ui_->lblVar3, ui_->List4, ui_->Label26, ui_->Label28, ui_->Label6, ui_->Label27,
         ui_->Label5, ui_->Label29},
        {ui_->Frame4, ui_->lblVar4, ui_->List5, ui_->Label32, ui_->Label33, ui_->Label16, ui_->Label31,
         ui_->Label14, ui_->Label30},
    }};
    const auto fail = [] { throw RunFailed(); };
    for (const AccountControls& a : accounts) {
        a.flows->clear();
        for (QLabel* label :
             {a.name, a.payback, a.presentValue, a.note, a.noteValue, a.rateCaption, a.rateValue})
            label->clear();
    }

    const Matrix& console = app_.matrix();
    std::vector<int> columns;
    for (int p = 0; p < ui_->List1->count() && columns.size() < accounts.size(); ++p)
        if (ui_->List1->item(p)->isSelected())
            columns.push_back(p + 1);
    if (columns.empty()) {
        app_.services.dialogs.message(QStringLiteral("Please select from 1 to 4 investment accounts"),
                                      QStringLiteral("Need to know"), Dialogs::Icon::Critical);
        return;
    }
    for (std::size_t i = 0; i < columns.size(); ++i) {
        accounts[i].name->setText(QString::fromStdString(console.cell(0, columns[i])));
        QStringList texts;
        for (int r = 1; r < console.Rows(); ++r)
            texts << QString::fromStdString(console.cell(r, columns[i]));
        accounts[i].flows->addItems(texts);
    }
    if (ui_->txtR->text().isEmpty()) {
        app_.services.dialogs.message(QStringLiteral("Please enter a value for the cost of capital"),
                                      QStringLiteral("Need to know"), Dialogs::Icon::Critical);
        return;
    }
    const std::optional<double> cost = parseNumber(QStringView(ui_->txtR->text()));
    if (!cost)
        return fail();
    for (const AccountControls& a : accounts)
        a.frame->setTitle(a.name->text());

    for (std::size_t i = 0; i < columns.size(); ++i) {
        const AccountControls& a = accounts[i];
        std::vector<double> flows;
        for (const CellNumber& cell : recordCells(console, columns[i])) {
            if (!cell.value)
                return fail();
            flows.push_back(*cell.value);
        }
        const CashFlowResult result = analyseCashFlow(flows, *cost);
        if (result.failed)
            return fail();
        if (result.payback)
            a.payback->setText(QString::number(*result.payback));
        a.presentValue->setText(formatPattern(result.presentValue, u"######.00"));
        if (result.rateOutcome == RateOutcome::NotComputed)
            continue;
        if (result.rateOutcome == RateOutcome::Found) {
            a.rateCaption->setText(QStringLiteral("The discounted rate of return for this investment is:"));
            a.rateValue->setText(formatPattern(100.0 * result.rate, u"###.00"));
        }
        // The note line says the most important thing: a loss, then a rate out of range, then
        // that the flows allow more than one rate.
        if (result.outlayExceedsIncome) {
            a.note->setText(QStringLiteral("The outlay on this investment exceeds the income by:"));
            a.noteValue->setText(formatGeneral(-result.total));
            if (result.severalRates)
                a.rateCaption->setText(
                    QStringLiteral("Of several rates of return, the one nearest the cost of "
                                   "capital is:"));
        } else if (result.rateOutcome == RateOutcome::Exceeds1000) {
            a.note->setText(QStringLiteral("The rate of return exceeds 1000%"));
        } else if (result.rateOutcome == RateOutcome::NotFound) {
            a.note->setText(QStringLiteral("No rate of return between -99.99% and 1000% fits these flows"));
        } else if (result.severalRates) {
            a.note->setText(
                QStringLiteral("These flows have several rates of return; shown is the one nearest "
                               "the cost of capital"));
        }
    }
}

} // namespace tabrix
