#pragma once

#include "widgets/ToolWindow.h"

#include <QWidget>

#include <memory>

namespace Ui {
class frmPassKey;
}

namespace tabrix {

class App;

// A year's table of one-time passwords, one per day and month, from a chosen character set.
// The table lives only in the window.
class frmPassKey : public QWidget, public ToolLaunch {
    Q_OBJECT
public:
    explicit frmPassKey(App& app);
    ~frmPassKey() override;

    // What the toolbar does before showing the window: the first generation asks for the width.
    void prepareLaunch() override;
    void generate();
    void regenerate();
    void clearTable();

private:
    void writeHeadings();

    App& app_;
    std::unique_ptr<Ui::frmPassKey> ui_;
    QString widthTag_; // the width last typed, which Regenerate reuses
};

} // namespace tabrix
