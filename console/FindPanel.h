#pragma once

#include <QWidget>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLineEdit;

namespace tabrix {

class App;

// The console's find panel: the search text, Match Case, and the check boxes used as buttons
// (Find, Find Next, Exit). The search position is the mark of the working state.
class FindPanel : public QWidget {
    Q_OBJECT
public:
    // grid is the console grid, which Find Next hides while it scans.
    FindPanel(App& app, QWidget* grid, QWidget* parent = nullptr);
    ~FindPanel() override;

    // "&Find": shows the panel; the console's current cell becomes where Find Next starts.
    void open();

    // What the panel asks of the console around it.
    std::function<void()> closeSortPanel;
    std::function<void()> focusGrid;

private:
    void textChanged();
    void findChanged(bool checked);
    void nextChanged(bool checked);
    void closePanel();
    void findClosingSteps();

    App& app_;
    QWidget* grid_;
    QGroupBox* fraFind_;
    QLineEdit* txtString_;
    QCheckBox* chkCase_;
    QCheckBox* chkFind_;
    QCheckBox* chkNext_;
    QCheckBox* txtExit_;
};

} // namespace tabrix
