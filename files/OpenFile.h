#pragma once

#include "files/formats/TableFile.h"

#include <QString>

class QListWidget;

namespace tabrix {

class App;

// Opening a matrix from a file by name, and the spreadsheet and statistics formats of the chooser
// and the save window. Each asks about unsaved changes first, shows its failures with the reason
// in the details and leaves the matrix as it was when it fails.

// The chooser's "Spreadsheet or Statistics File": one open dialog for the four formats.
void chooseTableFile(App& app);

// Opens the file by its ending (database text file, comma-separated text, spreadsheet or
// statistics file) into the console and closes the chooser: the file named on the command line,
// dropped on the console or chosen from the recent files. True when the console shows it.
bool openDocumentFile(App& app, const QString& path);

// The save window's spreadsheet and statistics formats: a save dialog for the format, then the
// whole matrix written. True when the file was written.
bool saveAsTableFile(App& app, TableFile::Format format);

// The recent files into the chooser's list, newest first (each entry's data is its path).
void showRecentFiles(App& app, QListWidget& list);

} // namespace tabrix
