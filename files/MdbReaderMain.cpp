// tabrix-mdb-reader DATABASE TABLE
//
// Reads one table of an Access database and writes it to standard output in the transfer format
// of TableTransfer. Tabrix runs it with a memory and a time limit, so a damaged database that
// makes libmdb allocate without bound or loop costs this process only.
//
// Exit codes: 0 the table was written; 1 the reader refused the file (the reason, naming the file,
// on standard error); 2 wrong arguments; 3 out of memory; 4 the table could not be written out.

#include "files/AccessTable.h"
#include "files/TableTransfer.h"

#include <QString>

#include <cstdio>
#include <new>

using namespace tabrix;

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: tabrix-mdb-reader DATABASE TABLE\n", stderr);
        return 2;
    }
    try {
        const Result<TextTable> table = AccessTable::read(QString::fromLocal8Bit(argv[1]), argv[2]);
        if (!table) {
            std::fprintf(stderr, "%s\n", table.failure().reason.toLocal8Bit().constData());
            return 1;
        }
        const std::string bytes = tabrix::TableTransfer::encode(*table);
        if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0)
            return 4;
        return 0;
    } catch (const std::bad_alloc&) {
        std::fputs("out of memory\n", stderr);
        return 3;
    }
}
