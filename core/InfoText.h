#pragma once

#include "base/Result.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace tabrix {

class DriveMap;

// Information text files: items read up to and including the marker "<EOF>", shown one item a
// line in a message box.
namespace InfoText {

inline constexpr std::string_view kEndMarker = "<EOF>";

struct Text {
    // Every item read, each followed by CR LF, the marker included.
    std::string shown;
    // False when the file ended before the marker; shown then holds every item there was.
    bool complete = false;
};

// Assembles the shown text from the file's text (UTF-8; a leading byte-order mark is skipped).
Text assemble(std::string_view fileText);

// Reads and assembles the file at a Windows path on drive C ("c:\VORN\Text\TabrixInf.txt", or
// "\VORN\Text\Disclaim.txt" on the current drive); the file may be UTF-8 or Windows-1252.
// A failure, its message the failure message below, when the file cannot be read.
Result<Text> read(const DriveMap& drive, const QString& windowsPath);

// "The help text FILE could not be read: REASON."
QString failureMessage(const QString& windowsPath, const QString& reason);
// The reason given for a file that ends before its marker.
QString missingMarkerReason();

// Whether a text fits a message box of that many lines and characters a line.
bool fits(const QString& text, int lines, int columns);

} // namespace InfoText

} // namespace tabrix
