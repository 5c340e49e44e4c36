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
    // The four options every window that leads back here clears.
    static QStringList inputOptions()
    {
        return {QStringLiteral("optKeyboardSelect"), QStringLiteral("optFileSelect"),
                QStringLiteral("optAccessIn"), QStringLiteral("optASCIIIN")};
    }
    // Every option that starts a load.
    static QStringList allOptions() { return inputOptions() << QStringLiteral("optdBaseIn"); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void cmdPresto_Click();
    void cmdExit_Click();
    // Choosing an option starts it; clearing it starts nothing.
    void onChosen(QRadioButton* option, std::function<void()> action);

    App& app_;
    std::unique_ptr<Ui::frmIntro> ui_;
    // The Access table, read when the chooser loads, as the hidden grid holds it.
    std::optional<TextTable> accessSource_;
};

} // namespace tabrix
