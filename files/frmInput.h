#pragma once

#include <QWidget>

class App;

// The keyboard creation window.
class frmInput : public QWidget {
    Q_OBJECT
public:
    explicit frmInput(App& app);

    // What the windows leading back to the chooser do here: the two count labels are emptied
    // and the two ways on are disabled.
    void resetCounts();

private:
    App& app_;
};
