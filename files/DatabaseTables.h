#pragma once

namespace tabrix {

class App;

// "Database Table" on the chooser: an SQLite file or the team's PostgreSQL server, then one of
// its tables or views, loaded as the matrix. The chooser closes on success and stays (the option
// cleared) otherwise.
void loadDatabaseTable(App& app);

// "Database Table" on the save window: the matrix into a table, back into the one it was loaded
// from or into one of a name the user gives. True when it was saved.
bool saveDatabaseTable(App& app);

} // namespace tabrix
