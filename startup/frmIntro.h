#pragma once

#include "base/TextTable.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QRadioButton;
class QTableView;

namespace tabrix {

class App;

// The input-format chooser, opened maximised.
class frmIntro : public QWidget {
    Q_OBJECT
public:
    explicit frmIntro(App& app);

    // Sets the named option buttons to not chosen (which starts nothing).
    void clearOptions(const QStringList& names);
    // The four options every window that leads back here clears.
    static QStringList inputOptions()
    {
        return {QStringLiteral("optKeyboardSelect"), QStringLiteral("optFileSelect"),
                QStringLiteral("optAccessIn"), QStringLiteral("optASCIIIN")};
    }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void cmdPresto_Click();
    void cmdExit_Click();
    // Choosing an option starts it; clearing it starts nothing.
    void onChosen(const char* option, std::function<void()> action);
    QRadioButton* addOption(QWidget* frame, const char* name, const QString& caption, const QString& toolTip);

    App& app_;
    QTableView* MSFlexGrid1_ = nullptr;
    // The Access table, read when the chooser loads, as the hidden grid holds it.
    std::optional<TextTable> accessSource_;
};

} // namespace tabrix
