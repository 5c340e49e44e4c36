#pragma once

#include "base/TextTable.h"

#include <QString>

#include <optional>
#include <string>

namespace tabrix {

// A search text ready for matching: without Match Case it is lower-cased and stripped of leading
// and trailing blanks; with Match Case it is used as typed.
class FindText {
public:
    FindText(const QString& typed, bool matchCase);

    const QString& text() const { return text_; }
    bool matchCase() const { return matchCase_; }

    // The cell matches when it begins with the search text. Find Next also strips the cell's
    // leading and trailing blanks first.
    bool matches(const std::string& cell, bool stripCell = false) const;

private:
    QString text_;
    std::string utf8_;
    bool matchCase_;
    bool ascii_;
};

// What the text box shows after Find: the search text lower-cased when Match Case is off.
QString findBoxText(const QString& typed, bool matchCase);

struct CellPos {
    int row = 0;
    int col = 0;
    bool operator==(const CellPos&) const = default;
};

struct FindResult {
    std::optional<CellPos> found;
    // The last cell examined: the match, or the bottom-right cell after a whole scan.
    CellPos last;
};

// Find: rows 0 .. rows-1, columns 0 .. cols-1, field names and identifiers included.
FindResult findFirst(const TextTable& table, const FindText& search);

// Find Next: the records after fromRow, columns 1 .. cols-1, cell texts stripped of blanks.
std::optional<CellPos> findNext(const TextTable& table, int fromRow, const FindText& search);

} // namespace tabrix
