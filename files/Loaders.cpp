#include "files/Loaders.h"

#include "base/Matrix.h"
#include "core/App.h"
#include "core/Navigation.h"
#include "files/AccessReader.h"
#include "files/DatabaseFile.h"
#include "files/DelimitedImport.h"
#include "files/frmInput.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "platform/DriveMap.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace tabrix {

namespace {

const QString kAccessDatabase = QStringLiteral("C:\\VORN\\Test\\NWIND.MDB");
const std::string kAccessTable = "Orders";
constexpr int kEmptySourceSize = 50; // the hidden grid's design size
const TextTable kEmptySource(kEmptySourceSize, kEmptySourceSize);
// The chooser's options every way back to it clears.
const QStringList kInputOptions = {QStringLiteral("optKeyboardSelect"), QStringLiteral("optFileSelect"),
                                   QStringLiteral("optAccessIn"), QStringLiteral("optASCIIIN")};

void clearChooserOptions(App& app, const QStringList& names)
{
    app.navigation().clearChooserOptions(names);
}

// The clipboards outlive the matrix: a load only makes room, it never empties them.
void growClipboards(WorkingState& s, int rows, int cols)
{
    if (s.ColumnClip.size() < static_cast<std::size_t>(rows))
        s.ColumnClip.resize(static_cast<std::size_t>(rows));
    if (s.RowClip.size() < static_cast<std::size_t>(cols))
        s.RowClip.resize(static_cast<std::size_t>(cols));
}

std::vector<std::string> from(const std::vector<std::string>& v, std::size_t first, std::size_t count)
{
    std::vector<std::string> out;
    out.reserve(count);
    for (std::size_t k = first; k < first + count; ++k)
        out.push_back(k < v.size() ? v[k] : std::string());
    return out;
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
    const QStringList inputOptions = {QStringLiteral("optKeyboardSelect"), QStringLiteral("optFileSelect"),
                                      QStringLiteral("optAccessIn")};
    DelimitedEntry e;
    if (option == DelimitedOption::AsciiText) {
        e.parse = DelimitedImport::ascii();
        e.pattern = QStringLiteral("*.txt");
        e.fixedRows = 1;
        e.fixedCols = 1;
        e.clearedOnFailure = inputOptions + QStringList{QStringLiteral("optASCIIIN")};
    } else {
        e.parse = DelimitedImport::excelCsv();
        e.pattern = QStringLiteral("*.csv");
        e.clearedOnSuccess =
            inputOptions + QStringList{QStringLiteral("optdBaseIn"), QStringLiteral("optASCIIIN")};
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
        clearChooserOptions(app, kInputOptions);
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
    if (!contents) {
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

    BusyCursor::Scope busy(app.services.busy);
    const int R = contents->records;
    const int F = contents->fields;
    s.LoadedRows = R;
    s.LoadedFields = F;

    TextTable grid = contents->toGrid();
    Matrix& m = console->matrix;
    grid(0, 0) = m.cell(0, 0); // the corner is not part of the file

    s.RecordIds = std::move(contents->recordIds);
    s.RecordIds.resize(static_cast<std::size_t>(R) + 2);
    s.FieldNames = std::move(contents->fieldNames);
    s.FieldNames.resize(static_cast<std::size_t>(F) + 2);
    s.LoadedMatrix = TextTable(R + 2, F + 2);
    for (int i = 1; i <= R; ++i)
        for (int j = 1; j <= F; ++j)
            s.LoadedMatrix(i, j) = std::move(contents->values(i - 1, j - 1));
    growClipboards(s, R + 1, F + 1);

    console->setRecordNames(from(s.RecordIds, 1, static_cast<std::size_t>(R)));
    console->setFieldNames(from(s.FieldNames, 1, static_cast<std::size_t>(F)));
    {
        Matrix::Batch batch(m);
        m.assign(std::move(grid));
        m.setCurrent(std::min(1, m.Rows() - 1), std::min(1, m.Cols() - 1));
    }
    m.setChanged(false);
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
        table = DelimitedImport::read(*path, settings.parse, &error);
    }
    if (!table) {
        app.services.dialogs.messageWithDetails(QStringLiteral(" Input ASCII File Error"),
                                                QStringLiteral("Ascii file error"), Dialogs::Icon::None,
                                                Dialogs::Buttons::OK, error);
        clearChooserOptions(app, settings.clearedOnFailure);
        return;
    }

    const int rows = table->rows();
    const int cols = table->cols();
    s.LoadedRows = rows;
    s.LoadedFields = cols - 1;
    s.LoadedMatrix = *table;
    s.LoadedMatrix.resize(rows + 1, cols + 1);
    growClipboards(s, rows + 1, cols + 1);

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
    const int R = std::max(1, source.rows());
    const int C = std::max(1, source.cols());
    s.LoadedRows = R;
    s.LoadedFields = C;

    auto named = [](const std::string& text) { return text.empty() ? std::string("[...]") : text; };
    s.RecordIds.assign(static_cast<std::size_t>(R) + 2, std::string());
    s.FieldNames.assign(static_cast<std::size_t>(C) + 2, std::string());
    s.WorkCount = R - 1;
    for (int i = 0; i < R; ++i)
        s.RecordIds[static_cast<std::size_t>(i)] = named(source.valueOr(i, 0));
    s.WorkCount = C - 1;
    for (int j = 0; j < C; ++j)
        s.FieldNames[static_cast<std::size_t>(j)] = named(source.valueOr(0, j));

    // Row 0 as the source shows it; the records without their column 0.
    TextTable grid(R, C);
    for (int j = 0; j < C; ++j)
        grid(0, j) = source.valueOr(0, j);
    for (int i = 1; i < R; ++i)
        for (int j = 1; j < C; ++j)
            grid(i, j) = source.valueOr(i, j);
    s.LoadedMatrix = grid;
    s.LoadedMatrix.resize(R + 2, C + 2);
    growClipboards(s, R + 1, C + 1);

    ConsoleData& console = app.console();
    console.setRecordNames(from(s.RecordIds, 1, static_cast<std::size_t>(R - 1)));
    console.setFieldNames(from(s.FieldNames, 1, static_cast<std::size_t>(C - 1)));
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
