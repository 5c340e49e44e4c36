/*
 * Drives the prime table window. compute reads the number of sets, the count and the lower bound
 * from the text fields and lets runPrimeTable check them against the matrix's size. On success it
 * writes the primes into the matrix in one edit labelled "Prime Numbers" and returns to the
 * console.
 */
#include "tools/frmRndPrimes.h"

#include "base/Matrix.h"
#include "core/App.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "tools/PrimeTable.h"
#include "tools/ToolWindowParts.h"
#include "ui_frmRndPrimes.h"

namespace tabrix {

frmRndPrimes::frmRndPrimes(App& app) : app_(app), ui_(std::make_unique<Ui::frmRndPrimes>())
{
    ui_->setupUi(this);
    wireToolWindow(app_, this,
                   {"cmdBack", "cmdHome", nullptr, "cmdWhat", "C:\\VORN\\Text\\Primes.txt",
                    "Prime Table Information", "frmPrimeInfo"});
    connect(ui_->cmdCompute, &QPushButton::clicked, this, &frmRndPrimes::compute);
}

frmRndPrimes::~frmRndPrimes() = default;

void frmRndPrimes::prepareLaunch()
{
    showGridLimits(app_.matrix(), ui_->txtMaxSets, ui_->txtMaxNumber);
}

void frmRndPrimes::compute()
{
    BusyCursor::Scope busy(app_.services.busy);
    Matrix& matrix = app_.matrix();
    // No start value or random generator is passed here, and no field is rewritten after the run.
    const PrimeTableRun run = runPrimeTable(ui_->txtSets->text(), ui_->txtNumber->text(),
                                            ui_->txtRangeLo->text(), matrix.Rows(), matrix.Cols());
    // On a failure nothing has been touched: the matrix and the console stay as they were.
    if (run.failure) {
        showToolFailure(app_, this, *run.failure, Dialogs::Icon::Exclamation);
        return;
    }
    app_.document().edit(QStringLiteral("Prime Numbers"),
                         [&] { writeTable(matrix, run.primes, run.perRow); });
    // Reached only on success, so after a failure the window stays open for the user to correct
    // the input.
    closeOverConsole(app_, this);
}

} // namespace tabrix
