// Whole-process peak memory and time of a database text file load through the program's own road:
// the chooser shown, "Tabrix Database" chosen, the file answered, the console shown.
//
//   bench_load_memory                   generates both inputs in a temporary folder and runs each
//                                       in a process of its own, printing them against the goals
//   bench_load_memory generate DIR      writes tall.txt (20000 records x 50 fields, ~12.7 MB) and
//                                       wide.txt (one record of 9,999,990 empty fields, ~20 MB)
//   bench_load_memory load FILE ROWS COLS
//                                       loads FILE, checks the console's size and edits one cell
#include "base/ItemWriter.h"
#include "bench/PeakMemory.h"
#include "console/Form1.h"
#include "startup/frmIntro.h"
#include "tests/support/TestApp.h"

#include <QApplication>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace tabrix;

namespace {

// The tall file has 20000 records of 50 fields. main expects 20001 x 51 on the console, with one
// extra row for field names and one extra column for identifiers.
constexpr int kTallRecords = 20000;
constexpr int kTallFields = 50;
constexpr int kWideFields = 9999990;
// The tall goal limits how far the peak may rise above the peak measured with the chooser shown.
// The wide goals limit the absolute peak and the load time.
constexpr double kTallRaiseGoalMb = 40;
constexpr double kWidePeakGoalMb = 1500;
constexpr double kWideSecondsGoal = 10;

// Texts of about the width of real figures: "123456.789", "R00042", "-17.5".
std::string value(int r, int c)
{
    // Unsigned arithmetic wraps, and h % 4 picks the shape. For (0, 0), h is 0, so case 0 gives
    // "0.0". For (0, 1), h is 40503 and 40503 % 4 is 3, so the default gives "40503".
    const unsigned h = static_cast<unsigned>(r) * 2654435761u + static_cast<unsigned>(c) * 40503u;
    switch (h % 4) {
    case 0: return std::to_string(h % 1000000).append(".").append(std::to_string(h % 1000));
    case 1: return std::string("-").append(std::to_string(h % 1000)).append(".25");
    case 2: return std::string("Item ").append(std::to_string(h % 100000));
    default: return std::to_string(h % 10000000);
    }
}

std::string numbered(const char* prefix, int k)
{
    return std::string(prefix).append(std::to_string(k));
}

// Returns false when the file cannot be opened or when fewer bytes are written than given.
bool writeFile(const QString& path, const std::string& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) &&
           f.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
}

// The tall file is written as the record and field counts, then every identifier "R1".."R20000",
// then every field name "Field1".."Field50", then the values record by record.
int generate(const QString& dir)
{
    ItemWriter tall;
    tall.writeNumber(kTallRecords);
    tall.writeNumber(kTallFields);
    for (int r = 1; r <= kTallRecords; ++r)
        tall.writeText(numbered("R", r));
    for (int c = 1; c <= kTallFields; ++c)
        tall.writeText(numbered("Field", c));
    for (int r = 1; r <= kTallRecords; ++r)
        for (int c = 1; c <= kTallFields; ++c)
            tall.writeText(value(r, c));

    // The reader takes several items to a line; an empty item is then just its comma.
    std::string wide = "1\r\n" + std::to_string(kWideFields) + "\r\n\"R1\",";
    // The wide file reads "1" and the field count, "R1", then a run of commas. Those commas make
    // up nearly all of its roughly 20 MB.
    wide.append(std::size_t(2) * kWideFields, ',');
    wide += "\r\n";

    // If either file fails to write, generate returns 1, and main then exits with 1 before any
    // load.
    if (!writeFile(dir + "/tall.txt", tall.take()) || !writeFile(dir + "/wide.txt", wide)) {
        std::fprintf(stderr, "cannot write the inputs into %s\n", qPrintable(dir));
        return 1;
    }
    return 0;
}

