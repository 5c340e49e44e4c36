#pragma once

#include "base/Matrix.h"

#include <memory>

#include <QMainWindow>
#include <QModelIndex>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class App;
class ConsoleData;
class ConsoleGridDelegate;
class MatrixModel;
struct OpResult;
struct WorkingState;
class QAbstractButton;
class QLayout;
class QListWidget;
class QMouseEvent;
class QKeyEvent;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;
namespace tabrix {
class FindPanel;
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
    QTableView* grid() const { return grid_; }
    MatrixModel* model() const { return model_; }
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
    QPushButton* addButton(QLayout* layout, const char* name, const QString& caption,
                           const QString& toolTip = QString());
    QRadioButton* addOption(QLayout* layout, const char* name, const QString& caption,
                            const QString& toolTip);
    void connectButton(const char* name, void (Form1::*handler)());

    // Grid events.
    bool gridKeyPress(QKeyEvent* event);
    void gridMousePress(QMouseEvent* event);
    void gridMouseRelease(QMouseEvent* event);
    void gridClick();
    void matrixCurrentChanged(int row, int col);
    void viewCurrentChanged(const QModelIndex& current);
    void showCurrentInView();
    void showFixedHeaders(int fixedRows, int fixedCols);
    // The corner cell's text and colour where the two headers meet.
    void showCorner();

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
    void showGridAppearance();

    // The operations of the option buttons and of the bookmark, identifier, appearance and
    // shell-out controls (Form1Operations.cpp).
    void wireOperations();
    void runOperation(const QString& name, const std::function<OpResult(Matrix&, WorkingState&)>& op);
    void showMessages(const OpResult& result);
    // Sets an option button back to unselected, so the same operation can be chosen again.
    void unselectOption(const QString& name);
    void bookmarkClick();
    void showBookmarkClick();
    void restoreBookmarkClick();
    void restoreMatrixDataClick();
    void autoIdClick();
    void editByRecordClick();
    void wireQuery();
    void gridAppearanceClick(int item);
    void shellOutClick();
    void applyGridFont(const QFont& font);
    void applyFixedGridColor(const QColor& color);
    void applyGridLines(int style);

    App& app_;
    std::shared_ptr<ConsoleData> data_;
    Matrix& matrix_;
    MatrixModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
    QLabel* corner_ = nullptr;
    QPushButton* cmdTab_ = nullptr;
    QListWidget* lstGrid_ = nullptr;
    tabrix::SortPanel* sortPanel_ = nullptr;
    tabrix::FindPanel* findPanel_ = nullptr;
    // The common dialog treats Cancel as an error once the appearance list has used it.
    bool dialogCancelError_ = false;
    ConsoleGridDelegate* gridLook_ = nullptr;

    // The cell last entered, so a move raises leave and enter once.
    int enteredRow_ = 0;
    int enteredCol_ = 0;
    // Set while the view is being moved to the matrix's current cell.
    bool syncingView_ = false;
    // The cell a left button went down on, while it is held.
    std::optional<std::pair<int, int>> pressedCell_;
    bool exiting_ = false;
};
