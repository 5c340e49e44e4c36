#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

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

// Assembles the shown text from the file's text (UTF-8).
Text assemble(const std::string& fileText);

// Reads and assembles the file at a Windows path on drive C ("c:\VORN\Text\TabrixInf.txt", or
// "\VORN\Text\Disclaim.txt" on the current drive). Nothing, with *error set, when the file cannot
// be read.
std::optional<Text> read(const DriveMap& drive, const QString& windowsPath, QString* error = nullptr);

// The message shown when an information text cannot be read.
QString failureMessage(const QString& windowsPath, const QString& error);

} // namespace InfoText
