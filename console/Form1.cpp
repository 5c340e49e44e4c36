/*
 * Builds the console main window: the GridPane over the document's matrix, the operations,
 * appearance, sort and find panels, hidden name lists bound to ConsoleDocument's list models, Undo
 * and Redo actions tied to the document's UndoHistory, and a toolbar of tools. The navigation
 * buttons move the matrix's current row or column directly. Home and Exit first ask Navigation
 * whether the matrix may be dropped. The ASCII/ANSI button flips ConsoleState::AnsiKeys. A right
 * mouse press on the window arms the mark through MarkOps, and focus reaching CmdTab advances the
 * current column.
 */
#include "console/Form1.h"

#include "console/AppearanceList.h"
#include "console/CellEntry.h"
#include "console/FindPanel.h"
#include "console/GridPane.h"
#include "console/MarkOps.h"
#include "console/OperationsPanel.h"
#include "console/SortPanel.h"
#include "core/App.h"
#include "core/ConsoleDocument.h"
#include "core/Navigation.h"
#include "platform/Dialogs.h"
#include "platform/Session.h"
#include "tools/ToolLauncher.h"
#include "ui_Form1.h"
#include "widgets/MatrixModel.h"
#include "widgets/WindowKit.h"

#include <QMouseEvent>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

namespace tabrix {

namespace {

// Button colours as the program gives them (blue-green-red); kept as a property so a test or
// scenario can read what was set.
void setBackColor(QWidget* widget, BgrColor color)
{
    // The colour is converted to a QColor for the Button role, and the raw BgrColor value is
    // stored as an unsigned property.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Button, MatrixModel::toQColor(color));
    widget->setPalette(palette);
    widget->setProperty("BackColor", QVariant::fromValue(static_cast<uint>(color)));
}

} // namespace

Form1::Form1(App& app)
    : app_(app), document_(app.document()), matrix_(document_.matrix), ui_(std::make_unique<Ui::Form1>())
{
    // setupUi must run first, because every panel below is inserted into layouts it creates. The
    // cyan Window colour is painted only because autoFillBackground is set.
    ui_->setupUi(this);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, MatrixModel::toQColor(kCyan));
    setPalette(palette);
    setAutoFillBackground(true);

    // buildHistoryActions must come before buildToolbar, which adds the undo_ and redo_ actions it
    // creates to a toolbar.
    buildPanels();
    buildHistoryActions();
    buildToolbar();
    wireOperations();

    resize(1200, 780);
    // The console stays when the user chose to keep an unsaved matrix.
    equipWindow(app_, *this,
                {.exit = [this] { exitClick(); }, .closes = WindowKit::Closes::WhenLeft, .centreOnce = true});
    focusGrid();
}

Form1::~Form1()
{
    // The grid's view and model go before the matrix they look at.
    delete grid_;
}

QTableView* Form1::grid() const
{
    return grid_;
}

MatrixModel* Form1::model() const
{
    return grid_->matrixModel();
}

void Form1::focusGrid()
{
    grid_->focusGrid();
}

