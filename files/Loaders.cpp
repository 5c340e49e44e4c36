#include "files/Loaders.h"

#include "base/Matrix.h"
#include "core/App.h"
#include "core/ConsoleData.h"
#include "core/Navigation.h"
#include "files/AccessReader.h"
#include "files/DatabaseFile.h"
#include "files/DelimitedImport.h"
#include "files/LoadPlan.h"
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

const QString kAccessDatabase = QStringLiteral("C:\\VORN\\Test\\NWIND.MDB");
const std::string kAccessTable = "Orders";
constexpr int kEmptySourceSize = 50; // the hidden grid's design size
const TextTable kEmptySource(kEmptySourceSize, kEmptySourceSize);

void clearChooserOptions(App& app, const QStringList& names)
{
    app.navigation().clearChooserOptions(names);
}

QString outOfMemory(const QString& path)
{
    return QStringLiteral("%1: not enough memory to load it; the matrix is as it was").arg(path);
}

// Puts a prepared load in place. When the console cannot take it (its views run out of memory),
// the matrix, the name lists and the working state go back to what they were and it says false.
bool commitLoad(App& app, ConsoleData& console, LoadedGrid l)
{
    WorkingState& s = app.state;
    Matrix& m = console.matrix;
    try {
        growClipboards(s, l.records + 1, l.fields + 1); // more room only: nothing to undo
    } catch (const std::bad_alloc&) {
        return false;
    }
    // Copies that share their stores: keeping them costs nothing.
    const TextTable previous = m.table();
    const ConsoleData::Names names = console.names();
    const int row = m.Row();
    const int col = m.Col();
    const bool changed = m.Changed();
    enterLoadedGrid(s, l);
    try {
        console.setNamesFromGrid(l.grid, l.records, l.fields);
        m.assign(std::move(l.grid));
        m.setCurrent(std::min(1, m.Rows() - 1), std::min(1, m.Cols() - 1));
    } catch (const std::bad_alloc&) {
        leaveLoadedGrid(s, l);
        console.setNames(names);
        m.assign(previous);
        m.setCurrent(row, col);
        m.setChanged(changed);
        return false;
    }
    m.setChanged(false);
    return true;
}

void unloadChooser(App& app)
{
    app.forms.unload(QStringLiteral("frmIntro"));
}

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

