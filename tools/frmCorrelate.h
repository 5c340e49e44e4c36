#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class frmCorrelate;
}

namespace tabrix {

class App;

// Pearson's r between every pair of the chosen fields, coloured against the critical values of r.
class frmCorrelate : public QWidget {
    Q_OBJECT
public:
    explicit frmCorrelate(App& app, QWidget* parent = nullptr);
    ~frmCorrelate() override;

    void compute();

private:
    App& app_;
    std::unique_ptr<Ui::frmCorrelate> ui_;
};

} // namespace tabrix
