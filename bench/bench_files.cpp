// Times the file formats on large inputs and prints time, throughput and peak memory.
//
//   bench_files                 generates the inputs in a temporary folder and runs every case,
//                               each in a process of its own so its peak memory is its own
//   bench_files generate DIR    writes db.txt (20000 x 50), ascii.txt (1999 x 49), excel.csv
//                               (2999 x 99) and big.csv (1,000,000 lines x 20 fields, an ordinary
//                               comma-separated file with CR LF) into DIR
//   bench_files CASE FILE...    runs one case: load-db FILE, save-db FILE OUT, import-ascii FILE,
//                               import-excel FILE, import-csv FILE (the EXCEL-csv import as the
//                               chooser runs it: read, prepare, commit into a console document),
//                               save-csv FILE OUT (that document exported), access MDB,
//                               access-helper MDB (the table read by tabrix-mdb-reader in its own
//                               process, as the program does)
#include "bench/PeakMemory.h"
#include "core/ConsoleDocument.h"
#include "files/AccessReader.h"
#include "files/AccessTable.h"
#include "files/DatabaseFile.h"
#include "files/DelimitedImport.h"
#include "files/LoadPlan.h"
#include "platform/ChildProcess.h"
#include "platform/Launcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

using namespace tabrix;

namespace {

constexpr int kRecords = 20000;
constexpr int kFields = 50;
constexpr int kRepeats = 5;
constexpr int kBigLines = 1000000;
constexpr int kBigFields = 20;

double currentMb()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

std::string value(int r, int c)
{
    // Texts of about the width of real figures: "123456.789", "R00042", "-17.5".
    const unsigned h = static_cast<unsigned>(r) * 2654435761u + static_cast<unsigned>(c) * 40503u;
    switch (h % 4) {
    case 0: return std::to_string(h % 1000000) + "." + std::to_string(h % 1000);
    case 1: return "-" + std::to_string(h % 1000) + ".25";
    case 2: return "Item " + std::to_string(h % 100000);
    default: return std::to_string(h % 10000000);
    }
}

TextTable makeGrid(int rows, int cols)
{
    TextTable grid(rows, cols);
    for (int c = 1; c < cols; ++c)
        grid(0, c) = "Field" + std::to_string(c);
    for (int r = 1; r < rows; ++r) {
        grid(r, 0) = "R" + std::to_string(r);
        for (int c = 1; c < cols; ++c)
            grid(r, c) = value(r, c);
    }
    return grid;
}

// The delimited layout: every item followed by a comma, CR LF line ends.
std::string delimited(int lines, int commas)
{
    std::string text;
    for (int r = 0; r < lines; ++r) {
        for (int c = 0; c < commas; ++c)
            text += (r == 0 ? "Field" + std::to_string(c) : value(r, c)) + ",";
        text += "\r\n";
    }
    return text;
}

// An ordinary comma-separated file: a header line, then records; no comma after the last item.
std::string ordinaryCsv(int lines, int fields)
{
    std::string text;
    text.reserve(static_cast<std::size_t>(lines) * fields * 9);
    for (int r = 0; r < lines; ++r) {
        for (int c = 0; c < fields; ++c) {
            if (c > 0)
                text += ',';
            text += r == 0 ? "Field" + std::to_string(c) : c == 0 ? "R" + std::to_string(r) : value(r, c);
        }
        text += "\r\n";
    }
    return text;
}

bool writeFile(const QString& path, const std::string& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes.data(), bytes.size()) == qint64(bytes.size());
}

