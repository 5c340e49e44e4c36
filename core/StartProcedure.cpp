/*
 * Loads Form1 through the window registry when it is not yet loaded, and shows it.
 */
#include "core/StartProcedure.h"

#include "console/Form1.h"
#include "core/App.h"

void runStartProcedure(App& app) { app.forms.get<Form1>()->show(); }
