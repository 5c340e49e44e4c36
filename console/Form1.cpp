#include "console/Form1.h"

#include "console/FindPanel.h"
#include "console/SortPanel.h"

#include "console/ConsoleGridDelegate.h"
#include "core/App.h"
#include "core/ConsoleData.h"
#include "core/MatrixModel.h"
#include "core/Navigation.h"
#include "platform/Dialogs.h"
#include "platform/Session.h"
#include "tools/ToolLauncher.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Button colours as the program gives them (blue-green-red); kept as a property so a test or
// scenario can read what was set.
void setBackColor(QWidget* widget, BgrColor color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Button, MatrixModel::toQColor(color));
    widget->setPalette(palette);
    widget->setProperty("BackColor", QVariant::fromValue(static_cast<uint>(color)));
}

struct ToolButton {
    const char* key;
    const char* text;
    QStyle::StandardPixmap picture;
};

// In toolbar order; no key carries the number 9.
constexpr ToolButton kToolButtons[] = {
    {"Save", "Toolbar Description", QStyle::SP_MessageBoxInformation},
    {"Save1", "Random Sets", QStyle::SP_BrowserReload},
    {"Save2", "Prime Numbers", QStyle::SP_FileDialogListView},
    {"Save3", "PassKey", QStyle::SP_DialogApplyButton},
    {"Save4", "Sibrel - The Forecaster", QStyle::SP_ArrowForward},
    {"Save5", "Gossett - The Mediator", QStyle::SP_FileDialogDetailedView},
    {"Save6", " Fisher+Tukey - One Way ANOVA", QStyle::SP_FileDialogContentsView},
    {"Save7", "Correlation", QStyle::SP_ToolBarHorizontalExtensionButton},
    {"Save8", "Cashflow Analysis", QStyle::SP_DriveHDIcon},
    {"Save10", "Summary Statistics", QStyle::SP_FileDialogInfoView},
};

} // namespace

Form1::Form1(App& app) : app_(app), data_(app.openConsole()), matrix_(data_->matrix)
{
    setWindowTitle(QStringLiteral("Tabrix DATA CONSOLE"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, MatrixModel::toQColor(kCyan));
    setPalette(palette);
    setAutoFillBackground(true);

    buildControls();
    buildMenu();
    buildToolbar();
    wireOperations();

    resize(1200, 780);
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    focusGrid();
}

Form1::~Form1()
{
    // The view and the model go before the matrix they look at. The view sends events while it
    // is torn down; this window must not see them as the grid's any more.
    grid_->viewport()->removeEventFilter(this);
    grid_->removeEventFilter(this);
    delete grid_;
    delete model_;
}

void Form1::focusGrid()
{
    grid_->setFocus();
}

QPushButton* Form1::addButton(QLayout* layout, const char* name, const QString& caption,
                              const QString& toolTip)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(toolTip);
    layout->addWidget(button);
    return button;
}

QRadioButton* Form1::addOption(QLayout* layout, const char* name, const QString& caption,
                               const QString& toolTip)
{
    auto* option = new QRadioButton(caption, this);
    option->setObjectName(QString::fromLatin1(name));
    option->setToolTip(toolTip);
    layout->addWidget(option);
    return option;
}

void Form1::connectButton(const char* name, void (Form1::*handler)())
{
    auto* button = findChild<QAbstractButton*>(QString::fromLatin1(name));
    connect(button, &QAbstractButton::clicked, this, handler);
}

