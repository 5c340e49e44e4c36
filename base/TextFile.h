#pragma once

#include "base/Progress.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tabrix {

// Text files of the program: written as UTF-8; read as UTF-8, or as Windows-1252 when the bytes
// are not valid UTF-8 (files made by the older Windows program).
namespace TextFile {

std::string decode(std::string bytes);
// The same as a new string, leaving the bytes to the caller (who may wipe them).
std::string decodeCopy(std::string_view bytes);

// The file's text as UTF-8, or nothing with *error set.
std::optional<std::string> read(const QString& path, QString* error = nullptr);

// Told how far a reader has come through a text (a byte offset into it): what lies before is not
// read again (unless a later offset is lower: a new pass from the front), so the pages of a
// mapped file up to there can go back to the system.
using Progress = std::function<void(std::size_t offset)>;

// Calls use with the file's text as UTF-8, without a copy when the file is UTF-8 already (the
// view then lies in a mapping of the file and lives only during the call). False with *error set
// when the file cannot be read.
bool withText(const QString& path, const std::function<void(std::string_view)>& use,
              QString* error = nullptr);
// The same for a reader that goes through the text once, front to back, and tells its progress,
// so a large file does not stay in memory beside what is read from it.
bool withText(const QString& path, const std::function<void(std::string_view, const Progress&)>& use,
              QString* error = nullptr);

// What a save does with what is already at its path.
enum class ExistingTarget {
    FollowLink,      // a link is saved through: the file it names is replaced (the user chose it)
    RegularFileOnly, // a link, FIFO, device or folder is refused and left alone
};

// Writes beside the target and replaces it only when everything was written, so a failure
// leaves the old file whole. ownerOnly makes the file readable by its owner only. The new file
// keeps the old one's permissions. Temporary files that earlier saves to the same folder left
// behind when they were killed (unlocked, untouched for minutes) are removed first.
// progress hears after each few megabytes written; a stop asked for there removes the temporary
// file and leaves the target as it was (false, with *error saying it was cancelled).
bool writeAtomically(const QString& path, const std::string& bytes, QString* error = nullptr,
                     bool ownerOnly = false, ExistingTarget existing = ExistingTarget::FollowLink,
                     const tabrix::Progress& progress = {});

// Makes the file's bytes with make (which gives nothing when progress told it to stop) and writes
// them as writeAtomically does; making takes the first part of progress, writing the rest.
bool writeMade(const QString& path,
               const std::function<std::optional<std::string>(const tabrix::Progress&)>& make, QString* error,
               const tabrix::Progress& progress);

} // namespace TextFile

} // namespace tabrix
