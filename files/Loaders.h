#pragma once

#include "base/TextTable.h"
#include "platform/Dialogs.h"

#include <QStringList>

#include <QString>

#include <memory>
#include <optional>

namespace tabrix {

class App;

// What the input-format chooser's options run. Each loader sizes and fills the console grid,
// keeps the load-time copies in the working state and shows the console; a failure shows its
// message and leaves the matrix and the working state as they were.

enum class DelimitedOption { AsciiText, ExcelCsv };

// What the chooser and the console do around a delimited import; the parse is the same for both.
struct DelimitedEntry {
    QString pattern;   // file name and filter of the open dialog
    int fixedRows = 0; // FixedRows / FixedCols of the console at the end
    int fixedCols = 0;
    QStringList clearedOnSuccess; // the chooser's options cleared after a success
    QStringList clearedOnFailure; // and after a failure
};
DelimitedEntry delimitedEntry(DelimitedOption option);

// "    Keyboard": the keyboard creation window, the chooser staying open behind it.
void openKeyboardWindow(App& app);

// "Tabrix Database": asks for a database text file and loads it; the chooser closes on success
// and stays (its input options cleared) on failure.
void loadDatabaseFile(App& app);

// "ASCII Text File" / "EXCEL-csv": asks for a comma-delimited file and imports it; the chooser
// stays open behind the console.
void importDelimited(App& app, DelimitedOption option);

// The progress window of reading or writing the file at path (shown only when it takes a while).
std::unique_ptr<Dialogs::ProgressWindow> fileProgressWindow(App& app, const QString& path, bool writing);

// The local folder of C:\VORN\Test on drive C, where the file dialogs open.
QString testFolder(App& app);

// Reads the fixed Access table as the chooser does when it loads. A database or table that cannot
// be read is reported and gives the empty 50 x 50 grid; a database that does not exist at all
// gives nothing, quietly (the import says where it belongs).
std::optional<TextTable> readAccessSource(App& app);

// "MS Access MDB File": copies the table read at chooser load into the console and closes the
// chooser. Without the database it says where to put it and gives the empty 50 x 50 grid.
void importAccess(App& app, const std::optional<TextTable>& source);

} // namespace tabrix
