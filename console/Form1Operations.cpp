// The console's own operations: the bookmark buttons, AutoID, Edit by Record, the query menu
// items and the shell-out. The work is done by the console's logic; here the results are shown.

#include "base/OpResult.h"
#include "console/AppearanceList.h"
#include "console/BookmarkOps.h"
#include "console/ConsoleMessages.h"
#include "console/FindPanel.h"
#include "console/Form1.h"
#include "console/GridPane.h"
#include "console/IdentifierOps.h"
#include "console/SortPanel.h"
#include "console/frmBook.h"
#include "core/App.h"
#include "core/Navigation.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "platform/Launcher.h"
#include "ui_Form1.h"
#include "widgets/FailureBoundary.h"
#include "widgets/PrintWindow.h"

namespace tabrix {

namespace {

// Uses the view's explicit size, so the text need not be null-terminated.
QString text(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Raising and activating as well as showing brings the window to the front with input focus, even
// when it was already visible.
void showWindow(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

// Both cmdVBA and mnuVBA lead to the same shell-out. wireQuery dereferences findPanel_ and
// sortPanel_, so those panels must already exist.
void Form1::wireOperations()
{
    connect(ui_->cmdBookMark, &QPushButton::clicked, this, &Form1::bookmarkClick);
    connect(ui_->cmdShowmark, &QPushButton::clicked, this, &Form1::showBookmarkClick);
    connect(ui_->cmnRestoreBookMark, &QPushButton::clicked, this, &Form1::restoreBookmarkClick);
    connect(ui_->RESTORE, &QPushButton::clicked, this, &Form1::restoreMatrixDataClick);
    connect(ui_->cmdID, &QPushButton::clicked, this, &Form1::autoIdClick);
    connect(ui_->cmdFieldOps, &QPushButton::clicked, lstGrid_, &tabrix::AppearanceList::showOverGrid);
    connect(ui_->cmdVBA, &QPushButton::clicked, this, &Form1::shellOutClick);
    connect(ui_->EditRecords, &QAction::triggered, this, &Form1::editByRecordClick);
    connect(ui_->mnuVBA, &QAction::triggered, this, &Form1::shellOutClick);
    wireQuery();
}

void Form1::wireQuery()
{
    connect(ui_->SORT, &QAction::triggered, this, [this] { sortPanel_->open(); });
    connect(ui_->mnuFind, &QAction::triggered, this, [this] { findPanel_->open(); });
    connect(ui_->mnuShow, &QAction::triggered, this, [this] { app_.navigation().presentMarkedRecord(); });
    connect(ui_->mnuSnapshot, &QAction::triggered, this,
            [this] { app_.navigation().printSnapshot(lstGrid_->dialogCancelError()); });
    // The find panel reaches the sort panel and the grid only through these callbacks.
    findPanel_->closeSortPanel = [this] { sortPanel_->close(); };
    findPanel_->focusGrid = [this] { focusGrid(); };
    connect(ui_->cmdPrintF, &QPushButton::clicked, this, [this] { printWindow(app_, this); });
}

// The console and the book's grid stay hidden while the busy cursor shows and the bookmark is
// taken as one history step. The grid reappears only after the scope ends. Missing bookmark row or
// column counts are shown as 1.
void Form1::bookmarkClick()
{
    frmBook* book = app_.forms.get<frmBook>();
    {
        BusyCursor::Scope busy(app_.services.busy);
        hide();
        book->grid()->hide();
        app_.document().edit(QStringLiteral("Bookmark"),
                             [this] { return BookmarkOps::takeBookmark(matrix_, app_.document().state); });
        const ConsoleState& s = app_.document().state;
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
        result = app_.document().edit(QStringLiteral("Show Bookmark"), [this] {
            return BookmarkOps::showBookmark(matrix_, app_.document().state);
        });
    }
    // When the result asks for no bookmark window, its messages are shown and the console is
    // brought back instead.
    if (!result.showBookmarkWindow) {
        showMessages(app_.services.dialogs, result);
        showWindow(this);
        return;
    }
    hide();
    frmBook* book = app_.forms.get<frmBook>();
    const ConsoleState& s = app_.document().state;
    book->showCells(s.BookmarkCells, s.BookmarkRows.value_or(1), s.BookmarkCols.value_or(1));
    showWindow(book);
    book->grid()->setFocus();
}

// Messages are shown only after the busy scope ends, so the dialog does not appear under the busy
// cursor.
void Form1::restoreBookmarkClick()
{
    OpResult result;
    {
        BusyCursor::Scope busy(app_.services.busy);
        result = app_.document().edit(QStringLiteral("Restore Bookmark"), [this] {
            return BookmarkOps::restoreBookmark(matrix_, app_.document().state);
        });
    }
    showMessages(app_.services.dialogs, result);
    showWindow(this);
    focusGrid();
}

// The result of this edit is discarded, so nothing is reported.
void Form1::restoreMatrixDataClick()
{
    {
        BusyCursor::Scope busy(app_.services.busy);
        app_.document().edit(QStringLiteral("Restore Matrix Data"), [this] {
            return BookmarkOps::restoreMatrixData(matrix_, app_.document().state);
        });
    }
    showWindow(this);
    focusGrid();
}

void Form1::autoIdClick()
{
    BusyCursor::Scope busy(app_.services.busy);
    // The question is asked inside the busy scope. The answer goes into the step whether Yes or
    // No, so the edit runs either way.
    const bool accepted =
        showMessage(app_.services.dialogs, ConsoleMessages::autoIdQuestion()) == Dialogs::Button::Yes;
    app_.document().edit(QStringLiteral("AutoID Records"),
                         [&] { return IdentifierOps::autoIdRecords(matrix_, accepted); });
    focusGrid();
}

// Runs outside document().edit, so this change is not recorded as a history step.
void Form1::editByRecordClick()
{
    hide();
    IdentifierOps::editByRecord(matrix_, app_.document().state);
    app_.navigation().presentMarkedRecord();
}

void Form1::shellOutClick()
{
    Dialogs& dialogs = app_.services.dialogs;
    const std::optional<QString> command =
        dialogs.input(text(IdentifierOps::kShellPrompt), text(IdentifierOps::kShellTitle));
    // A cancelled or empty command does nothing. An error shows only when the launcher fails to
    // start. Focus returns to the grid in every case.
    if (command && !command->isEmpty() &&
        !app_.services.launcher.start(*command, Launcher::WindowState::Maximized))
        showMessage(dialogs, ConsoleMessages::applicationFileError());
    focusGrid();
}

} // namespace tabrix
