#pragma once

#include <QModelIndex>
#include <QTableView>

#include <functional>
#include <optional>
#include <string>
#include <utility>

class QKeyEvent;
class QLabel;
class QMouseEvent;

namespace tabrix {

class App;
class ConsoleGridDelegate;
class Matrix;
class MatrixModel;

// The console grid CCost: the view over the console's matrix, its keys into the current cell,
// its clicks feeding the mark and the selection, the corner where the two header lines meet,
// and the looks the appearance list gives it.
class GridPane : public QTableView {
    Q_OBJECT
public:
    GridPane(App& app, Matrix& matrix, QWidget* parent = nullptr);
    ~GridPane() override;

    MatrixModel* matrixModel() const { return model_; }
    // Gives the grid the keyboard focus (the window must be visible).
    void focusGrid();

    // What the appearance list applies to the view.
    void applyGridFont(const QFont& font);
    void applyFixedGridColor(const QColor& color);
    void applyGridLines(int style);

    // A click on a cell closes the lists that float over the grid, before and after the mark
    // takes the click.
    std::function<void()> closeLists;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool gridKeyPress(QKeyEvent* event);
    void typeIntoCell(std::string text);
    void gridMousePress(QMouseEvent* event);
    void gridMouseRelease(QMouseEvent* event);
    void gridClick();
    void matrixCurrentChanged(int row, int col);
    void viewCurrentChanged(const QModelIndex& current);
    void showCurrentInView();
    void showFixedHeaders(int fixedRows, int fixedCols);
    // The corner cell's text and colour where the two headers meet.
    void showCorner();

    App& app_;
    Matrix& matrix_;
    MatrixModel* model_ = nullptr;
    QLabel* corner_ = nullptr;
    ConsoleGridDelegate* gridLook_ = nullptr;

    // The cell last entered, so a move raises leave and enter once.
    int enteredRow_ = 0;
    int enteredCol_ = 0;
    // Set while the view is being moved to the matrix's current cell.
    bool syncingView_ = false;
    // The cell a left button went down on, while it is held.
    std::optional<std::pair<int, int>> pressedCell_;
};

} // namespace tabrix
