#pragma once

#include "base/Progress.h"
#include "base/Result.h"
#include "core/DocumentLoad.h"
#include "files/db/DbConnection.h"
#include "files/db/DbTable.h"

#include <memory>
#include <string>

namespace tabrix {

class ConsoleDocument;

// A matrix loaded from a database table remembers the table and how it stood, so that saving
// back can tell whether someone changed it since. A server's connection stays open with it, so
// saving back does not ask for the password again.
struct TableOrigin : LoadOrigin {
    DbPlace place;
    std::string table;
    DbTable::Snapshot snapshot;
    std::shared_ptr<DbConnection> connection; // the server's session; nothing for a file
};

// The table as a load of the console document: laid out as a database text file's load (names
// from row 0 and column 0, the as-loaded copy, room in the clipboards), with its origin.
// A stop asked for through progress gives a cancelled failure.
Result<DocumentLoad> readTableLoad(const std::shared_ptr<DbConnection>& connection, const std::string& table,
                                   const Progress& progress = {});

// The origin of the document when it is a database table.
const TableOrigin* tableOrigin(const ConsoleDocument& document);

// Saves the document's matrix as a table. Saving to the table it was loaded from (same database,
// same name) is refused when that table changed since; a success marks the matrix saved and
// makes that table its origin. A stop through progress leaves the table and the document as they
// were (a cancelled failure).
Result<void> saveTable(ConsoleDocument& document, const std::shared_ptr<DbConnection>& connection,
                       const std::string& table, bool replace, const Progress& progress = {});

} // namespace tabrix
