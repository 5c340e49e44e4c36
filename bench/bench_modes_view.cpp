// The summary statistics' modes list with 1,000,000 values: the list built from the sorted
// values, handed to a list view set up as the window sets it up, shown and scrolled to the end.
// Runs offscreen unless a platform is given.
#include "tools/ModesListModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tabrix;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<double> values(1000000);
    unsigned h = 12345;
    for (double& v : values) {
        h = h * 1103515245u + 12345u;
        v = (h % 1000000) / 100.0;
    }
    std::sort(values.begin(), values.end());

    QElapsedTimer timer;
    timer.start();
    tabrix::ModesListModel model;
    model.setList(tabrix::ModesList(values));
    std::printf("modes list of 1,000,000 values built: %.1f ms\n", timer.nsecsElapsed() / 1e6);

    timer.restart();
    QListView view;
    view.setFlow(QListView::TopToBottom);
    view.setWrapping(true);
    showModesWhole(&view, &model);
    view.resize(400, 300);
    view.show();
    QApplication::processEvents();
    std::printf("shown (every entry placed): %.1f ms\n", timer.nsecsElapsed() / 1e6);
    timer.restart();
    view.scrollToBottom();
    QApplication::processEvents();
    std::printf("scrolled to the last entry: %.1f ms\n", timer.nsecsElapsed() / 1e6);
}
