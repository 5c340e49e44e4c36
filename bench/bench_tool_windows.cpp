// The analysis windows over a field of 1,000,000 records, through the real windows offscreen:
//   bench_tool_windows sumstat   - summary statistics: the click on the field until every label,
//                                  the modes list and the histogram are drawn
//   bench_tool_windows forecast  - the forecaster: the field chosen and SMOOTH until the grids and
//                                  the chart are drawn, with the memory the run takes beyond the
//                                  loaded matrix
// The values are those of bench/stats_peer.py (the same generator), which times numpy doing the
// same steps. Prints "<case> <ms> ms <extra MB> MB": the median of five runs in processor time (so
// that other work on the machine does not count), and the peak memory beyond the loaded matrix.

#include "base/Matrix.h"
#include "bench/PeakMemory.h"
#include "core/App.h"
#include "tests/support/TestApp.h"
#include "tools/ToolLauncher.h"
#include "tools/frmSibrel.h"
#include "tools/frmSumStat.h"

#include <QApplication>
#include <QListView>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

using namespace tabrix;

namespace {

constexpr int kRecords = 1'000'000;

// The values as text with two decimals, from a linear congruential generator the peer repeats.
std::vector<std::string> values()
{
    std::vector<std::string> out;
    out.reserve(kRecords);
    std::uint32_t h = 12345;
    char text[32];
    for (int i = 0; i < kRecords; ++i) {
        h = h * 1103515245u + 12345u;
        std::snprintf(text, sizeof text, "%.2f", (h % 10000000u) / 100.0 + 100000.0);
        out.emplace_back(text);
    }
    return out;
}

void load(App& app, const std::vector<std::string>& field)
{
    Matrix& m = app.matrix();
    m.resize(kRecords + 1, 2);
    Matrix::Batch batch(m);
    m.setCell(0, 1, "Amount");
    for (int r = 1; r <= kRecords; ++r) {
        m.setCell(r, 0, std::to_string(r));
        m.setCell(r, 1, field[static_cast<std::size_t>(r - 1)]);
    }
}

void drawn(QWidget* window)
{
    QApplication::processEvents();
    window->repaint();
    QApplication::processEvents();
}

double residentMb()
{
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    long pages = 0, resident = 0;
    if (f) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * 4096.0 / (1024 * 1024);
}

// The peak resident memory since the last reset (VmHWM), so the load's own peak is not counted.
void resetPeak()
{
    if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

double peakSinceResetMb()
{
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return peakMb();
    char line[256];
    double kb = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmHWM: %lf kB", &kb) == 1)
            break;
    std::fclose(f);
    return kb / 1024;
}

// Processor time of this process, in milliseconds.
double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const std::string which = argc > 1 ? argv[1] : "sumstat";
    TestApp t;
    t.dialogs.setDefaultButtons(true);
    load(t.app, values());
    const double matrixMb = residentMb();
    resetPeak();

    std::vector<double> times;
    if (which == "sumstat") {
        launchTool(t.app, QStringLiteral("Save10"));
        auto* w = dynamic_cast<frmSumStat*>(t.app.forms.find(QStringLiteral("frmSumStat")));
        w->showNormal();
        w->resize(1600, 1000);
        drawn(w);
        for (int run = 0; run < 5; ++run) {
            const double start = cpuMs();
            w->computeField(0);
            drawn(w);
            times.push_back(cpuMs() - start);
        }
        const auto* modes = w->findChild<QListView*>(QStringLiteral("lstModes"));
        if (modes->model()->rowCount() != kRecords) {
            std::fprintf(stderr, "the modes list holds %d entries\n", modes->model()->rowCount());
            return 1;
        }
    } else if (which == "forecast") {
        launchTool(t.app, QStringLiteral("Save4"));
        auto* w = dynamic_cast<frmSibrel*>(t.app.forms.find(QStringLiteral("frmSibrel")));
        w->showNormal();
        w->resize(1600, 1000);
        drawn(w);
        for (int run = 0; run < 5; ++run) {
            const double start = cpuMs();
            w->chooseField(0);
            w->smooth();
            drawn(w);
            times.push_back(cpuMs() - start);
        }
        if (!t.dialogs.calls().empty()) {
            std::fprintf(stderr, "the run failed: %s\n", qPrintable(t.dialogs.calls().back().text));
            return 1;
        }
    } else {
        std::fprintf(stderr, "usage: bench_tool_windows sumstat|forecast\n");
        return 2;
    }
    const double peak = peakSinceResetMb();
    std::printf("%s %.1f ms %.1f MB beyond the loaded matrix (peak %.1f MB, with the matrix %.1f MB)\n",
                which.c_str(), median(times), peak - matrixMb, peak, matrixMb);
}
