#pragma once

#include "base/Matrix.h"

#include <memory>

#include <QMainWindow>

#include <functional>
#include <string>
#include <vector>

class App;
class ConsoleData;
class MatrixModel;
struct OpResult;
struct WorkingState;
class QAbstractButton;
class QLayout;
class QListWidget;
class QMouseEvent;
class QPushButton;
class QTableView;
namespace tabrix {
class AppearanceList;
class FindPanel;
class GridPane;
class OperationsPanel;
class SortPanel;
} // namespace tabrix

// The data console: the grid CCost holding the matrix, and the operations around it.
// Controls carry their design names as object names; the operations other windows own are
// reached through findChild and the hooks below.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(App& app);
    ~Form1() override;

    Matrix& matrix() { return matrix_; }
    ConsoleData& data() { return *data_; }
    QTableView* grid() const;
    MatrixModel* model() const;
    // Gives the grid the keyboard focus (the window must be visible).
    void focusGrid();

    // The hidden name lists (ConsoleData's, shown by the hidden controls List1, List2,
    // cboCInput and cboCDests).
    void setRecordNames(const std::vector<std::string>& names);
    void setFieldNames(const std::vector<std::string>& names);

    // The toolbar's button click, dispatched on the button's key (compared exactly).
    void toolbarButtonClick(const QString& key);
    // The text of the toolbar information message.
    static QString toolbarDescription();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void buildControls();
    void buildMenu();
    void buildToolbar();
    // Shows the data's hidden name lists in the hidden controls.
    void showNameLists();
    QPushButton* addButton(QLayout* layout, const char* name, const QString& caption,
                           const QString& toolTip = QString());
    void connectButton(const char* name, void (Form1::*handler)());

    // Buttons and menu items.
    void tabFocused();
    void newLineClick();
    void pgUpClick();
    void pgDnClick();
    void homColumnClick();
    void endClick();
    void keyEntryClick();
    void exitClick();
    void homeClick();
    void saveFileClick();

    // The bookmark, identifier, query and shell-out controls (Form1Operations.cpp).
    void wireOperations();
    void bookmarkClick();
    void showBookmarkClick();
    void restoreBookmarkClick();
    void restoreMatrixDataClick();
    void autoIdClick();
    void editByRecordClick();
    void wireQuery();
    void shellOutClick();

    App& app_;
    std::shared_ptr<ConsoleData> data_;
    Matrix& matrix_;
    tabrix::GridPane* grid_ = nullptr;
    tabrix::OperationsPanel* operations_ = nullptr;
    QPushButton* cmdTab_ = nullptr;
    tabrix::AppearanceList* lstGrid_ = nullptr;
    tabrix::SortPanel* sortPanel_ = nullptr;
    tabrix::FindPanel* findPanel_ = nullptr;
    bool exiting_ = false;
};
