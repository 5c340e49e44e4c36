#include "tools/frmRandom.h"

#include "base/Matrix.h"
#include "core/App.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "tools/RandomSets.h"
#include "tools/TableTools.h"
#include "ui_frmRandom.h"

namespace tabrix {

frmRandom::frmRandom(App& app) : app_(app), ui_(std::make_unique<Ui::frmRandom>())
{
    ui_->setupUi(this);
    connect(ui_->cmdCompute, &QPushButton::clicked, this, &frmRandom::compute);
}

frmRandom::~frmRandom() = default;

void frmRandom::prepare()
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
    const std::vector<long long> numbers = drawRandomSets(request, app_.services.rng);
    {
        Matrix::Batch batch(matrix);
        matrix.clear();
        for (int s = 0; s < request.sets; ++s)
            for (int k = 0; k < request.number; ++k)
                matrix.setCell(s, k,
                               std::to_string(numbers[static_cast<std::size_t>(s * request.number + k)]));
    }
    finished();
}

void frmRandom::finished()
{
    app_.forms.unload(objectName());
    if (QWidget* console = app_.forms.find(QStringLiteral("Form1")))
        console->show();
}

} // namespace tabrix
