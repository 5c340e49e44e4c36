#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

class App;
class QRadioButton;
class QTableView;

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

    // The options that start a loader. "    Keyboard" opens the keyboard window itself; the
    // others run what is registered for them, and do nothing while nothing is.
    enum class Option { TabrixDatabase, AsciiText, AccessMdb, ExcelCsv };
    using OptionHandler = std::function<void(App&)>;
    // Registers what choosing the option starts, for every chooser loaded from now on and the one
    // loaded now; an empty handler makes the option inert again.
    static void setOptionHandler(Option option, OptionHandler handler);
    // The option button's object name ("optFileSelect", "optASCIIIN", "optAccessIn", "optdBaseIn").
    static QString optionName(Option option);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void cmdPresto_Click();
    void cmdExit_Click();
    void optKeyboardSelect_Click();
    QRadioButton* addOption(QWidget* frame, const char* name, const QString& caption, const QString& toolTip);

    App& app_;
    QTableView* MSFlexGrid1_ = nullptr;
};
