/*
 * Writes a TextTable as an OpenDocument spreadsheet held in memory. content builds content.xml row
 * by row: one sheet named Sheet1 with one cell per matrix cell, typed float exactly where
 * NumberText reads the text as a number. write then zips the mimetype, the manifest and that
 * content into one archive and returns its bytes. Progress spends its first half on the XML and
 * ends with one report once the archive is closed; a stop at either point gives nothing, with no
 * error set.
 */
#include "files/formats/OdsExport.h"

#include "files/formats/NumberText.h"

#include <QBuffer>
#include <QXmlStreamWriter>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace tabrix {

namespace {

const char* const kOffice = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
const char* const kTable = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
const char* const kText = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";

// One paragraph: runs of blanks as <text:s/> (a lone blank only at the start, where a reader
// would drop it), tabs as <text:tab/>.
void writeParagraph(QXmlStreamWriter& xml, const QString& line)
{
    xml.writeStartElement(QString::fromLatin1(kText), QStringLiteral("p"));
    QString run;
    for (qsizetype i = 0; i < line.size();) {
        const QChar c = line[i];
        if (c == u'\t') {
            xml.writeCharacters(run);
            run.clear();
            xml.writeEmptyElement(QString::fromLatin1(kText), QStringLiteral("tab"));
            ++i;
            continue;
        }
        if (c != u' ') {
            run += c;
            ++i;
            continue;
        }
        // Counts the whole run of blanks starting here; i then skips past all of them.
        qsizetype n = 0;
        while (i + n < line.size() && line[i + n] == u' ')
            ++n;
        // A single blank between other characters stays plain text; one at the start or end of the
        // line, and every run of two or more, becomes a text:s element, with text:c giving the
        // count when above one. Example: "a  b" gives "a", a text:s with c 2, then "b".
        if (n == 1 && i > 0 && i + 1 < line.size()) {
            run += c;
        } else {
            xml.writeCharacters(run);
            run.clear();
            xml.writeEmptyElement(QString::fromLatin1(kText), QStringLiteral("s"));
            if (n > 1)
                xml.writeAttribute(QString::fromLatin1(kText), QStringLiteral("c"), QString::number(n));
        }
        i += n;
    }
    // Flushes the text after the last tab or space element.
    xml.writeCharacters(run);
    xml.writeEndElement();
}

// The rows put together between two reports of progress.
constexpr int kRowsPerReport = 1024;

// The document's content, or nothing when progress asked to stop.
std::optional<QByteArray> content(const TextTable& table, const Progress& progress)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    // Declared before the first element, so the three prefixes are bound on document-content and
    // serve the whole document.
    xml.writeNamespace(QString::fromLatin1(kOffice), QStringLiteral("office"));
    xml.writeNamespace(QString::fromLatin1(kTable), QStringLiteral("table"));
    xml.writeNamespace(QString::fromLatin1(kText), QStringLiteral("text"));
    xml.writeStartDocument();
    xml.writeStartElement(QString::fromLatin1(kOffice), QStringLiteral("document-content"));
    xml.writeAttribute(QString::fromLatin1(kOffice), QStringLiteral("version"), QStringLiteral("1.2"));
    xml.writeStartElement(QString::fromLatin1(kOffice), QStringLiteral("body"));
    xml.writeStartElement(QString::fromLatin1(kOffice), QStringLiteral("spreadsheet"));
    xml.writeStartElement(QString::fromLatin1(kTable), QStringLiteral("table"));
    xml.writeAttribute(QString::fromLatin1(kTable), QStringLiteral("name"), QStringLiteral("Sheet1"));
    for (int r = 0; r < table.rows(); ++r) {
        xml.writeStartElement(QString::fromLatin1(kTable), QStringLiteral("table-row"));
        for (int c = 0; c < table.cols(); ++c) {
            const std::string& text = table(r, c);
            // An empty cell is a bare table-cell element with no type and no text.
            if (text.empty()) {
                xml.writeEmptyElement(QString::fromLatin1(kTable), QStringLiteral("table-cell"));
                continue;
            }
            xml.writeStartElement(QString::fromLatin1(kTable), QStringLiteral("table-cell"));
            const QString shown = QString::fromStdString(text);
            // office:value carries the same text the cell shows, so the number reads back with
            // every digit the matrix holds.
            if (NumberText::exact(text)) {
                xml.writeAttribute(QString::fromLatin1(kOffice), QStringLiteral("value-type"),
                                   QStringLiteral("float"));
                xml.writeAttribute(QString::fromLatin1(kOffice), QStringLiteral("value"), shown);
            } else {
                xml.writeAttribute(QString::fromLatin1(kOffice), QStringLiteral("value-type"),
                                   QStringLiteral("string"));
            }
            // Each line of a multi-line cell becomes its own paragraph.
            for (const QString& line : shown.split(u'\n'))
                writeParagraph(xml, line);
            xml.writeEndElement();
        }
        xml.writeEndElement();
        // Reports after every 1024th row, for example after rows 1024 and 2048 of a 3000-row
        // table; a false answer stops the export.
        if ((r + 1) % kRowsPerReport == 0 &&
            !progress.report(static_cast<std::uint64_t>(r + 1), static_cast<std::uint64_t>(table.rows())))
            return std::nullopt;
    }
    xml.writeEndDocument();
    return bytes;
}

// Names the package's media type and its one content part, content.xml.
const char kManifest[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
    "manifest:version=\"1.2\">\n"
    " <manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" "
    "manifest:media-type=\"application/vnd.oasis.opendocument.spreadsheet\"/>\n"
    " <manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>\n"
    "</manifest:manifest>\n";

} // namespace

namespace OdsExport {

std::optional<std::string> write(const TextTable& table, TableFile::Error* error, const Progress& progress)
{
    // Zipping the content takes about as long as putting it together.
    std::optional<QByteArray> body = content(table, progress.part(0, 0.5));
    if (!body)
        return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    // A failure here leaves ok false, so the loop writes no part and the error shows once the
    // archive is closed.
    bool ok = zip.open(QuaZip::mdCreate);
    // The mimetype first and stored, so that the file's type shows at a fixed place.
    const std::pair<const char*, QByteArray> parts[] = {
        {"mimetype", QByteArray("application/vnd.oasis.opendocument.spreadsheet")},
        {"META-INF/manifest.xml", QByteArray(kManifest)},
        {"content.xml", *body},
    };
    for (const auto& [name, data] : parts) {
        if (!ok)
            break;
        QuaZipFile file(&zip);
        // Only mimetype is stored uncompressed (method and level 0); the other parts are deflated
        // at level 6.
        const bool store = std::string(name) == "mimetype";
        ok = file.open(QIODevice::WriteOnly, QuaZipNewInfo(QString::fromLatin1(name)), nullptr, 0,
                       store ? 0 : Z_DEFLATED, store ? 0 : 6) &&
             file.write(data) == data.size();
        file.close();
        // A part counts as written only when opening and writing it in full succeeded and closing
        // raised no zip error.
        ok = ok && file.getZipError() == ZIP_OK;
    }
    zip.close();
    // Checked before the zip outcome, so a stop at this point gives nothing even when zipping
    // failed.
    if (!progress.report(1, 1))
        return std::nullopt;
    // The error, when one is asked for, gives a message and the archive's zip error code.
    if (!ok || zip.getZipError() != ZIP_OK) {
        if (error)
            *error = {"The table cannot be written as an OpenDocument spreadsheet (.ods).",
                      "zip error " + std::to_string(zip.getZipError())};
        return std::nullopt;
    }
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace OdsExport

} // namespace tabrix
