/*
 * Helpers for the file tests: tableOf builds a TextTable from rows of texts, dump renders one for
 * failure messages, and writeBytes and readBytes move raw bytes to and from a path.
 */
#pragma once

#include "base/TextTable.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace tabrix {

// A table written as rows of texts, for readable expectations.
inline TextTable tableOf(std::initializer_list<std::vector<std::string>> rows)
{
    // The table is as wide as the longest row, so a shorter row leaves its last cells as the
    // TextTable constructor made them.
    int cols = 0;
    for (const auto& row : rows)
        cols = std::max(cols, static_cast<int>(row.size()));
    TextTable t(static_cast<int>(rows.size()), cols);
    int r = 0;
    for (const auto& row : rows) {
        for (int c = 0; c < static_cast<int>(row.size()); ++c)
            t(r, c) = row[c];
        ++r;
    }
    return t;
}

inline std::string dump(const TextTable& t)
{
    // For example, tableOf({{"a", "b"}}) dumps as "1x2:" followed by the line " [a][b]".
    std::string out = std::to_string(t.rows()) + "x" + std::to_string(t.cols()) + ":";
    for (int r = 0; r < t.rows(); ++r) {
        out += "\n ";
        for (int c = 0; c < t.cols(); ++c)
            out += "[" + t(r, c) + "]";
    }
    return out;
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

inline QByteArray readBytes(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace tabrix