// Runs in a child process, so the peak it reports belongs to this one load. The baseline is taken
// with the chooser already shown and settled.
int load(const QString& file, int rows, int cols)
{
    TestApp t;
    frmIntro* chooser = t.app.forms.get<frmIntro>();
    chooser->show();
    TestApp::settle();
    const double before = peakMb();

    const auto start = std::chrono::steady_clock::now();
    // The file answer is set before the click, so the file question the click leads to gets this
    // path.
    t.dialogs.answerFile(file);
    chooser->findChild<QRadioButton*>(QStringLiteral("optFileSelect"))->click();
    TestApp::settle();
    auto* console = t.app.forms.get<Form1>();
    // Repainting inside the timed span makes the first drawing of the console count toward the
    // load time.
    console->repaint();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const Matrix& m = t.app.matrix();
    // A wrong size returns 1, which makes the parent's pclose report failure.
    if (!console->isVisible() || m.Rows() != rows || m.Cols() != cols) {
        std::fprintf(stderr, "the console does not show the %d x %d grid (%d x %d)\n", rows, cols, m.Rows(),
                     m.Cols());
        return 1;
    }
    const double after = peakMb();

    // The first edit gives the matrix cells of its own beside the as-loaded copy.
    const auto editStart = std::chrono::steady_clock::now();
    t.app.matrix().setCell(1, 1, "edited");
    const double editSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - editStart).count();
    // Five numbers on one line, in the order measure's fscanf reads them into Measured.
    std::printf("%.3f %.1f %.1f %.3f %.1f\n", seconds, before, after, editSeconds, peakMb());
    return 0;
}

struct Measured {
    double seconds = 0;
    double before = 0;
    double after = 0;
    double editSeconds = 0;
    double afterEdit = 0;
};

bool measure(const std::string& self, const QString& file, int rows, int cols, Measured* out)
{
    // Reruns this same program in load mode, so each file is loaded in a fresh process with its
    // own peak.
    const std::string command = "'" + self + "' load '" + file.toStdString() + "' " + std::to_string(rows) +
                                " " + std::to_string(cols);
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return false;
    const int got = std::fscanf(pipe, "%lf %lf %lf %lf %lf", &out->seconds, &out->before, &out->after,
                                &out->editSeconds, &out->afterEdit);
    // Succeeds only when the child exits with 0 and all five numbers were read.
    return pclose(pipe) == 0 && got == 5;
}

const char* verdict(bool met)
{
    return met ? "met" : "NOT met";
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Generating needs no widgets, so a QCoreApplication is enough. Loading shows windows and
    // needs a QApplication.
    if (argc >= 3 && std::string(argv[1]) == "generate") {
        QCoreApplication app(argc, argv);
        return generate(QString::fromLocal8Bit(argv[2]));
    }
    if (argc >= 5 && std::string(argv[1]) == "load") {
        QApplication app(argc, argv);
        return load(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
    }

    // The temporary folder and both files are removed when dir goes out of scope at the end of
    // main.
    QTemporaryDir dir;
    if (!dir.isValid() || generate(dir.path()) != 0)
        return 1;
    std::printf(
        "database text file loads from the chooser to the console shown, each in a process of its own;\n"
        "peak = the process's peak resident memory\n");
    Measured tall;
    Measured wide;
    if (!measure(argv[0], dir.path() + "/tall.txt", kTallRecords + 1, kTallFields + 1, &tall) ||
        !measure(argv[0], dir.path() + "/wide.txt", 2, kWideFields + 1, &wide)) {
        std::fprintf(stderr, "a load failed\n");
        return 1;
    }
    // For example, 60 MB with the chooser and 95 MB after the load give 35 MB, which meets the 40
    // MB goal.
    const double raise = tall.after - tall.before;
    std::printf("20000 x 50 (%.1f MB file): %6.2f s, peak %7.1f MB, %6.1f MB above the chooser's %.1f MB"
                "  goal: at most %.0f MB more: %s\n",
                QFile(dir.path() + "/tall.txt").size() / 1048576.0, tall.seconds, tall.after, raise,
                tall.before, kTallRaiseGoalMb, verdict(raise <= kTallRaiseGoalMb));
    // The wide file meets its goal only when the peak and the time are both under their limits.
    std::printf("1 x 9,999,990 (%.1f MB file): %6.2f s, peak %7.1f MB"
                "  goal: under %.0f MB and %.0f s: %s\n",
                QFile(dir.path() + "/wide.txt").size() / 1048576.0, wide.seconds, wide.after, kWidePeakGoalMb,
                kWideSecondsGoal, verdict(wide.after < kWidePeakGoalMb && wide.seconds < kWideSecondsGoal));
    std::printf("the first edit after each load copies the cells for Restore's copy: %.2f s, peak %.1f MB "
                "(20000 x 50); %.2f s, peak %.1f MB (1 x 9,999,990)\n",
                tall.editSeconds, tall.afterEdit, wide.editSeconds, wide.afterEdit);
    return 0;
}
