#include "startup/NewDatabase.h"

#include "console/Form1.h"
#include "core/App.h"

void openNewDatabase(App& app)
{
    WorkingState& state = app.state;
    state.NewDatabase = true;
    Form1* console = app.forms.get<Form1>();
    Matrix& grid = console->matrix();
    grid.resize(25, 10);
    state.ColumnClip.assign(26, std::string());
    state.RowClip.assign(11, std::string());
    console->setEnabled(true);
    console->show();
    grid.setFixedCols(0);
    grid.setFixedRows(0);
    grid.setCurrent(0, 0);
    console->focusGrid();
}
