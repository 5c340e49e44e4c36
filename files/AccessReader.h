#pragma once

#include "base/Result.h"
#include "base/TextTable.h"

#include <QString>

#include <optional>
#include <string>

namespace tabrix {

class Launcher;

namespace AccessReader {

// The helper program that reads a table with libmdb. libmdb can be made to allocate without
// bound or to loop forever by a damaged file, so it never runs inside Tabrix itself.
inline const QString kProgram = QStringLiteral("tabrix-mdb-reader");

struct Limits {
    qint64 memoryBytes = 512LL * 1024 * 1024;
    int timeLimitMs = 10'000;
    qint64 outputBytes = 256LL * 1024 * 1024;
};

// The table as AccessTable::read gives it, read by the helper program through the launcher.
// A failure whose reason names the file otherwise: the helper's own reason, "the
// database is damaged" when it failed, ran out of memory or sent garbage, "took longer than N s"
// when it was stopped at the time limit.
Result<TextTable> read(Launcher& launcher, const QString& databasePath, const std::string& tableName,
                       const Limits& limits = Limits());

} // namespace AccessReader

} // namespace tabrix
