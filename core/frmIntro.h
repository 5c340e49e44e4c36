#pragma once

#include "core/TextTable.h"

#include <QStringList>
#include <QWidget>

class App;

// The input-format chooser.
class frmIntro : public QWidget {
    Q_OBJECT
public:
    explicit frmIntro(App& app);

    // Sets the named option buttons to not chosen (which starts nothing).
    void clearOptions(const QStringList& names);
    // The four options every window that leads back here clears.
    static QStringList inputOptions()
    {
        return {QStringLiteral("optKeyboardSelect"), QStringLiteral("optFileSelect"),
                QStringLiteral("optAccessIn"), QStringLiteral("optASCIIIN")};
    }

private:
    App& app_;
    // The Access table, read when the chooser loads (the hidden grid MSFlexGrid1).
    TextTable accessSource_;
};
