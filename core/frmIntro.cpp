/*
 * Builds the input-format chooser as a column of radio buttons. Each button starts one loader with
 * the shared App when clicked. Each is given an object name so that clearOptions, called from
 * other windows, can find it and uncheck it without starting its loader.
 */
#include "core/frmIntro.h"

#include "files/Loaders.h"

#include <QRadioButton>
#include <QVBoxLayout>

#include <functional>

frmIntro::frmIntro(App& app) : app_(app)
{
    setWindowTitle(QStringLiteral("Tabrix Input Format"));
    auto* layout = new QVBoxLayout(this);
    // The object name is the key clearOptions looks the button up by. Actions connect to clicked,
    // which setChecked does not emit, so unchecking a button starts nothing.
    auto option = [&](const char* name, const QString& caption, std::function<void()> action) {
        auto* button = new QRadioButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        connect(button, &QRadioButton::clicked, this, std::move(action));
        layout->addWidget(button);
    };
    option("optKeyboardSelect", QStringLiteral("    Keyboard"), [this] { openKeyboardWindow(app_); });
    option("optFileSelect", QStringLiteral("Tabrix Database"), [this] { loadDatabaseFile(app_); });
    option("optASCIIIN", QStringLiteral("ASCII Text File"),
           [this] { importDelimited(app_, DelimitedOption::AsciiText); });
    option("optAccessIn", QStringLiteral("MS Access MDB File"),
           [this] { importAccess(app_, accessSource_); });
    option("optdBaseIn", QStringLiteral("EXCEL-csv"),
           [this] { importDelimited(app_, DelimitedOption::ExcelCsv); });
    // The Access action reads accessSource_ when it is clicked rather than when it is connected,
    // so it sees the table loaded here.
    accessSource_ = readAccessSource(app_);
}

void frmIntro::clearOptions(const QStringList& names)
{
    for (const QString& name : names)
        if (auto* option = findChild<QRadioButton*>(name)) {
            // Qt will not uncheck a checked auto-exclusive radio button, so exclusivity is turned
            // off for the uncheck and then restored.
            const bool exclusive = option->autoExclusive();
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(exclusive);
        }
}