DelimitedEntry delimitedEntry(DelimitedOption option)
{
    DelimitedEntry e;
    if (option == DelimitedOption::AsciiText) {
        e.parse = DelimitedImport::ascii();
        e.pattern = QStringLiteral("*.txt");
        e.fixedRows = 1;
        e.fixedCols = 1;
        e.clearedOnFailure = chooserInputOptions();
    } else {
        e.parse = DelimitedImport::excelCsv();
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
    window->showMaximized();
    window->raise();
    window->activateWindow();
}

void loadDatabaseFile(App& app)
{
    if (!app.navigation().mayDropMatrix()) {
        clearChooserOptions(app, chooserInputOptions());
        return;
    }
    WorkingState& s = app.state;
    const std::optional<QString> path =
        app.services.dialogs.openFile(inputFileRequest(app, QStringLiteral("*.txt")));

    std::optional<DatabaseFile::Contents> contents;
    QString error;
    ConsoleData* console = nullptr;
    if (path) {
        s.Loading = true;
        console = &app.console();
        app.navigation().setConsoleGridVisible(false);
        BusyCursor::Scope busy(app.services.busy);
        contents = DatabaseFile::read(*path, &error);
    }
    std::optional<LoadedGrid> loaded;
    if (contents) {
        BusyCursor::Scope busy(app.services.busy);
        loaded = prepareDatabaseLoad(std::move(*contents), console->matrix.cell(0, 0));
        contents.reset();
        if (!loaded)
            error = outOfMemory(*path);
    }
    if (loaded && !commitLoad(app, *console, std::move(*loaded))) {
        loaded.reset();
        error = outOfMemory(*path);
    }
    if (!loaded) {
        app.services.dialogs.messageWithDetails(QStringLiteral("Input file not prepared for Tabrix"),
                                                QStringLiteral("Unrecoverable Error"),
                                                Dialogs::Icon::Critical, Dialogs::Buttons::OK, error);
        if (console)
            app.navigation().setConsoleGridVisible(true);
        s.Loading = false;
        // Nothing else is on screen on this road: the chooser stays so the user can go on.
        app.navigation().showChooser();
        return;
    }
    s.NewDatabase = false;
    s.LastLoad = LoadKind::DatabaseFile;
    app.navigation().showConsole();
    s.Loading = false;
    unloadChooser(app);
}

void importDelimited(App& app, DelimitedOption option)
{
    WorkingState& s = app.state;
    const DelimitedEntry settings = delimitedEntry(option);
    if (!app.navigation().mayDropMatrix()) {
        clearChooserOptions(app, settings.clearedOnFailure);
        return;
    }
    const std::optional<QString> path =
        app.services.dialogs.openFile(inputFileRequest(app, settings.pattern));

    std::optional<TextTable> table;
    QString error;
    if (path) {
        BusyCursor::Scope busy(app.services.busy);
        try {
            table = DelimitedImport::read(*path, settings.parse, &error);
        } catch (const std::bad_alloc&) {
            error = outOfMemory(*path);
        }
    }
    if (!table) {
        app.services.dialogs.messageWithDetails(QStringLiteral(" Input ASCII File Error"),
                                                QStringLiteral("Ascii file error"), Dialogs::Icon::None,
                                                Dialogs::Buttons::OK, error);
        clearChooserOptions(app, settings.clearedOnFailure);
        return;
    }

    enterDelimitedLoad(s, *table);

    Matrix& m = app.matrix();
    {
        Matrix::Batch batch(m);
        m.assign(std::move(*table));
        m.setCurrent(0, 0);
        m.setFixedRows(settings.fixedRows);
        m.setFixedCols(settings.fixedCols);
    }
    m.setChanged(false);
    s.NewDatabase = false;
    s.LastLoad = LoadKind::Delimited;
    app.navigation().showConsole();
    clearChooserOptions(app, settings.clearedOnSuccess);
}

QString testFolder(App& app)
{
    return app.services.drive.toLocal(QStringLiteral("C:\\VORN\\Test"));
}

std::optional<TextTable> readAccessSource(App& app)
{
    QString error;
    const QString local = app.services.drive.toLocal(kAccessDatabase);
    // Nothing ships the database: its absence is no error until the user asks for it.
    if (!QFileInfo::exists(local))
        return std::nullopt;
    std::optional<TextTable> table =
        tabrix::AccessReader::read(app.services.launcher, local, kAccessTable, &error);
    if (table && table->rows() >= 1 && table->cols() >= 1)
        return std::move(*table);
    // The user knows the database by its drive-C name, already in the message: give only the reason.
    const QString prefix = local + QStringLiteral(": ");
    if (error.startsWith(prefix))
        error.remove(0, prefix.size());
    if (error.isEmpty())
        error = QStringLiteral("the table holds nothing");
    app.services.dialogs.message(
        QStringLiteral("The table \"%1\" of the Access database %2 could not be read: %3.")
            .arg(QString::fromStdString(kAccessTable), kAccessDatabase, error),
        QStringLiteral("MS Access MDB File"), Dialogs::Icon::Exclamation);
    return TextTable(kEmptySourceSize, kEmptySourceSize);
}

void importAccess(App& app, const std::optional<TextTable>& read)
{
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
    const TextTable& source = read ? *read : kEmptySource;
    WorkingState& s = app.state;
    TextTable grid = enterAccessLoad(s, source);
    const int R = *s.LoadedRows;
    const int C = *s.LoadedFields;

    ConsoleData& console = app.console();
    console.setRecordNames(s.RecordIds.slice(1, static_cast<std::size_t>(R - 1)));
    console.setFieldNames(s.FieldNames.slice(1, static_cast<std::size_t>(C - 1)));
    Matrix& m = console.matrix;
    {
        Matrix::Batch batch(m);
        m.assign(std::move(grid));
        m.setCurrent(0, 0);
        m.setCellBackColor(kGreen);
        m.setFixedCols(1);
        m.setFixedRows(1);
    }
    m.setChanged(false);
    s.NewDatabase = false;
    s.LastLoad = LoadKind::Access;
    unloadChooser(app);
    app.navigation().showConsole();
}

} // namespace tabrix
