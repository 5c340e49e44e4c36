/*
 * Reads one worksheet of an .xlsx package into a table of texts. readWorkbook maps the sheet names
 * to their XML parts through workbook.xml and its relationships. readSharedStrings and
 * readDateStyles then gather the string table and which cell styles show dates. readSheet streams
 * the chosen sheet into SheetCells, turning each <c> into text with cellText: shared strings by
 * index, booleans as TRUE/FALSE, dates through dateText, other numbers through NumberText::format.
 * Every stage writes its reason into the one Error and the read stops at the first failure. The
 * Limits bound counts and text sizes as the data is read.
 */
#include "files/formats/XlsxImport.h"

#include "files/formats/CivilDate.h"
#include "files/formats/NumberText.h"
#include "files/formats/SheetCells.h"
#include "files/formats/ZipPackage.h"

#include <QXmlStreamReader>

#include <charconv>
#include <cmath>
#include <set>

namespace tabrix {

namespace {

using TableFile::Error;

// Completes TableFile::unreadable's "cannot be read as" message and names the format to
// ZipPackage::partReadWhole.
const char* const kWhat = "an Excel workbook (.xlsx)";
// Rows read between two reports of progress.
constexpr long long kRowsPerReport = 1024;

// A worksheet's shown name and the zip path of its XML part, resolved against the xl folder.
struct SheetEntry {
    std::string name;
    QString part;
};

struct Workbook {
    std::vector<SheetEntry> sheets;
    // Set from workbookPr's date1904. It picks the day numbering that dateText converts serials
    // with.
    bool from1904 = false;
};

// Reads a part to its end with handle called at every start element; the end of the part's
// bound or a broken XML is an error.
template <typename Handle> bool walk(ZipPackage& zip, const QString& name, Error* error, Handle&& handle)
{
    QIODevice* device = zip.part(name, error);
    if (!device)
        return false;
    QXmlStreamReader xml(device);
    while (!xml.atEnd()) {
        // A false from handle ends the walk at once with false, without the end-of-part check
        // below.
        if (xml.readNext() == QXmlStreamReader::StartElement && !handle(xml))
            return false;
    }
    return zip.partReadWhole(xml, kWhat, error);
}

// The target of a relationship, from the folder of the part that names it.
QString resolve(const QString& target, const QString& folder)
{
    // An absolute target is rooted at the package, so only its leading slash is dropped. For
    // example, "/xl/worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml".
    if (target.startsWith(u'/'))
        return target.mid(1);
    // Relative steps walk from the folder. With folder "xl", "worksheets/sheet1.xml" gives
    // "xl/worksheets/sheet1.xml" and "../x.xml" gives "x.xml". A ".." at the root is dropped, so a
    // step never climbs above the package.
    QStringList parts = folder.split(u'/', Qt::SkipEmptyParts);
    for (const QString& step : target.split(u'/', Qt::SkipEmptyParts)) {
        if (step == QLatin1String(".."))
            parts.isEmpty() ? void() : parts.removeLast();
        else if (step != QLatin1String("."))
            parts.append(step);
    }
    return parts.join(u'/');
}

std::optional<Workbook> readWorkbook(ZipPackage& zip, Error* error)
{
    Workbook book;
    std::vector<std::pair<std::string, QString>> ids; // sheet name, relationship id
    const bool ok = walk(zip, QStringLiteral("xl/workbook.xml"), error, [&](QXmlStreamReader& xml) {
        if (xml.name() == QLatin1String("workbookPr")) {
            // Both "1" and "true" count as set; anything else, or no attribute, leaves the 1900
            // system.
            const auto flag = xml.attributes().value(QLatin1String("date1904"));
            book.from1904 = flag == QLatin1String("1") || flag == QLatin1String("true");
        } else if (xml.name() == QLatin1String("sheet")) {
            QString id;
            // The attribute is matched by its local name, so a prefixed one such as r:id is found
            // whatever its prefix.
            for (const QXmlStreamAttribute& a : xml.attributes())
                if (a.name() == QLatin1String("id"))
                    id = a.value().toString();
            ids.emplace_back(xml.attributes().value(QLatin1String("name")).toString().toStdString(), id);
        }
        // Returning false once 100000 sheets are listed ends the walk, and the read fails.
        return ids.size() < 100000;
    });
    if (!ok)
        return std::nullopt;
    std::vector<std::pair<QString, QString>> targets;
    if (!walk(zip, QStringLiteral("xl/_rels/workbook.xml.rels"), error, [&](QXmlStreamReader& xml) {
            if (xml.name() == QLatin1String("Relationship"))
                targets.emplace_back(xml.attributes().value(QLatin1String("Id")).toString(),
                                     xml.attributes().value(QLatin1String("Target")).toString());
            // The same bound applies to relationships.
            return targets.size() < 100000;
        }))
        return std::nullopt;
    // Sheets keep workbook.xml's order. A sheet whose id has no relationship is dropped, and the
    // first matching relationship wins.
    for (const auto& [name, id] : ids) {
        for (const auto& [rid, target] : targets)
            if (rid == id) {
                book.sheets.push_back(SheetEntry{name, resolve(target, QStringLiteral("xl"))});
                break;
            }
    }
    // This also catches a workbook whose every sheet lacked a matching relationship.
    if (book.sheets.empty()) {
        *error = TableFile::unreadable(kWhat, "it holds no worksheet");
        return std::nullopt;
    }
    return book;
}

// The text of the current element up to its end: its own text when it is a text element (<v>),
// otherwise the text of the <t> elements in it, skipping the elements named skip (phonetic runs).
// False when the text passes the bound.
bool elementText(QXmlStreamReader& xml, std::string& out, std::size_t bound, bool own,
                 QLatin1String skip = {})
{
    // The function is called on a start element, so depth starts at 1 and the loop ends at the
    // matching end tag. skipping counts nesting inside a skipped element, so a <t> within <rPh>
    // adds nothing.
    int skipping = 0;
    int depth = 1;
    bool inText = false;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (skipping || (skip.size() && xml.name() == skip))
                ++skipping;
            else
                inText = xml.name() == QLatin1String("t");
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            if (skipping)
                --skipping;
            inText = false;
            break;
        case QXmlStreamReader::Characters:
            // own && depth == 1 takes the characters directly inside the element itself (the <v>
            // case). inText takes the characters inside a <t> at any depth. The bound is checked
            // after appending, so out can pass it by one chunk before false is returned.
            if (!skipping && (inText || (own && depth == 1))) {
                out += xml.text().toString().toStdString();
                if (out.size() > bound)
                    return false;
            }
            break;
        default: break;
        }
    }
    return true;
}

