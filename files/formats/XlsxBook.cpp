/*
 * Writes a table to an .xlsx file on disk with libxlsxwriter, as one worksheet filled cell by cell
 * in row-major order. Text that NumberText::exact accepts is stored as a number, other non-empty
 * text as a string, and empty cells are skipped. The first write error stops both loops. Once the
 * workbook exists it is always closed, and the earliest error is returned with the table position
 * where it happened.
 */
#include "files/formats/XlsxBook.h"

#include "files/formats/NumberText.h"

#include <QFileInfo>

#include <xlsxwriter.h>

namespace tabrix {

namespace XlsxBook {

std::optional<std::string> write(const TextTable& table, const QString& path)
{
    // A sheet holds 1,048,576 rows of 16,384 columns, and a cell 32,767 characters.
    if (table.rows() > 1'048'576 || table.cols() > 16'384)
        return "a sheet holds at most 1048576 rows and 16384 columns";
    const QByteArray file = path.toLocal8Bit();
    const QByteArray folder = QFileInfo(path).absolutePath().toLocal8Bit();
    lxw_workbook_options options = {};
    // constant_memory streams rows to temporary files in the target's folder instead of keeping
    // the sheet in memory. It needs rows written in order, which the row-major loop keeps.
    options.constant_memory = LXW_TRUE;
    // The cast only meets the option's type. folder's bytes stay alive for the whole function,
    // across workbook_close.
    options.tmpdir = const_cast<char*>(folder.constData());
    // zip64 lets the package go past plain zip's 4 GB size limits.
    options.use_zip64 = LXW_TRUE;
    lxw_workbook* book = workbook_new_opt(file.constData(), &options);
    if (!book)
        return "libxlsxwriter could not start the workbook";
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    // A null sheet counts as a memory failure. The loops are then skipped, but the workbook is
    // still closed.
    lxw_error status = sheet ? LXW_NO_ERROR : LXW_ERROR_MEMORY_MALLOC_FAILED;
    std::string where;
    for (int r = 0; r < table.rows() && status == LXW_NO_ERROR; ++r)
        for (int c = 0; c < table.cols() && status == LXW_NO_ERROR; ++c) {
            const std::string& text = table(r, c);
            if (text.empty())
                continue;
            const auto row = static_cast<lxw_row_t>(r);
            const auto col = static_cast<lxw_col_t>(c);
            if (const auto number = NumberText::exact(text))
                status = worksheet_write_number(sheet, row, col, *number, nullptr);
            else
                status = worksheet_write_string(sheet, row, col, text.c_str(), nullptr);
            // where records the 0-based table position of the failed write, and the non-zero
            // status ends both loops.
            if (status != LXW_NO_ERROR)
                where = " (row " + std::to_string(r) + ", column " + std::to_string(c) + ")";
        }
    const lxw_error closed = workbook_close(book);
    // A close error is reported only when no write failed first, so the earliest error is the one
    // returned.
    if (status == LXW_NO_ERROR)
        status = closed;
    if (status != LXW_NO_ERROR)
        return lxw_strerror(status) + where;
    return std::nullopt;
}

} // namespace XlsxBook

} // namespace tabrix
