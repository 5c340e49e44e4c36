/*
 * Fills a grid with a table of passwords, one cell per day and month. Row 0 and column 0 hold the
 * month and day headings, shaded like fixed cells, and each successful runPassKey call fills the
 * cells below and to the right. The option buttons store a choice from 1 to 9 in the app's state.
 * The document's FreshCell flag decides where the width comes from: when it is false the user is
 * asked, and when it is true the stored widthTag_ is reused.
 */
#include "tools/frmPassKey.h"

#include "core/App.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "tools/PassKey.h"
#include "tools/ToolWindowParts.h"
#include "ui_frmPassKey.h"

#include <QHeaderView>

namespace tabrix {

frmPassKey::frmPassKey(App& app) : app_(app), ui_(std::make_unique<Ui::frmPassKey>())
{
    ui_->setupUi(this);
    wireToolWindow(app_, this,
                   {"cmdBack", nullptr, "cmdPrint", "cmdWhat", "C:\\VORN\\Text\\PassKey.txt", nullptr,
                    "frmPassKeyInfo"});
    // The grid's first row and column stand for its fixed ones.
    ui_->grdPass->horizontalHeader()->hide();
    ui_->grdPass->verticalHeader()->hide();
    // A fixed-width font keeps the password columns aligned. Each row is then made the font's
    // height plus 4 pixels.
    ui_->grdPass->setFont(QFont(QStringLiteral("DejaVu Sans Mono")));
    ui_->grdPass->verticalHeader()->setDefaultSectionSize(ui_->grdPass->fontMetrics().height() + 4);
    const QRadioButton* options[] = {ui_->Option1, ui_->Option2, ui_->Option3, ui_->Option4, ui_->Option5,
                                     ui_->Option6, ui_->Option7, ui_->Option8, ui_->Option9};
    // Button i stores option i + 1, so Option1 stores 1 and Option9 stores 9. The choice is kept
    // in the app's state rather than in the window.
    for (int i = 0; i < 9; ++i)
        connect(options[i], &QRadioButton::clicked, this,
                [this, i] { app_.state.PassKeyOption = static_cast<std::int16_t>(i + 1); });
    connect(ui_->cmdCompute, &QPushButton::clicked, this, &frmPassKey::generate);
    connect(ui_->cmdRegen, &QPushButton::clicked, this, &frmPassKey::regenerate);
    connect(ui_->cmdAway, &QPushButton::clicked, this, &frmPassKey::clearTable);
}

frmPassKey::~frmPassKey() = default;

void frmPassKey::prepareLaunch()
{
    app_.document().state.FreshCell = false;
}

void frmPassKey::writeHeadings()
{
    QTableWidget* grid = ui_->grdPass;
    // Shaded as the fixed row and column of a grid are.
    const auto fixedItem = [grid](const QString& text) {
        auto* item = new QTableWidgetItem(text);
        item->setBackground(grid->palette().button());
        return item;
    };
    // Month m goes to column m + 1 and day d to row d, which leaves cell (0, 0) empty. The
    // headings are rewritten on every generate because clearTable's clearContents removes them
    // too.
    for (int m = 0; m < kPassKeyMonths; ++m)
        grid->setItem(0, m + 1, fixedItem(passKeyMonths()[static_cast<std::size_t>(m)]));
    for (int d = 1; d <= kPassKeyDays; ++d)
        grid->setItem(d, 0, fixedItem(QString::number(d)));
}

void frmPassKey::generate()
{
    writeHeadings();
    BusyCursor::Scope busy(app_.services.busy);
    // The grid stays hidden while it is being filled and is shown again only after a successful
    // run.
    ui_->grdPass->hide();

    PassKeyWidth read;
    if (app_.document().state.FreshCell) {
        // On the regenerate path, an empty tag passes no width at all, so readPassKeyWidth
        // receives nullopt.
        read = readPassKeyWidth(widthTag_.isEmpty() ? std::nullopt : std::optional<QString>(widthTag_));
    } else {
        read = readPassKeyWidth(app_.services.dialogs.input(
            QStringLiteral("Please provide the password width"), QStringLiteral("Password width")));
        // Only a width that was read successfully is remembered for Regenerate.
        if (read.width)
            widthTag_ = QString::number(*read.width);
    }
    // On a failure the table stays hidden and the regenerate request keeps its value.
    const PassKeyRun run = runPassKey(app_.state.PassKeyOption, read);
    if (run.failure) {
        showToolFailure(app_, this, *run.failure, Dialogs::Icon::Exclamation);
        return;
    }
    const PassKeyTable& table = run.table;
    for (int d = 0; d < kPassKeyDays; ++d)
        for (int m = 0; m < kPassKeyMonths; ++m)
            ui_->grdPass->setItem(d + 1, m + 1,
                                  new QTableWidgetItem(passKeyText(
                                      table[static_cast<std::size_t>(d)][static_cast<std::size_t>(m)])));
    ui_->grdPass->resizeColumnsToContents();
    ui_->grdPass->show();
    // The flag is cleared so the next Compute asks for the width again; regenerate sets it back to
    // true before calling generate.
    app_.document().state.FreshCell = false;
}

void frmPassKey::regenerate()
{
    app_.document().state.FreshCell = true;
    generate();
}

void frmPassKey::clearTable()
{
    ui_->grdPass->clearContents();
}

} // namespace tabrix
