#include "startup/NewDatabase.h"

#include "core/App.h"
#include "core/Navigation.h"

namespace tabrix {

bool openNewDatabase(App& app)
{
    if (!app.navigation().mayDropMatrix())
        return false;
    ConsoleDocument& document = app.document();
    // A console left open behind the chooser must not lend its cells to the new database.
    DocumentLoad blank;
    blank.grid = TextTable(25, 10);
    blank.fixedRows = 0;
    blank.fixedCols = 0;
    blank.row = 0;
    blank.col = 0;
    document.load(std::move(blank));
    ConsoleState& state = document.state;
    state.NewDatabase = true;
    state.ColumnClip.assign(26, std::string());
    state.RowClip.assign(11, std::string());
    app.navigation().showConsole();
    return true;
}

} // namespace tabrix
