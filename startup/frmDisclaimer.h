#pragma once

#include <QWidget>

class QTextEdit;

namespace tabrix {

class App;

// Holds the disclaimer text for its message box; loaded, never shown.
class frmDisclaimer : public QWidget {
    Q_OBJECT
public:
    explicit frmDisclaimer(App& app);

    QTextEdit* Text1 = nullptr;
};

} // namespace tabrix
