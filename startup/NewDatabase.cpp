#include "startup/NewDatabase.h"

#include "core/App.h"
#include "core/Navigation.h"

void openNewDatabase(App& app)
{
    WorkingState& state = app.state;
    state.NewDatabase = true;
    Matrix& grid = app.matrix();
    grid.resize(25, 10);
    state.ColumnClip.assign(26, std::string());
    state.RowClip.assign(11, std::string());
    grid.setFixedCols(0);
    grid.setFixedRows(0);
    grid.setCurrent(0, 0);
    app.navigation().showConsole();
}
