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

    // The chooser's four input options, which every way back to it clears, or every option
    // that starts a load.
    enum class Options { Input, Load };
    // Sets those option buttons to not chosen (which starts nothing).
    void clearOptions(Options which);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // What choosing an option starts, and what the chooser does when that load finished.
    struct Choice {
        QRadioButton* option;
        // True when the load landed in the console.
        std::function<bool()> load;
        QStringList clearedAfterSuccess;
        QStringList clearedAfterFailure;
        bool closesAfterSuccess = false;
    };

    void prestoClick();
    void exitClick();
    // Choosing an option starts it; clearing it starts nothing.
    void onChosen(Choice choice);
    void loadFinished(const Choice& choice, bool loaded);
    void clearOptions(const QStringList& names);
    static QStringList inputOptions();
    static QStringList loadOptions();

    App& app_;
    std::unique_ptr<Ui::frmIntro> ui_;
    // The Access table, read when the chooser loads, as the hidden grid holds it.
    std::optional<TextTable> accessSource_;
};

} // namespace tabrix
