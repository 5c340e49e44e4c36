#pragma once

#include "base/TextTable.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QRadioButton;
namespace Ui {
class frmIntro;
}

namespace tabrix {

class App;

// The input-format chooser, opened maximised.
class frmIntro : public QWidget {
    Q_OBJECT
public:
    explicit frmIntro(App& app);
    ~frmIntro() override;

    // Sets the named option buttons to not chosen (which starts nothing).
    void clearOptions(const QStringList& names);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void prestoClick();
    void exitClick();
    // Choosing an option starts it; clearing it starts nothing.
    void onChosen(QRadioButton* option, std::function<void()> action);

    App& app_;
    std::unique_ptr<Ui::frmIntro> ui_;
    // The Access table, read when the chooser loads, as the hidden grid holds it.
    std::optional<TextTable> accessSource_;
};

} // namespace tabrix
