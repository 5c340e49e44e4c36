#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class frmTestM;
}

namespace tabrix {

class App;

// The mean t-test: pairwise Student's t on pooled variance between the chosen fields.
class frmTestM : public QWidget {
    Q_OBJECT
public:
    explicit frmTestM(App& app, QWidget* parent = nullptr);
    ~frmTestM() override;

    void compute();

private:
    App& app_;
    std::unique_ptr<Ui::frmTestM> ui_;
};

} // namespace tabrix
