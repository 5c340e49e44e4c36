/*
 * Runs the save window. Each option button first clears its own checked state and then writes the
 * console's matrix in one format. Database text and comma-separated go through save(), while a
 * database table or one of four spreadsheet and statistics formats go through their own helpers. A
 * successful write leaves by returnToEdit, and a cancelled or failed one keeps the window open for
 * another try. Every way out sets leaving_ before unloading the form, so a close event arriving
 * after that does not call returnToEdit a second time.
 */
#include "files/frmSaveFile.h"

#include "base/Matrix.h"
#include "core/App.h"
#include "core/CentreOnScreen.h"
#include "core/Navigation.h"
#include "core/OptionButton.h"
#include "files/CsvExport.h"
#include "files/DatabaseFile.h"
#include "files/DatabaseTables.h"
#include "files/LoadPlan.h"
#include "files/Loaders.h"
#include "files/OpenFile.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "platform/Session.h"
#include "ui_frmSaveFile.h"

#include <QCloseEvent>

namespace tabrix {

namespace {

// Names what makes a cell ambiguous, checked in this order: a comma, then a double quote, and
// anything else is reported as a line end. For example, a cell holding a comma and a quote is
// reported as "a comma", so only text holding one of the three should be passed.
QString whatItHolds(const std::string& text)
{
    if (text.find(',') != std::string::npos)
        return QStringLiteral("a comma");
    if (text.find('"') != std::string::npos)
        return QStringLiteral("a double quote");
    return QStringLiteral("a line end");
}

} // namespace

frmSaveFile::frmSaveFile(App& app) : app_(app), ui_(std::make_unique<Ui::frmSaveFile>())
{
    ui_->setupUi(this);
    // Each option is cleared before its format is written, whatever the outcome of the write.
    connect(ui_->optMBText, &QRadioButton::clicked, this, [this] {
        clearOptionButton(ui_->optMBText);
        save(Format::Database);
    });
    connect(ui_->optSaveText, &QRadioButton::clicked, this, [this] {
        clearOptionButton(ui_->optSaveText);
        save(Format::CommaSeparated);
    });
    connect(ui_->optDatabaseOut, &QRadioButton::clicked, this, [this] {
        clearOptionButton(ui_->optDatabaseOut);
        // Only a true result from the helper leaves the window; otherwise it stays open for
        // another try.
        if (saveDatabaseTable(app_))
            returnToEdit();
    });
    const std::pair<QRadioButton*, TableFile::Format> tableFormats[] = {
        {ui_->optXlsxOut, TableFile::Format::Xlsx},
        {ui_->optOdsOut, TableFile::Format::Ods},
        {ui_->optSavOut, TableFile::Format::Sav},
        {ui_->optDtaOut, TableFile::Format::Dta},
    };
    // Each lambda captures its own button and format by value, so the four connections stay
    // independent after the local array goes out of scope.
    for (const auto& entry : tableFormats) {
        QRadioButton* option = entry.first;
        const TableFile::Format format = entry.second;
        connect(option, &QRadioButton::clicked, this, [this, option, format] {
            clearOptionButton(option);
            if (saveAsTableFile(app_, format))
                returnToEdit();
        });
    }
    // "User Specified   Delimiters" and the other formats write nothing.
    connect(ui_->Command1, &QPushButton::clicked, this, &frmSaveFile::returnToEdit);
    connect(ui_->Command2, &QPushButton::clicked, this, &frmSaveFile::home);
    connect(ui_->cmdExit, &QPushButton::clicked, this, &frmSaveFile::exitProgram);
}

frmSaveFile::~frmSaveFile() = default;

bool frmSaveFile::confirmAmbiguousCells()
{
    const TextTable& grid = app_.matrix().table();
    // With no ambiguous cell there is nothing to ask, and the export goes on.
    const std::optional<CsvExport::Cell> cell = CsvExport::firstAmbiguousCell(grid);
    if (!cell)
        return true;
    const QString text =
        QStringLiteral(
            "The cell in row %1, column %2 holds %3. The comma-separated file has no way to keep it "
            "apart from its own separators, so reading the file back will split or change that "
            "cell (and any other like it).\n\nWrite the file anyway?")
            .arg(cell->row)
            .arg(cell->col)
            .arg(whatItHolds(grid(cell->row, cell->col)));
    // Only an explicit Yes lets the export go on; any other answer counts as refusing.
    return app_.services.dialogs.message(text, QStringLiteral("Comma Separated Export"),
                                         Dialogs::Icon::Exclamation,
                                         Dialogs::Buttons::YesNo) == Dialogs::Button::Yes;
}

void frmSaveFile::save(Format format)
{
    Navigation& navigation = app_.navigation();
    Dialogs& dialogs = app_.services.dialogs;

    Dialogs::FileRequest request;
    request.title = QStringLiteral("Open ASCII Text File For Output");
    request.filter = QStringLiteral("*.txt");
    request.fileName = QStringLiteral("*.txt");
    request.overwritePrompt = true;
    request.hideReadOnly = true;
    request.cancelError = true;
    request.folder = testFolder(app_);
    request.defaultSuffix = QStringLiteral("txt");

    // The console is hidden while the file dialog and progress window are up, and it is shown
    // again on every path out below.
    navigation.setConsoleVisible(false);
    const std::optional<QString> path = dialogs.saveFile(request);
    // The ambiguity check follows the file choice, so a dismissed dialog never asks, and a refusal
    // returns before anything is written.
    if (path && format == Format::CommaSeparated && !confirmAmbiguousCells()) {
        navigation.setConsoleVisible(true);
        return; // the user kept the file as it was
    }
    // Starts as a Failure, which is what the checks below see when no path was chosen.
    Result<void> saved = Failure{};
    if (path) {
        // The busy cursor and the progress window last only for the write and go when this block
        // ends.
        BusyCursor::Scope busy(app_.services.busy);
        const auto window = fileProgressWindow(app_, *path, true);
        saved = saveDocument(app_.document(), *path,
                             format == Format::Database ? SaveFormat::Database : SaveFormat::CommaSeparated,
                             window->progress());
    }
    navigation.setConsoleVisible(true);
    if (!saved && saved.failure().cancelled)
        return; // stopped by the user: the file on disk is as it was, the window stays for another try
    if (!saved) {
        dialogs.messageWithDetails(QStringLiteral(" Unrecoverable file error"),
                                   QStringLiteral("Fatal File Error"), Dialogs::Icon::Critical,
                                   Dialogs::Buttons::OK, saved.failure().reason);
        return;
    }
    // Only a successful write leaves the window.
    returnToEdit();
}

void frmSaveFile::returnToEdit()
{
    // Set before the unload, so closeEvent does not run this method again.
    leaving_ = true;
    app_.forms.unload<frmSaveFile>();
    app_.navigation().showConsole(false);
}

void frmSaveFile::home()
{
    leaving_ = true;
    app_.forms.unload<frmSaveFile>();
    // The console stays open behind the chooser with its matrix.
    app_.navigation().showChooser();
}

void frmSaveFile::exitProgram()
{
    // Nothing happens unless navigation agrees the matrix may be dropped, and the window then
    // stays open.
    if (!app_.navigation().mayDropMatrix())
        return;
    leaving_ = true;
    app_.forms.unload<frmSaveFile>();
    // Focus goes back to the console grid before the session ends the program.
    app_.navigation().focusConsoleGrid();
    app_.services.session.endProgram();
}

void frmSaveFile::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Each opening is a window of its own, centred once; the user may move it afterwards.
    if (centred_)
        return;
    centred_ = true;
    tabrix::centreOnScreen(*this);
}

void frmSaveFile::closeEvent(QCloseEvent* event)
{
    // The title bar's close returns to the console, as "Return to Edit" does.
    if (!leaving_)
        returnToEdit();
    event->accept();
}

} // namespace tabrix