struct SharedStrings {
    std::vector<std::string> texts;
};

bool readSharedStrings(ZipPackage& zip, const TableFile::Limits& limits, SharedStrings& shared, Error* error)
{
    const QString name = QStringLiteral("xl/sharedStrings.xml");
    // A workbook with no shared-string part is not an error. shared stays empty, and any cell that
    // names an index then fails in readSheet.
    if (!zip.contains(name))
        return true;
    std::size_t bytes = 0;
    bool tooLarge = false;
    const bool ok = walk(zip, name, error, [&](QXmlStreamReader& xml) {
        if (xml.name() != QLatin1String("si"))
            return true;
        std::string text;
        // The bound is what is left of maxTextBytes after the texts so far, so the total over all
        // strings is capped. For example, with 512 MB allowed and 500 MB read, the next string may
        // hold 12 MB. bytes never exceeds the limit, so the subtraction cannot wrap.
        if (!elementText(xml, text, limits.maxTextBytes - bytes, false, QLatin1String("rPh")) ||
            shared.texts.size() >= limits.maxCells) {
            tooLarge = true;
            return false;
        }
        bytes += text.size();
        shared.texts.push_back(std::move(text));
        return true;
    });
    // A walk ended by a limit gets the tooLarge message in place of whatever was set before.
    if (tooLarge)
        *error = TableFile::tooLarge("its shared strings hold more than " + std::to_string(limits.maxCells) +
                                     " texts or " + std::to_string(limits.maxTextBytes >> 20) + " MB");
    return ok && !tooLarge;
}

