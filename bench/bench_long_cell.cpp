// One cell of 2,000,000 characters in the console: the time to show the console with it, to
// click cells, to resize the window and to move onto the long cell, with the long text once as
// a value, once as a field name (row 0, drawn in the header) and once as a record identifier
// (column 0, drawn in the side header). Runs the real console window offscreen unless a
// platform is given (QT_QPA_PLATFORM=xcb under Xvfb).

#include "console/Form1.h"
#include "core/App.h"
#include "core/Navigation.h"
#include "tests/support/TestApp.h"
#include "widgets/MatrixModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

#include <cstdio>
#include <string>

using namespace tabrix;

namespace {

constexpr int kLongLength = 2'000'000;

std::string longText()
{
    // Words, so a wrapping layout has line breaks to look for.
    static const std::string word = "quarterly ";
    std::string text;
    text.reserve(kLongLength);
    while (text.size() + word.size() <= kLongLength)
        text += word;
    text.resize(kLongLength, 'x');
    return text;
}

void settle(Form1& console)
{
    QApplication::processEvents();
    console.repaint();
    QApplication::processEvents();
}

double ms(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

void clickCell(Form1& console, int row, int col)
{
    QTableView* grid = console.grid();
    const QModelIndex index = console.model()->indexOf(row, col);
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(index).center());
}

// Times one run with the long text (or, for comparison, a short one) at (row, col) of a 30 x 10
// matrix.
void run(const char* where, int row, int col, bool longCell = true)
{
    TestApp t;
    App& app = t.app;
    Matrix& m = app.matrix();
    {
        Matrix::Batch batch(m);
        m.resize(30, 10);
        for (int r = 0; r < 30; ++r)
            for (int c = 0; c < 10; ++c)
                m.setCell(r, c, std::to_string(r) + "." + std::to_string(c));
        m.setCell(row, col, longCell ? longText() : std::string("short"));
        m.setCurrent(1, 1);
    }
    Form1& console = *app.forms.get<Form1>();
    console.resize(1000, 700);

    QElapsedTimer timer;
    timer.start();
    app.navigation().showConsole(true);
    settle(console);
    const double shown = ms(timer);

    constexpr int kClicks = 5;
    timer.restart();
    for (int i = 0; i < kClicks; ++i) {
        clickCell(console, 2 + i, 2 + (i % 3));
        settle(console);
    }
    const double click = ms(timer) / kClicks;

    constexpr int kResizes = 5;
    timer.restart();
    for (int i = 0; i < kResizes; ++i) {
        console.resize(1000 + 40 * (i % 2 ? -1 : 1) * (i + 1), 700 + 10 * i);
        settle(console);
    }
    const double resize = ms(timer) / kResizes;

    timer.restart();
    const bool body = row >= m.FixedRows() && col >= m.FixedCols();
    if (body)
        clickCell(console, row, col);
    else
        m.setCurrent(row == 0 ? 1 : row, col == 0 ? 1 : col);
    settle(console);
    const double onto = ms(timer);

    std::printf(
        "%-22s show %9.1f ms   click %9.1f ms   resize %9.1f ms   onto it %9.1f ms   kept %zu chars\n", where,
        shown, click, resize, onto, m.cell(row, col).size());
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::printf("one cell of %d characters in a 30 x 10 console (%s)\n", kLongLength,
                qPrintable(QApplication::platformName()));
    // One place may be named (short, value, field, id); without one, all run.
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (only.isEmpty() || only == QStringLiteral("short"))
        run("no long cell", 1, 1, false);
    if (only.isEmpty() || only == QStringLiteral("value"))
        run("value (1, 1)", 1, 1);
    if (only.isEmpty() || only == QStringLiteral("field"))
        run("field name (0, 1)", 0, 1);
    if (only.isEmpty() || only == QStringLiteral("id"))
        run("record id (1, 0)", 1, 0);
    return 0;
}
