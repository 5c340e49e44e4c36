/*
 * Reads the cells of one table from an .ods package's content.xml with a streaming XML reader, or
 * lists the names of its tables. read and sheetNames both open the ZipPackage and then run walk.
 * With a SheetCells target, walk reads the chosen table row by row: cellText gives each cell's
 * shown text, and valueText replaces it with a canonical text when the cell has a typed value.
 * Each row element is gathered once into RowCell runs, and the runs are checked against the limits
 * before SheetCells expands them for every repeat of the row.
 */
#include "files/formats/OdsImport.h"

#include "files/formats/NumberText.h"
#include "files/formats/SheetCells.h"
#include "files/formats/ZipPackage.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <charconv>
#include <cmath>

namespace tabrix {

namespace {

using TableFile::Error;

const char* const kWhat = "an OpenDocument spreadsheet (.ods)";
// Rows read between two reports of progress.
constexpr long long kRowsPerReport = 1024;

// An attribute by its name without the namespace prefix (table:name, office:value...).
QStringView attribute(const QXmlStreamAttributes& attributes, QLatin1String name)
{
    // Matching ignores the prefix, so an attribute with that local name is taken from whatever
    // namespace holds it; a missing attribute gives an empty view.
    for (const QXmlStreamAttribute& a : attributes)
        if (a.name() == name)
            return a.value();
    return {};
}

long long repeats(const QXmlStreamAttributes& attributes, QLatin1String name)
{
    // A missing count, one toLongLong cannot read (it gives 0) and a negative count all read as 1,
    // so a repeat attribute never removes a cell or row.
    const auto value = attribute(attributes, name);
    if (value.isEmpty())
        return 1;
    const long long n = value.toLongLong();
    return n < 1 ? 1 : n;
}

// "PT13H05M00S" as "13:05:00"; anything else as it stands.
std::string timeText(const QString& duration)
{
    // The fraction of the seconds is matched but dropped, so "PT1H2M3.5S" gives "01:02:03"; each
    // part is padded to two digits but never cut, so "PT100H0M0S" keeps "100:00:00".
    static const QRegularExpression pattern(QStringLiteral("^PT(\\d+)H(\\d+)M(\\d+)(?:[.,]\\d*)?S$"));
    const auto match = pattern.match(duration);
    if (!match.hasMatch())
        return duration.toStdString();
    auto pad = [](const QString& part) { return part.rightJustified(2, u'0').toStdString(); };
    return pad(match.captured(1)) + ":" + pad(match.captured(2)) + ":" + pad(match.captured(3));
}

std::string dateText(QString value)
{
    // "2024-01-31T13:05:00.250" becomes "2024-01-31 13:05:00" once the text is cut at the first
    // dot found from index 10 on; a bare midnight "2024-01-31T00:00:00" loses its time and reads
    // "2024-01-31".
    value.replace(u'T', u' ');
    if (value.endsWith(QLatin1String(" 00:00:00")))
        value.chop(9);
    const int dot = value.indexOf(u'.', 10);
    if (dot > 0)
        value.truncate(dot);
    return value.toStdString();
}

std::string numberText(const QString& value)
{
    const std::string text = value.trimmed().toStdString();
    double number = 0;
    // When from_chars fails or gives an infinity or NaN, the trimmed attribute text is kept as it
    // stands; otherwise the number is rewritten by NumberText::format.
    const auto end = std::from_chars(text.data(), text.data() + text.size(), number);
    if (end.ec != std::errc() || !std::isfinite(number))
        return text;
    return NumberText::format(number);
}

// The shown text of a cell: its paragraphs joined by line ends, with spaces, tabs and breaks.
bool cellText(QXmlStreamReader& xml, std::string& out, std::size_t bound)
{
    // The caller has just read the cell's start tag, so depth starts at 1 and the loop ends at
    // that cell's own end tag, consuming everything inside the cell.
    int depth = 1;
    int paragraphs = 0;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            ++depth;
            const auto name = xml.name();
            if (name == QLatin1String("p") || name == QLatin1String("h")) {
                // Only paragraphs after the first add a line end, so a cell with one paragraph
                // gets no line end.
                if (paragraphs++ > 0)
                    out += '\n';
            } else if (name == QLatin1String("s")) {
                // A text:s element stands for c spaces, or 1 when c is absent; the count is
                // checked against the bound before the string grows by it.
                const long long n = repeats(xml.attributes(), QLatin1String("c"));
                if (static_cast<std::size_t>(n) > bound)
                    return false;
                out.append(static_cast<std::size_t>(n), ' ');
            } else if (name == QLatin1String("tab")) {
                out += '\t';
            } else if (name == QLatin1String("line-break")) {
                out += '\n';
            } else if (name == QLatin1String("annotation")) {
                // skipCurrentElement reads through the note's end tag, so this undoes the ++depth
                // above; a note's text never enters the cell.
                xml.skipCurrentElement();
                --depth;
            }
            break;
        }
        case QXmlStreamReader::EndElement: --depth; break;
        case QXmlStreamReader::Characters: out += xml.text().toString().toStdString(); break;
        default: break;
        }
        // This is checked after each token, so a cell can go past the bound by at most one token's
        // text before false is returned.
        if (out.size() > bound)
            return false;
    }
    return true;
}