// Which cell styles show their numbers as dates or times.
bool isDateCode(const QString& code)
{
    // Looks for date or time letters outside quoted text and brackets. "yyyy-mm-dd" is a date.
    // "0.00\"d\"" is not, because its d is quoted. "[Red]0" is not, because letters in brackets
    // are passed over.
    bool quoted = false;
    int bracket = 0;
    for (QChar c : code) {
        if (c == u'"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == u'[')
            ++bracket;
        else if (c == u']')
            bracket = std::max(0, bracket - 1);
        else if (!bracket && QStringLiteral("dmyhsDMYHS").contains(c))
            return true;
    }
    return false;
}

bool readDateStyles(ZipPackage& zip, std::vector<bool>& dateStyle, Error* error)
{
    const QString name = QStringLiteral("xl/styles.xml");
    if (!zip.contains(name))
        return true;
    // The set starts from built-in format ids taken as dates, and custom <numFmt> entries are
    // added as the part is read.
    std::set<int> dateFormats = {14, 15, 16, 17, 18, 19, 20, 21, 22, 45, 46, 47};
    bool inCellXfs = false;
    QIODevice* device = zip.part(name, error);
    if (!device)
        return false;
    QXmlStreamReader xml(device);
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        // The set is only consulted while cellXfs is read, so a <numFmt> counts only if it comes
        // before the <xf> that uses it.
        if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == QLatin1String("numFmt")) {
                const int id = xml.attributes().value(QLatin1String("numFmtId")).toInt();
                if (isDateCode(xml.attributes().value(QLatin1String("formatCode")).toString()))
                    dateFormats.insert(id);
            } else if (xml.name() == QLatin1String("cellXfs")) {
                inCellXfs = true;
            } else if (inCellXfs && xml.name() == QLatin1String("xf")) {
                const int id = xml.attributes().value(QLatin1String("numFmtId")).toInt();
                dateStyle.push_back(dateFormats.count(id) > 0);
                if (dateStyle.size() > 1'000'000)
                    break;
            }
        } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("cellXfs")) {
            inCellXfs = false;
        }
    }
    return zip.partReadWhole(xml, kWhat, error);
}

