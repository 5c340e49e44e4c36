#pragma once

#include <QWidget>

class App;
class QTextEdit;

// Holds the "What is Tabrix?" text for its message box; loaded, never shown.
class frmTabrixInfo : public QWidget {
    Q_OBJECT
public:
    explicit frmTabrixInfo(App& app);

    QTextEdit* txtInfo1 = nullptr;
};
