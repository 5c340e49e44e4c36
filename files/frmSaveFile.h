#pragma once

#include <QWidget>

class App;

// The save window.
class frmSaveFile : public QWidget {
    Q_OBJECT
public:
    explicit frmSaveFile(App& app);

private:
    App& app_;
};
