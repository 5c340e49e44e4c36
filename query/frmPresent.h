#pragma once

#include <QWidget>

#include <memory>
#include <vector>

namespace Ui {
class frmPresent;
}

namespace tabrix {

class App;
class ClickableLabel;

// The record presentation: one name/value line per field of the shown record (however many, in a
// scrolling area), stepping through the records and changing values in place. It holds no data
// of its own: every fill reads the console's matrix.
class frmPresent : public QWidget {
    Q_OBJECT
public:
    explicit frmPresent(App& app);
    ~frmPresent() override;

    // SHOW: presents the marked record, or says that nothing is marked.
    void showMarked();
    // SHOW from another window: the window is loaded only when there is a mark to present.
    static void present(App& app);

private:
    // Fills the lines for a row of the console grid and shows the window.
    void fill(int row);
    bool reportNoMark();
    void nextClick();
    void previousClick();
    void firstClick();
    void lastClick();
    void lineClick(int field);
    void backClick();
    void exitAllClick();
    void homeClick();
    void ensureLines(int count);

    App& app_;
    std::unique_ptr<Ui::frmPresent> ui_;
    std::vector<ClickableLabel*> names_;
    std::vector<ClickableLabel*> values_;
};

} // namespace tabrix
