// Fills a 20000 x 50 matrix through Matrix, hands it to a table view and scrolls to the end,
// printing each step's time and the peak memory. Runs offscreen unless a platform is given.

#include "base/Matrix.h"
#include "widgets/MatrixModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>

#include <sys/resource.h>

#include <cstdio>
#include <string>

using namespace tabrix;

namespace {

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void report(const char* step, const QElapsedTimer& timer)
{
    std::printf("%-34s %8.1f ms   peak %7.1f MB\n", step, timer.nsecsElapsed() / 1e6,
                peakKilobytes() / 1024.0);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Checked at the end through the model: row 19999 and column 49 must read "19999.49".
    constexpr int kRows = 20000;
    constexpr int kCols = 50;
    std::printf("grid %d x %d\n", kRows, kCols);
    std::printf("%-34s %11s   peak %7.1f MB\n", "before filling", "", peakKilobytes() / 1024.0);

    QElapsedTimer timer;
    timer.start();
    // The matrix starts at 10 x 10, and the model is built on it before the batch opens. The model
    // therefore exists throughout the timed resize and fill.
    Matrix matrix(10, 10);
    MatrixModel model(matrix);
    {
        // The batch lasts until the closing brace, so ending it is counted in the fill's time.
        // Each cell reads "row.column", for example "0.0" through "19999.49".
        Matrix::Batch batch(matrix);
        matrix.resize(kRows, kCols);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c)
                matrix.setCell(r, c, std::to_string(r) + "." + std::to_string(c));
    }
    report("fill through Matrix (one batch)", timer);

    timer.restart();
    QTableView view;
    view.setModel(&model);
    view.resize(1000, 700);
    view.show();
    // Processing events here lets the layout and painting that show() queues happen inside the
    // timed step.
    QApplication::processEvents();
    report("hand to the view and show", timer);

    timer.restart();
    view.scrollToBottom();
    QApplication::processEvents();
    report("scroll to the end", timer);

    timer.restart();
    matrix.setCurrent(kRows - 1, kCols - 1);
    view.setCurrentIndex(model.indexOf(kRows - 1, kCols - 1));
    view.scrollTo(view.currentIndex());
    QApplication::processEvents();
    report("move to the last cell", timer);

    const QModelIndex last = model.indexOf(kRows - 1, kCols - 1);
    std::printf("last cell shown: %s\n\n", qPrintable(model.data(last).toString()));
    // The exit status is 0 only when the last cell holds the text the fill wrote, so a fill that
    // fails also fails the run.
    return model.data(last).toString() == QStringLiteral("19999.49") ? 0 : 1;
}
