/*
 * Implements Find and Find Next on a TextTable. A FindText holds the prepared search text as a
 * QString and as UTF-8, and matches() tests whether a cell begins with it, by bytes when both
 * sides are ASCII and through QString otherwise. findFirst scans every cell row by row and reports
 * the last cell it visited. findNext scans only the rows after a given row, from column 1, with
 * cell blanks stripped.
 */
#include "query/FindMatch.h"

#include <algorithm>
#include <string_view>

namespace tabrix {

namespace {

bool isAscii(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char asciiLower(char c)
{
    // Only 'A'..'Z' change, so bytes at or above 0x80 are never altered.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only blanks are stripped, as the program's trim always did; tabs stay.
QString stripBlanks(const QString& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s[b] == QLatin1Char(' '))
        ++b;
    while (e > b && s[e - 1] == QLatin1Char(' '))
        --e;
    return s.mid(b, e - b);
}

std::string_view stripBlanks(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

} // namespace

QString findBoxText(const QString& typed, bool matchCase)
{
    return matchCase ? typed : typed.toLower();
}

// utf8_ is built from text_ after lower-casing and stripping, so the byte path compares against
// the same text as the QString path.
FindText::FindText(const QString& typed, bool matchCase)
    : text_(matchCase ? typed : stripBlanks(typed.toLower())), utf8_(text_.toStdString()),
      matchCase_(matchCase), ascii_(isAscii(utf8_))
{
}

bool FindText::matches(const std::string& cell, bool stripCell) const
{
    std::string_view view = stripCell ? stripBlanks(std::string_view(cell)) : std::string_view(cell);
    // A non-ASCII byte on either side sends the cell through QString, so lower-casing also covers
    // letters beyond A-Z.
    if (ascii_ && isAscii(view)) {
        // ASCII on both sides: characters are bytes, so compare the prefix in place.
        if (view.size() < utf8_.size())
            return false;
        if (matchCase_)
            return view.compare(0, utf8_.size(), utf8_) == 0;
        // Without Match Case, utf8_ is already lower case, so only the cell's bytes are folded.
        for (std::size_t i = 0; i < utf8_.size(); ++i)
            if (asciiLower(view[i]) != utf8_[i])
                return false;
        return true;
    }
    QString text = QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
    if (!matchCase_)
        text = text.toLower();
    // left() of a shorter text returns the whole text: for cell "ab" and search "abc", "ab"
    // differs from "abc", so there is no match.
    return text.left(text_.size()) == text_;
}

FindResult findFirst(const TextTable& table, const FindText& search)
{
    FindResult result;
    for (int r = 0; r < table.rows(); ++r)
        for (int c = 0; c < table.cols(); ++c) {
            // Set before the test, so after a full scan without a match it holds (rows-1, cols-1);
            // on an empty table it stays (0, 0).
            result.last = {r, c};
            if (search.matches(table(r, c))) {
                result.found = result.last;
                return result;
            }
        }
    return result;
}

std::optional<CellPos> findNext(const TextTable& table, int fromRow, const FindText& search)
{
    // max() keeps a negative fromRow from starting above row 0, and column 0, the identifiers, is
    // skipped.
    for (int r = std::max(0, fromRow + 1); r < table.rows(); ++r)
        for (int c = 1; c < table.cols(); ++c)
            if (search.matches(table(r, c), true))
                return CellPos{r, c};
    return std::nullopt;
}

} // namespace tabrix