void Form1::buildPanels()
{
    QWidget* central = ui_->central;
    // Inserted at index 0 with stretch 1, so the sort and find panels added later sit below the
    // grid and take only their own height.
    grid_ = new tabrix::GridPane(app_, matrix_, central);
    ui_->left->insertWidget(0, grid_, 1);
    // The filter lets focus landing on CmdTab advance the column. The tab order sends Tab from the
    // grid to CmdTab.
    ui_->CmdTab->installEventFilter(this);
    setTabOrder(grid_, ui_->CmdTab);
    for (QWidget* button : {ui_->cmdASCII, ui_->cmdExit, ui_->cmdContinue})
        setBackColor(button, kRed);

    // The operation option buttons, right of the grid.
    operations_ = new tabrix::OperationsPanel(app_, matrix_, central);
    ui_->columns->addWidget(operations_);
    operations_->focusGrid = [this] { focusGrid(); };

    // Hidden panels: the appearance list floats over the grid when shown.
    lstGrid_ = new tabrix::AppearanceList(app_, matrix_, grid_, central);
    sortPanel_ = new tabrix::SortPanel(app_, central);
    findPanel_ = new tabrix::FindPanel(app_, grid_, central);
    ui_->left->addWidget(sortPanel_);
    ui_->left->addWidget(findPanel_);
    // Hides the sort panel's lists and the appearance list whenever the grid asks its lists to
    // close.
    grid_->closeLists = [this] {
        sortPanel_->hideLists();
        lstGrid_->hide();
    };
    // Hidden buttons whose actions the menu items "Se&tup" and "&VBA" run, and the hidden name
    // lists.
    for (QWidget* hidden : std::initializer_list<QWidget*>{ui_->cmdFieldOps, ui_->cmdVBA, ui_->List1,
                                                           ui_->List2, ui_->cboCInput, ui_->cboCDests})
        hidden->hide();

    // The hidden name lists are views over ConsoleDocument's lists, which share the loaded grid's
    // store: no item is made per name, however many records or fields a file brings.
    ui_->List1->setModel(&document_.recordList());
    ui_->List2->setModel(&document_.fieldList());
    for (QComboBox* combo : {ui_->cboCInput, ui_->cboCDests})
        // Never sized from its items: measuring ten million names would stall the load.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ui_->cboCInput->setModel(&document_.recordChoices());
    ui_->cboCDests->setModel(&document_.fieldChoices());

    connect(ui_->cmdNewLine, &QPushButton::clicked, this, &Form1::newLineClick);
    connect(ui_->cmdPgUp, &QPushButton::clicked, this, &Form1::pgUpClick);
    connect(ui_->cmdPgDn, &QPushButton::clicked, this, &Form1::pgDnClick);
    connect(ui_->cmdHom, &QPushButton::clicked, this, &Form1::homColumnClick);
    connect(ui_->cmdEnd, &QPushButton::clicked, this, &Form1::endClick);
    connect(ui_->cmdASCII, &QPushButton::clicked, this, &Form1::keyEntryClick);
    connect(ui_->cmdExit, &QPushButton::clicked, this, &Form1::exitClick);
    connect(ui_->cmdHome, &QPushButton::clicked, this, &Form1::homeClick);
    connect(ui_->cmdContinue, &QPushButton::clicked, this, &Form1::saveFileClick);
    connect(ui_->Setup, &QAction::triggered, lstGrid_, &tabrix::AppearanceList::showOverGrid);
    connect(ui_->mnuHELP, &QAction::triggered, this, [this] { app_.navigation().showHelp(); });
}

void Form1::buildHistoryActions()
{
    undo_ = new QAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("&Undo"), this);
    undo_->setObjectName(QStringLiteral("mnuUndo"));
    // Redo answers both Ctrl+Y and Ctrl+Shift+Z.
    undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo_ = new QAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("&Redo"), this);
    redo_->setObjectName(QStringLiteral("mnuRedo"));
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    ui_->menuBar->addAction(undo_);
    ui_->menuBar->addAction(redo_);
    connect(undo_, &QAction::triggered, this, &Form1::undoClick);
    connect(redo_, &QAction::triggered, this, &Form1::redoClick);
    connect(&document_.history(), &UndoHistory::changed, this, &Form1::showHistory);
    // Shifting the limit right by 20 divides it by 1048576, so a limit of 67108864 is shown as 64.
    connect(&document_.history(), &UndoHistory::stepsDropped, this, [this](int count) {
        statusBar()->showMessage(
            QStringLiteral("The oldest %1 undo step(s) were dropped to keep the undo history within %2 MB.")
                .arg(count)
                .arg(document_.history().limit() >> 20));
    });
    // Sets the captions and enabled states once before any history change has been signalled.
    showHistory();
}

void Form1::showHistory()
{
    const UndoHistory& history = document_.history();
    // With no step text the caption is the verb alone ("&Undo"); otherwise the step name follows
    // after a space ("&Undo Find").
    const auto caption = [](const char* verb, const QString& step) {
        QString text = QString::fromLatin1(verb);
        return step.isEmpty() ? text : text + QLatin1Char(' ') + step;
    };
    undo_->setText(caption("&Undo", history.undoText()));
    redo_->setText(caption("&Redo", history.redoText()));
    undo_->setToolTip(caption("Undo", history.undoText()));
    redo_->setToolTip(caption("Redo", history.redoText()));
    undo_->setEnabled(history.canUndo());
    redo_->setEnabled(history.canRedo());
}

void Form1::undoClick()
{
    document_.undo();
    focusGrid();
}

