/*
 * Reads and writes SPSS (.sav) and Stata (.dta) files through ReadStat, over bytes held in memory.
 * read points the parser's I/O callbacks at a MemoryFile and its content callbacks at one Reading:
 * onMetadata sizes the table and the per-column vectors, onVariable fills row 0 with names,
 * onValue fills the rows below, and onValueLabel gathers the label sets. After the parse,
 * nameFields and applyLabels rework row 0 and the cells. write derives a unique variable name and
 * a numeric or string type for each column, then streams every row below row 0 through a ReadStat
 * writer into a Sink.
 */
#include "files/formats/StatFile.h"

#include "files/formats/CivilDate.h"
#include "files/formats/NumberText.h"

#include <readstat.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <vector>

namespace tabrix {

namespace {

using TableFile::Error;
using TableFile::Format;

const char* formatName(Format format)
{
    return format == Format::Sav ? "an SPSS data file (.sav)" : "a Stata data file (.dta)";
}

std::string lower(std::string_view text)
{
    // Only ASCII letters are lowered; every other byte, UTF-8 included, passes unchanged.
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool reserved(std::string_view name, Format format)
{
    static const std::set<std::string> sav = {"all", "and", "by",  "eq", "ge", "gt",  "le",
                                              "lt",  "ne",  "not", "or", "to", "with"};
    static const std::set<std::string> dta = {"byte", "double", "float", "if",    "in",
                                              "int",  "long",   "strl",  "using", "with"};
    // Names are compared lowered, so "WITH" is reserved in both formats, while "str" alone and
    // "str12a" are not.
    const std::string key = lower(name);
    if (format == Format::Sav)
        return sav.count(key) > 0;
    if (dta.count(key) > 0)
        return true;
    // str1 ... str2045 name Stata's string types.
    return key.size() > 3 && key.compare(0, 3, "str") == 0 &&
           key.find_first_not_of("0123456789", 3) == std::string::npos;
}

std::size_t maxNameLength(Format format)
{
    return format == Format::Sav ? 64 : 32;
}

// The longest string value and variable label each format stores.
std::size_t maxStringWidth(Format format)
{
    return format == Format::Sav ? 32767 : 2045;
}

std::size_t maxLabelLength(Format format)
{
    return format == Format::Sav ? 1000 : 80;
}

// The label of a variable whose field had no name.
const char* const kNoName = "(no name)";

// Records read or written between two reports of progress.
constexpr int kRowsPerReport = 1024;

// ---- reading

struct MemoryFile {
    std::string_view bytes;
    std::size_t pos = 0;
};

// There is nothing to open or close because the bytes are already in memory; 0 reports success.
int openMemory(const char*, void*)
{
    return 0;
}

int closeMemory(void*)
{
    return 0;
}

readstat_off_t seekMemory(readstat_off_t offset, readstat_io_flags_t whence, void* io)
{
    auto* file = static_cast<MemoryFile*>(io);
    long long base = 0;
    if (whence == READSTAT_SEEK_CUR)
        base = static_cast<long long>(file->pos);
    else if (whence == READSTAT_SEEK_END)
        base = static_cast<long long>(file->bytes.size());
    // SEEK_SET counts from 0; a target outside 0 to the size of the bytes returns -1 and leaves
    // pos where it was.
    const long long to = base + offset;
    if (to < 0 || to > static_cast<long long>(file->bytes.size()))
        return -1;
    file->pos = static_cast<std::size_t>(to);
    return to;
}

ssize_t readMemory(void* buffer, size_t count, void* io)
{
    auto* file = static_cast<MemoryFile*>(io);
    // Clamped to what is left after pos, so a read across the end returns fewer bytes, and any
    // later read returns 0.
    const std::size_t n = std::min(count, file->bytes.size() - file->pos);
    // ReadStat asks for nothing into no buffer where a length it read is 0.
    if (n == 0)
        return 0;
    std::memcpy(buffer, file->bytes.data() + file->pos, n);
    file->pos += n;
    return static_cast<ssize_t>(n);
}

// Progress is reported from onValue instead, so this update handler does nothing.
readstat_error_t updateMemory(long, readstat_progress_handler, void*, void*)
{
    return READSTAT_OK;
}

template <typename T> std::string shortest(T value)
{
    char buffer[64];
    // to_chars without a precision gives the shortest text that reads back as the same value, so a
    // float 0.1 prints "0.1" rather than the digits of its widened double.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end.ptr);
}

// A value's text, the same for a cell and for the key of a value label.
std::string valueText(readstat_value_t value)
{
    switch (readstat_value_type(value)) {
    case READSTAT_TYPE_STRING: {
        const char* s = readstat_string_value(value);
        return s ? s : "";
    }
    case READSTAT_TYPE_INT8: return std::to_string(readstat_int8_value(value));
    case READSTAT_TYPE_INT16: return std::to_string(readstat_int16_value(value));
    case READSTAT_TYPE_INT32: return std::to_string(readstat_int32_value(value));
    case READSTAT_TYPE_FLOAT: return shortest(readstat_float_value(value));
    case READSTAT_TYPE_DOUBLE: return NumberText::format(readstat_double_value(value));
    // Any other value type gives empty text.
    default: return {};
    }
}

// How a variable's display format shows its numbers: SPSS counts seconds from 1582-10-14, Stata
// days (%td) or milliseconds (%tc, %tC) from 1960-01-01.
enum class Dates { None, SpssDate, SpssDateTime, StataDate, StataDateTime };

Dates datesOf(const char* displayFormat, Format format)
{
    if (!displayFormat)
        return Dates::None;
    std::string f = lower(displayFormat);
    if (format == Format::Sav) {
        // SPSS formats carry their width after the name, so "DATETIME20" reads as "datetime" and
        // "ADATE10" as "adate".
        const std::size_t digits = f.find_first_of("0123456789.");
        f.resize(std::min(digits, f.size()));
        if (f == "datetime" || f == "ymdhms")
            return Dates::SpssDateTime;
        static const std::set<std::string> dates = {"date",  "adate", "edate", "jdate",
                                                    "sdate", "moyr",  "qyr",   "wkyr"};
        return dates.count(f) > 0 ? Dates::SpssDate : Dates::None;
    }
    // Stata formats are matched by prefix after lowering, so %tC is caught along with %tc.
    if (f.rfind("%td", 0) == 0 || f.rfind("%d", 0) == 0)
        return Dates::StataDate;
    if (f.rfind("%tc", 0) == 0)
        return Dates::StataDateTime;
    return Dates::None;
}

// A date as "2024-01-31", a date and time as "2024-01-31 13:05:00" (".250" when it has
// milliseconds); nothing when the number is no date of the years 1 to 9999.
std::optional<std::string> dateText(double value, Dates dates)
{
    if (dates == Dates::None || !std::isfinite(value))
        return std::nullopt;
    double seconds = 0;
    switch (dates) {
    case Dates::SpssDate:
    // Each case shifts its count onto the one scale of seconds that first and last use: a Stata
    // %td value of 3653 gives 0 seconds, and so does a %tc value of 3653 x 86400000.
    case Dates::SpssDateTime: seconds = value - 141428.0 * 86400.0; break;
    case Dates::StataDate: seconds = (value - 3653.0) * 86400.0; break;
    case Dates::StataDateTime: seconds = value / 1000.0 - 3653.0 * 86400.0; break;
    case Dates::None: break;
    }
    constexpr double first = -719162.0 * 86400.0; // 0001-01-01
    constexpr double last = 2932897.0 * 86400.0;  // 10000-01-01
    if (seconds < first || seconds >= last)
        return std::nullopt;
    // Seconds are rounded to whole milliseconds before the split, so 59.9996 seconds becomes the
    // next whole second.
    const long long millis = std::llround(seconds * 1000.0);
    // Floor division for times before the origin: millis -1 gives day -1 and ofDay 86399999, the
    // last millisecond of the day before.
    const long long day = (millis >= 0 ? millis : millis - 86'399'999) / 86'400'000;
    const long long ofDay = millis - day * 86'400'000;
    std::string text = CivilDate::isoDate(day);
    if (dates == Dates::SpssDate || dates == Dates::StataDate)
        return text;
    text += " " + CivilDate::isoTime(ofDay / 1000);
    if (ofDay % 1000 != 0) {
        // Adding 1000 pads the milliseconds to three digits: 250 gives "1250", cut to ".250", and
        // 5 gives ".005".
        const std::string ms = std::to_string(1000 + ofDay % 1000);
        text += "." + ms.substr(1);
    }
    return text;
}

// The state that all the parser callbacks share through ctx, from onMetadata to the last value
// label.
struct Reading {
    Format format;
    const TableFile::ReadOptions& options;
    TextTable table;
    int cols = 0;
    int rows = 1; // row 0 and the observations seen
    // These three are indexed by column: each column's label set name, its variable label, and how
    // its numbers show as dates.
    std::vector<std::string> labelSetOf;
    std::vector<std::string> labelOf;
    std::vector<Dates> datesOf;
    // Maps a label set name to a map from value text to label, keyed by the same text that
    // valueText gives a cell.
    std::map<std::string, std::map<std::string, std::string>> labelSets;
    std::size_t textBytes = 0;
    // The first limit refusal; read reports it instead of ReadStat's status.
    std::optional<Error> refusal;
    std::string libraryMessage;
    int version = 0;
    const MemoryFile* file = nullptr; // how far into it the parser is, for progress

    bool refuse(const std::string& what)
    {
        refusal = TableFile::tooLarge(what);
        return false;
    }

    bool addText(std::size_t bytes)
    {
        textBytes += bytes;
        if (textBytes > options.limits.maxTextBytes)
            return refuse("its texts take more than " + std::to_string(options.limits.maxTextBytes >> 20) +
                          " MB");
        return true;
    }

    // rowCount includes row 0 of names, hence the minus one in the message.
    bool fits(long long rowCount, long long colCount)
    {
        if (rowCount * colCount > static_cast<long long>(options.limits.maxCells))
            return refuse("it holds " + std::to_string(rowCount - 1) + " records of " +
                          std::to_string(colCount) + " variables, more than " +
                          std::to_string(options.limits.maxCells) + " cells");
        return true;
    }
};

int onMetadata(readstat_metadata_t* metadata, void* ctx)
{
    auto* r = static_cast<Reading*>(ctx);
    const long long vars = readstat_get_var_count(metadata);
    const long long records = readstat_get_row_count(metadata);
    // A negative record count is taken as 0, so this check covers only row 0 until onValue reaches
    // more rows.
    if (vars < 0 || !r->fits(std::max(records, 0LL) + 1, vars))
        return READSTAT_HANDLER_ABORT;
    r->cols = static_cast<int>(vars);
    r->version = readstat_get_file_format_version(metadata);
    // Only row 0 is allocated here, with at least one column; onValue grows the table as records
    // arrive.
    r->table.resize(1, std::max(1, r->cols));
    r->labelSetOf.assign(static_cast<std::size_t>(r->cols), {});
    r->labelOf.assign(static_cast<std::size_t>(r->cols), {});
    r->datesOf.assign(static_cast<std::size_t>(r->cols), Dates::None);
    return READSTAT_HANDLER_OK;
}

int onVariable(int index, readstat_variable_t* variable, const char* labelSet, void* ctx)
{
    auto* r = static_cast<Reading*>(ctx);
    if (index < 0 || index >= r->cols)
        return READSTAT_HANDLER_ABORT;
    const char* name = readstat_variable_get_name(variable);
    const char* label = readstat_variable_get_label(variable);
    r->table(0, index) = name ? name : "";
    r->labelOf[static_cast<std::size_t>(index)] = label ? label : "";
    r->datesOf[static_cast<std::size_t>(index)] = datesOf(readstat_variable_get_format(variable), r->format);
    // A Stata file keeps the label set's name in a field of 9 bytes (33 from format 110, 129 from
    // 118) that a damaged file leaves without its terminating zero, and ReadStat passes it on as
    // it stands.
    const std::size_t field = r->format != Format::Dta ? 256
                              : r->version >= 118      ? 129
                              : r->version >= 110      ? 33
                                                       : 9;
    // strnlen stops at the field's size, so an unterminated name is cut there instead of being
    // read past it.
    r->labelSetOf[static_cast<std::size_t>(index)] =
        labelSet ? std::string(labelSet, strnlen(labelSet, field)) : "";
    // Names and variable labels count toward the text limit, just as cell values do.
    return r->addText(r->table(0, index).size() + r->labelOf[static_cast<std::size_t>(index)].size())
               ? READSTAT_HANDLER_OK
               : READSTAT_HANDLER_ABORT;
}

int onValue(int obs, readstat_variable_t* variable, readstat_value_t value, void* ctx)
{
    auto* r = static_cast<Reading*>(ctx);
    const int col = readstat_variable_get_index(variable);
    if (obs < 0 || col < 0 || col >= r->cols)
        return READSTAT_HANDLER_ABORT;
    // Row 0 holds the names, so observation 0 goes to row 1.
    const int row = obs + 1;
    // Reported once per 1024 rows and on the first column only, so each record counts once; a
    // false from progress aborts the parse.
    if (col == 0 && row % kRowsPerReport == 0 &&
        !r->options.progress.report(r->file->pos, r->file->bytes.size()))
        return READSTAT_HANDLER_ABORT;
    // r->rows counts the rows actually reached and is checked against the cell limit each time it
    // grows.
    if (row >= r->rows) {
        if (!r->fits(static_cast<long long>(row) + 1, r->cols))
            return READSTAT_HANDLER_ABORT;
        r->rows = row + 1;
    }
    // Capacity doubles, capped at the most rows the cell limit allows for this width: a 1024-row
    // table meeting row 1024 grows to 2048. The fits check above already keeps row + 1 within that
    // cap, and read later trims the table to r->rows.
    if (row >= r->table.rows()) {
        const long long cap = static_cast<long long>(r->options.limits.maxCells / std::max(1, r->cols));
        const long long next =
            std::min(cap, std::max(2LL * r->table.rows(), static_cast<long long>(row) + 1));
        r->table.resize(static_cast<int>(next), r->table.cols());
    }
    // A value that the library counts as missing for this variable leaves the cell empty.
    if (readstat_value_is_missing(value, variable))
        return READSTAT_HANDLER_OK;
    std::string text;
    const Dates dates = r->datesOf[static_cast<std::size_t>(col)];
    const readstat_type_t type = readstat_value_type(value);
    std::optional<std::string> date;
    // Only numeric values in date-formatted columns are tried as dates; a number out of range
    // falls back to valueText.
    if (dates != Dates::None && type != READSTAT_TYPE_STRING && type != READSTAT_TYPE_STRING_REF)
        date = dateText(readstat_double_value(value), dates);
    text = date ? std::move(*date) : valueText(value);
    if (!r->addText(text.size()))
        return READSTAT_HANDLER_ABORT;
    r->table(row, col) = std::move(text);
    return READSTAT_HANDLER_OK;
}

int onValueLabel(const char* set, readstat_value_t value, const char* label, void* ctx)
{
    auto* r = static_cast<Reading*>(ctx);
    // Entries without a set or label, and labels of tagged missing values, are skipped and do not
    // abort the parse.
    if (!set || !label || readstat_value_is_tagged_missing(value))
        return READSTAT_HANDLER_OK;
    std::string key = valueText(value);
    if (!r->addText(key.size() + std::strlen(label)))
        return READSTAT_HANDLER_ABORT;
    // A key repeated within one set keeps its last label.
    r->labelSets[set][std::move(key)] = label;
    return READSTAT_HANDLER_OK;
}

void onError(const char* message, void* ctx)
{
    auto* r = static_cast<Reading*>(ctx);
    // Messages are appended only while less than 4096 bytes are held, which bounds what a damaged
    // file can make the library say.
    if (message && r->libraryMessage.size() < 4096)
        r->libraryMessage += message;
}

// Whether this writer gave the variable in column c its name from the field name given.
bool namedFrom(const std::string& name, const std::string& field, int c, Format format)
{
    // For example, the field "Sales 2024" makes "Sales_2024"; the name "Sales_2024_2" has its last
    // underscore at 10 and shares its first 10 characters with that made name, so it counts as
    // made from the field.
    const std::string made = StatFile::variableName(field, c, format);
    if (name == made)
        return true;
    // A name made unique ends in "_2", "_3"..., after as much of the made name as fits.
    const std::size_t bar = name.rfind('_');
    if (bar == std::string::npos || bar == 0 || bar + 1 == name.size() ||
        name.find_first_not_of("0123456789", bar + 1) != std::string::npos)
        return false;
    return made.compare(0, bar, name, 0, bar) == 0 && made.size() >= bar;
}

// The field name of a variable: its label when this writer made the name from that label, or
// nothing when the label says the field had none.
void nameFields(Reading& r)
{
    // A variable named "V3" with the label "(no name)" gets an empty field name back; a name that
    // does not derive from its label is kept, and the label then stays only in labelOf.
    for (int c = 0; c < r.cols; ++c) {
        const std::string& label = r.labelOf[static_cast<std::size_t>(c)];
        if (label.empty())
            continue;
        std::string& name = r.table(0, c);
        if (label == kNoName && namedFrom(name, "", c, r.format))
            name.clear();
        else if (namedFrom(name, label, c, r.format))
            name = label;
    }
}

void applyLabels(Reading& r)
{
    // Row 0 of names is left alone, and a cell whose text is no key of its column's set keeps its
    // own text.
    for (int c = 0; c < r.cols; ++c) {
        const auto set = r.labelSets.find(r.labelSetOf[static_cast<std::size_t>(c)]);
        if (set == r.labelSets.end())
            continue;
        for (int row = 1; row < r.rows; ++row) {
            std::string& cell = r.table(row, c);
            if (cell.empty())
                continue;
            const auto label = set->second.find(cell);
            if (label != set->second.end())
                cell = label->second;
        }
    }
}

// ---- writing

struct Column {
    // width is the byte count of the column's longest value, at least 1; variable is set once the
    // column is added to the writer.
    std::string name;
    bool numeric = false;
    std::size_t width = 1;
    readstat_variable_t* variable = nullptr;
};

// What the writer's callbacks receive: the file's bytes and the library's complaints.
struct Sink {
    std::string bytes;
    std::string reason;
};

ssize_t appendBytes(const void* data, size_t len, void* ctx)
{
    // Every byte is taken, so the writer is never told of a short write.
    static_cast<Sink*>(ctx)->bytes.append(static_cast<const char*>(data), len);
    return static_cast<ssize_t>(len);
}

void onWriteError(const char* message, void* ctx)
{
    auto* sink = static_cast<Sink*>(ctx);
    if (message && sink->reason.size() < 4096)
        sink->reason += message;
}

Error cannotWrite(Format format, const std::string& reason)
{
    return {std::string("The table cannot be written as ") + formatName(format) + ".", reason};
}

} // namespace

namespace StatFile {

std::string variableName(std::string_view fieldName, int column, Format format)
{
    std::string name;
    for (char c : fieldName) {
        // One underscore for a character beyond ASCII, whatever its length in UTF-8.
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80)
            continue;
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        name.push_back(letter || digit || c == '_' ? c : '_');
    }
    // A field name that is empty, or made only of continuation bytes, becomes V plus the 1-based
    // column, such as "V3" for column 2.
    if (name.empty())
        return "V" + std::to_string(column + 1);
    // A name that starts with a digit or an underscore, or that is a reserved word, gets a V in
    // front, so "2024" gives "V2024"; the cut to the format's length comes afterwards, so the
    // prefix can push the last character off.
    if (!((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= 'A' && name[0] <= 'Z')) || reserved(name, format))
        name.insert(0, "V");
    if (name.size() > maxNameLength(format))
        name.resize(maxNameLength(format));
    return name;
}

std::optional<std::pair<int, int>> firstCellLosingBlanks(const TextTable& table)
{
    // Scans row by row, row 0 included, for the first cell ending in a space.
    for (int r = 0; r < table.rows(); ++r)
        for (int c = 0; c < table.cols(); ++c)
            if (!table(r, c).empty() && table(r, c).back() == ' ')
                return std::make_pair(r, c);
    return std::nullopt;
}

TableFile::ReadResult read(std::string_view bytes, Format format, const TableFile::ReadOptions& options)
{
    // Reading's fields are given in declaration order; file is set just after, since it points at
    // a local.
    Reading r{format, options, {}, 0, 1, {}, {}, {}, {}, 0, {}, {}};
    MemoryFile file{bytes, 0};
    r.file = &file;
    readstat_parser_t* parser = readstat_parser_init();
    readstat_set_open_handler(parser, openMemory);
    readstat_set_close_handler(parser, closeMemory);
    readstat_set_seek_handler(parser, seekMemory);
    readstat_set_read_handler(parser, readMemory);
    readstat_set_update_handler(parser, updateMemory);
    readstat_set_io_ctx(parser, &file);
    readstat_set_metadata_handler(parser, onMetadata);
    readstat_set_variable_handler(parser, onVariable);
    readstat_set_value_handler(parser, onValue);
    readstat_set_value_label_handler(parser, onValueLabel);
    readstat_set_error_handler(parser, onError);
    readstat_error_t status = READSTAT_OK;
    try {
        status =
            format == Format::Sav ? readstat_parse_sav(parser, "", &r) : readstat_parse_dta(parser, "", &r);
    } catch (const std::bad_alloc&) {
        // The parser is freed on this path too, because the exception skips the free below.
        readstat_parser_free(parser);
        return {std::nullopt, TableFile::tooLarge("there is not enough memory for its cells")};
    }
    readstat_parser_free(parser);

    TableFile::ReadResult result;
    // A refusal from a callback wins over ReadStat's status, so the reason names the limit that
    // was passed.
    if (r.refusal) {
        result.error = *r.refusal;
        return result;
    }
    // A file that parses but declares no variables is also unreadable.
    if (status != READSTAT_OK || r.cols == 0) {
        std::string reason = status != READSTAT_OK ? readstat_error_message(status) : "it holds no variables";
        if (!r.libraryMessage.empty())
            reason += ": " + r.libraryMessage;
        result.error = TableFile::unreadable(formatName(format), reason);
        return result;
    }
    // Trims the spare capacity that onValue left, down to the rows actually reached.
    r.table.resize(r.rows, r.cols);
    nameFields(r);
    // valueLabels tells whether any column's label set was actually read, whether or not its
    // labels are applied.
    for (int c = 0; c < r.cols && !result.valueLabels; ++c)
        result.valueLabels = r.labelSets.count(r.labelSetOf[static_cast<std::size_t>(c)]) > 0;
    if (options.labels == TableFile::ValueLabels::Text)
        applyLabels(r);
    result.table = std::move(r.table);
    return result;
}

std::optional<std::string> write(const TextTable& table, Format format, Error* error,
                                 const Progress& progress)
{
    // error may be null; the result is empty either way.
    auto fail = [&](const std::string& reason) -> std::optional<std::string> {
        if (error)
            *error = cannotWrite(format, reason);
        return std::nullopt;
    };
    if (table.empty())
        return fail("the table has no cells");
    const int rows = table.rows();
    const int cols = table.cols();

    std::vector<Column> columns(static_cast<std::size_t>(cols));
    std::set<std::string> taken;
    for (int c = 0; c < cols; ++c) {
        Column& column = columns[static_cast<std::size_t>(c)];
        const std::string& field = table(0, c);
        // The field name is also used as the variable label, so it must fit the format's label
        // length.
        if (field.size() > maxLabelLength(format))
            return fail("the field name in column " + std::to_string(c + 1) + " is longer than " +
                        std::to_string(maxLabelLength(format)) + " characters");
        const std::string base = variableName(field, c, format);
        column.name = base;
        // Names are unique without regard to case, so "Age" then "age" gives "age_2"; a base at
        // the length limit is cut to make room, so a 32-character Stata base becomes its first 30
        // characters plus "_2".
        for (int n = 2; taken.count(lower(column.name)) > 0; ++n) {
            const std::string suffix = "_" + std::to_string(n);
            column.name = base.substr(0, maxNameLength(format) - suffix.size()) + suffix;
        }
        taken.insert(lower(column.name));

        bool anyValue = false;
        bool allNumbers = true;
        for (int r = 1; r < rows; ++r) {
            const std::string& value = table(r, c);
            // The width counts every value, numeric ones too, though only string columns use it.
            column.width = std::max(column.width, value.size());
            if (value.empty())
                continue;
            anyValue = true;
            if (allNumbers && !NumberText::exact(value))
                allNumbers = false;
        }
        // A column is numeric only when it has a value and every non-empty value is an exact
        // number; a column of empty cells is a string column of width 1.
        column.numeric = anyValue && allNumbers;
        if (!column.numeric && column.width > maxStringWidth(format))
            return fail("a value in column " + std::to_string(c + 1) + " is longer than " +
                        std::to_string(maxStringWidth(format)) + " bytes");
    }

    Sink sink;
    // appendBytes gathers the whole file in sink.bytes, and onWriteError collects the library's
    // messages up to 4096 bytes.
    readstat_writer_t* writer = readstat_writer_init();
    readstat_set_data_writer(writer, appendBytes);
    readstat_writer_set_error_handler(writer, onWriteError);
    for (int c = 0; c < cols; ++c) {
        Column& column = columns[static_cast<std::size_t>(c)];
        // Numeric columns are doubles with width 0, and string columns take their longest value's
        // width; a field name that differs from the made name becomes the label.
        column.variable = readstat_add_variable(writer, column.name.c_str(),
                                                column.numeric ? READSTAT_TYPE_DOUBLE : READSTAT_TYPE_STRING,
                                                column.numeric ? 0 : column.width);
        // A variable must have a name: one made up for a field without any says so in its label.
        if (table(0, c).empty())
            readstat_variable_set_label(column.variable, kNoName);
        else if (table(0, c) != column.name)
            readstat_variable_set_label(column.variable, table(0, c).c_str());
    }
    readstat_error_t status = READSTAT_OK;
    if (format == Format::Sav) {
        // SPSS rows are compressed and Stata is written as format 118; both are told rows - 1
        // records, leaving out row 0.
        readstat_writer_set_compression(writer, READSTAT_COMPRESS_ROWS);
        status = readstat_begin_writing_sav(writer, &sink, rows - 1);
    } else {
        readstat_writer_set_file_format_version(writer, 118);
        status = readstat_begin_writing_dta(writer, &sink, rows - 1);
    }
    // Each step runs only while status is still OK, so the first error stops the rest and is the
    // one reported.
    if (status == READSTAT_OK)
        status = readstat_validate_metadata(writer);
    for (int c = 0; c < cols && status == READSTAT_OK; ++c)
        status = readstat_validate_variable(writer, columns[static_cast<std::size_t>(c)].variable);
    for (int r = 1; r < rows && status == READSTAT_OK; ++r) {
        status = readstat_begin_row(writer);
        for (int c = 0; c < cols && status == READSTAT_OK; ++c) {
            const Column& column = columns[static_cast<std::size_t>(c)];
            const std::string& value = table(r, c);
            // Empty cells of a numeric column are written as missing, while string columns write
            // empty text as it is.
            if (!column.numeric)
                status = readstat_insert_string_value(writer, column.variable, value.c_str());
            else if (value.empty())
                status = readstat_insert_missing_value(writer, column.variable);
            else
                status = readstat_insert_double_value(writer, column.variable, *NumberText::exact(value));
        }
        if (status == READSTAT_OK)
            status = readstat_end_row(writer);
        // A stop asked by progress frees the writer and returns nothing without setting *error,
        // which tells a cancel apart from a failure.
        if (status == READSTAT_OK && r % kRowsPerReport == 0 &&
            !progress.report(static_cast<std::uint64_t>(r), static_cast<std::uint64_t>(rows))) {
            readstat_writer_free(writer);
            return std::nullopt;
        }
    }
    if (status == READSTAT_OK)
        status = readstat_end_writing(writer);
    readstat_writer_free(writer);
    // The library's message for the status comes first, followed by whatever its error handler
    // collected.
    if (status != READSTAT_OK)
        return fail(std::string(readstat_error_message(status)) +
                    (sink.reason.empty() ? "" : ": " + sink.reason));
    return std::move(sink.bytes);
}

} // namespace StatFile

} // namespace tabrix