// Leading blanks and one plus sign are dropped because from_chars accepts neither. Texts such as
// "inf" or "nan", which from_chars does accept, are refused by the isfinite check.
std::optional<double> number(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    const auto end = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end.ec != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// One <c> as parsed: its 0-based position, its t type, its s style index, and the raw text of its
// <v> or <is>.
struct CellRead {
    long long row = 0;
    long long col = 0;
    QString type;
    int style = 0;
    std::string value;   // of <v>
    std::string inline_; // of <is>
    bool hasInline = false;
};

std::string cellText(const CellRead& cell, const SharedStrings& shared, const std::vector<bool>& dateStyle,
                     bool from1904, bool* bad)
{
    // For type s, value is an index into the shared strings. from_chars leaves index at -1 when
    // value is not a number, so a non-number fails just like an out-of-range index: *bad is set
    // and the text is empty.
    if (cell.type == QLatin1String("s")) {
        long long index = -1;
        std::from_chars(cell.value.data(), cell.value.data() + cell.value.size(), index);
        if (index < 0 || index >= static_cast<long long>(shared.texts.size())) {
            *bad = true;
            return {};
        }
        return shared.texts[static_cast<std::size_t>(index)];
    }
    if (cell.type == QLatin1String("inlineStr"))
        return cell.inline_;
    if (cell.type == QLatin1String("b"))
        return cell.value == "1" || cell.value == "true" ? "TRUE" : cell.value.empty() ? "" : "FALSE";
    if (cell.type == QLatin1String("str") || cell.type == QLatin1String("e"))
        return cell.value;
    if (cell.type == QLatin1String("d"))
        return cell.value; // an ISO date already
    // Untyped cells and n cells reach this point, and an empty <v> makes an empty cell.
    if (cell.value.empty())
        return {};
    const auto value = number(cell.value);
    if (!value)
        return cell.value; // a stored text we do not know how to read: as it stands
    // style comes from toInt on the s attribute, so it is 0 when the attribute is absent or not a
    // number. An index past dateStyle counts as not a date.
    const bool date = cell.style >= 0 && cell.style < static_cast<int>(dateStyle.size()) &&
                      dateStyle[static_cast<std::size_t>(cell.style)];
    // Only serials from 0 up to, but not including, 2958466 become dates. Others, negative ones
    // included, stay numbers.
    if (date && *value >= 0 && *value < 2958466)
        return XlsxImport::dateText(*value, from1904);
    return NumberText::format(*value);
}

bool readSheet(ZipPackage& zip, const QString& name, const SharedStrings& shared,
               const std::vector<bool>& dateStyle, bool from1904, SheetCells& cells,
               const TableFile::Limits& limits, const Progress& progress, Error* error)
{
    QIODevice* device = zip.part(name, error);
    if (!device)
        return false;
    QXmlStreamReader xml(device);
    long long rowsSeen = 0;
    long long row = -1;
    long long nextCol = 0;
    bool badIndex = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto tag = xml.name();
        if (tag == QLatin1String("dimension")) {
            const QString ref = xml.attributes().value(QLatin1String("ref")).toString();
            const auto last = XlsxImport::cellPosition(ref.section(u':', -1).toStdString());
            // The dimension's last reference sizes the table ahead: "A1:C10" claims 10 rows and 3
            // columns. A refused claim ends the scan, and cells.error() is checked after the loop.
            if (last && !cells.claim(last->first + 1, last->second + 1))
                break;
        } else if (tag == QLatin1String("row")) {
            // The XML is mostly ASCII: its characters read so far stand for its bytes.
            if (++rowsSeen % kRowsPerReport == 0 &&
                !progress.report(static_cast<std::uint64_t>(xml.characterOffset()), zip.partBytes()))
                return false;
            const auto r = xml.attributes().value(QLatin1String("r"));
            // A row without r follows the previous one, and the first such row becomes 0. r is
            // 1-based, so r="5" gives row 4. An r that is not a number converts to 0, gives -1 and
            // fails below.
            row = r.isEmpty() ? row + 1 : r.toLongLong() - 1;
            nextCol = 0;
            if (row < 0) {
                *error = TableFile::unreadable(kWhat, "a row number is not a number from 1 on");
                return false;
            }
        } else if (tag == QLatin1String("c")) {
            CellRead cell;
            // A cell before any <row> takes its row from its own reference, or row 0 when it has
            // none.
            cell.row = row < 0 ? 0 : row;
            // A cell without r follows the previous cell, and each row starts at column 0.
            cell.col = nextCol;
            const auto attributes = xml.attributes();
            const auto ref = attributes.value(QLatin1String("r"));
            if (!ref.isEmpty()) {
                const auto pos = XlsxImport::cellPosition(ref.toString().toStdString());
                if (!pos) {
                    *error = TableFile::unreadable(kWhat, "a cell reference is not one: " +
                                                              ref.toString().toStdString());
                    return false;
                }
                // Inside a <row>, the row number comes from <row>, not from the cell reference;
                // only the column is taken from the reference.
                cell.col = pos->second;
                if (row < 0)
                    cell.row = pos->first;
            }
            cell.type = attributes.value(QLatin1String("t")).toString();
            cell.style = attributes.value(QLatin1String("s")).toInt();
            nextCol = cell.col + 1;
            // The cell's own elements: <v>, <is>, <f> (whose formula is passed over).
            int depth = 1;
            bool tooLong = false;
            while (depth > 0 && !xml.atEnd()) {
                const auto token = xml.readNext();
                if (token == QXmlStreamReader::StartElement) {
                    if (xml.name() == QLatin1String("v")) {
                        tooLong = !elementText(xml, cell.value, limits.maxTextBytes, true);
                    } else if (xml.name() == QLatin1String("is")) {
                        tooLong =
                            !elementText(xml, cell.inline_, limits.maxTextBytes, false, QLatin1String("rPh"));
                    } else {
                        // Any other child, such as <f>, only deepens the count. elementText
                        // consumes the end tags of <v> and <is>, so those two leave depth
                        // unchanged.
                        ++depth;
                    }
                } else if (token == QXmlStreamReader::EndElement) {
                    --depth;
                }
                if (tooLong) {
                    *error = TableFile::tooLarge("a cell holds more than " +
                                                 std::to_string(limits.maxTextBytes >> 20) + " MB of text");
                    return false;
                }
            }
            // badIndex stays false unless cellText sets it, so the first unknown shared-string
            // index ends the read.
            std::string text = cellText(cell, shared, dateStyle, from1904, &badIndex);
            if (badIndex) {
                *error = TableFile::unreadable(kWhat, "a cell names a shared string that is not there");
                return false;
            }
            // A refused add ends the scan, and cells.error() below gives the reason.
            if (!cells.add(cell.row, cell.col, std::move(text)))
                break;
        }
    }
    if (cells.error()) {
        *error = *cells.error();
        return false;
    }
    return zip.partReadWhole(xml, kWhat, error);
}

} // namespace

