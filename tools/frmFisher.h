#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class frmFisher;
}

namespace tabrix {

class App;

// One-way analysis of variance over the chosen fields, followed by Tukey's test between every
// pair of group means.
class frmFisher : public QWidget {
    Q_OBJECT
public:
    explicit frmFisher(App& app, QWidget* parent = nullptr);
    ~frmFisher() override;

    void compute();

private:
    App& app_;
    std::unique_ptr<Ui::frmFisher> ui_;
};

} // namespace tabrix