void Form1::redoClick()
{
    document_.redo();
    focusGrid();
}

void Form1::buildToolbar()
{
    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("tblNew"));
    toolbar->setMovable(false);
    // Pictures only; each button's text is its tool tip.
    toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    addToolBar(Qt::TopToolBarArea, toolbar);
    for (const ToolEntry& b : toolbarEntries()) {
        QAction* action = toolbar->addAction(style()->standardIcon(b.picture), QString::fromLatin1(b.text));
        const QString key = QString::fromLatin1(b.key);
        action->setObjectName(key);
        action->setData(key);
        action->setToolTip(QString::fromLatin1(b.text));
        // The key is the action's object name and data, and it is captured by value so each button
        // passes its own key.
        connect(action, &QAction::triggered, this, [this, key] { toolbarButtonClick(key); });
    }
    // Undo and Redo beside the tools, on a bar of their own.
    auto* history = new QToolBar(this);
    history->setObjectName(QStringLiteral("tblHistory"));
    history->setMovable(false);
    history->setToolButtonStyle(Qt::ToolButtonIconOnly);
    addToolBar(Qt::TopToolBarArea, history);
    history->addAction(undo_);
    history->addAction(redo_);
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
    // The "Save" button shows the toolbar description instead of launching a tool.
    if (key == QLatin1String("Save")) {
        app_.services.dialogs.message(toolbarDescription(), QStringLiteral("INFO"),
                                      Dialogs::Icon::Information, Dialogs::Buttons::OK);
        return;
    }
    launchTool(app_, key);
}

void Form1::setRecordNames(const std::vector<std::string>& names)
{
    document_.setRecordNames(names);
}

void Form1::setFieldNames(const std::vector<std::string>& names)
{
    document_.setFieldNames(names);
}

void Form1::keyEntryClick()
{
    QPushButton* button = ui_->cmdASCII;
    ConsoleState& s = app_.document().state;
    // The button's text names the mode now in use: white "ANSI" when AnsiKeys is on, red "ASCII"
    // when it is off.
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
    // The console form is unloaded before the session ends the program.
    app_.forms.unload<Form1>();
    app_.services.session.endProgram();
}

void Form1::homeClick()
{
    if (!app_.navigation().mayDropMatrix())
        return;
    app_.navigation().leaveConsoleHome();
}

void Form1::saveFileClick()
{
    const Dialogs::Button answer = app_.services.dialogs.message(
        QStringLiteral("Press Yes to accept and store data,"), QStringLiteral("Continue"),
        Dialogs::Icon::Question, Dialogs::Buttons::YesNo);
    // Any answer other than Yes shows the console again.
    if (answer == Dialogs::Button::Yes)
        app_.navigation().showSaveWindow();
    else
        show();
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui_->CmdTab && event->type() == QEvent::FocusIn)
        tabFocused();
    // The filter only watches, and it always passes the event on, so CmdTab still receives its
    // focus.
    return QMainWindow::eventFilter(watched, event);
}

void Form1::mousePressEvent(QMouseEvent* event)
{
    // The mark is armed before the base handler sees the press, and the press is still passed on.
    if (event->button() == Qt::RightButton)
        MarkOps::armMark(app_.document().state);
    QMainWindow::mousePressEvent(event);
}

void Form1::tabFocused()
{
    // On a grid of 5 columns, column 4 goes to 1 and column 2 goes to 3. A grid of fewer than 2
    // columns keeps the current column.
    matrix_.setCol(CellEntry::nextWrapped(matrix_.Col(), matrix_.Cols()));
    focusGrid();
}

void Form1::newLineClick()
{
    matrix_.setRow(CellEntry::nextWrapped(matrix_.Row(), matrix_.Rows()));
    focusGrid();
}

void Form1::pgUpClick()
{
    // PgUp and PgDn jump to the first and last row without moving focus.
    matrix_.setRow(0);
}

void Form1::pgDnClick()
{
    matrix_.setRow(matrix_.Rows() - 1);
}

void Form1::homColumnClick()
{
    // A grid of one column has no column 1 to go to.
    if (matrix_.Cols() > 1)
        matrix_.setCol(1);
}

void Form1::endClick()
{
    // Goes to the last column, Cols() - 1, without moving focus.
    matrix_.setCol(matrix_.Cols() - 1);
}

} // namespace tabrix
