/*
 * Builds small spreadsheet packages in memory for the tests and fuzzers. zipOf writes each name
 * and bytes pair, in the given order, into a QuaZip archive that sits on a QBuffer, and returns
 * the finished archive as a string. workbookParts only assembles the parts of a two-sheet
 * .xlsx-shaped package, so callers pass its result to zipOf. odsOf puts the caller's tables into
 * content.xml behind a mimetype part and zips them with that first part stored uncompressed.
 */
#pragma once

// Small office documents made by the tests themselves (QuaZip writes the zip), and the helpers
// that pick them apart.

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <string>
#include <utility>
#include <vector>

namespace tabrix {

using ZipParts = std::vector<std::pair<QString, QByteArray>>;

// The parts deflated (or stored, as an .ods keeps its mimetype) into one zip, as bytes.
inline std::string zipOf(const ZipParts& parts, bool storeFirst = false)
{
    // The archive writes into bytes through buffer. Declaring them in this order means zip is
    // destroyed before buffer and bytes, which it still points at.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    zip.open(QuaZip::mdCreate);
    bool first = true;
    for (const auto& [name, data] : parts) {
        QuaZipFile file(&zip);
        // Only the first part can be stored. When storeFirst is false, every part is deflated.
        const bool store = storeFirst && first;
        // Method 0 with level 0 stores the data as is, and Z_DEFLATED with level 6 compresses it.
        // For example, odsOf stores "mimetype" and deflates "content.xml".
        file.open(QIODevice::WriteOnly, QuaZipNewInfo(name), nullptr, 0, store ? 0 : Z_DEFLATED,
                  store ? 0 : 6);
        file.write(data);
        file.close();
        first = false;
    }
    // Closing the archive writes its central directory into bytes, so this must come before the
    // copy below.
    zip.close();
    // The copy uses the byte count rather than a terminator, so zero bytes inside the archive are
    // kept.
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// A workbook of one sheet "Data" with the given sheet XML body (inside <sheetData>), shared
// strings and styles.
inline ZipParts workbookParts(const QByteArray& sheetData, const QByteArray& sharedStrings = {},
                              const QByteArray& styles = {}, const QByteArray& dimension = {})
{
    ZipParts parts;
    parts.emplace_back(QStringLiteral("[Content_Types].xml"), QByteArray("<?xml version=\"1.0\"?><Types/>"));
    // The workbook lists two sheets in order: Data through rId1 and Notes through rId2.
    parts.emplace_back(
        QStringLiteral("xl/workbook.xml"),
        QByteArray("<?xml version=\"1.0\"?><workbook "
                   "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                   "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
                   "<sheet name=\"Data\" sheetId=\"1\" r:id=\"rId1\"/>"
                   "<sheet name=\"Notes\" sheetId=\"2\" r:id=\"rId2\"/></sheets></workbook>"));
    // rId1 points to a target relative to xl/, and rId2 points to an absolute path from the
    // package root beginning with '/'. A reader therefore meets both forms.
    parts.emplace_back(
        QStringLiteral("xl/_rels/workbook.xml.rels"),
        QByteArray(
            "<?xml version=\"1.0\"?><Relationships "
            "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
            "<Relationship Id=\"rId1\" Type=\"ws\" Target=\"worksheets/sheet1.xml\"/>"
            "<Relationship Id=\"rId2\" Type=\"ws\" Target=\"/xl/worksheets/notes.xml\"/></Relationships>"));
    // This is the worksheet opening shared by both sheets; each one appends its own body and
    // closing tag.
    const QByteArray head = "<?xml version=\"1.0\"?><worksheet "
                            "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    // The Notes sheet is fixed: a single inline-string cell A1.
    parts.emplace_back(
        QStringLiteral("xl/worksheets/notes.xml"),
        head + "<sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>note</t></is></c></row>"
               "</sheetData></worksheet>");
    // dimension is pasted raw between the worksheet opening and sheetData, so the caller passes a
    // whole element or nothing.
    parts.emplace_back(QStringLiteral("xl/worksheets/sheet1.xml"),
                       head + dimension + "<sheetData>" + sheetData + "</sheetData></worksheet>");
    // An empty argument leaves the part out of the package altogether, rather than writing an
    // empty sst.
    if (!sharedStrings.isEmpty())
        parts.emplace_back(
            QStringLiteral("xl/sharedStrings.xml"),
            "<?xml version=\"1.0\"?><sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/"
            "2006/main\">" +
                sharedStrings + "</sst>");
    // The same applies to styles: with no body there is no xl/styles.xml.
    if (!styles.isEmpty())
        parts.emplace_back(QStringLiteral("xl/styles.xml"),
                           "<?xml version=\"1.0\"?><styleSheet xmlns=\"http://schemas.openxmlformats.org/"
                           "spreadsheetml/2006/main\">" +
                               styles + "</styleSheet>");
    return parts;
}

// An .ods whose content.xml holds the given tables (table:table elements).
inline std::string odsOf(const QByteArray& tables)
{
    ZipParts parts;
    // mimetype is added first, because zipOf can store only the first part.
    parts.emplace_back(QStringLiteral("mimetype"),
                       QByteArray("application/vnd.oasis.opendocument.spreadsheet"));
    parts.emplace_back(
        QStringLiteral("content.xml"),
        "<?xml version=\"1.0\"?><office:document-content "
        "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet>" +
            tables + "</office:spreadsheet></office:body></office:document-content>");
    // Passing true makes zipOf store the mimetype part and deflate content.xml.
    return zipOf(parts, true);
}

} // namespace tabrix
