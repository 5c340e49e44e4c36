#include "tools/frmRandom.h"
#include "widgets/FailureBoundary.h"

#include "base/Matrix.h"
#include "core/App.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "tools/RandomSets.h"
#include "tools/TableTools.h"
#include "ui_frmRandom.h"

#include <exception>

namespace tabrix {

frmRandom::frmRandom(App& app) : app_(app), ui_(std::make_unique<Ui::frmRandom>())
{
    ui_->setupUi(this);
    wireToolWindow(app_, this,
                   {"cmdBack", "cmdHome", nullptr, "cmdWhat", "C:\\VORN\\Text\\Random.txt",
                    "Random Table Information", "frmRandomInfo"});
    connect(ui_->cmdCompute, &QPushButton::clicked, this, &frmRandom::compute);
}

frmRandom::~frmRandom() = default;

void frmRandom::prepareLaunch()
{
    showGridLimits(app_.matrix(), ui_->txtMaxSets, ui_->txtMaxNumber);
}

void frmRandom::compute()
{
    BusyCursor::Scope busy(app_.services.busy);
    Matrix& matrix = app_.matrix();
    const RandomSetsCheck check =
        checkRandomSets({ui_->txtSets->text(), ui_->txtNumber->text(), ui_->txtRangeLo->text(),
                         ui_->txtRangeHi->text(), ui_->txtStart->text()},
                        matrix.Rows(), matrix.Cols());
    if (check.numberCapped)
        ui_->txtNumber->setText(QString::number(kMostRandomNumbers));
    if (!check.request) {
        // Nothing has been touched yet: the matrix and the console stay as they were.
        reportInputError(app_.services.dialogs);
        return;
    }
    const RandomSetsRequest& request = *check.request;
    std::vector<long long> numbers;
    // Memory running out ends the draw with nothing written.
    if (!ranThrough([&] { numbers = drawRandomSets(request, app_.services.rng); })) {
        reportInputError(app_.services.dialogs);
        return;
    }
    app_.document().edit(QStringLiteral("Random Sets"), [&] { writeTable(matrix, numbers, request.number); });
    closeOverConsole(app_, this);
}

} // namespace tabrix
