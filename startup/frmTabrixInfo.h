#pragma once

#include <QWidget>

class QTextEdit;

namespace tabrix {

class App;

// Holds the "What is Tabrix?" text for its message box; loaded, never shown.
class frmTabrixInfo : public QWidget {
    Q_OBJECT
public:
    explicit frmTabrixInfo(App& app);

    QTextEdit* txtInfo1 = nullptr;
};

} // namespace tabrix
