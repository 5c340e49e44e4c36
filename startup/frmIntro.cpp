#include "startup/frmIntro.h"

#include "core/App.h"
#include "core/Navigation.h"
#include "files/DatabaseTables.h"
#include "files/Loaders.h"
#include "files/OpenFile.h"
#include "platform/Session.h"
#include "startup/NewDatabase.h"
#include "ui_frmIntro.h"
#include "widgets/OptionButton.h"
#include "widgets/WindowKit.h"

#include <QListWidget>

namespace tabrix {

frmIntro::frmIntro(App& app) : app_(app), ui_(std::make_unique<Ui::frmIntro>())
{
    ui_->setupUi(this);
    setWindowState(Qt::WindowMaximized);
    // The chooser stays when the user chose to keep an unsaved matrix.
    equipWindow(app_, *this, {.exit = [this] { exitClick(); }, .closes = WindowKit::Closes::WhenLeft});
    // The Access import fills this grid before it hands the table to the console.
    ui_->MSFlexGrid1->hide();

    connect(ui_->cmdPresto, &QPushButton::clicked, this, &frmIntro::prestoClick);
    connect(ui_->cmdExit, &QPushButton::clicked, this, &frmIntro::exitClick);
    const QStringList input = inputOptions();
    const QStringList load = loadOptions();
    const QStringList access{ui_->optAccessIn->objectName()};
    const QStringList table{ui_->optTableIn->objectName()};
    const QStringList database{ui_->optDatabaseIn->objectName()};
    const Choice choices[] = {
        {ui_->optKeyboardSelect,
         [this] {
             openKeyboardWindow(app_);
             return true;
         },
         {},
         {}},
        {ui_->optFileSelect, [this] { return loadDatabaseFile(app_); }, {}, input, true},
        {ui_->optASCIIIN, [this] { return importDelimited(app_, DelimitedOption::AsciiText); }, {}, input},
        {ui_->optdBaseIn, [this] { return importDelimited(app_, DelimitedOption::ExcelCsv); }, load, load},
        {ui_->optAccessIn, [this] { return importAccess(app_, accessSource_); }, {}, access, true},
        {ui_->optDatabaseIn, [this] { return loadDatabaseTable(app_); }, {}, database, true},
        {ui_->optTableIn, [this] { return chooseTableFile(app_); }, {}, table, true},
    };
    for (const Choice& choice : choices)
        onChosen(choice);
    // A recent file opens as a dropped one does, closing the chooser when it lands.
    connect(ui_->lstRecent, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const QString path = item->data(Qt::UserRole).toString();
        ui_->lstRecent->clearSelection();
        openDocumentFile(app_, path);
    });

    accessSource_ = readAccessSource(app_);
}

frmIntro::~frmIntro() = default;

QStringList frmIntro::inputOptions()
{
    return {QStringLiteral("optKeyboardSelect"), QStringLiteral("optFileSelect"),
            QStringLiteral("optAccessIn"), QStringLiteral("optASCIIIN")};
}

QStringList frmIntro::loadOptions()
{
    return inputOptions() << QStringLiteral("optdBaseIn");
}

void frmIntro::onChosen(Choice choice)
{
    QRadioButton* option = choice.option;
    connect(option, &QRadioButton::toggled, this, [this, choice = std::move(choice)](bool chosen) {
        if (chosen)
            loadFinished(choice, choice.load());
    });
}

void frmIntro::loadFinished(const Choice& choice, bool loaded)
{
    if (loaded && choice.closesAfterSuccess) {
        app_.forms.unload<frmIntro>();
        return;
    }
    clearOptions(loaded ? choice.clearedAfterSuccess : choice.clearedAfterFailure);
}

void frmIntro::clearOptions(Options which)
{
    clearOptions(which == Options::Input ? inputOptions() : loadOptions());
}

void frmIntro::clearOptions(const QStringList& names)
{
    for (const QString& name : names)
        if (auto* option = findChild<QRadioButton*>(name))
            clearOptionButton(option);
}

void frmIntro::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    showRecentFiles(app_, *ui_->lstRecent);
    ui_->fraRecent->setVisible(ui_->lstRecent->count() > 0);
}

void frmIntro::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ui_->MSFlexGrid1->setGeometry(contentsRect());
}

void frmIntro::prestoClick()
{
    if (!openNewDatabase(app_))
        return;
    app_.forms.unload<frmIntro>();
}

void frmIntro::exitClick()
{
    if (!app_.navigation().mayDropMatrix())
        return;
    app_.forms.unload<frmIntro>();
    app_.services.session.endProgram();
}

} // namespace tabrix
