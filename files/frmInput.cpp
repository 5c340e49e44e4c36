#include "files/frmInput.h"

frmInput::frmInput(App& app) : app_(app)
{
    setWindowTitle(QStringLiteral("Tabrix KEYBOARD INPUT"));
}

void frmInput::resetCounts() {}
