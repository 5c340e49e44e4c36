/*
 * Binds each operation option button of the panel's form to a console operation through a table of
 * member pointers into the generated form class. A click runs the operation inside the document's
 * edit under a busy cursor, then shows the result's messages, resets option buttons and asks for
 * the grid focus when the result wants it. Remove Mark resets every mark-related button, Set Mark
 * stays checked, and any other button is reset alone.
 */
#include "console/OperationsPanel.h"

#include "base/OpResult.h"
#include "console/ClipboardOps.h"
#include "console/MarkOps.h"
#include "console/StructureOps.h"
#include "core/App.h"
#include "platform/BusyCursor.h"
#include "ui_OperationsPanel.h"
#include "widgets/FailureBoundary.h"
#include "widgets/OptionButton.h"

namespace tabrix {

namespace {

using Operation = std::function<OpResult(Matrix&, ConsoleState&)>;

// An option button of the panel's layout file.
using Layout = Ui::OperationsPanel;
using Option = QRadioButton* Layout::*;

// Pairs one option button with the operation its click runs.
struct OptionOperation {
    Option option;
    Operation run;
};

// Adapts an operation that needs only the matrix to the common signature; the state is ignored.
template <OpResult (*op)(Matrix&)> OpResult onMatrix(Matrix& m, ConsoleState&)
{
    return op(m);
}

// Member pointers rather than widgets, so one constant table serves the form of any panel
// instance.
const OptionOperation kOptionOperations[] = {
    {&Layout::optSetMrk, MarkOps::setMark},
    {&Layout::optShowMark, MarkOps::showMark},
    {&Layout::optRemoveMrk, MarkOps::removeMark},
    {&Layout::optAddRowAfterMark, StructureOps::addRecordAfterMark},
    {&Layout::optAddRowBeforeMark, StructureOps::addRecordBeforeMark},
    {&Layout::optAddColumnLeftMark, StructureOps::addFieldLeftOfMark},
    {&Layout::optAddColumnRightMark, StructureOps::addFieldRightOfMark},
    {&Layout::optDeleteMarkedRow, StructureOps::deleteMarkedRecord},
    {&Layout::optDeleteMarkedColumn, StructureOps::deleteMarkedField},
    {&Layout::optClearCell, onMatrix<StructureOps::clearCell>},
    {&Layout::optClearRow, StructureOps::clearMarkedRow},
    {&Layout::optClearColumn, StructureOps::clearMarkedColumn},
    {&Layout::optClr, onMatrix<StructureOps::clearMatrix>},
    {&Layout::optCompact, StructureOps::compactMatrix},
    {&Layout::optCut_Row, ClipboardOps::cutMarkedRecord},
    {&Layout::optCopyMarkedRow, ClipboardOps::copyMarkedRecord},
    {&Layout::optPasteMarkedRow, ClipboardOps::pasteMarkedRecord},
    {&Layout::optCutMarkedColumn, ClipboardOps::cutMarkedField},
    {&Layout::optCopyMarkedColumn, ClipboardOps::copyMarkedField},
    {&Layout::optPasteMarkedColumn, ClipboardOps::pasteMarkedField},
    {&Layout::optCopySel, ClipboardOps::copySelection},
    {&Layout::optCutSel, ClipboardOps::cutSelection},
    {&Layout::optPasteSel, ClipboardOps::pasteSelection},
    {&Layout::optUnsel, ClipboardOps::unselectSelection},
};

// What Remove Mark sets back to unselected: every operation that refers to the mark.
const Option kMarkOptions[] = {
    &Layout::optSetMrk,           &Layout::optRemoveMrk,          &Layout::optAddRowAfterMark,
    &Layout::optAddRowBeforeMark, &Layout::optAddColumnLeftMark,  &Layout::optAddColumnRightMark,
    &Layout::optDeleteMarkedRow,  &Layout::optDeleteMarkedColumn, &Layout::optCut_Row,
    &Layout::optCopyMarkedRow,    &Layout::optPasteMarkedRow,     &Layout::optCutMarkedColumn,
    &Layout::optCopyMarkedColumn, &Layout::optPasteMarkedColumn,
};

} // namespace

OperationsPanel::OperationsPanel(App& app, Matrix& matrix, QWidget* parent)
    : QWidget(parent), app_(app), matrix_(matrix), ui_(std::make_unique<Ui::OperationsPanel>())
{
    ui_->setupUi(this);
    for (const OptionOperation& o : kOptionOperations) {
        // Resolves the member pointer against this panel's form to get its actual button.
        QRadioButton* option = (*ui_).*o.option;
        Operation run = o.run;
        // Button and operation are captured by value, giving one lambda per table entry.
        connect(option, &QRadioButton::clicked, this, [this, option, run] { runOperation(option, run); });
    }
}

OperationsPanel::~OperationsPanel() = default;

void OperationsPanel::runOperation(QRadioButton* option,
                                   const std::function<OpResult(Matrix&, ConsoleState&)>& op)
{
    OpResult result;
    {
        // The busy cursor ends with this block, before any message is shown.
        BusyCursor::Scope busy(app_.services.busy);
        ConsoleDocument& document = app_.document();
        // The operation runs inside document.edit, named by the button's caption with whitespace
        // trimmed and collapsed, so " Set Mark " is passed as "Set Mark".
        result = document.edit(option->text().simplified(), [&] { return op(matrix_, document.state); });
    }
    showMessages(app_.services.dialogs, result);
    // Compared by pointer with the form's buttons, so the choice rests on which button was
    // clicked, not on its text.
    if (option == ui_->optRemoveMrk) {
        for (Option markOption : kMarkOptions)
            clearOptionButton((*ui_).*markOption);
    } else if (option != ui_->optSetMrk) {
        // Set Mark stays selected; every other operation can be chosen again at once.
        clearOptionButton(option);
    }
    // focusGrid may be left empty, so it is tested before the call.
    if (result.focusGrid && focusGrid)
        focusGrid();
}

} // namespace tabrix