std::string valueText(const QXmlStreamAttributes& a, std::string shown)
{
    // Typed cells take their text from the value attributes and not from the shown text, which may
    // be formatted; string cells and cells without a value-type keep the shown text.
    const auto type = attribute(a, QLatin1String("value-type"));
    if (type == QLatin1String("float") || type == QLatin1String("percentage") ||
        type == QLatin1String("currency"))
        return numberText(attribute(a, QLatin1String("value")).toString());
    if (type == QLatin1String("date"))
        return dateText(attribute(a, QLatin1String("date-value")).toString());
    if (type == QLatin1String("time"))
        return timeText(attribute(a, QLatin1String("time-value")).toString());
    if (type == QLatin1String("boolean")) {
        const auto b = attribute(a, QLatin1String("boolean-value"));
        // Any other boolean value, a missing one included, reads as FALSE.
        return b == QLatin1String("true") || b == QLatin1String("1") ? "TRUE" : "FALSE";
    }
    return shown;
}

// A run of count equal cells starting at column col within one row element; it is kept once,
// however many rows the element repeats.
struct RowCell {
    long long col;
    long long count;
    std::string text;
};

// Walks content.xml: tables in order; with want set, reads the table of that name (or the first
// when want is empty) into cells and stops.
bool walk(ZipPackage& zip, const std::string* want, std::vector<std::string>* names, SheetCells* cells,
          const TableFile::Limits& limits, const Progress& progress, Error* error)
{
    QIODevice* device = zip.part(QStringLiteral("content.xml"), error);
    if (!device)
        return false;
    QXmlStreamReader xml(device);
    bool found = false;
    // found stops the scan after the wanted table, so tables after it are neither named nor read.
    while (!xml.atEnd() && !found) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("table"))
            continue;
        const std::string name = attribute(xml.attributes(), QLatin1String("name")).toString().toStdString();
        if (names) {
            names->push_back(name);
            // Listing stops after 100000 names, and the walk then goes on to the checks after the
            // loop.
            if (names->size() > 100000)
                break;
        }
        // When cells is null (listing sheets), the check short-circuits and want is never
        // dereferenced; a table that is not wanted is skipped whole.
        if (!cells || (!want->empty() && *want != name)) {
            xml.skipCurrentElement();
            continue;
        }
        found = true;
        long long rowsSeen = 0;
        long long row = 0;
        int depth = 1;
        while (depth > 0 && !xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::EndElement) {
                --depth;
                continue;
            }
            if (token != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() != QLatin1String("table-row")) {
                // Column definitions, header-row and row-group wrappers: into them, for their rows.
                if (xml.name() == QLatin1String("table-column") || xml.name() == QLatin1String("shapes") ||
                    xml.name() == QLatin1String("named-expressions"))
                    xml.skipCurrentElement();
                else
                    ++depth;
                continue;
            }
            // The XML is mostly ASCII: its characters read so far stand for its bytes.
            if (++rowsSeen % kRowsPerReport == 0 &&
                !progress.report(static_cast<std::uint64_t>(xml.characterOffset()), zip.partBytes()))
                return false;
            // rowCount copies of this row follow one another, starting at row.
            const long long rowCount = repeats(xml.attributes(), QLatin1String("number-rows-repeated"));
            std::vector<RowCell> rowCells;
            long long col = 0;
            // Each start tag met here opens a cell, which cellText reads through its end tag, so
            // the next end tag met is the row's own.
            while (!xml.atEnd()) {
                const auto t = xml.readNext();
                if (t == QXmlStreamReader::EndElement)
                    break; // the row's end
                if (t != QXmlStreamReader::StartElement)
                    continue;
                const auto attributes = xml.attributes();
                const long long count = repeats(attributes, QLatin1String("number-columns-repeated"));
                std::string shown;
                if (!cellText(xml, shown, limits.maxTextBytes)) {
                    *error = TableFile::tooLarge("a cell holds more than " +
                                                 std::to_string(limits.maxTextBytes >> 20) + " MB of text");
                    return false;
                }
                std::string text = valueText(attributes, std::move(shown));
                // An empty cell keeps no entry but still moves col by its repeat count, so a blank
                // run of 1000 cells followed by one filled cell puts that cell at column 1000.
                if (!text.empty())
                    rowCells.push_back(RowCell{col, count, std::move(text)});
                col += count;
                if (col > (1LL << 40)) {
                    *error = TableFile::unreadable(kWhat, "a row repeats its cells beyond any sheet's width");
                    return false;
                }
            }
            if (!rowCells.empty()) {
                long long cellCount = 0;
                for (const RowCell& c : rowCells)
                    cellCount += c.count;
                // The runs are in column order, so the width reaches to the end of the last run.
                const long long width = rowCells.back().col + rowCells.back().count;
                if (!cells->claim(row + rowCount, width))
                    break;
                // claim bounds the sheet's rectangle, and this test bounds the cells actually
                // kept: a row element repeated 1000000 times with 3 filled cells would keep
                // 3000000 cells.
                if (rowCount * cellCount > static_cast<long long>(limits.maxCells)) {
                    cells->refuse(row + rowCount, width);
                    break;
                }
                // A failing addRepeated breaks only the innermost loop; the error it left in cells
                // then ends the row walk just below.
                for (long long k = 0; k < rowCount; ++k)
                    for (const RowCell& c : rowCells)
                        if (!cells->addRepeated(row + k, c.col, c.count, c.text))
                            break;
                if (cells->error())
                    break;
            }
            // A row with no filled cells still moves row on by its repeat count and stores
            // nothing, up to the height guard below.
            row += rowCount;
            if (row > (1LL << 40)) {
                *error = TableFile::unreadable(kWhat, "its rows repeat beyond any sheet's height");
                return false;
            }
        }
    }
    // A size refusal from claim or addRepeated is recorded inside cells and is reported here.
    if (cells && cells->error()) {
        *error = *cells->error();
        return false;
    }
    // This runs before the missing-table check, so a broken part is reported with the error that
    // zip.partReadWhole sets.
    if (!zip.partReadWhole(xml, kWhat, error))
        return false;
    // Only a read asks for a table; a listing of a file with no tables succeeds with an empty
    // list.
    if (cells && !found) {
        *error = want->empty() ? TableFile::unreadable(kWhat, "it holds no table")
                               : Error{"The spreadsheet has no sheet \"" + *want + "\".", "no such sheet"};
        return false;
    }
    return true;
}

} // namespace

