/*
 * Builds the find panel's widgets, all hidden at the start, and runs Find and Find Next from check
 * boxes that act as buttons. Each handler acts only when its box becomes checked, then unchecks
 * boxes, which calls the handlers again with false. Find searches the whole table with findFirst,
 * sets and activates the mark on a match, paints it red and presents the marked record. Find Next
 * searches with findNext from searchRow of the working state, moves the mark and paints it yellow.
 * Both paint inside a named document edit. Exit clears and hides everything, then calls the
 * closeSortPanel and focusGrid hooks when they are set.
 */
#include "console/FindPanel.h"

#include "base/Matrix.h"
#include "core/App.h"
#include "core/Navigation.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "query/FindMatch.h"
#include "query/SearchPosition.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>

namespace tabrix {

namespace {
// The object name lets the box be looked up by name.
QCheckBox* box(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QCheckBox(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}
} // namespace

FindPanel::FindPanel(App& app, QWidget* grid, QWidget* parent) : QWidget(parent), app_(app), grid_(grid)
{
    setObjectName(QStringLiteral("findPanel"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    fraFind_ = new QGroupBox(QStringLiteral("Find"), this);
    fraFind_->setObjectName(QStringLiteral("fraFind"));
    auto* inside = new QHBoxLayout(fraFind_);
    txtString_ = new QLineEdit(fraFind_);
    txtString_->setObjectName(QStringLiteral("txtString"));
    chkCase_ = box(fraFind_, "chkCase", QStringLiteral("Match Case"));
    chkFind_ = box(fraFind_, "chkFind", QStringLiteral("Find"));
    chkNext_ = box(fraFind_, "chkNext", QStringLiteral("Find Next"));
    txtExit_ = box(fraFind_, "txtExit", QStringLiteral("Exit"));
    inside->addWidget(txtString_, 1);
    for (QCheckBox* b : {chkCase_, chkFind_, chkNext_, txtExit_})
        inside->addWidget(b);
    layout->addWidget(fraFind_);

    connect(txtString_, &QLineEdit::textChanged, this, &FindPanel::textChanged);
    connect(chkFind_, &QCheckBox::toggled, this, &FindPanel::findChanged);
    connect(chkNext_, &QCheckBox::toggled, this, &FindPanel::nextChanged);
    // The lambda runs on unchecking as well as checking, so textChanged unchecking a checked Exit
    // box also closes the panel.
    connect(txtExit_, &QCheckBox::toggled, this, [this] { closePanel(); });

    // The panel and every part of it start hidden until open() is called.
    for (QWidget* w :
         {static_cast<QWidget*>(fraFind_), static_cast<QWidget*>(txtString_), static_cast<QWidget*>(chkCase_),
          static_cast<QWidget*>(chkFind_), static_cast<QWidget*>(chkNext_), static_cast<QWidget*>(txtExit_)})
        w->hide();
    hide();
}

FindPanel::~FindPanel() = default;

// Unchecking a box that was checked runs its handler with false, which still runs that handler's
// closing steps.
void FindPanel::textChanged()
{
    // A new search text starts over: every box is unchecked (each change runs its handler).
    for (QCheckBox* b : {chkCase_, chkFind_, chkNext_, txtExit_})
        b->setChecked(false);
}

// findClosingSteps hides Match Case, and the loop below shows it again together with the other
// boxes.
void FindPanel::open()
{
    show();
    txtString_->show();
    {
        BusyCursor::Scope busy(app_.services.busy);
        findClosingSteps();
        for (QWidget* w : {static_cast<QWidget*>(fraFind_), static_cast<QWidget*>(chkCase_),
                           static_cast<QWidget*>(txtExit_), static_cast<QWidget*>(chkFind_),
                           static_cast<QWidget*>(chkNext_)})
            w->show();
        const Matrix& m = app_.matrix();
        // Stores the current cell in the working state; searchRow reads it from there when Find
        // Next starts.
        followCurrentCell(app_.document().state, m.Row(), m.Col());
        chkNext_->setChecked(false);
        chkCase_->setChecked(false);
    }
    grid_->show();
}

void FindPanel::findClosingSteps()
{
    chkCase_->hide();
    chkCase_->setChecked(false);
    const Matrix& m = app_.matrix();
    followCurrentCell(app_.document().state, m.Row(), m.Col());
    window()->show();
}

void FindPanel::findChanged(bool checked)
{
    if (checked) {
        BusyCursor::Scope busy(app_.services.busy);
        window()->hide();
        const bool matchCase = chkCase_->isChecked();
        // Without Match Case the search text is rewritten through findBoxText before the search.
        // If that changes the text, textChanged fires and unchecks the boxes first; matchCase has
        // already been read.
        if (!matchCase)
            txtString_->setText(findBoxText(txtString_->text(), false));
        Matrix& m = app_.matrix();
        const FindResult result = findFirst(m.table(), FindText(txtString_->text(), matchCase));
        // The current cell moves to result.last whether or not a match was found.
        m.setCurrent(result.last.row, result.last.col);
        if (result.found) {
            ConsoleState& s = app_.document().state;
            s.MarkRow = result.found->row;
            s.MarkCol = result.found->col;
            s.MarkActive = true;
            app_.document().edit(QStringLiteral("Find"),
                                 [&] { m.setColor(result.found->row, result.found->col, kRed); });
            app_.navigation().presentMarkedRecord();
            // Unchecking Find calls findChanged(false), which only runs findClosingSteps.
            chkFind_->setChecked(false);
            chkCase_->setChecked(false);
        } else {
            app_.services.dialogs.message(QStringLiteral("String not found"),
                                          QStringLiteral("No Matching String"), Dialogs::Icon::None,
                                          Dialogs::Buttons::OK);
        }
    }
    // Runs on every toggle, so the window hidden above is shown again, with or without a match.
    findClosingSteps();
}

void FindPanel::nextChanged(bool checked)
{
    if (checked) {
        BusyCursor::Scope busy(app_.services.busy);
        grid_->hide();
        Matrix& m = app_.matrix();
        // Find Next moves MarkRow and MarkCol but leaves MarkActive as it was.
        const auto found = findNext(m.table(), searchRow(app_.document().state),
                                    FindText(txtString_->text(), chkCase_->isChecked()));
        if (found) {
            app_.document().state.MarkRow = found->row;
            app_.document().state.MarkCol = found->col;
            app_.document().edit(QStringLiteral("Find Next"),
                                 [&] { m.setColor(found->row, found->col, kYellow); });
            m.setCurrent(found->row, found->col);
        } else {
            app_.services.dialogs.message(QStringLiteral("String Not Found"), QStringLiteral("No Match"),
                                          Dialogs::Icon::None, Dialogs::Buttons::OK);
            chkCase_->setChecked(false);
        }
    }
    // These unchecks call the handlers again with false, which only repeat these closing lines.
    chkFind_->setChecked(false);
    chkNext_->setChecked(false);
    chkCase_->setChecked(false);
    grid_->show();
}

void FindPanel::closePanel()
{
    fraFind_->hide();
    // Clearing the text can fire textChanged, which unchecks every box, Exit included.
    txtString_->clear();
    for (QCheckBox* b : {chkCase_, chkFind_, chkNext_})
        b->setChecked(false);
    for (QWidget* w :
         {static_cast<QWidget*>(chkCase_), static_cast<QWidget*>(chkFind_), static_cast<QWidget*>(chkNext_),
          static_cast<QWidget*>(txtExit_), static_cast<QWidget*>(txtString_)})
        w->hide();
    hide();
    // Both hooks are optional std::function members; each is called only if it is set.
    if (closeSortPanel)
        closeSortPanel();
    if (focusGrid)
        focusGrid();
}

} // namespace tabrix
