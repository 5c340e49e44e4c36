#include "startup/NewDatabase.h"

#include "core/App.h"
#include "core/Navigation.h"

namespace tabrix {

bool openNewDatabase(App& app)
{
    if (!app.navigation().mayDropMatrix())
        return false;
    WorkingState& state = app.state;
    state.NewDatabase = true;
    Matrix& grid = app.matrix();
    // A console left open behind the chooser must not lend its cells to the new database.
    grid.assign(TextTable(25, 10));
    grid.setChanged(false);
    state.ColumnClip.assign(26, std::string());
    state.RowClip.assign(11, std::string());
    grid.setFixedCols(0);
    grid.setFixedRows(0);
    grid.setCurrent(0, 0);
    app.navigation().showConsole();
    return true;
}

} // namespace tabrix
