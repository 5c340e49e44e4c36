// PassKey tables: the table's generation from the system's cryptographic generator (random bytes
// drawn in bulk), up to widths of 32767 characters, and the whole "Generate" of the real window,
// from the click to the table drawn, at the widths it accepts (up to kWidestPassKey; a wider
// password takes the window seconds to measure and draw, so it refuses one). Runs offscreen
// unless a platform is given (QT_QPA_PLATFORM=xcb under Xvfb).

#include "tests/support/TestApp.h"
#include "tools/PassKey.h"
#include "tools/frmPassKey.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>

using namespace tabrix;

namespace {

struct Times {
    double wallMs = 1e300;
    double cpuMs = 1e300; // the process's own processor time, apart from other programs' load
};

template <typename F> Times best(int repeats, F&& f)
{
    Times t;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer timer;
        const std::clock_t cpu = std::clock();
        timer.start();
        f();
        t.wallMs = std::min(t.wallMs, timer.nsecsElapsed() / 1e6);
        t.cpuMs = std::min(t.cpuMs, (std::clock() - cpu) * 1000.0 / CLOCKS_PER_SEC);
    }
    return t;
}

void generation()
{
    for (int option : {1, 5, 8, 9})
        for (int width : {8, kWidestPassKey, 1000, 5000, 32767}) {
            const Times t = best(3, [&] { (void)generatePassKeyTable(option, width); });
            std::printf("table, option %d, width %5d: %8.1f ms (processor %8.1f ms)\n", option, width,
                        t.wallMs, t.cpuMs);
        }
}

void window()
{
    TestApp t;
    auto* passKey = static_cast<frmPassKey*>(t.app.forms.load(QStringLiteral("frmPassKey")));
    passKey->showMaximized();
    QApplication::processEvents();
    auto* table = passKey->findChild<QTableWidget*>(QStringLiteral("grdPass"));
    for (const char* option : {"Option5", "Option9"}) {
        passKey->findChild<QRadioButton*>(QString::fromLatin1(option))->click();
        for (int width : {8, 64, kWidestPassKey}) {
            const Times times = best(3, [&] {
                t.app.document().state.FreshCell = false;
                t.dialogs.answerInput(QString::number(width));
                passKey->findChild<QPushButton*>(QStringLiteral("cmdCompute"))->click();
                QApplication::processEvents();
                passKey->repaint();
                QApplication::processEvents();
            });
            const QString first = table->item(1, 1)->text();
            std::printf(
                "window Generate, %s, width %5d: %8.1f ms (processor %8.1f ms); a password holds %lld "
                "characters\n",
                option, width, times.wallMs, times.cpuMs, static_cast<long long>(first.size()));
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    generation();
    window();
}