int generate(const QString& dir)
{
    QDir().mkpath(dir);
    QString error;
    if (!DatabaseFile::write(dir + "/db.txt", makeGrid(kRecords + 1, kFields + 1), &error) ||
        !writeFile(dir + "/ascii.txt", delimited(1999, 49)) ||
        !writeFile(dir + "/excel.csv", delimited(2999, 99)) ||
        !writeFile(dir + "/big.csv", ordinaryCsv(kBigLines, kBigFields))) {
        std::fprintf(stderr, "cannot write the inputs: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}

// Runs the operation kRepeats times and prints the median time.
int run(const char* name, const QString& file, const std::function<bool()>& op)
{
    const double before = currentMb();
    std::vector<double> seconds;
    for (int i = 0; i < kRepeats; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (!op()) {
            std::fprintf(stderr, "%s failed\n", name);
            return 1;
        }
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(seconds.begin(), seconds.end());
    const double median = seconds[seconds.size() / 2];
    const double mb = QFileInfo(file).size() / (1024.0 * 1024.0);
    std::printf(
        "%-13s %8.1f ms  %7.1f MB/s  file %6.2f MB  peak RSS %6.1f MB (%.1f MB before the first run)\n", name,
        median * 1000, mb / median, mb, peakMb(), before);
    return 0;
}

int runCase(const std::string& which, const QString& file, const QString& out)
{
    if (which == "load-db")
        return run("load-db", file, [&] {
            const auto contents = DatabaseFile::read(file);
            // The console gets the grid; keep both alive as a loader does.
            return contents && contents->grid.rows() == contents->records + 1;
        });
    if (which == "save-db") {
        const auto contents = DatabaseFile::read(file);
        if (!contents)
            return 1;
        const TextTable grid = contents->grid;
        return run("save-db", file, [&] { return DatabaseFile::write(out, grid); });
    }
    if (which == "import-ascii" || which == "import-excel")
        return run(which.c_str(), file, [&] { return DelimitedImport::read(file).ok(); });
    if (which == "import-csv")
        return run("import-csv", file, [&] {
            ConsoleDocument document;
            LoadAttempt attempt = readDelimitedLoad(file, 0, 0);
            return attempt && !commitLoad(document, std::move(attempt).value(), file) &&
                   document.matrix.Rows() == kBigLines && document.matrix.Cols() == kBigFields;
        });
    if (which == "save-csv") {
        ConsoleDocument document;
        LoadAttempt attempt = readDelimitedLoad(file, 0, 0);
        if (!attempt || commitLoad(document, std::move(attempt).value(), file))
            return 1;
        return run("save-csv", file,
                   [&] { return saveDocument(document, out, SaveFormat::CommaSeparated).ok(); });
    }
    if (which == "access")
        return run("access", file, [&] {
            QString error;
            const auto grid = AccessTable::read(file, "Orders", &error);
            return grid && grid->rows() > 1;
        });
    if (which == "access-helper") {
        struct HelperLauncher : Launcher {
            bool start(const QString&, WindowState) override { return false; }
            tabrix::ChildResult run(const tabrix::ChildRequest& r) override { return tabrix::runChild(r); }
        } launcher;
        qputenv("PATH", QByteArray(TABRIX_BINARY_DIR ":") + qgetenv("PATH"));
        return run("access-helper", file, [&] {
            QString error;
            const auto grid = tabrix::AccessReader::read(launcher, file, "Orders", &error);
            return grid && grid->rows() > 1;
        });
    }
    std::fprintf(stderr, "unknown case %s\n", which.c_str());
    return 2;
}

std::string quoted(const QString& s)
{
    return "'" + s.toStdString() + "'";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::string(argv[1]) == "generate")
        return generate(QString::fromLocal8Bit(argv[2]));
    if (argc >= 3)
        return runCase(argv[1], QString::fromLocal8Bit(argv[2]),
                       argc >= 4 ? QString::fromLocal8Bit(argv[3]) : QString());

    QTemporaryDir dir;
    if (!dir.isValid() || generate(dir.path()) != 0)
        return 1;
    const std::string self = "'" + std::string(argv[0]) + "' ";
    const QString d = dir.path();
    std::printf("20000 x 50 database text file, delimited files of 1999 x 49 and 2999 x 99 commas and "
                "of 1,000,000 lines x 20 fields, Access Orders; median of %d runs, each case in its "
                "own process\n",
                kRepeats);
    int failures = 0;
    for (const std::string& args :
         {"load-db " + quoted(d + "/db.txt"),
          "save-db " + quoted(d + "/db.txt") + " " + quoted(d + "/out.txt"),
          "import-ascii " + quoted(d + "/ascii.txt"), "import-excel " + quoted(d + "/excel.csv"),
          "import-csv " + quoted(d + "/big.csv"),
          "save-csv " + quoted(d + "/big.csv") + " " + quoted(d + "/big-out.txt"),
          "access " + quoted(QStringLiteral(TABRIX_FIXTURES) + "/nwind.mdb"),
          "access-helper " + quoted(QStringLiteral(TABRIX_FIXTURES) + "/nwind.mdb")}) {
        std::fflush(stdout);
        failures += std::system((self + args).c_str()) != 0;
    }
    return failures == 0 ? 0 : 1;
}
