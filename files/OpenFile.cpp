/*
 * Opens spreadsheet and statistics files, reopens any known document file by its ending, saves the
 * matrix as a spreadsheet or statistics file and lists the recent files. An open goes through
 * readDocumentFile, which picks the table reader or LoadPlan's database and delimited readers.
 * openChecked then commits the load. It reports any failure in a single message box, and on
 * success it remembers the path and shows the console. A cancel by the user ends the call with
 * false and no message, whether it comes in the sheet choice, the progress window or a dialog.
 */
#include "files/OpenFile.h"

#include "base/Matrix.h"
#include "core/App.h"
#include "core/ConsoleDocument.h"
#include "core/Navigation.h"
#include "files/LoadPlan.h"
#include "files/Loaders.h"
#include "files/RecentFiles.h"
#include "files/TableFileLoad.h"
#include "files/formats/StatFile.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>

#include <utility>
#include <variant>

namespace tabrix {

namespace {

// Serves as both the open dialog's title and the title of its error messages.
const QString kOpenTitle = QStringLiteral("Spreadsheet or Statistics File");

struct FormatText {
    TableFile::Format format;
    const char* name;
    const char* suffix;
};
// The display name and file ending each save format uses in the save dialog.
constexpr FormatText kFormats[] = {
    {TableFile::Format::Xlsx, "Excel Workbook", "xlsx"},
    {TableFile::Format::Ods, "OpenDocument Spreadsheet", "ods"},
    {TableFile::Format::Sav, "SPSS Data File", "sav"},
    {TableFile::Format::Dta, "Stata Data File", "dta"},
};

const FormatText& textOf(TableFile::Format format)
{
    for (const FormatText& f : kFormats)
        if (f.format == format)
            return f;
    // A format not in the table gets the first entry's texts.
    return kFormats[0];
}

QString fileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

// A workbook of several sheets asks which one; a single sheet, or a statistics file, needs no
// question. False when the user cancelled.
Result<bool> chooseSheet(App& app, const QString& path, std::string* sheet)
{
    const auto format = TableFile::formatOf(path);
    // Only the two workbook formats can have sheets; any other format returns true at once without
    // touching sheet.
    if (format != TableFile::Format::Xlsx && format != TableFile::Format::Ods)
        return true;
    TableFile::Error error;
    const std::optional<std::vector<std::string>> names = TableFile::sheetNames(path, &error);
    // When the sheets cannot be listed, the reader's message is returned with a reason prefixed by
    // the path.
    if (!names)
        return Failure{QString::fromStdString(error.message),
                       QStringLiteral("%1: %2").arg(path, QString::fromStdString(error.reason))};
    // With zero sheets or one sheet nothing is asked and sheet is left untouched.
    if (names->size() < 2)
        return true;
    QStringList items;
    for (const std::string& name : *names)
        items << QString::fromStdString(name);
    // The question gives the count, e.g. "has 3 sheets" for three names.
    const std::optional<QString> chosen = app.services.dialogs.choose(
        QStringLiteral("The workbook %1 has %2 sheets. Which one do you want to open?")
            .arg(fileName(path))
            .arg(items.size()),
        QStringLiteral("Choose a Sheet"), items);
    // A cancelled choice returns false, and readTableFile then loads nothing and says nothing.
    if (!chosen)
        return false;
    *sheet = chosen->toStdString();
    return true;
}

// Reads a spreadsheet or statistics file, asking for the sheet and, when the file labels its
// values, whether to show the labels or the codes. Nothing, without a failure, when the user
// cancelled the choice of sheet.
Result<std::optional<DocumentLoad>> readTableFile(App& app, const QString& path)
{
    // options outlives both reads, so a second read keeps the chosen sheet and changes only how
    // labelled values appear.
    TableFile::ReadOptions options;
    const Result<bool> sheet = chooseSheet(app, path, &options.sheet);
    if (!sheet)
        return sheet.failure();
    if (!*sheet)
        return std::optional<DocumentLoad>();
    bool labelled = false;
    // A stop in the progress window is no failure: nothing is loaded, and nothing said.
    auto read = [&](bool* labels) -> Result<std::optional<DocumentLoad>> {
        BusyCursor::Scope busy(app.services.busy);
        const auto window = fileProgressWindow(app, path, false);
        TableFile::ReadOptions withProgress = options;
        withProgress.progress = window->progress();
        Result<DocumentLoad> load = readTableFileLoad(path, withProgress, labels);
        if (!load && load.failure().cancelled)
            return std::optional<DocumentLoad>();
        if (!load)
            return load.failure();
        return std::optional<DocumentLoad>(std::move(load).value());
    };
    Result<std::optional<DocumentLoad>> first = read(&labelled);
    // A failure, a cancel or a file without labels returns the first read unchanged; only a
    // labelled file leads to the question.
    if (!first || !*first || !labelled)
        return first;
    const Dialogs::Button answer = app.services.dialogs.message(
        QStringLiteral("The file %1 gives some of its values labels. Show the labels in the console?\n\n"
                       "Yes shows the labels, No the codes stored in the file.")
            .arg(fileName(path)),
        QStringLiteral("Value Labels"), Dialogs::Icon::Question, Dialogs::Buttons::YesNo);
    // The first read showed the labels already.
    if (answer == Dialogs::Button::Yes)
        return first;
    // Answering No rereads the file with codes, using the same sheet; this second read can itself
    // fail or be stopped.
    options.labels = TableFile::ValueLabels::Code;
    return read(nullptr);
}

// Reads the file by its ending; nothing, without a failure, when the user cancelled.
QString couldNotOpen(const QString& path)
{
    return QStringLiteral("The file %1 could not be opened.").arg(fileName(path));
}

Result<std::optional<DocumentLoad>> readDocumentFile(App& app, const QString& path, DocumentFileKind kind)
{
    // Table files go through readTableFile with its questions; the other kinds are read under a
    // single busy cursor and progress window.
    if (kind == DocumentFileKind::Table)
        return readTableFile(app, path);
    BusyCursor::Scope busy(app.services.busy);
    Result<DocumentLoad> load = [&] {
        const auto window = fileProgressWindow(app, path, false);
        if (kind == DocumentFileKind::Database)
            return readDatabaseLoad(path, app.document().matrix.cell(0, 0), window->progress());
        // A .csv opened this way gets the same fixed rows and columns as the EXCEL-csv option, 0
        // and 0.
        const DelimitedEntry entry = delimitedEntry(DelimitedOption::ExcelCsv);
        return readDelimitedLoad(path, entry.fixedRows, entry.fixedCols, window->progress());
    }();
    if (!load && load.failure().cancelled)
        return std::optional<DocumentLoad>(); // stopped by the user: nothing changes
    if (!load)
        return Failure{couldNotOpen(path), load.failure().reason};
    return std::optional<DocumentLoad>(std::move(load).value());
}

bool openChecked(App& app, const QString& path, DocumentFileKind kind, const QString& title)
{
    Result<std::optional<DocumentLoad>> read = readDocumentFile(app, path, kind);
    // An empty optional inside a success is a cancel: no message, and false.
    if (read && !*read)
        return false; // cancelled
    Result<void> loaded =
        read ? commitLoad(app.document(), std::move(**read), path) : Result<void>(read.failure());
    // Either failure shows one message: a read failure as it came, or a commit failure with the
    // could-not-open text and the commit's reason as details.
    if (!loaded) {
        const Failure failure =
            read ? Failure{couldNotOpen(path), loaded.failure().reason} : loaded.failure();
        app.services.dialogs.messageWithDetails(failure.message, title, Dialogs::Icon::Critical,
                                                Dialogs::Buttons::OK, failure.reason);
        return false;
    }
    // Only a committed file is remembered and the console shown; what happens to the chooser is
    // left to the caller.
    RecentFiles::remember(app.services.settings, path);
    app.navigation().showConsole();
    return true;
}

} // namespace

bool chooseTableFile(App& app)
{
    // Nothing is asked when the matrix may not be dropped; a cancelled dialog returns false
    // without a message.
    if (!app.navigation().mayDropMatrix())
        return false;
    Dialogs::FileRequest request;
    request.folder = testFolder(app);
    request.title = kOpenTitle;
    request.filter = tableFileFilter();
    request.fileName = QStringLiteral("*.xlsx *.ods *.sav *.dta");
    const std::optional<QString> path = app.services.dialogs.openFile(request);
    return path && openChecked(app, *path, DocumentFileKind::Table, kOpenTitle);
}

bool openDocumentFile(App& app, const QString& path)
{
    // An unknown ending is refused before the matrix check; a known one is read, and on success
    // the chooser closes.
    const std::optional<DocumentFileKind> kind = documentFileKind(path);
    if (!kind) {
        app.services.dialogs.messageWithDetails(
            QStringLiteral("Tabrix opens database text files (.txt), comma-separated text (.csv), "
                           "spreadsheets (.xlsx, .ods) and statistics files (.sav, .dta); %1 is none "
                           "of these.")
                .arg(fileName(path)),
            QStringLiteral("Open File"), Dialogs::Icon::Exclamation, Dialogs::Buttons::OK, path);
        return false;
    }
    // The matrix check runs first, so a refusal there never opens the file.
    if (!app.navigation().mayDropMatrix() || !openChecked(app, path, *kind, QStringLiteral("Open File")))
        return false;
    app.navigation().closeChooser();
    return true;
}

// The console stays hidden from the save dialog onward, and each return after this point shows it
// again.
bool saveAsTableFile(App& app, TableFile::Format format)
{
    const FormatText& text = textOf(format);
    Dialogs& dialogs = app.services.dialogs;
    Dialogs::FileRequest request;
    request.title = QStringLiteral("Save as %1").arg(QString::fromLatin1(text.name));
    request.filter = QStringLiteral("*.") + QString::fromLatin1(text.suffix);
    request.fileName = request.filter;
    request.overwritePrompt = true;
    request.hideReadOnly = true;
    request.folder = testFolder(app);
    request.defaultSuffix = QString::fromLatin1(text.suffix);

    Navigation& navigation = app.navigation();
    navigation.setConsoleVisible(false);
    std::optional<QString> path = dialogs.saveFile(request);
    // The dialog's own filter keeps the ending, but a name typed with another one is given this one.
    if (path && TableFile::formatOf(*path) != format)
        *path += QLatin1Char('.') + request.defaultSuffix;
    const TextTable& grid = app.matrix().table();
    // Only the statistics formats pad texts, so only they look for a cell that ends in a blank;
    // any answer other than Yes drops the path, which then ends like a cancelled dialog.
    if (path && (format == TableFile::Format::Sav || format == TableFile::Format::Dta)) {
        if (const auto cell = StatFile::firstCellLosingBlanks(grid)) {
            const QString question =
                QStringLiteral("The cell in row %1, column %2 ends in a blank. A statistics file pads its "
                               "texts with blanks, so reading the file back loses the blanks at the end of "
                               "that cell (and of any other like it).\n\nWrite the file anyway?")
                    .arg(cell->first)
                    .arg(cell->second);
            if (dialogs.message(question, request.title, Dialogs::Icon::Exclamation,
                                Dialogs::Buttons::YesNo) != Dialogs::Button::Yes)
                path.reset();
        }
    }
    if (!path) {
        navigation.setConsoleVisible(true);
        return false;
    }
    // saved starts as a failure so it holds a value before the block; leaving the block closes the
    // progress window and the busy cursor before the console reappears.
    Result<void> saved = Failure{};
    {
        BusyCursor::Scope busy(app.services.busy);
        const auto window = fileProgressWindow(app, *path, true);
        saved = saveTableFile(app.document(), *path, window->progress());
    }
    navigation.setConsoleVisible(true);
    // A save the user stopped returns false with no message.
    if (!saved && saved.failure().cancelled)
        return false; // stopped by the user: the file and the matrix are as they were
    if (!saved) {
        dialogs.messageWithDetails(saved.failure().message, request.title, Dialogs::Icon::Critical,
                                   Dialogs::Buttons::OK, saved.failure().reason);
        return false;
    }
    return true;
}

void showRecentFiles(App& app, QListWidget& list)
{
    // The list is rebuilt from the settings each time; each item is created with the list as its
    // parent, shows the path with native separators, and keeps the stored path under Qt::UserRole.
    list.clear();
    for (const QString& path : RecentFiles::list(app.services.settings)) {
        auto* item = new QListWidgetItem(QDir::toNativeSeparators(path), &list);
        item->setData(Qt::UserRole, path);
        item->setToolTip(QDir::toNativeSeparators(path));
    }
}

} // namespace tabrix
