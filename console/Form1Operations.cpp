// The console's own operations: the bookmark buttons, AutoID, Edit by Record, the query menu
// items and the shell-out. The work is done by the console's
// logic; here the results are shown.

#include "base/OpResult.h"
#include "console/BookmarkOps.h"
#include "console/ConsoleMessages.h"
#include "console/Form1.h"
#include "console/IdentifierOps.h"
#include "console/frmBook.h"

#include "console/AppearanceList.h"
#include "console/FindPanel.h"
#include "console/GridPane.h"
#include "console/SortPanel.h"
#include "core/App.h"
#include "core/FailureBoundary.h"
#include "core/Navigation.h"
#include "core/PrintWindow.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "platform/Launcher.h"

#include <QAction>
#include <QPushButton>

namespace {

QString text(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

void showWindow(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void Form1::wireOperations()
{
    connectButton("cmdBookMark", &Form1::bookmarkClick);
    connectButton("cmdShowmark", &Form1::showBookmarkClick);
    connectButton("cmnRestoreBookMark", &Form1::restoreBookmarkClick);
    connectButton("RESTORE", &Form1::restoreMatrixDataClick);
    connectButton("cmdID", &Form1::autoIdClick);
    connect(findChild<QPushButton*>(QStringLiteral("cmdFieldOps")), &QPushButton::clicked, lstGrid_,
            &tabrix::AppearanceList::showOverGrid);
    connectButton("cmdVBA", &Form1::shellOutClick);
    connect(findChild<QAction*>(QStringLiteral("EditRecords")), &QAction::triggered, this,
            &Form1::editByRecordClick);
    connect(findChild<QAction*>(QStringLiteral("mnuVBA")), &QAction::triggered, this, &Form1::shellOutClick);
    wireQuery();
}

void Form1::wireQuery()
{
    const auto onMenu = [this](const char* name, auto handler) {
        connect(findChild<QAction*>(QString::fromLatin1(name)), &QAction::triggered, this, handler);
    };
    onMenu("SORT", [this] { sortPanel_->open(); });
    onMenu("mnuFind", [this] { findPanel_->open(); });
    onMenu("mnuShow", [this] { app_.navigation().presentMarkedRecord(); });
    onMenu("mnuSnapshot", [this] { app_.navigation().printSnapshot(lstGrid_->dialogCancelError()); });
    findPanel_->closeSortPanel = [this] { sortPanel_->close(); };
    findPanel_->focusGrid = [this] { focusGrid(); };
    connect(findChild<QPushButton*>(QStringLiteral("cmdPrintF")), &QPushButton::clicked, this,
            [this] { printWindow(app_, this); });
}

void Form1::bookmarkClick()
{
    frmBook* book = app_.forms.get<frmBook>();
    {
        BusyCursor::Scope busy(app_.services.busy);
        hide();
        book->grid()->hide();
        BookmarkOps::takeBookmark(matrix_, app_.state);
        const WorkingState& s = app_.state;
        book->showCells(s.BookmarkCells, s.BookmarkRows.value_or(1), s.BookmarkCols.value_or(1));
    }
    book->grid()->show();
    showWindow(book);
    book->grid()->setFocus();
}

void Form1::showBookmarkClick()
{
    BookmarkOps::BookmarkResult result;
    {
        BusyCursor::Scope busy(app_.services.busy);
        result = BookmarkOps::showBookmark(matrix_, app_.state);
    }
    if (!result.showBookmarkWindow) {
        showMessages(app_.services.dialogs, result);
        showWindow(this);
        return;
    }
    hide();
    frmBook* book = app_.forms.get<frmBook>();
    const WorkingState& s = app_.state;
    book->showCells(s.BookmarkCells, s.BookmarkRows.value_or(1), s.BookmarkCols.value_or(1));
    showWindow(book);
    book->grid()->setFocus();
}

void Form1::restoreBookmarkClick()
{
    OpResult result;
    {
        BusyCursor::Scope busy(app_.services.busy);
        result = BookmarkOps::restoreBookmark(matrix_, app_.state);
    }
    showMessages(app_.services.dialogs, result);
    showWindow(this);
    focusGrid();
}

void Form1::restoreMatrixDataClick()
{
    {
        BusyCursor::Scope busy(app_.services.busy);
        BookmarkOps::restoreMatrixData(matrix_, app_.state);
    }
    showWindow(this);
    focusGrid();
}

void Form1::autoIdClick()
{
    BusyCursor::Scope busy(app_.services.busy);
    const bool accepted =
        showMessage(app_.services.dialogs, ConsoleMessages::autoIdQuestion()) == Dialogs::Button::Yes;
    IdentifierOps::autoIdRecords(matrix_, accepted);
    focusGrid();
}

void Form1::editByRecordClick()
{
    hide();
    IdentifierOps::editByRecord(matrix_, app_.state);
    app_.navigation().presentMarkedRecord();
}

void Form1::shellOutClick()
{
    Dialogs& dialogs = app_.services.dialogs;
    const std::optional<QString> command =
        dialogs.input(text(IdentifierOps::kShellPrompt), text(IdentifierOps::kShellTitle));
    if (command && !command->isEmpty() &&
        !app_.services.launcher.start(*command, Launcher::WindowState::Maximized))
        showMessage(dialogs, ConsoleMessages::applicationFileError());
    focusGrid();
}
