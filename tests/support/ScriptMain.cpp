// tabrix-script FILE...: runs scenario files against the real windows, offscreen, with
// scripted services; prints each failure and "N passed, N failed".
#include "tests/support/ScenarioRunner.h"

#include <QApplication>

#include <iostream>

using namespace tabrix;

namespace {
// The offscreen platform's notices about what it cannot do are noise here; everything else the
// program or Qt warns about is shown.
QtMessageHandler qtDefault = nullptr;

void filterMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")) ||
        message.contains(QLatin1String("XDG_RUNTIME_DIR")))
        return;
    qtDefault(type, context, message);
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own event dispatcher, so an error thrown by a handler run from the event queue
    // reaches the runner instead of ending the process inside glib.
    if (qEnvironmentVariableIsEmpty("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
    qtDefault = qInstallMessageHandler(filterMessages);
    QApplication app(argc, argv);

    QStringList files = QApplication::arguments().mid(1);
    ScenarioRunner runner(std::cout);
    if (files.removeAll(QStringLiteral("-v")) > 0)
        runner.setVerbose(true);
    if (files.isEmpty()) {
        std::cerr << "usage: tabrix-script [-v] FILE...\n";
        return 2;
    }
    ScenarioResult total;
    for (const QString& file : files) {
        const ScenarioResult r = runner.runFile(file);
        total.passed += r.passed;
        total.failed += r.failed;
    }
    std::cout << total.passed << " passed, " << total.failed << " failed" << std::endl;
    return total.failed == 0 ? 0 : 1;
}
