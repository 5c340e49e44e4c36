/*
 * Drives the cash-flow window. The user picks up to four fields from List1, and analyseAccounts
 * turns them, together with the rate typed in txtR, into one report per account. Each account's
 * report is spread over one frame of controls listed in kAccounts: seven labels and a list of
 * flows. Frames beyond the report's accounts show a default-constructed report. A failure is shown
 * in a message box while the window stays open with whatever was filled.
 */
#include "tools/frmCash.h"

#include "ui_frmCash.h"

#include "base/NumberFormat.h"
#include "core/App.h"
#include "core/ScrollContents.h"
#include "tools/CashFlowReport.h"
#include "tools/ToolWindowParts.h"

namespace tabrix {

namespace {

// Which figure of an account each of its frame's controls shows, frame by frame.
struct AccountControls {
    const char* frame;
    const char* flows;
    FigureLabel<CashAccountReport> labels[7];
};

// Entry i serves the i-th account of the report. The frames run Frame1, Frame3, Frame5, Frame4, so
// the number in a control's name does not follow the account index.
const AccountControls kAccounts[kMostCashAccounts] = {
    {"Frame1",
     "List2",
     {{"name", &CashAccountReport::name, "lblVar1"},
      {"payback period", &CashAccountReport::payback, "Label17"},
      {"present value", &CashAccountReport::presentValue, "Label18"},
      {"note", &CashAccountReport::note, "Label3"},
      {"note value", &CashAccountReport::noteValue, "Label19"},
      {"rate caption", &CashAccountReport::rateCaption, "Label4"},
      {"rate of return", &CashAccountReport::rateValue, "Label21"}}},
    {"Frame3",
     "List3",
     {{"name", &CashAccountReport::name, "lblVar2"},
      {"payback period", &CashAccountReport::payback, "Label22"},
      {"present value", &CashAccountReport::presentValue, "Label24"},
      {"note", &CashAccountReport::note, "Label9"},
      {"note value", &CashAccountReport::noteValue, "Label25"},
      {"rate caption", &CashAccountReport::rateCaption, "Label10"},
      {"rate of return", &CashAccountReport::rateValue, "Label23"}}},
    {"Frame5",
     "List4",
     {{"name", &CashAccountReport::name, "lblVar3"},
      {"payback period", &CashAccountReport::payback, "Label26"},
      {"present value", &CashAccountReport::presentValue, "Label28"},
      {"note", &CashAccountReport::note, "Label6"},
      {"note value", &CashAccountReport::noteValue, "Label27"},
      {"rate caption", &CashAccountReport::rateCaption, "Label5"},
      {"rate of return", &CashAccountReport::rateValue, "Label29"}}},
    {"Frame4",
     "List5",
     {{"name", &CashAccountReport::name, "lblVar4"},
      {"payback period", &CashAccountReport::payback, "Label32"},
      {"present value", &CashAccountReport::presentValue, "Label33"},
      {"note", &CashAccountReport::note, "Label16"},
      {"note value", &CashAccountReport::noteValue, "Label31"},
      {"rate caption", &CashAccountReport::rateCaption, "Label14"},
      {"rate of return", &CashAccountReport::rateValue, "Label30"}}},
};

// Names of the window's shared controls and its information text, handed to wireToolWindow in the
// constructor.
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
    const CashFlowReport report = analyseAccounts(
        {chosenFields(app_.matrix(), chosenColumns(ui_->List1, kMostCashAccounts)), ui_->txtR->text()});
    // Stands in for frames that have no account. With two accounts, frames 3 and 4 show this
    // default report instead of the previous run's figures.
    const CashAccountReport none;
    for (std::size_t i = 0; i < kMostCashAccounts; ++i) {
        const AccountControls& controls = kAccounts[i];
        const CashAccountReport& account = i < report.accounts.size() ? report.accounts[i] : none;
        showFigures<CashAccountReport>(this, controls.labels, account);
        // The flow list is replaced with exactly the account's entries, so no earlier flows
        // remain.
        showList(findChild<QListWidget*>(QString::fromLatin1(controls.flows)), account.flows);
        // Frame titles change only when the report asks for it; otherwise every frame keeps its
        // current title.
        if (report.framesNamed)
            findChild<QGroupBox*>(QString::fromLatin1(controls.frame))->setTitle(account.name);
    }
    // The window stays with whatever the run showed.
    if (report.failure)
        showToolFailure(app_, this, *report.failure, Dialogs::Icon::Critical);
}

} // namespace tabrix
