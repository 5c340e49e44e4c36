#include "core/InfoText.h"

#include "base/ItemReader.h"
#include "base/TextFile.h"
#include "platform/DriveMap.h"

namespace InfoText {

Text assemble(const std::string& fileText)
{
    Text text;
    ItemReader reader(fileText);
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

std::optional<Text> read(const DriveMap& drive, const QString& windowsPath, QString* error)
{
    const std::optional<std::string> fileText = TextFile::read(drive.toLocal(windowsPath), error);
    if (!fileText)
        return std::nullopt;
    return assemble(*fileText);
}

QString failureMessage(const QString& windowsPath, const QString& error)
{
    return QStringLiteral("The information text %1 cannot be read: %2").arg(windowsPath, error);
}

} // namespace InfoText
