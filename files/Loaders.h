#pragma once

#include "base/TextTable.h"
#include "platform/Dialogs.h"

#include <QString>

#include <memory>
#include <optional>

namespace tabrix {

class App;

// What the input-format chooser's options run. Each loader sizes and fills the console grid,
// keeps the load-time copies in the working state and shows the console; a failure shows its
// message and leaves the matrix and the working state as they were. A loader answers whether the
// load landed; the chooser does what it does after a load itself.

enum class DelimitedOption { AsciiText, ExcelCsv };

// What the chooser and the console do around a delimited import; the parse is the same for both.
struct DelimitedEntry {
    QString pattern;   // file name and filter of the open dialog
    int fixedRows = 0; // FixedRows / FixedCols of the console at the end
    int fixedCols = 0;
};
DelimitedEntry delimitedEntry(DelimitedOption option);

// "    Keyboard": the keyboard creation window, the chooser staying open behind it.
void openKeyboardWindow(App& app);

// "Tabrix Database": asks for a database text file and loads it; a failure shows the chooser.
bool loadDatabaseFile(App& app);

// "ASCII Text File" / "EXCEL-csv": asks for a comma-delimited file and imports it.
bool importDelimited(App& app, DelimitedOption option);

// The progress window of reading or writing the file at path (shown only when it takes a while).
std::unique_ptr<Dialogs::ProgressWindow> fileProgressWindow(App& app, const QString& path, bool writing);

// The local folder of C:\VORN\Test on drive C, where the file dialogs open.
QString testFolder(App& app);

// Reads the fixed Access table as the chooser does when it loads. A database or table that cannot
// be read is reported and gives the empty 50 x 50 grid; a database that does not exist at all
// gives nothing, quietly (the import says where it belongs).
std::optional<TextTable> readAccessSource(App& app);

// "MS Access MDB File": copies the table read at chooser load into the console. Without the
// database it says where to put it and gives the empty 50 x 50 grid.
bool importAccess(App& app, const std::optional<TextTable>& source);

} // namespace tabrix
