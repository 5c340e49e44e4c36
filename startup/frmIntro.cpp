#include "startup/frmIntro.h"

#include "core/App.h"
#include "core/Navigation.h"
#include "core/OptionButton.h"
#include "files/Loaders.h"
#include "platform/Session.h"
#include "startup/NewDatabase.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tabrix {

namespace {

QLabel* heading(const QString& text, int pointSize, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setPointSize(pointSize);
    f.setBold(true);
    label->setFont(f);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

frmIntro::frmIntro(App& app) : app_(app)
{
    setWindowTitle(QStringLiteral("Tabrix Input Format"));
    setWindowState(Qt::WindowMaximized);

    auto* layout = new QVBoxLayout(this);
    auto* title1 = heading(QStringLiteral("Database/Matrix  Creation"), 22, this);
    title1->setObjectName(QStringLiteral("lblCreation"));
    auto* title2 = heading(QStringLiteral("and a Portal to data analysis methods"), 16, this);
    title2->setObjectName(QStringLiteral("lblPortal"));
    auto* title3 = heading(
        QStringLiteral(
            "data moments,correlation,ANOVA,t-tests,Passkey,cash-flow,random generators,sales forecasting"),
        11, this);
    title3->setObjectName(QStringLiteral("lblMethods"));
    layout->addWidget(title1);
    layout->addWidget(title2);
    layout->addWidget(title3);

    auto* cmdPresto = new QPushButton(QStringLiteral("PRESTO"), this);
    cmdPresto->setObjectName(QStringLiteral("cmdPresto"));
    cmdPresto->setToolTip(QStringLiteral("Go Edit Now"));
    cmdPresto->setMinimumHeight(40);

    auto* fraSource = new QGroupBox(QStringLiteral("Input source"), this);
    fraSource->setObjectName(QStringLiteral("fraInputSource"));
    new QVBoxLayout(fraSource);
    addOption(fraSource, "optKeyboardSelect", QStringLiteral("    Keyboard"),
              QStringLiteral("All input from Keyboard"));
    addOption(fraSource, "optFileSelect", QStringLiteral("Tabrix Database"),
              QStringLiteral("Input from C:\\VORN\\Test\\*.txt in Tabrix format"));
    addOption(fraSource, "optASCIIIN", QStringLiteral("ASCII Text File"),
              QStringLiteral("Input from C:\\VORN\\Test\\*.txt ASCII data"));

    auto* fraOptional = new QGroupBox(QStringLiteral("Optional Input Formats"), this);
    fraOptional->setObjectName(QStringLiteral("fraOptionalFormats"));
    new QVBoxLayout(fraOptional);
    addOption(fraOptional, "optAccessIn", QStringLiteral("MS Access MDB File"),
              QStringLiteral("DatabaseName=C:\\VORN|TEST\\NWIND.MDB,RecordSource=Customers"));
    addOption(fraOptional, "optdBaseIn", QStringLiteral("EXCEL-csv"), QString());
    addOption(fraOptional, "optLotusIn", QStringLiteral("Lotus"), QString())->setEnabled(false);
    addOption(fraOptional, "optParadoxIn", QStringLiteral("Paradox"), QString())->setEnabled(false);

    auto* frames = new QHBoxLayout;
    frames->addStretch();
    frames->addWidget(fraSource);
    frames->addWidget(fraOptional);
    frames->addStretch();

    auto* cmdExit = new QPushButton(QStringLiteral("EXIT"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));

    auto* middle = new QHBoxLayout;
    middle->addStretch();
    middle->addWidget(cmdPresto);
    middle->addStretch();
    layout->addLayout(middle);
    layout->addLayout(frames);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(cmdExit);
    bottom->addStretch();
    layout->addLayout(bottom);
    layout->addStretch();

    auto* lblNorvane = heading(QStringLiteral("Norvane Data Systems"), 12, this);
    lblNorvane->setObjectName(QStringLiteral("lblNorvane"));
    auto* lblLogo = heading(QStringLiteral("VORN"), 28, this);
    lblLogo->setObjectName(QStringLiteral("lblLogo"));
    auto* footer = new QHBoxLayout;
    footer->addWidget(lblLogo);
    footer->addStretch();
    footer->addWidget(lblNorvane);
    layout->addLayout(footer);

    // The Access import fills this grid before it hands the table to the console.
    MSFlexGrid1_ = new QTableView(this);
    MSFlexGrid1_->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1_->hide();

    connect(cmdPresto, &QPushButton::clicked, this, &frmIntro::cmdPresto_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmIntro::cmdExit_Click);
    onChosen("optKeyboardSelect", [this] { openKeyboardWindow(app_); });
    onChosen("optFileSelect", [this] { loadDatabaseFile(app_); });
    onChosen("optASCIIIN", [this] { importDelimited(app_, DelimitedOption::AsciiText); });
    onChosen("optdBaseIn", [this] { importDelimited(app_, DelimitedOption::ExcelCsv); });
    onChosen("optAccessIn", [this] { importAccess(app_, accessSource_); });

    accessSource_ = readAccessSource(app_);
}

void frmIntro::onChosen(const char* option, std::function<void()> action)
{
    auto* button = findChild<QRadioButton*>(QString::fromLatin1(option));
    connect(button, &QRadioButton::toggled, this, [action = std::move(action)](bool chosen) {
        if (chosen)
            action();
    });
}

QRadioButton* frmIntro::addOption(QWidget* frame, const char* name, const QString& caption,
                                  const QString& toolTip)
{
    auto* option = new QRadioButton(caption, frame);
    option->setObjectName(QString::fromLatin1(name));
    if (!toolTip.isEmpty())
        option->setToolTip(toolTip);
    frame->layout()->addWidget(option);
    return option;
}

void frmIntro::clearOptions(const QStringList& names)
{
    for (const QString& name : names)
        if (auto* option = findChild<QRadioButton*>(name))
            clearOptionButton(option);
}

void frmIntro::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    MSFlexGrid1_->setGeometry(contentsRect());
}

void frmIntro::closeEvent(QCloseEvent* event)
{
    // The title bar's close does what EXIT does; the chooser stays when the user chose to.
    if (!app_.services.session.ended())
        cmdExit_Click();
    if (app_.services.session.ended())
        event->accept();
    else
        event->ignore();
}

void frmIntro::cmdPresto_Click()
{
    if (!openNewDatabase(app_))
        return;
    app_.forms.unload<frmIntro>();
}

void frmIntro::cmdExit_Click()
{
    if (!app_.navigation().mayDropMatrix())
        return;
    app_.forms.unload<frmIntro>();
    app_.services.session.endProgram();
}

} // namespace tabrix
