// Times the spreadsheet and statistics formats on a matrix of 20000 records x 50 fields (about
// 1M cells) and prints time, file size and peak memory.
//
//   bench_table_files               writes the matrix as .sav, .dta, .xlsx and .ods into a temporary
//                                   folder (timing each write), then reads each file back in a
//                                   process of its own, so its peak memory is its own
//   bench_table_files DIR           the same, keeping the files in DIR
//   bench_table_files read FILE     reads one file and prints its time and peak memory
#include "bench/PeakMemory.h"
#include "bench/Seconds.h"
#include "bench/SurveyTable.h"
#include "files/formats/TableFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace tabrix;

namespace {

constexpr int kRecords = 20000;
constexpr int kFields = 50;

using bench::secondsSince;

int readOne(const char* path)
{
    const auto start = std::chrono::steady_clock::now();
    const auto read = TableFile::read(QString::fromLocal8Bit(path));
    const double seconds = secondsSince(start);
    if (!read.ok()) {
        std::fprintf(stderr, "%s: %s (%s)\n", path, read.error.message.c_str(), read.error.reason.c_str());
        return 1;
    }
    std::printf("read  %-6s %8.3f s  %d x %d cells  peak %.0f MB\n",
                QFileInfo(QString::fromLocal8Bit(path)).suffix().toLocal8Bit().constData(), seconds,
                read.table->rows(), read.table->cols(), peakMb());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "read")
        return readOne(argv[2]);
    // The .xlsx export's helper program, as the program finds it beside itself.
    qputenv("PATH", QByteArray(TABRIX_BINARY_DIR ":") + qgetenv("PATH"));
    QTemporaryDir temporary;
    const QDir dir(argc == 2 ? QString::fromLocal8Bit(argv[1]) : temporary.path());
    const TextTable table = surveyTable(kRecords, kFields);
    std::printf("%d records x %d fields\n", kRecords, kFields);
    int status = 0;
    for (const char* name : {"t.sav", "t.dta", "t.xlsx", "t.ods"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        const auto start = std::chrono::steady_clock::now();
        const auto error = TableFile::write(table, path);
        if (error) {
            std::fprintf(stderr, "%s: %s (%s)\n", name, error->message.c_str(), error->reason.c_str());
            return 1;
        }
        std::printf("write %-6s %8.3f s  %.1f MB\n", QFileInfo(path).suffix().toLocal8Bit().constData(),
                    secondsSince(start), QFileInfo(path).size() / 1048576.0);
        std::fflush(stdout);
        const std::string command = std::string(argv[0]) + " read '" + path.toStdString() + "'";
        status |= std::system(command.c_str());
    }
    return status == 0 ? 0 : 1;
}
