/*
 * Shows one record of the matrix as pairs of name and value labels, driven by the console state's
 * MarkActive, MarkRow and PresentRow. present() either shows the marked record or warns that
 * nothing is marked. The step buttons move PresentRow with the PresentStep helpers, copy it into
 * MarkRow and refill the labels. Clicking a line edits that field of the marked row through the
 * document. Leaving unloads the form and returns to the console or, from Home, to the chooser.
 */
#include "query/frmPresent.h"

#include "base/Matrix.h"
#include "core/App.h"
#include "core/Navigation.h"
#include "platform/BusyCursor.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "query/PresentStep.h"
#include "query/SnapshotReport.h"
#include "ui_frmPresent.h"
#include "widgets/ClickableLabel.h"
#include "widgets/ScrollContents.h"
#include "widgets/WindowKit.h"

#include <QCloseEvent>

namespace tabrix {

frmPresent::frmPresent(App& app) : app_(app), ui_(std::make_unique<Ui::frmPresent>())
{
    ui_->setupUi(this);
    // The window kit's exit action runs backClick, the same as the Exit button.
    equipWindow(app_, *this, {.exit = [this] { backClick(); }});
    scrollContents(this);
    // The value column gets twice the stretch of the name column.
    ui_->layoutLines->setColumnStretch(1, 2);
    ui_->layoutLines->setAlignment(Qt::AlignTop);
    connect(ui_->cmdNext, &QPushButton::clicked, this, &frmPresent::nextClick);
    connect(ui_->cmdPrevious, &QPushButton::clicked, this, &frmPresent::previousClick);
    connect(ui_->cmdFirst, &QPushButton::clicked, this, &frmPresent::firstClick);
    connect(ui_->cmdLast, &QPushButton::clicked, this, &frmPresent::lastClick);
    connect(ui_->cmdExit, &QPushButton::clicked, this, &frmPresent::backClick);
    connect(ui_->cmdExitall, &QPushButton::clicked, this, &frmPresent::exitAllClick);
    connect(ui_->cmdHome, &QPushButton::clicked, this, &frmPresent::homeClick);
}

frmPresent::~frmPresent() = default;

void frmPresent::ensureLines(int count)
{
    // Line c of the arrays Label1 (names) and Label2 (values) is field c; lines are made as
    // records need them and kept for the next fill.
    for (int c = static_cast<int>(names_.size()) + 1; c <= count; ++c) {
        auto* name = new ClickableLabel(QString(), ui_->fraLines);
        auto* value = new ClickableLabel(QString(), ui_->fraLines);
        name->setObjectName(QStringLiteral("Label1_%1").arg(c));
        value->setObjectName(QStringLiteral("Label2_%1").arg(c));
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        ui_->layoutLines->addWidget(name, c - 1, 0);
        ui_->layoutLines->addWidget(value, c - 1, 1);
        // c is captured by value, so each label reports its own 1-based field number, as lineClick
        // expects.
        connect(name, &ClickableLabel::clicked, this, [this, c] { lineClick(c); });
        connect(value, &ClickableLabel::clicked, this, [this, c] { lineClick(c); });
        names_.push_back(name);
        values_.push_back(value);
    }
}

void frmPresent::fill(int row)
{
    // The window stays disabled while the labels are refilled and is enabled again at the end.
    setEnabled(false);
    const Matrix& m = app_.matrix();
    const std::vector<PresentLine> lines = presentLines(m.table(), row);
    ensureLines(static_cast<int>(lines.size()));
    // Walks every label made so far, not only the lines of this record, so lines left over from a
    // record with more fields are cleared and hidden.
    for (std::size_t i = 0; i < names_.size(); ++i) {
        const bool used = i < lines.size();
        names_[i]->setText(used ? QString::fromStdString(lines[i].name) : QString());
        values_[i]->setText(used ? QString::fromStdString(lines[i].value) : QString());
        names_[i]->setVisible(used);
        values_[i]->setVisible(used);
    }
    const ConsoleState& s = app_.document().state;
    // The row's cell in the mark column, column 0 when none is stored; valueOr gives an empty text
    // outside the matrix.
    ui_->Label4->setText(QString::fromStdString(m.table().valueOr(row, s.MarkCol.value_or(0))));
    const QDateTime now = app_.services.clock.now();
    ui_->Label5->setText(printedDate(now));
    ui_->Label6->setText(printedTime(now));
    // Maximizes only when the form is first shown, so an open window keeps its current size.
    if (!isVisible())
        showMaximized();
    setEnabled(true);
    raise();
    activateWindow();
    setFocus();
}

// Returns true when there is no active mark; present() then takes its message branch, so it does
// not call back into showMarked.
bool frmPresent::reportNoMark()
{
    if (app_.document().state.MarkActive.value_or(false))
        return false;
    present(app_);
    return true;
}

void frmPresent::showMarked()
{
    BusyCursor::Scope busy(app_.services.busy);
    if (reportNoMark())
        return;
    // Presentation starts at the marked row.
    app_.document().state.PresentRow = app_.document().state.MarkRow.value_or(0);
    fill(app_.document().state.PresentRow);
}

void frmPresent::present(App& app)
{
    if (app.document().state.MarkActive.value_or(false))
        app.forms.get<frmPresent>()->showMarked();
    else
        app.services.dialogs.message(QStringLiteral("Nothing is Marked"), QStringLiteral("Nothing to SHOW"),
                                     Dialogs::Icon::Exclamation, Dialogs::Buttons::OK);
}

namespace {
void hideConsole(App& app)
{
    if (app.forms.isLoaded(App::consoleWindow()))
        app.navigation().setConsoleVisible(false);
}
} // namespace

void frmPresent::nextClick()
{
    hideConsole(app_);
    if (reportNoMark())
        return;
    ConsoleState& s = app_.document().state;
    // With PresentRow 4 and 5 rows, the next row is 5, which is not below 5, so it wraps to 1.
    s.PresentRow = presentNext(s.PresentRow, app_.matrix().Rows());
    // MarkRow follows the shown record, so lineClick and the mark operations act on it.
    s.MarkRow = s.PresentRow;
    fill(s.PresentRow);
}

void frmPresent::previousClick()
{
    if (reportNoMark())
        return;
    hideConsole(app_);
    ConsoleState& s = app_.document().state;
    s.PresentRow = presentPrevious(s.PresentRow);
    s.MarkRow = s.PresentRow;
    fill(s.PresentRow);
}

void frmPresent::firstClick()
{
    // From row 0, presentNext lands on the first record, row 1.
    app_.document().state.PresentRow = 0;
    nextClick();
}

void frmPresent::lastClick()
{
    // From Rows(), presentPrevious gives Rows()-1, the last record; with one row it gives 1.
    app_.document().state.PresentRow = app_.matrix().Rows();
    previousClick();
}

void frmPresent::lineClick(int field)
{
    const std::optional<QString> answer =
        app_.services.dialogs.input(QStringLiteral(" Input new value:"), QStringLiteral("Modify Record"));
    // Cancel or an empty answer leaves the cell unchanged, so this dialog cannot set a value to
    // empty.
    if (!answer || answer->isEmpty())
        return;
    Matrix& m = app_.matrix();
    const int row = app_.document().state.MarkRow.value_or(0);
    // The matrix may have shrunk under the shown record; there is then no cell to change.
    if (!m.contains(row, field))
        return;
    // The change goes through the document's edit under the name "Modify Record" rather than
    // straight to the matrix.
    app_.document().edit(QStringLiteral("Modify Record"),
                         [&] { m.setCell(row, field, answer->toStdString()); });
    // The label is reread from the matrix, so it shows the value as stored; field is 1-based,
    // hence field - 1.
    values_[static_cast<std::size_t>(field - 1)]->setText(QString::fromStdString(m.cell(row, field)));
    m.setCurrent(0, 0);
}

void frmPresent::backClick()
{
    // The form is unloaded first, then the console is shown again.
    app_.forms.unload<frmPresent>();
    app_.navigation().showConsole(true);
}

void frmPresent::exitAllClick()
{
    // No file stays open between handlers, so there is none to close here.
    backClick();
}

void frmPresent::homeClick()
{
    // Unlike Exit, Home returns to the chooser instead of the console.
    app_.forms.unload<frmPresent>();
    app_.navigation().showChooser();
}

} // namespace tabrix
