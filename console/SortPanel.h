#pragma once

#include <QWidget>

class QGroupBox;
class QListView;
class QListWidget;
class QRadioButton;

namespace tabrix {

class App;

class KeyListModel;

// The console's sort panel: the field list (a click sorts on that field), the direction, and the
// sorted key list; after showing the keys it asks whether to merge the order into the matrix.
class SortPanel : public QWidget {
    Q_OBJECT
public:
    SortPanel(App& app, QWidget* parent = nullptr);
    ~SortPanel() override;

    // "So&rt": shows the panel with the field names of row 0.
    void open();
    // "Exit Sort", and the find panel's exit.
    void close();
    // A click on the console grid hides the two lists.
    void hideLists();

private:
    void sortOn(int position);
    void showPanel(bool on);

    App& app_;
    QGroupBox* srtSort_;
    QListWidget* lstSort_;
    QRadioButton* optAscending_;
    QRadioButton* optDescending_;
    QRadioButton* optExitSort_;
    QListView* lstSorted_;
    KeyListModel* keys_;
};

} // namespace tabrix
