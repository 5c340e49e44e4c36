// tabrix-xlsx-writer TABLE WORKBOOK
//
// Writes the table (a file in the transfer format of TableTransfer) as the .xlsx workbook
// WORKBOOK. Tabrix runs it for its .xlsx export; see XlsxBook.h for why it is a program of its own.
//
// Exit codes: 0 written; 1 not written (the reason on standard error); 2 wrong arguments;
// 3 out of memory.

#include "files/TableTransfer.h"
#include "files/formats/XlsxBook.h"

#include <QFile>
#include <QString>

#include <cstdio>
#include <new>

using namespace tabrix;

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: tabrix-xlsx-writer TABLE WORKBOOK\n", stderr);
        return 2;
    }
    try {
        QFile input(QString::fromLocal8Bit(argv[1]));
        if (!input.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s\n", input.errorString().toLocal8Bit().constData());
            return 1;
        }
        const QByteArray bytes = input.readAll();
        const auto table = TableTransfer::decode(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        if (!table) {
            std::fputs("the table handed over is damaged\n", stderr);
            return 1;
        }
        if (const auto reason = XlsxBook::write(*table, QString::fromLocal8Bit(argv[2]))) {
            std::fprintf(stderr, "%s\n", reason->c_str());
            return 1;
        }
        return 0;
    } catch (const std::bad_alloc&) {
        std::fputs("out of memory\n", stderr);
        return 3;
    }
}
