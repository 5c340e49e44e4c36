/*
 * Runs the input chooser's options. Each loader first asks navigation whether the current matrix
 * may be dropped and then asks for a file. It reads and prepares the file under a busy cursor and
 * a progress window, then commits it through LoadPlan. On success it shows the console; on failure
 * it reports the reason and clears chooser options so they can be picked again. The Access import
 * differs: readAccessSource reads its table beforehand and passes it in, and a missing database
 * still loads an empty grid. The keyboard option only opens a fresh input window.
 */
#include "files/Loaders.h"

#include "base/Matrix.h"
#include "core/App.h"
#include "core/ConsoleDocument.h"
#include "core/DocumentLoad.h"
#include "core/Navigation.h"
#include "files/AccessReader.h"
#include "files/DatabaseFile.h"
#include "files/DelimitedImport.h"
#include "files/LoadPlan.h"
#include "files/RecentFiles.h"
#include "files/frmInput.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "platform/DriveMap.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <new>
#include <utility>

namespace tabrix {

namespace {

// The Access import's fixed database and table: the path is mapped to a local one through the
// drive service before use and kept in its drive-C form for messages.
const QString kAccessDatabase = QStringLiteral("C:\\VORN\\Test\\NWIND.MDB");
const std::string kAccessTable = "Orders";
constexpr int kEmptySourceSize = 50; // the hidden grid's design size
// Loaded when the database is missing, so prepareAccessLoad sets loadedRows and loadedFields to 50
// each.
const TextTable kEmptySource(kEmptySourceSize, kEmptySourceSize);

void clearChooserOptions(App& app, const QStringList& names)
{
    app.navigation().clearChooserOptions(names);
}

void unloadChooser(App& app)
{
    app.forms.unload(QStringLiteral("frmIntro"));
}

// The open dialog starts in the test folder, with the pattern as both the filter and the proposed
// file name.
Dialogs::FileRequest inputFileRequest(App& app, const QString& pattern)
{
    Dialogs::FileRequest request;
    request.folder = testFolder(app);
    request.title = QStringLiteral("Select Input File");
    request.filter = pattern;
    request.fileName = pattern;
    return request;
}

} // namespace

// The title names only the file, not its folder; callers create the window inside a lambda, so it
// closes when reading ends and before the commit.
std::unique_ptr<Dialogs::ProgressWindow> fileProgressWindow(App& app, const QString& path, bool writing)
{
    const QString name = QFileInfo(path).fileName();
    return app.services.dialogs.progressWindow(writing ? QStringLiteral("Writing %1 ...").arg(name)
                                                       : QStringLiteral("Reading %1 ...").arg(name),
                                               QStringLiteral("Tabrix"));
}

DelimitedEntry delimitedEntry(DelimitedOption option)
{
    DelimitedEntry e;
    // The text option fixes one row and one column and clears only the input options on failure,
    // with nothing to clear on success; the csv option clears the load options in both cases.
    if (option == DelimitedOption::AsciiText) {
        e.pattern = QStringLiteral("*.txt");
        e.fixedRows = 1;
        e.fixedCols = 1;
        e.clearedOnFailure = chooserInputOptions();
    } else {
        e.pattern = QStringLiteral("*.csv");
        e.clearedOnSuccess = chooserLoadOptions();
        e.clearedOnFailure = e.clearedOnSuccess;
    }
    return e;
}

void openKeyboardWindow(App& app)
{
    // Every choice of "Keyboard" is a new entry: a window left from an earlier one (behind the
    // console it made, or after the console's "Home") goes first.
    app.forms.unload<frmInput>();
    frmInput* window = app.forms.get<frmInput>();
    // Maximizing, raising and activating bring the window in front of the chooser, which stays
    // open.
    window->showMaximized();
    window->raise();
    window->activateWindow();
}

void loadDatabaseFile(App& app)
{
    // When the matrix may not be dropped, no dialog opens and the input options are cleared so
    // they can be chosen again.
    if (!app.navigation().mayDropMatrix()) {
        clearChooserOptions(app, chooserInputOptions());
        return;
    }
    ConsoleDocument& document = app.document();
    ConsoleState& s = document.state;
    const std::optional<QString> path =
        app.services.dialogs.openFile(inputFileRequest(app, QStringLiteral("*.txt")));

    // Every road except success and the user's stop sets error: a dialog cancelled without a path
    // gives an empty reason, so the message box still shows.
    std::optional<LoadError> error;
    bool cancelled = false;
    if (path) {
        // Loading is set and the grid hidden during the read and commit; each return below clears
        // Loading, and the failure roads show the grid again.
        s.Loading = true;
        app.navigation().setConsoleGridVisible(false);
        BusyCursor::Scope busy(app.services.busy);
        LoadAttempt attempt = [&] {
            const auto window = fileProgressWindow(app, *path, false);
            // The corner passed in is the current matrix's cell (0, 0), which the new grid keeps
            // in place of the file's.
            return readDatabaseLoad(*path, document.matrix.cell(0, 0), window->progress());
        }();
        if (attempt)
            error = commitLoad(document, std::move(attempt).value(), *path);
        else if (attempt.failure().cancelled)
            cancelled = true;
        else
            error = LoadError{attempt.failure().reason};
    } else {
        error = LoadError{};
    }
    if (cancelled) {
        // The user stopped it: the matrix is as it was, and the chooser stays for another choice.
        app.navigation().setConsoleGridVisible(true);
        s.Loading = false;
        clearChooserOptions(app, chooserInputOptions());
        app.navigation().showChooser();
        return;
    }
    if (error) {
        app.services.dialogs.messageWithDetails(QStringLiteral("Input file not prepared for Tabrix"),
                                                QStringLiteral("Unrecoverable Error"),
                                                Dialogs::Icon::Critical, Dialogs::Buttons::OK, error->reason);
        if (path)
            app.navigation().setConsoleGridVisible(true);
        s.Loading = false;
        // Nothing else is on screen on this road: the chooser stays so the user can go on.
        app.navigation().showChooser();
        return;
    }
    // Only a committed load is remembered; the chooser is unloaded after the console is shown and
    // Loading is cleared.
    RecentFiles::remember(app.services.settings, *path);
    app.navigation().showConsole();
    s.Loading = false;
    unloadChooser(app);
}

void importDelimited(App& app, DelimitedOption option)
{
    // Unlike the database load, this neither sets Loading nor hides the grid, and on success it
    // clears chooser options without unloading the chooser.
    const DelimitedEntry settings = delimitedEntry(option);
    if (!app.navigation().mayDropMatrix()) {
        clearChooserOptions(app, settings.clearedOnFailure);
        return;
    }
    const std::optional<QString> path =
        app.services.dialogs.openFile(inputFileRequest(app, settings.pattern));

    std::optional<LoadError> error;
    if (path) {
        BusyCursor::Scope busy(app.services.busy);
        LoadAttempt attempt = [&] {
            const auto window = fileProgressWindow(app, *path, false);
            return readDelimitedLoad(*path, settings.fixedRows, settings.fixedCols, window->progress());
        }();
        if (attempt) {
            error = commitLoad(app.document(), std::move(attempt).value(), *path);
        } else if (attempt.failure().cancelled) {
            // The user stopped it: the matrix is as it was, and the option can be chosen again.
            clearChooserOptions(app, settings.clearedOnFailure);
            return;
        } else {
            error = LoadError{attempt.failure().reason};
        }
    } else {
        // A cancelled dialog also takes the error road, with an empty reason, so the message shows
        // and the failure options are cleared.
        error = LoadError{};
    }
    if (error) {
        app.services.dialogs.messageWithDetails(QStringLiteral(" Input ASCII File Error"),
                                                QStringLiteral("Ascii file error"), Dialogs::Icon::None,
                                                Dialogs::Buttons::OK, error->reason);
        clearChooserOptions(app, settings.clearedOnFailure);
        return;
    }
    // The recent files open a .csv file as "EXCEL-csv" does.
    if (option == DelimitedOption::ExcelCsv)
        RecentFiles::remember(app.services.settings, *path);
    app.navigation().showConsole();
    clearChooserOptions(app, settings.clearedOnSuccess);
}

QString testFolder(App& app)
{
    // Every file dialog of the loaders starts in this folder, mapped through the drive service.
    return app.services.drive.toLocal(QStringLiteral("C:\\VORN\\Test"));
}

std::optional<TextTable> readAccessSource(App& app)
{
    QString error;
    // Returns nothing only when the mapped database file does not exist; every other road returns
    // a table.
    const QString local = app.services.drive.toLocal(kAccessDatabase);
    // Nothing ships the database: its absence is no error until the user asks for it.
    if (!QFileInfo::exists(local))
        return std::nullopt;
    std::optional<TextTable> table =
        tabrix::AccessReader::read(app.services.launcher, local, kAccessTable, &error);
    // A table with no rows or no columns counts as unreadable, just like no table at all.
    if (table && table->rows() >= 1 && table->cols() >= 1)
        return std::move(*table);
    // The user knows the database by its drive-C name, already in the message: give only the reason.
    const QString prefix = local + QStringLiteral(": ");
    // An error that begins with the local path and ": " keeps only what follows; when nothing is
    // left, or the reader gave no text, a fixed reason is used.
    if (error.startsWith(prefix))
        error.remove(0, prefix.size());
    if (error.isEmpty())
        error = QStringLiteral("the table holds nothing");
    app.services.dialogs.message(
        QStringLiteral("The table \"%1\" of the Access database %2 could not be read: %3.")
            .arg(QString::fromStdString(kAccessTable), kAccessDatabase, error),
        QStringLiteral("MS Access MDB File"), Dialogs::Icon::Exclamation);
    // After the message, the empty 50 x 50 grid is what the import loads.
    return TextTable(kEmptySourceSize, kEmptySourceSize);
}

void importAccess(App& app, const std::optional<TextTable>& read)
{
    // The check on the matrix comes first; past it, the load goes on even without the database,
    // after the message about where the database belongs.
    if (!app.navigation().mayDropMatrix()) {
        clearChooserOptions(app, {QStringLiteral("optAccessIn")});
        return;
    }
    if (!read) {
        const QString folder = QFileInfo(app.services.drive.toLocal(kAccessDatabase)).path();
        app.services.dialogs.message(
            QStringLiteral("The Access database %1 is missing. Put it into the folder %2 to load its "
                           "table \"%3\".")
                .arg(kAccessDatabase, QDir::toNativeSeparators(folder), QString::fromStdString(kAccessTable)),
            QStringLiteral("MS Access MDB File"), Dialogs::Icon::Exclamation);
    }
    // Without a table the 50 x 50 empty source is loaded, so the console shows empty cells with a
    // green corner.
    const TextTable& source = read ? *read : kEmptySource;
    DocumentLoad load = prepareAccessLoad(source);
    // Keyboard entry's counter ends where the names' loop left it.
    app.state.WorkCount = *load.loadedFields - 1;
    // The path given to commitLoad is the table name, so a memory message names the table rather
    // than a file.
    if (const std::optional<LoadError> error =
            commitLoad(app.document(), std::move(load), QString::fromStdString(kAccessTable))) {
        app.services.dialogs.message(error->reason, QStringLiteral("MS Access MDB File"),
                                     Dialogs::Icon::Exclamation);
        return;
    }
    // On success the chooser is unloaded before the console is shown, the reverse of
    // loadDatabaseFile's order.
    unloadChooser(app);
    app.navigation().showConsole();
}

} // namespace tabrix
