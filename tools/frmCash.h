#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class frmCash;
}

namespace tabrix {

class App;

// Payback, present value and rate of return of up to four investment accounts.
class frmCash : public QWidget {
    Q_OBJECT
public:
    explicit frmCash(App& app, QWidget* parent = nullptr);
    ~frmCash() override;

    void compute();

private:
    App& app_;
    std::unique_ptr<Ui::frmCash> ui_;
};

} // namespace tabrix