void Form1::buildControls()
{
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* columns = new QHBoxLayout(central);
    auto* left = new QVBoxLayout;
    columns->addLayout(left, 1);

    model_ = new MatrixModel(matrix_, this);
    grid_ = new QTableView(central);
    grid_->setObjectName(QStringLiteral("CCost"));
    grid_->setToolTip(QStringLiteral("Edit Grid"));
    grid_->setModel(model_);
    gridLook_ = new ConsoleGridDelegate(grid_);
    grid_->setItemDelegate(gridLook_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // The Tab key leaves the grid for the "TAB" button, which moves the column.
    grid_->setTabKeyNavigation(false);
    grid_->setCornerButtonEnabled(false);
    // The window's cyan is not the grid's: cells and headers keep the ordinary colours.
    QPalette ordinary = QApplication::palette(grid_);
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            const auto r = static_cast<QPalette::ColorRole>(role);
            ordinary.setColor(group, r, ordinary.color(group, r));
        }
    grid_->setPalette(ordinary);
    grid_->verticalHeader()->setMinimumWidth(48);
    grid_->horizontalHeader()->setDefaultSectionSize(80);
    for (QHeaderView* header : {grid_->horizontalHeader(), grid_->verticalHeader()}) {
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
    }
    corner_ = new QLabel(grid_);
    corner_->setObjectName(QStringLiteral("CCostCorner"));
    corner_->setAutoFillBackground(true);
    corner_->setContentsMargins(3, 0, 3, 0);
    grid_->installEventFilter(this);
    grid_->viewport()->installEventFilter(this);
    left->addWidget(grid_, 1);
    showFixedHeaders(matrix_.FixedRows(), matrix_.FixedCols());
    connect(model_, &MatrixModel::fixedChanged, this, &Form1::showFixedHeaders);
    connect(model_, &MatrixModel::cornerChanged, this, &Form1::showCorner);
    for (QHeaderView* header : {grid_->horizontalHeader(), grid_->verticalHeader()})
        connect(header, &QHeaderView::geometriesChanged, this, &Form1::showCorner);
    connect(model_, &MatrixModel::currentCellChanged, this, &Form1::matrixCurrentChanged);
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { viewCurrentChanged(current); });
    enteredRow_ = matrix_.Row();
    enteredCol_ = matrix_.Col();
    showCurrentInView();

    auto* navigation = new QHBoxLayout;
    left->addLayout(navigation);
    cmdTab_ = addButton(navigation, "CmdTab", QStringLiteral("TAB"));
    cmdTab_->installEventFilter(this);
    setTabOrder(grid_, cmdTab_);
    addButton(navigation, "cmdNewLine", QStringLiteral("New Line"));
    addButton(navigation, "cmdPgUp", QStringLiteral("PgUp"));
    addButton(navigation, "cmdPgDn", QStringLiteral("PgDn"));
    addButton(navigation, "cmdHom", QStringLiteral("Home"));
    addButton(navigation, "cmdEnd", QStringLiteral("End"));
    setBackColor(addButton(navigation, "cmdASCII", QStringLiteral("ANSI"),
                           QStringLiteral("Switch input code between ASCII and ANSI")),
                 kRed);

    auto* leaving = new QHBoxLayout;
    left->addLayout(leaving);
    addButton(leaving, "cmdHome", QStringLiteral("Home"), QStringLiteral("Back to select input"));
    setBackColor(addButton(leaving, "cmdExit", QStringLiteral("Exit"), QStringLiteral("Exit Tabrix")), kRed);
    setBackColor(addButton(leaving, "cmdContinue", QStringLiteral("SaveFile"),
                           QStringLiteral("Finished Editing?- Best to save your hard work now!")),
                 kRed);
    addButton(leaving, "cmdPrintF", QStringLiteral("Print this form"));
    addButton(leaving, "cmdID", QStringLiteral("AutoID Records"), QStringLiteral("Apply record identifiers"));

    auto* restoring = new QHBoxLayout;
    left->addLayout(restoring);
    addButton(restoring, "RESTORE", QStringLiteral("Restore Matrix Data"),
              QStringLiteral("Restore only the matrix data"));
    addButton(restoring, "cmdBookMark", QStringLiteral("Bookmark"),
              QStringLiteral("Save currnt database to workspace"));
    addButton(restoring, "cmdShowmark", QStringLiteral("Show Bookmark"),
              QStringLiteral("Show most recent bookmark workspace"));
    addButton(restoring, "cmnRestoreBookMark", QStringLiteral("Restore Bookmark"),
              QStringLiteral("Restore database from bookmarked workspace"));

    // The operation option buttons; their operations are wired by the mark, clipboard and
    // structure code.
    auto* options = new QVBoxLayout;
    columns->addLayout(options);
    auto* frame1 = new QGroupBox(QStringLiteral("MARK Operations"), central);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* mark = new QVBoxLayout(frame1);
    addOption(mark, "optSetMrk", QStringLiteral("Set Mark "),
              QStringLiteral("Or RightClick or Double Click on any cell to use its location as a mark"));
    addOption(mark, "optShowMark", QStringLiteral("Show Mark"),
              QStringLiteral("Reminder of the MARK position"));
    addOption(mark, "optRemoveMrk", QStringLiteral("Remove  Mark"),
              QStringLiteral("This option removes the mark."));
    addOption(mark, "optAddRowAfterMark", QStringLiteral("Add Record After  Mark"),
              QStringLiteral("Insert a new row after the mark"));
    addOption(mark, "optAddRowBeforeMark", QStringLiteral("Add Record Before  Mark"),
              QStringLiteral("Insert a new row before the mark"));
    addOption(mark, "optAddColumnLeftMark", QStringLiteral("Add Field Left Of Mark"),
              QStringLiteral("Insert a new column to the left of the mark"));
    addOption(mark, "optAddColumnRightMark", QStringLiteral("Add Field Right Of Mark"),
              QStringLiteral("Insert a new column to the right of the mark."));
    addOption(mark, "optDeleteMarkedRow", QStringLiteral("Delete  Marked Record"),
              QStringLiteral("Delete the marked row"));
    addOption(mark, "optDeleteMarkedColumn", QStringLiteral("Delete Marked Field"),
              QStringLiteral("Delete the marked comumn"));
    options->addWidget(frame1);

    auto* clearing = new QGroupBox(central);
    auto* clear = new QVBoxLayout(clearing);
    addOption(clear, "optClearRow", QStringLiteral("Clear Marked Row"), QStringLiteral("Clear Row"));
    addOption(clear, "optClearColumn", QStringLiteral("Clear Marked Column"),
              QStringLiteral("Clear the marked column"));
    addOption(clear, "optClearCell", QStringLiteral("Clear the Cell"), QStringLiteral("Cleat the Cell"));
    addOption(clear, "optClr", QStringLiteral("Clear the Matrix"), QStringLiteral("Clear Entire Matrix"));
    addOption(clear, "optCompact", QStringLiteral("CompactMatrix"),
              QStringLiteral("Eliminates null rows/columns"));
    options->addWidget(clearing);
    options->addStretch(1);

    auto* clipping = new QGroupBox(central);
    auto* clip = new QVBoxLayout(clipping);
    addOption(clip, "optCut_Row", QStringLiteral("Cut Marked Record"),
              QStringLiteral("Remove marked row-save it on clipboard"));
    addOption(clip, "optCopyMarkedRow", QStringLiteral("Copy Marked Record"),
              QStringLiteral("Copy marked row to the clipboard"));
    addOption(clip, "optPasteMarkedRow", QStringLiteral("Paste Marked Record"),
              QStringLiteral("Paste the clipboard into marked row"));
    addOption(clip, "optCutMarkedColumn", QStringLiteral("Cut Marked Field"),
              QStringLiteral("Cut the marked column-place it on the clipboard"));
    addOption(clip, "optCopyMarkedColumn", QStringLiteral("Copy Marked Field"),
              QStringLiteral("Copy the marked column to the clipboard"));
    addOption(clip, "optPasteMarkedColumn", QStringLiteral("Paste Marked Field"),
              QStringLiteral("Paste the clipboard into the marked column"));
    addOption(clip, "optUnsel", QStringLiteral("Unselect Selection"),
              QStringLiteral("Remove the selection indicator"));
    addOption(clip, "optCutSel", QStringLiteral("Cut Selection"),
              QStringLiteral("Cut and move selected text to a temporary area"));
    addOption(clip, "optCopySel", QStringLiteral("Copy Selection"),
              QStringLiteral("Copy the saved selection to a temporary area"));
    addOption(clip, "optPasteSel", QStringLiteral("Paste Selection at MARK"),
              QStringLiteral("Pasted the selection at the 'Marked Position'"));
    auto* clipColumn = new QVBoxLayout;
    clipColumn->addWidget(clipping);
    clipColumn->addStretch(1);
    columns->addLayout(clipColumn);

    // Hidden panels: the appearance list floats over the grid when shown.
    lstGrid_ = new QListWidget(central);
    lstGrid_->setObjectName(QStringLiteral("lstGrid"));
    lstGrid_->setToolTip(QStringLiteral("Grid Appearance"));
    lstGrid_->addItems({QStringLiteral("Fixed Columns ON"), QStringLiteral("Fixed Rows ON"),
                        QStringLiteral("Fixed Columns OFF"), QStringLiteral("Fixed Rows OFF"),
                        QStringLiteral("Font"), QStringLiteral("Grid Color Fixed"),
                        QStringLiteral("No Grid Lines"), QStringLiteral("Grid Lines Flat"),
                        QStringLiteral("Grid Lines Inset"), QStringLiteral("Grid Lines Raised")});
    lstGrid_->hide();
    sortPanel_ = new tabrix::SortPanel(app_, central);
    findPanel_ = new tabrix::FindPanel(app_, grid_, central);
    left->addWidget(sortPanel_);
    left->addWidget(findPanel_);
    // Hidden buttons whose actions the menu items "Se&tup" and "&VBA" run.
    addButton(leaving, "cmdFieldOps", QStringLiteral("GRID APPEARENCE"))->hide();
    addButton(leaving, "cmdVBA", QStringLiteral("VBA"),
              QStringLiteral("Shell out to existing executable - can use saved data from Tabrix"))
        ->hide();
    // The hidden name lists are views over ConsoleData's lists, which share the loaded grid's
    // store: no item is made per name, however many records or fields a file brings.
    const std::pair<const char*, NameListModel*> lists[] = {{"List1", &data_->recordList()},
                                                            {"List2", &data_->fieldList()}};
    for (const auto& [name, model] : lists) {
        auto* list = new QListView(central);
        list->setObjectName(QString::fromLatin1(name));
        list->setUniformItemSizes(true);
        list->setModel(model);
        list->hide();
    }
    const std::pair<const char*, NameListModel*> combos[] = {{"cboCInput", &data_->recordChoices()},
                                                             {"cboCDests", &data_->fieldChoices()}};
    for (const auto& [name, model] : combos) {
        auto* combo = new QComboBox(central);
        combo->setObjectName(QString::fromLatin1(name));
        // Never sized from its items: measuring ten million names would stall the load.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setModel(model);
        combo->hide();
    }

    connectButton("cmdNewLine", &Form1::newLineClick);
    connectButton("cmdPgUp", &Form1::pgUpClick);
    connectButton("cmdPgDn", &Form1::pgDnClick);
    connectButton("cmdHom", &Form1::homColumnClick);
    connectButton("cmdEnd", &Form1::endClick);
    connectButton("cmdASCII", &Form1::keyEntryClick);
    connectButton("cmdExit", &Form1::exitClick);
    connectButton("cmdHome", &Form1::homeClick);
    connectButton("cmdContinue", &Form1::saveFileClick);
}

