/*
 * Dispatches table reads and writes to the reader or writer of each format, chosen by the file
 * name's ending. read and sheetNames pick the format with formatOf, load the whole file through
 * fileBytes (which refuses files over 1 GB) and pass the bytes to StatFile, XlsxImport or
 * OdsImport. write gives TextFile::writeMade a lambda that makes the file's bytes with writeMade's
 * own progress. The format writer's Error is preferred over writeMade's failure reason unless a
 * stop was asked. unreadable and tooLarge build the message texts that every format shares.
 */
#include "files/formats/TableFile.h"

#include "base/TextFile.h"
#include "files/formats/OdsExport.h"
#include "files/formats/OdsImport.h"
#include "files/formats/StatFile.h"
#include "files/formats/XlsxExport.h"
#include "files/formats/XlsxImport.h"

#include <QFile>
#include <QFileInfo>

namespace tabrix {

namespace TableFile {

namespace {

// The whole file in memory (the readers seek about), or nothing with *error set. A file larger
// than any sheet the limits admit is refused before it is read.
std::optional<std::string> fileBytes(const QString& path, Error* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = {"The file " + QFileInfo(path).fileName().toStdString() + " cannot be opened.",
                  file.errorString().toStdString()};
        return std::nullopt;
    }
    const qint64 size = file.size();
    // The bound is 1 << 30 bytes. tooLarge uses the phrase both in the message and as the reason.
    if (size > (qint64(1) << 30)) {
        *error = tooLarge("the file holds more than 1 GB");
        return std::nullopt;
    }
    // The buffer is sized from size() taken before the read. A read that returns fewer bytes is
    // reported as unreadable, and no partial buffer is returned.
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (file.read(bytes.data(), size) != size) {
        *error = {"The file " + QFileInfo(path).fileName().toStdString() + " cannot be read.",
                  file.errorString().toStdString()};
        return std::nullopt;
    }
    return bytes;
}

} // namespace

std::optional<Format> formatOf(const QString& path)
{
    // suffix() is the text after the last dot, so "a.b.SAV" gives Sav, and a name with no dot
    // gives nothing.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("sav"))
        return Format::Sav;
    if (suffix == QLatin1String("dta"))
        return Format::Dta;
    if (suffix == QLatin1String("xlsx"))
        return Format::Xlsx;
    if (suffix == QLatin1String("ods"))
        return Format::Ods;
    return std::nullopt;
}

Error unreadable(const std::string& what, const std::string& reason)
{
    return {"The file cannot be read as " + what + ".", reason};
}

Error tooLarge(const std::string& what)
{
    // For example, tooLarge("the file holds more than 1 GB") gives the message "The file is too
    // large to open: the file holds more than 1 GB." with the bare phrase as its reason.
    return {"The file is too large to open: " + what + ".", what};
}

ReadResult readBytes(const std::string& bytes, Format format, const ReadOptions& options)
{
    switch (format) {
    case Format::Sav:
    // Both statistics formats share one reader, which is given the format to tell them apart.
    case Format::Dta: return StatFile::read(bytes, format, options);
    case Format::Xlsx: return XlsxImport::read(bytes, options);
    case Format::Ods: return OdsImport::read(bytes, options);
    }
    // This is reached only for a Format value outside the enum. The default ReadResult has no
    // table and an empty error.
    return {};
}

ReadResult read(const QString& path, const ReadOptions& options)
{
    ReadResult result;
    const auto format = formatOf(path);
    if (!format) {
        result.error = {"The file " + QFileInfo(path).fileName().toStdString() +
                            " is not a spreadsheet or statistics file (.xlsx, .ods, .sav, .dta).",
                        "unknown file name ending"};
        return result;
    }
    // fileBytes writes straight into result.error, so a failed load returns this same result with
    // no table.
    const auto bytes = fileBytes(path, &result.error);
    if (!bytes)
        return result;
    return readBytes(*bytes, *format, options);
}

std::optional<std::vector<std::string>> sheetNames(const QString& path, Error* error, const Limits& limits)
{
    // error may be null. The readers below always get somewhere to write, which is scratch when
    // the caller does not want the reason.
    Error scratch;
    Error* e = error ? error : &scratch;
    const auto format = formatOf(path);
    // A name with no known ending (formatOf gives nothing) also fails this test, so it gets the
    // workbook message too.
    if (format != Format::Xlsx && format != Format::Ods) {
        *e = {"Only workbooks (.xlsx, .ods) have sheets.", "not a workbook"};
        return std::nullopt;
    }
    const auto bytes = fileBytes(path, e);
    if (!bytes)
        return std::nullopt;
    return format == Format::Xlsx ? XlsxImport::sheetNames(*bytes, limits, e)
                                  : OdsImport::sheetNames(*bytes, limits, e);
}

std::optional<Error> write(const TextTable& table, const QString& path, const Progress& progress)
{
    const auto format = formatOf(path);
    if (!format)
        return Error{"The file " + QFileInfo(path).fileName().toStdString() +
                         " is not a spreadsheet or statistics file (.xlsx, .ods, .sav, .dta).",
                     "unknown file name ending"};
    Error error;
    const Result<void> written = TextFile::writeMade(
        path,
        [&](const Progress& making) -> std::optional<std::string> {
            switch (*format) {
            case Format::Sav:
            case Format::Dta: return StatFile::write(table, *format, &error, making);
            case Format::Xlsx: return XlsxExport::write(table, &error, making);
            case Format::Ods: return OdsExport::write(table, &error, making);
            }
            return std::nullopt;
        },
        progress);
    if (written)
        return std::nullopt;
    // The format writer's own message wins when it set one. After a stop, the generic error below
    // is returned instead, and the caller tells the two apart with progress.stopped().
    if (!error.message.empty() && !progress.stopped())
        return error;
    // This covers writeMade's own failures and stops. The reason comes from writeMade's failure.
    return Error{"The file " + QFileInfo(path).fileName().toStdString() + " could not be written.",
                 written.failure().reason.toStdString()};
}

} // namespace TableFile

} // namespace tabrix
