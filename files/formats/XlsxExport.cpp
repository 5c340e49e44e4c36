#include "files/formats/XlsxExport.h"

#include "files/formats/NumberText.h"

#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

namespace tabrix {

namespace XlsxExport {

std::optional<std::string> write(const TextTable& table, TableFile::Error* error)
{
    auto fail = [&](const std::string& reason) -> std::optional<std::string> {
        if (error)
            *error = {"The table cannot be written as an Excel workbook (.xlsx).", reason};
        return std::nullopt;
    };
    // A sheet holds 1,048,576 rows of 16,384 columns, and a cell 32,767 characters.
    if (table.rows() > 1'048'576 || table.cols() > 16'384)
        return fail("a sheet holds at most 1048576 rows and 16384 columns");
    // libxlsxwriter writes to a named file only: it goes to a folder of its own, and the caller
    // puts the bytes in place.
    QTemporaryDir folder;
    if (!folder.isValid())
        return fail("no temporary folder: " + folder.errorString().toStdString());
    const QByteArray path = folder.filePath(QStringLiteral("book.xlsx")).toLocal8Bit();
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE;
    const QByteArray tmp = folder.path().toLocal8Bit();
    options.tmpdir = const_cast<char*>(tmp.constData());
    options.use_zip64 = LXW_TRUE;
    lxw_workbook* book = workbook_new_opt(path.constData(), &options);
    if (!book)
        return fail("libxlsxwriter could not start the workbook");
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_error status = sheet ? LXW_NO_ERROR : LXW_ERROR_MEMORY_MALLOC_FAILED;
    for (int r = 0; r < table.rows() && status == LXW_NO_ERROR; ++r)
        for (int c = 0; c < table.cols() && status == LXW_NO_ERROR; ++c) {
            const std::string& text = table(r, c);
            if (text.empty())
                continue;
            if (const auto number = NumberText::exact(text))
                status = worksheet_write_number(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), *number,
                                                nullptr);
            else if (text.size() > 32767 * 3 || QString::fromStdString(text).size() > 32767)
                status = LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED;
            else
                status = worksheet_write_string(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c),
                                                text.c_str(), nullptr);
        }
    const lxw_error closed = workbook_close(book);
    if (status == LXW_NO_ERROR)
        status = closed;
    if (status != LXW_NO_ERROR)
        return fail(lxw_strerror(status));
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString().toStdString());
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace XlsxExport

} // namespace tabrix