namespace OdsImport {

TableFile::ReadResult read(std::string_view bytes, const TableFile::ReadOptions& options)
{
    TableFile::ReadResult result;
    ZipPackage zip(bytes, options.limits);
    if (!zip.open(&result.error))
        return result;
    SheetCells cells(options.limits);
    // A bad_alloc thrown while cells or strings grow becomes a too-large error instead of
    // escaping; when walk returns false, result.error holds its error and result.table stays
    // empty.
    try {
        if (walk(zip, &options.sheet, nullptr, &cells, options.limits, options.progress, &result.error))
            result.table = cells.take();
    } catch (const std::bad_alloc&) {
        result.error = TableFile::tooLarge("there is not enough memory for its cells");
    }
    return result;
}

std::optional<std::vector<std::string>> sheetNames(std::string_view bytes, const TableFile::Limits& limits,
                                                   Error* error)
{
    // scratch takes the error when the caller passes none, so open and walk always have somewhere
    // to write it.
    Error scratch;
    ZipPackage zip(bytes, limits);
    std::vector<std::string> names;
    if (!zip.open(error ? error : &scratch) ||
        !walk(zip, nullptr, &names, nullptr, limits, {}, error ? error : &scratch))
        return std::nullopt;
    return names;
}

} // namespace OdsImport

} // namespace tabrix
