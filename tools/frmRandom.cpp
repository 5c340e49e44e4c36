/*
 * Drives the random sets window. compute passes the five text fields, the matrix's size and the
 * app's random generator to runRandomSets. On success it writes the numbers into the matrix as one
 * document edit labelled "Random Sets" and then returns to the console.
 */
#include "tools/frmRandom.h"

#include "base/Matrix.h"
#include "core/App.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "tools/RandomSets.h"
#include "tools/ToolWindowParts.h"
#include "ui_frmRandom.h"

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
    const RandomSetsRun run =
        runRandomSets({ui_->txtSets->text(), ui_->txtNumber->text(), ui_->txtRangeLo->text(),
                       ui_->txtRangeHi->text(), ui_->txtStart->text()},
                      matrix.Rows(), matrix.Cols(), app_.services.rng);
    // When the requested count was over the limit, the field is rewritten to kMostRandomNumbers so
    // the user sees the value used. This happens even if the run then fails.
    if (run.numberCapped)
        ui_->txtNumber->setText(QString::number(kMostRandomNumbers));
    // On a failure nothing has been touched: the matrix and the console stay as they were.
    if (run.failure) {
        showToolFailure(app_, this, *run.failure, Dialogs::Icon::Exclamation);
        return;
    }
    // The write happens inside edit's callback, so every cell change is made under the name
    // "Random Sets".
    app_.document().edit(QStringLiteral("Random Sets"), [&] { writeTable(matrix, run.numbers, run.perRow); });
    // The window closes only after the write, so the console shows the new table.
    closeOverConsole(app_, this);
}

} // namespace tabrix
