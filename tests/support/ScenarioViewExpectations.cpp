// Expectations on where things are on the screen: a window's place and what the console grid
// shows of a cell.
#include "console/Form1.h"
#include "tests/support/ScenarioContext.h"
#include "widgets/MatrixModel.h"

#include <QScreen>
#include <QTableView>

#include <cstdlib>

namespace tabrix {

namespace {
using Args = ScenarioArgs;
using Ctx = ScenarioContext;

std::string pointText(const QPoint& p)
{
    return "(" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ")";
}

// The window's frame has its centre within a few pixels of the middle of its screen's
// available area.
void centredExp(Ctx& ctx, const Args& a)
{
    QWidget* window = ctx.form(a.qtext(0));
    if (!window->isVisible())
        throw ScenarioFailure(a.text(0) + " is not visible");
    const QScreen* screen = window->screen();
    if (!screen)
        throw ScenarioFailure(a.text(0) + " is on no screen");
    const QPoint middle = screen->availableGeometry().center();
    const QPoint centre = window->frameGeometry().center();
    if (std::abs(centre.x() - middle.x()) > 2 || std::abs(centre.y() - middle.y()) > 2)
        throw ScenarioFailure(a.text(0) + " has its centre at " + pointText(centre) +
                              ", the screen's middle is " + pointText(middle));
}

// Whether cell (r, c) of the console grid is wholly on screen: in the body's viewport, or, for a
// cell drawn as a fixed header, in the header's. Where it is not, `where` tells the first cell
// shown.
bool cellInView(Ctx& ctx, const Args& a, std::string* where)
{
    Form1& console = ctx.console(true);
    const Matrix& m = console.matrix();
    const int r = a.integer(0, "the row");
    const int c = a.integer(1, "the column");
    if (!m.contains(r, c))
        throw ScenarioFailure("cell (" + std::to_string(r) + ", " + std::to_string(c) +
                              ") is outside the grid");
    QTableView* grid = console.grid();
    // A fixed row or column is drawn as a header, which never scrolls out along it.
    const int col = c - m.FixedCols();
    const int row = r - m.FixedRows();
    const bool colInView =
        col < 0 || (grid->columnViewportPosition(col) >= 0 &&
                    grid->columnViewportPosition(col) + grid->columnWidth(col) <= grid->viewport()->width());
    const bool rowInView =
        row < 0 || (grid->rowViewportPosition(row) >= 0 &&
                    grid->rowViewportPosition(row) + grid->rowHeight(row) <= grid->viewport()->height());
    *where = "the first cell shown is (" + std::to_string(grid->rowAt(0) + m.FixedRows()) + ", " +
             std::to_string(grid->columnAt(0) + m.FixedCols()) + ")";
    return colInView && rowInView;
}

void inviewExp(Ctx& ctx, const Args& a)
{
    std::string where;
    if (!cellInView(ctx, a, &where))
        throw ScenarioFailure("cell (" + a.text(0) + ", " + a.text(1) + ") is scrolled out of view; " +
                              where);
}

void outofviewExp(Ctx& ctx, const Args& a)
{
    std::string where;
    if (cellInView(ctx, a, &where))
        throw ScenarioFailure("cell (" + a.text(0) + ", " + a.text(1) + ") is in view; " + where);
}

} // namespace

ScenarioTable scenarioViewExpectations()
{
    return {
        {"centred", {"expect centred FORM", 1, 1, centredExp}},
        {"inview", {"expect inview R C", 2, 2, inviewExp}},
        {"outofview", {"expect outofview R C", 2, 2, outofviewExp}},
    };
}

} // namespace tabrix
