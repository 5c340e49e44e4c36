#pragma once

#include "base/TextTable.h"
#include "files/db/DbConnection.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace tabrix {

// Failures show the cells.
inline void PrintTo(const TextTable& t, std::ostream* os)
{
    *os << t.rows() << " x " << t.cols() << " {";
    for (int r = 0; r < t.rows() && r < 12; ++r) {
        *os << "\n  {";
        for (int c = 0; c < t.cols() && c < 12; ++c)
            *os << (c ? ", " : "") << ::testing::PrintToString(t(r, c));
        *os << "}";
    }
    *os << "}";
}

// A grid from rows of cells, row 0 first.
inline TextTable gridOf(std::initializer_list<std::vector<std::string>> rows)
{
    const int cols = rows.size() ? static_cast<int>(rows.begin()->size()) : 0;
    TextTable t(static_cast<int>(rows.size()), cols);
    int r = 0;
    for (const auto& row : rows) {
        for (int c = 0; c < cols; ++c)
            t(r, c) = row[static_cast<std::size_t>(c)];
        ++r;
    }
    return t;
}

// Runs SQL that sets a test up; a failure fails the test.
inline void exec(DbConnection& c, const QString& sql)
{
    QSqlQuery q(c.database());
    ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
}

// The first column of the first row of a query.
inline std::string scalar(DbConnection& c, const QString& sql)
{
    QSqlQuery q(c.database());
    if (!q.exec(sql) || !q.next())
        return "<failed: " + q.lastError().text().toStdString() + ">";
    return q.value(0).toString().toStdString();
}

// Every kind of cell a column type is chosen by: whole numbers up to 64 bits, reals that keep
// every digit, texts that look like numbers but would not read back alike, quotes, line ends,
// non-ASCII letters and empty cells (NULL); the identifiers are the key.
inline TextTable typesGrid()
{
    return gridOf({
        {"code", "count", "price", "label", "blank"},
        {"A1", "1", "0.5", "007", ""},
        {"B 2", "-12", "1e+20", "3.50", ""},
        {"C\"3", "", "0.00001", "", ""},
        {"D4", "9223372036854775807", "0.30000000000000004", "\xc3\xbcn\xc3\xaf \"q\"\nline", ""},
        {"E5", "-9223372036854775808", "-2.5e-300", "", ""},
    });
}

// A grid of rows x cols cells, each different: identifiers "r1".., text, whole and real numbers.
inline TextTable bigGrid(int records, int fields)
{
    TextTable t(records + 1, fields + 1);
    t(0, 0) = "id";
    for (int c = 1; c <= fields; ++c)
        t(0, c) = "f" + std::to_string(c);
    for (int r = 1; r <= records; ++r) {
        t(r, 0) = "r" + std::to_string(r);
        for (int c = 1; c <= fields; ++c) {
            switch (c % 3) {
            case 0: t(r, c) = std::to_string(r * 31 + c); break;
            case 1: t(r, c) = std::to_string(r) + ".25"; break;
            default: t(r, c) = "text " + std::to_string(r) + "," + std::to_string(c); break;
            }
        }
    }
    return t;
}

} // namespace tabrix