namespace XlsxImport {

// Letters form a base-26 column with no zero digit, in either case. "B3" gives column 2 and row 3,
// returned 0-based as (2, 1). "AA1" gives 1*26+1 = 27, which is column 26 0-based. A reference is
// refused with more than 6 letters, with no letters, with no digits, or with more than 12 digits,
// which keeps both numbers far from overflow.
std::optional<std::pair<long long, long long>> cellPosition(std::string_view ref)
{
    std::size_t i = 0;
    long long col = 0;
    while (i < ref.size() && ((ref[i] >= 'A' && ref[i] <= 'Z') || (ref[i] >= 'a' && ref[i] <= 'z'))) {
        col = col * 26 + ((ref[i] | 0x20) - 'a' + 1);
        if (++i > 6)
            return std::nullopt;
    }
    if (i == 0 || i == ref.size() || ref.size() - i > 12)
        return std::nullopt;
    long long row = 0;
    const auto end = std::from_chars(ref.data() + i, ref.data() + ref.size(), row);
    if (end.ec != std::errc() || end.ptr != ref.data() + ref.size() || row < 1)
        return std::nullopt;
    return std::make_pair(row - 1, col - 1);
}

std::string dateText(double serial, bool from1904)
{
    // The serial splits into whole days and a fraction rounded to seconds. A fraction that rounds
    // up to a full day moves to the next day: 1.9999999 gives day 2 and 0 seconds.
    long long days = static_cast<long long>(std::floor(serial));
    long long seconds = std::llround((serial - static_cast<double>(days)) * 86400.0);
    if (seconds >= 86400) {
        ++days;
        seconds -= 86400;
    }
    std::string date;
    // Day 0 of the 1900 system has no date, only a time. The 1904 system gives every day a date.
    if (from1904 || days > 0) {
        // The 1900 system counts a 1900-02-29 that never was as day 60.
        if (!from1904 && days == 60)
            date = "1900-02-29";
        else
            date = CivilDate::isoDate(from1904 ? days - 24107 : (days < 61 ? days - 25568 : days - 25569));
    }
    std::string time;
    // A time is added when there are seconds, and it stands alone when there is no date. For
    // example, 0.5 in the 1900 system gives a time only.
    if (seconds != 0 || date.empty())
        time = CivilDate::isoTime(seconds);
    if (date.empty())
        return time;
    return time.empty() ? date : date + " " + time;
}

std::optional<std::vector<std::string>> sheetNames(std::string_view bytes, const TableFile::Limits& limits,
                                                   Error* error)
{
    Error scratch;
    // error may be null, in which case scratch takes the reason.
    Error* e = error ? error : &scratch;
    ZipPackage zip(bytes, limits);
    if (!zip.open(e))
        return std::nullopt;
    const auto book = readWorkbook(zip, e);
    if (!book)
        return std::nullopt;
    std::vector<std::string> names;
    for (const SheetEntry& sheet : book->sheets)
        names.push_back(sheet.name);
    return names;
}

TableFile::ReadResult read(std::string_view bytes, const TableFile::ReadOptions& options)
{
    TableFile::ReadResult result;
    ZipPackage zip(bytes, options.limits);
    if (!zip.open(&result.error))
        return result;
    const auto book = readWorkbook(zip, &result.error);
    if (!book)
        return result;
    // With no sheet asked for, the first in workbook order is read. readWorkbook never returns an
    // empty list.
    const SheetEntry* sheet = &book->sheets.front();
    if (!options.sheet.empty()) {
        sheet = nullptr;
        // When names repeat, the last match is taken.
        for (const SheetEntry& s : book->sheets)
            if (s.name == options.sheet)
                sheet = &s;
        if (!sheet) {
            result.error = {"The workbook has no sheet \"" + options.sheet + "\".", "no such sheet"};
            return result;
        }
    }
    SharedStrings shared;
    std::vector<bool> dateStyle;
    // Both side parts are read in full before the sheet, because cellText needs them for every
    // cell.
    if (!readSharedStrings(zip, options.limits, shared, &result.error) ||
        !readDateStyles(zip, dateStyle, &result.error))
        return result;
    SheetCells cells(options.limits);
    // A bad_alloc anywhere in the sheet read, such as SheetCells growing, is reported as too large
    // instead of escaping.
    try {
        if (!readSheet(zip, sheet->part, shared, dateStyle, book->from1904, cells, options.limits,
                       options.progress, &result.error))
            return result;
        // take moves the gathered cells out as the table.
        result.table = cells.take();
    } catch (const std::bad_alloc&) {
        result.error = TableFile::tooLarge("there is not enough memory for its cells");
    }
    return result;
}

} // namespace XlsxImport

} // namespace tabrix
