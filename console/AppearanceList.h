#pragma once

#include <QListWidget>

namespace tabrix {

class App;
class Matrix;

class GridPane;

// The grid appearance list lstGrid ("Se&tup"): floats over the console grid while shown; an
// item fixes or unfixes the headers, or changes the grid's font, header-line colour or grid lines.
class AppearanceList : public QListWidget {
    Q_OBJECT
public:
    AppearanceList(App& app, Matrix& matrix, GridPane* grid, QWidget* parent = nullptr);

    // Shows the list over the grid's top-left corner.
    void showOverGrid();

    // The common dialog treats Cancel as an error once this list has used it.
    bool dialogCancelError() const { return dialogCancelError_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void itemChosen(int item);

    App& app_;
    Matrix& matrix_;
    GridPane* grid_;
    bool dialogCancelError_ = false;
};

} // namespace tabrix
