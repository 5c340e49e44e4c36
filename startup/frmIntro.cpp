/*
 * The maximized start chooser. Each option button starts one way of getting a matrix: the keyboard
 * window, a database file, delimited or Access import, a database table or a table file. Presto
 * opens an empty matrix, and the recent-files list opens the path stored on the clicked item. The
 * Access source is read once, at construction, and used by every Access import. The recent list is
 * refilled on each show, and its frame hides when the list is empty.
 */
#include "startup/frmIntro.h"

#include "core/App.h"
#include "core/Navigation.h"
#include "core/OptionButton.h"
#include "files/DatabaseTables.h"
#include "files/Loaders.h"
#include "files/OpenFile.h"
#include "platform/Session.h"
#include "startup/NewDatabase.h"
#include "ui_frmIntro.h"

#include <QCloseEvent>
#include <QListWidget>

namespace tabrix {

frmIntro::frmIntro(App& app) : app_(app), ui_(std::make_unique<Ui::frmIntro>())
{
    ui_->setupUi(this);
    setWindowState(Qt::WindowMaximized);
    // The Access import fills this grid before it hands the table to the console.
    ui_->MSFlexGrid1->hide();

    connect(ui_->cmdPresto, &QPushButton::clicked, this, &frmIntro::prestoClick);
    connect(ui_->cmdExit, &QPushButton::clicked, this, &frmIntro::exitClick);
    onChosen(ui_->optKeyboardSelect, [this] { openKeyboardWindow(app_); });
    onChosen(ui_->optFileSelect, [this] { loadDatabaseFile(app_); });
    onChosen(ui_->optASCIIIN, [this] { importDelimited(app_, DelimitedOption::AsciiText); });
    onChosen(ui_->optdBaseIn, [this] { importDelimited(app_, DelimitedOption::ExcelCsv); });
    onChosen(ui_->optAccessIn, [this] { importAccess(app_, accessSource_); });
    onChosen(ui_->optDatabaseIn, [this] { loadDatabaseTable(app_); });
    onChosen(ui_->optTableIn, [this] { chooseTableFile(app_); });
    connect(ui_->lstRecent, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const QString path = item->data(Qt::UserRole).toString();
        ui_->lstRecent->clearSelection();
        openDocumentFile(app_, path);
    });

    accessSource_ = readAccessSource(app_);
}

frmIntro::~frmIntro() = default;

void frmIntro::onChosen(QRadioButton* option, std::function<void()> action)
{
    // Only the toggle to checked runs the action, so unchecking an option, for example through
    // clearOptions, runs nothing.
    connect(option, &QRadioButton::toggled, this, [action = std::move(action)](bool chosen) {
        if (chosen)
            action();
    });
}

void frmIntro::clearOptions(const QStringList& names)
{
    // Names with no matching radio button child are skipped.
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
    // The hidden import grid is kept over the whole contents area on every resize.
    ui_->MSFlexGrid1->setGeometry(contentsRect());
}

void frmIntro::closeEvent(QCloseEvent* event)
{
    // The title bar's close does what EXIT does; the chooser stays when the user chose to.
    if (!app_.services.session.ended())
        exitClick();
    // ended() is asked again because exitClick may have kept the chooser open when the user
    // refused to drop an edited matrix.
    if (app_.services.session.ended())
        event->accept();
    else
        event->ignore();
}

void frmIntro::prestoClick()
{
    // When the user keeps the edited matrix, the chooser stays open.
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