void Form1::buildMenu()
{
    struct Item {
        const char* name;
        const char* caption;
    };
    for (const Item& item :
         {Item{"mnuHELP", "&HELP"}, Item{"EditRecords", "&Edit by Record"}, Item{"mnuFind", "&Find"},
          Item{"mnuShow", "&Show"}, Item{"SORT", "So&rt"}, Item{"mnuSnapshot", "S&napshot"},
          Item{"Setup", "Se&tup"}, Item{"mnuVBA", "&VBA"}}) {
        QAction* action = menuBar()->addAction(QString::fromLatin1(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
    }
    connect(findChild<QAction*>(QStringLiteral("Setup")), &QAction::triggered, this,
            &Form1::showGridAppearance);
    connect(findChild<QAction*>(QStringLiteral("mnuHELP")), &QAction::triggered, this,
            [this] { app_.navigation().showWindow(QStringLiteral("frmHELP")); });
}

void Form1::buildToolbar()
{
    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("tblNew"));
    toolbar->setMovable(false);
    // Pictures only; each button's text is its tool tip.
    toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    addToolBar(Qt::TopToolBarArea, toolbar);
    for (const ToolButton& b : kToolButtons) {
        QAction* action = toolbar->addAction(style()->standardIcon(b.picture), QString::fromLatin1(b.text));
        const QString key = QString::fromLatin1(b.key);
        action->setObjectName(key);
        action->setData(key);
        action->setToolTip(QString::fromLatin1(b.text));
        connect(action, &QAction::triggered, this, [this, key] { toolbarButtonClick(key); });
    }
}

QString Form1::toolbarDescription()
{
    return QStringLiteral(" The toolbar is a portal to data reduction applications.") +
           QStringLiteral(" This version contains methods to compute and") +
           QStringLiteral(" display : Central Moments,Random and Prime number tables,Correlation tables,"
                          "t-tables,ANOVA") +
           QStringLiteral(" tables,Forecasting tables,Cash-Flow tables,and Passkey tables.") +
           QStringLiteral(" Of course you may , at any time , use the menu item 'VBA' to 'SHELL OUT' to "
                          "use your own") +
           QStringLiteral(" program to process the database.") +
           QStringLiteral(
               " Many more tools of data analysis will be added as functions of time and resources.");
}

void Form1::toolbarButtonClick(const QString& key)
{
    if (key == QLatin1String("Save")) {
        app_.services.dialogs.message(toolbarDescription(), QStringLiteral("INFO"),
                                      Dialogs::Icon::Information, Dialogs::Buttons::OK);
        return;
    }
    launchTool(app_, key);
}

void Form1::setRecordNames(const std::vector<std::string>& names)
{
    data_->setRecordNames(names);
}

void Form1::setFieldNames(const std::vector<std::string>& names)
{
    data_->setFieldNames(names);
}

void Form1::keyEntryClick()
{
    auto* button = findChild<QPushButton*>(QStringLiteral("cmdASCII"));
    WorkingState& s = app_.state;
    if (s.AnsiKeys) {
        s.AnsiKeys = false;
        button->setText(QStringLiteral("ASCII"));
        setBackColor(button, kRed);
    } else {
        button->setText(QStringLiteral("ANSI"));
        setBackColor(button, kWhite);
        s.AnsiKeys = true;
    }
    focusGrid();
}

void Form1::exitClick()
{
    // Nothing is saved on the way out; no file stays open between handlers.
    if (!app_.navigation().mayDropMatrix())
        return;
    exiting_ = true;
    app_.forms.unload<Form1>();
    app_.services.session.endProgram();
}

void Form1::homeClick()
{
    if (!app_.navigation().mayDropMatrix())
        return;
    exiting_ = true;
    app_.navigation().leaveConsoleHome();
}

void Form1::saveFileClick()
{
    const Dialogs::Button answer = app_.services.dialogs.message(
        QStringLiteral("Press Yes to accept and store data,"), QStringLiteral("Continue"),
        Dialogs::Icon::Question, Dialogs::Buttons::YesNo);
    if (answer == Dialogs::Button::Yes)
        app_.navigation().showWindow(QStringLiteral("frmSaveFile"));
    else
        show();
}

void Form1::showGridAppearance()
{
    const QPoint corner = grid_->geometry().topLeft() + QPoint(24, 24);
    lstGrid_->setGeometry(QRect(corner, QSize(180, lstGrid_->sizeHintForRow(0) * lstGrid_->count() + 8)));
    lstGrid_->raise();
    lstGrid_->show();
}

void Form1::closeEvent(QCloseEvent* event)
{
    // The title bar's close does what "Exit" does; the window stays when the user chose to.
    if (!exiting_)
        exitClick();
    if (exiting_)
        event->accept();
    else
        event->ignore();
}
