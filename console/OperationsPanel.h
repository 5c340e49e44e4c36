#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class QRadioButton;
namespace Ui {
class OperationsPanel;
}

namespace tabrix {

class App;
class Matrix;
struct OpResult;
struct ConsoleState;

// The console's operation option buttons: the mark, structure, clearing and clipboard
// operations. Choosing one runs it on the console's matrix and shows its messages; every option
// but "Set Mark " can be chosen again at once.
class OperationsPanel : public QWidget {
    Q_OBJECT
public:
    OperationsPanel(App& app, Matrix& matrix, QWidget* parent = nullptr);
    ~OperationsPanel() override;

    // Asked of the console when an operation leaves the grid to take the focus.
    std::function<void()> focusGrid;

private:
    void runOperation(QRadioButton* option, const std::function<OpResult(Matrix&, ConsoleState&)>& op);

    App& app_;
    Matrix& matrix_;
    std::unique_ptr<Ui::OperationsPanel> ui_;
};

} // namespace tabrix
