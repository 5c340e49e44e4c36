/*
 * The console's snapshot window. takeSnapshot copies the console's cells into snapshot_, which the
 * grid shows through the MatrixModel made once in the constructor, and stripes the rows and fields
 * of the last load. Print Now finds the From and To records typed in Text1 and Text2 in that copy,
 * builds the report with the title text and the clock's time, and prints it. The other buttons
 * leave the window: back to the console, to the chooser, or out of the program after the usual
 * drop question.
 */
#include "query/frmPrint.h"

#include "core/App.h"
#include "core/Navigation.h"
#include "platform/BusyCursor.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/Session.h"
#include "query/SnapshotReport.h"
#include "ui_frmPrint.h"
#include "widgets/MatrixModel.h"
#include "widgets/WindowKit.h"

namespace tabrix {

frmPrint::frmPrint(App& app) : app_(app), ui_(std::make_unique<Ui::frmPrint>()), snapshot_(1, 1)
{
    ui_->setupUi(this);
    // The window kit's exit action returns to the console, the same as the continue button
    // (Command1), instead of ending the program.
    equipWindow(app_, *this, {.exit = [this] { continueEditClick(); }});
    // The title box starts as "TITLE" plus a line break. Everything is selected so both paragraphs
    // are centered, then the caret moves to the end, onto the empty second line.
    ui_->txtTitle->setPlainText(QStringLiteral("TITLE\n"));
    ui_->txtTitle->selectAll();
    ui_->txtTitle->setAlignment(Qt::AlignCenter);
    ui_->txtTitle->moveCursor(QTextCursor::End);
    model_ = new MatrixModel(snapshot_, this);
    ui_->grdPrint->setModel(model_);
    connect(ui_->cmdPrintNow, &QPushButton::clicked, this, &frmPrint::printNowClick);
    connect(ui_->Command1, &QPushButton::clicked, this, &frmPrint::continueEditClick);
    connect(ui_->cmdHome, &QPushButton::clicked, this, &frmPrint::homeClick);
    connect(ui_->Command2, &QPushButton::clicked, this, &frmPrint::exitClick);
    connect(ui_->cmdDateTime, &QPushButton::clicked, this, &frmPrint::dateTimeClick);
}

frmPrint::~frmPrint() = default;

void frmPrint::takeSnapshot()
{
    BusyCursor::Scope busy(app_.services.busy);
    ui_->grdPrint->hide();
    const Matrix& console = app_.matrix();
    // The grid stays hidden while its matrix is replaced and striped, and is shown again
    // afterwards.
    snapshot_.assign(snapshotCells(console.table()));
    paintStripes(snapshot_, app_.document().state.LoadedRows, app_.document().state.LoadedFields);
    ui_->grdPrint->show();
    show();
    raise();
    activateWindow();
}

void frmPrint::printNowClick()
{
    const TextTable& cells = snapshot_.table();
    const std::optional<int> from = findRecordRow(cells, ui_->Text1->text());
    // The To record is looked up only when the From record was found; a failure of either gives
    // the same message.
    const std::optional<int> to = from ? findRecordRow(cells, ui_->Text2->text()) : std::nullopt;
    if (!from || !to) {
        // Whatever the answer, the user is back at the window with nothing printed and nothing lost.
        app_.services.dialogs.message(QStringLiteral("The From/To Record cannot be found"),
                                      QStringLiteral("Incorrect Record Number"), Dialogs::Icon::Question,
                                      Dialogs::Buttons::AbortRetryIgnore);
        return;
    }
    // The report is built once, before the retry loop, so every retry prints the same pages with
    // the same time.
    const auto report =
        snapshotReport(cells, *from, *to, ui_->txtTitle->toPlainText(), app_.services.clock.now());
    // The loop ends when printing succeeds, or when a printer error is answered with anything but
    // Retry. Exceptions other than PrintError pass through.
    for (;;) {
        try {
            printReport(app_.services.printer, report);
            return;
        } catch (const PrintError& e) {
            const Dialogs::Button answer = app_.services.dialogs.messageWithDetails(
                QStringLiteral(" Problem with the Printer - Fix and retry"),
                QStringLiteral("Printer Problem"), Dialogs::Icon::Question,
                Dialogs::Buttons::AbortRetryIgnore, QString::fromStdString(e.what()));
            if (answer != Dialogs::Button::Retry)
                return;
        }
    }
}

void frmPrint::continueEditClick()
{
    app_.forms.unload<frmPrint>();
    app_.navigation().showConsole(true);
}

void frmPrint::homeClick()
{
    app_.forms.unload<frmPrint>();
    app_.navigation().showChooser();
}

void frmPrint::exitClick()
{
    // The console behind the snapshot may hold edits: the same question as every other exit.
    if (!app_.navigation().mayDropMatrix())
        return;
    app_.forms.unload<frmPrint>();
    app_.services.session.endProgram();
}

void frmPrint::dateTimeClick()
{
    const QDateTime now = app_.services.clock.now();
    // The date and time are read once per click; the button text does not keep updating.
    ui_->cmdDateTime->setText(printedDate(now) + QStringLiteral("   ") + printedTime(now));
}

} // namespace tabrix
