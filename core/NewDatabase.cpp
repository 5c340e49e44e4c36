#include "core/NewDatabase.h"

#include "console/Form1.h"
#include "core/App.h"
#include "files/Loaders.h"

bool openNewDatabase(App& app)
{
    if (!mayDropMatrix(app))
        return false;
    WorkingState& state = app.state;
    state.NewDatabase = true;
    Form1* console = app.forms.get<Form1>();
    Matrix& grid = console->matrix();
    // A console left open behind the chooser must not lend its cells to the new database.
    grid.assign(TextTable(25, 10));
    grid.setChanged(false);
    state.ColumnClip.assign(26, std::string());
    state.RowClip.assign(11, std::string());
    console->setEnabled(true);
    console->show();
    grid.setFixedCols(0);
    grid.setFixedRows(0);
    grid.setCurrent(0, 0);
    console->focusGrid();
    return true;
}
