#pragma once

#include "base/Matrix.h"

#include <memory>

#include <QMainWindow>

#include <string>
#include <vector>

class QAction;
class QMouseEvent;
class QTableView;
namespace Ui {
class Form1;
}

namespace tabrix {

class App;
class ConsoleDocument;
class MatrixModel;
class AppearanceList;
class FindPanel;
class GridPane;
class OperationsPanel;
class SortPanel;

// The data console: the grid CCost holding the matrix, and the operations around it, each panel
// its own class (the grid pane, the operations, the appearance list, sort and find). Controls
// carry their design names as object names.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(App& app);
    ~Form1() override;

    Matrix& matrix() { return matrix_; }
    ConsoleDocument& data() { return document_; }
    QTableView* grid() const;
    MatrixModel* model() const;
    // Gives the grid the keyboard focus (the window must be visible).
    void focusGrid();

    // The hidden name lists (ConsoleDocument's, shown by the hidden controls List1, List2,
    // cboCInput and cboCDests).
    void setRecordNames(const std::vector<std::string>& names);
    void setFieldNames(const std::vector<std::string>& names);

    // The toolbar's button click, dispatched on the button's key (compared exactly).
    void toolbarButtonClick(const QString& key);
    // The text of the toolbar information message.
    static QString toolbarDescription();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void buildPanels();
    void buildToolbar();
    // "&Undo" and "&Redo": menu items and toolbar buttons whose captions name the step.
    void buildHistoryActions();
    void showHistory();
    void undoClick();
    void redoClick();
    // Shows the data's hidden name lists in the hidden controls.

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
    ConsoleDocument& document_;
    Matrix& matrix_;
    std::unique_ptr<Ui::Form1> ui_;
    tabrix::GridPane* grid_ = nullptr;
    tabrix::OperationsPanel* operations_ = nullptr;
    tabrix::AppearanceList* lstGrid_ = nullptr;
    tabrix::SortPanel* sortPanel_ = nullptr;
    tabrix::FindPanel* findPanel_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
};

} // namespace tabrix
