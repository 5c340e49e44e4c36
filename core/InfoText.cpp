/*
 * Reads an information text file and turns it into the text a message box shows. Each item from
 * ItemReader becomes one CR LF-ended line, and reading stops at the "<EOF>" item. For example, the
 * items "a", "<EOF>", "b" give "a\r\n<EOF>\r\n" with complete set, and "b" is never read. read
 * resolves the Windows path through the DriveMap and wraps a read failure in the same message that
 * failureMessage builds. fits checks a finished text against a box's size.
 */
#include "core/InfoText.h"

#include "base/ItemReader.h"
#include "base/TextFile.h"
#include "platform/DriveMap.h"

#include <QStringList>

namespace tabrix::InfoText {

Text assemble(std::string_view fileText)
{
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    // Only the UTF-8 mark EF BB BF at the very start is dropped; the remaining bytes go to
    // ItemReader unchanged.
    if (fileText.substr(0, bom.size()) == bom)
        fileText.remove_prefix(bom.size());
    Text text;
    ItemReader reader = ItemReader::borrowing(fileText);
    while (!reader.atEnd()) {
        const std::string item = reader.readText();
        text.shown += item;
        text.shown += "\r\n";
        if (item == kEndMarker) {
            text.complete = true;
            break;
        }
    }
    return text;
}

Result<Text> read(const DriveMap& drive, const QString& windowsPath)
{
    const Result<std::string> fileText = TextFile::read(drive.toLocal(windowsPath));
    if (!fileText)
        return Failure{failureMessage(windowsPath, fileText.failure().reason), fileText.failure().reason};
    return assemble(*fileText);
}

QString failureMessage(const QString& windowsPath, const QString& reason)
{
    return QStringLiteral("The help text %1 could not be read: %2.").arg(windowsPath, reason);
}

QString missingMarkerReason()
{
    return QStringLiteral("it ends before its end marker <EOF>");
}

bool fits(const QString& text, int lines, int columns)
{
    const QStringList shownLines = text.split(QStringLiteral("\r\n"));
    // The text ends with a line end, which opens no line of its own.
    const qsizetype count = shownLines.size() - (text.endsWith(QStringLiteral("\r\n")) ? 1 : 0);
    if (count > lines)
        return false;
    for (const QString& line : shownLines)
        if (line.size() > columns)
            return false;
    return true;
}

} // namespace tabrix::InfoText
