#include "tools/frmRndPrimes.h"
#include "widgets/FailureBoundary.h"

#include "base/Matrix.h"
#include "core/App.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "tools/PrimeTable.h"
#include "tools/TableTools.h"
#include "ui_frmRndPrimes.h"

#include <exception>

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
    const PrimeTableCheck check = checkPrimeTable(ui_->txtSets->text(), ui_->txtNumber->text(),
                                                  ui_->txtRangeLo->text(), matrix.Rows(), matrix.Cols());
    // Nothing has been touched before a refusal: the matrix and the console stay as they were.
    if (check.error == PrimeTableError::TooMany) {
        app_.services.dialogs.message(QStringLiteral(" Requested number of primes exceeds 300000"),
                                      QStringLiteral("Too many Primes"), Dialogs::Icon::Exclamation,
                                      Dialogs::Buttons::OK);
        return;
    }
    if (!check.request) {
        reportInputError(app_.services.dialogs);
        return;
    }
    const PrimeTableRequest& request = *check.request;
    const auto count = static_cast<std::size_t>(request.sets) * static_cast<std::size_t>(request.number);
    std::vector<std::uint64_t> primes;
    // The sieve's own failure or memory running out ends the run with nothing written.
    if (!ranThrough([&] { primes = primesAfter(request.start, count); })) {
        reportInputError(app_.services.dialogs);
        return;
    }
    app_.document().edit(QStringLiteral("Prime Numbers"),
                         [&] { writeTable(matrix, primes, request.number); });
    closeOverConsole(app_, this);
}

} // namespace tabrix
