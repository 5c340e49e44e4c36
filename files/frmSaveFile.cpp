#include "files/frmSaveFile.h"

frmSaveFile::frmSaveFile(App& app) : app_(app)
{
    setWindowTitle(QStringLiteral("Tabrix File Save"));
}
