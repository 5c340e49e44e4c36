/*
 * Walks the user through typing a table in by hand. It asks for record and field counts, then for
 * record ids, field names and cell values, all through input dialogs. Each stage calls enter with
 * a KeyboardStep, which shows, hides, enables or disables widgets by object name. startInput sizes
 * the document's LoadedMatrix, RecordIds and FieldNames. enterValues or editForm then loads the
 * result into the console and sets completed_. After that, reenterRecords and reenterFields also
 * resize the console's matrix. records_ and fields_ hold the current counts and are shared by
 * every step.
 */
#include "files/frmInput.h"

#include "base/Matrix.h"
#include "console/ConsoleMessages.h"
#include "core/App.h"
#include "core/Navigation.h"
#include "files/KeyboardEntry.h"
#include "files/KeyboardSteps.h"
#include "files/Loaders.h"
#include "platform/Dialogs.h"
#include "platform/Session.h"
#include "ui_frmInput.h"
#include "widgets/FailureBoundary.h"
#include "widgets/WindowKit.h"

#include <QLineEdit>

#include <algorithm>

namespace tabrix {

// Each list in the changes is a space-separated string of object names. The lists are applied in a
// fixed order: show, hide, enable, disable, then focus. A name listed under both show and hide
// therefore ends up hidden.
void frmInput::enter(KeyboardStep step)
{
    const KeyboardStepChanges& changes = changesOf(step);
    auto each = [this](const char* names, const auto& change) {
        for (const QString& name : QString::fromLatin1(names).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            change(findChild<QWidget*>(name));
    };
    each(changes.show, [](QWidget* control) { control->setVisible(true); });
    each(changes.hide, [](QWidget* control) { control->setVisible(false); });
    each(changes.enable, [](QWidget* control) { control->setEnabled(true); });
    each(changes.disable, [](QWidget* control) { control->setEnabled(false); });
    if (changes.focus)
        findChild<QWidget*>(QString::fromLatin1(changes.focus))->setFocus();
}

frmInput::frmInput(App& app) : app_(app), ui_(std::make_unique<Ui::frmInput>())
{
    ui_->setupUi(this);
    setWindowState(windowState() | Qt::WindowMaximized);
    equipWindow(app_, *this, {.exit = [this] { home(); }});
    // The editable text of each combo box serves as its header; addKeepingText preserves it as
    // items are added.
    ui_->lstAssets->setEditText(QStringLiteral("   Record ID's"));
    ui_->lstDests->setEditText(QStringLiteral("           Field ID's"));
    ui_->lstCosts->setEditText(QStringLiteral("                  Matrix by Records"));

    // Runs after setupUi, because enter finds widgets by name only once they exist.
    enter(KeyboardStep::Opened);

    connect(ui_->cmdStartInput, &QPushButton::clicked, this, &frmInput::startInput);
    connect(ui_->cmdContinue, &QPushButton::clicked, this, &frmInput::continueHere);
    connect(ui_->cmdEdit, &QPushButton::clicked, this, &frmInput::editForm);
    connect(ui_->AddAssets, &QPushButton::clicked, this, &frmInput::enterRecordIds);
    connect(ui_->AddDests, &QPushButton::clicked, this, &frmInput::enterFieldNames);
    connect(ui_->AddCosts, &QPushButton::clicked, this, &frmInput::enterValues);
    connect(ui_->cmdColumnsIn, &QPushButton::clicked, this, &frmInput::reenterFields);
    connect(ui_->cmdRowsIn, &QPushButton::clicked, this, &frmInput::reenterRecords);
    connect(ui_->cmdHome, &QPushButton::clicked, this, &frmInput::home);
    connect(ui_->lstAssets->lineEdit(), &QLineEdit::textEdited, this, &frmInput::recordListTyped);
    connect(ui_->cmdExit, &QPushButton::clicked, this, &frmInput::exitProgram);
}

frmInput::~frmInput() = default;

void frmInput::resetCounts()
{
    ui_->lblIntRows->clear();
    ui_->lblIntColumns->clear();
    enter(KeyboardStep::CountsCleared);
}

// Loops until a count is accepted or the user answers the refusal with anything other than Retry,
// which gives nothing. The cap notice can appear in the same pass that returns a count.
std::optional<int> frmInput::askCount(const QString& prompt, const QString& title, bool fieldCount)
{
    Dialogs& dialogs = app_.services.dialogs;
    const auto kind = fieldCount ? KeyboardEntry::CountKind::Fields : KeyboardEntry::CountKind::Records;
    for (;;) {
        const KeyboardEntry::CountAnswer read =
            KeyboardEntry::readCount(dialogs.input(prompt, title, QString()), kind);
        if (read.cappedAtMaxFields)
            dialogs.message(QStringLiteral("The maximum number of columns is set to 50"),
                            QStringLiteral("Maximum Fields=50"), Dialogs::Icon::Exclamation);
        if (read.count)
            return read.count;
        const Dialogs::Button b =
            dialogs.message(read.refusal, QString::fromStdString(app_.state.MessageTitle),
                            Dialogs::Icon::Question, Dialogs::Buttons::RetryCancel);
        if (b != Dialogs::Button::Retry)
            return std::nullopt;
    }
}

void frmInput::startInput()
{
    // resetCounts applies CountsCleared after CountsAsked, so CountsCleared wins wherever the two
    // conflict.
    enter(KeyboardStep::CountsAsked);
    resetCounts();
    // Set before askCount, whose refusal dialog uses it as its title.
    app_.state.MessageTitle = "Input Error";
    // The entry builds its matrix on its own: whatever the console holds stays until the entry is
    // completed.

    const std::optional<int> r =
        askCount(QStringLiteral("INPUT THE NUMBER OF Records"), QStringLiteral("Row Count"), false);
    if (!r) {
        endOrStartAgain();
        return;
    }
    records_ = *r;
    ui_->lblIntRows->setText(QString::number(records_));
    ui_->lblRows->setText(QString::number(records_));

    const std::optional<int> c =
        askCount(QStringLiteral("INPUT THE NUMBER OF Fields"), QStringLiteral("Column Count"), true);
    if (!c) {
        endOrStartAgain();
        return;
    }
    fields_ = *c;
    ui_->lblIntColumns->setText(QString::number(fields_));

    // Entries are filled from index 1, and each dimension gets two extra slots. For example, 3
    // records and 4 fields give a 5×6 table, 5 record ids and 6 field names.
    app_.document().state.LoadedMatrix = TextTable(records_ + 2, fields_ + 2);
    app_.document().state.RecordIds.assign(static_cast<std::size_t>(records_) + 2, std::string());
    app_.document().state.FieldNames.assign(static_cast<std::size_t>(fields_) + 2, std::string());

    ui_->lblCols->setText(QString::number(fields_));
    enter(KeyboardStep::CountsGiven);
}

void frmInput::endOrStartAgain()
{
    // Cancel at a count ends the program, but not over a console whose edits the user keeps:
    // then the window is as it opened, and "Start Input" begins again.
    if (app_.navigation().mayDropMatrix()) {
        app_.services.session.endProgram();
        return;
    }
    resetCounts();
    enter(KeyboardStep::StartAgain);
}

// Passes the current counts, so counts changed by reenterRecords or reenterFields are used before
// the next step writes the arrays.
void frmInput::growArrays()
{
    KeyboardEntry::growArrays(app_.document().state, records_, fields_);
}

// Empty until continueHere has set WorkCount.
QString frmInput::workCountTitle() const
{
    return app_.state.WorkCount ? QString::number(*app_.state.WorkCount) : QString();
}

void frmInput::addKeepingText(QComboBox* box, const QString& item)
{
    // The box keeps showing its own text, as the list box it stands for did.
    const QString text = box->currentText();
    box->addItem(item);
    box->setEditText(text);
}

void frmInput::continueHere()
{
    // Widened before multiplying so the product of two int counts cannot overflow.
    app_.state.WorkCount = static_cast<long long>(records_) * fields_;
    enter(KeyboardStep::ByRecords);
}

void frmInput::recordListTyped()
{
    // Entry p of each list goes to the console's matching hidden list, for p below WorkCount;
    // past the end of both lists there would only be empty entries, so the copying stops there.
    const long long workCount = app_.state.WorkCount.value_or(0);
    // With a WorkCount of 12, 3 record items and 5 field items: listed is 5 and count is 5, and
    // positions 3 and 4 carry empty record texts.
    const int listed = std::max(ui_->lstAssets->count(), ui_->lstDests->count());
    const int count = static_cast<int>(std::min<long long>(workCount, listed));
    QStringList records;
    QStringList fields;
    for (int p = 0; p < count; ++p) {
        records << (p < ui_->lstAssets->count() ? ui_->lstAssets->itemText(p) : QString());
        fields << (p < ui_->lstDests->count() ? ui_->lstDests->itemText(p) : QString());
    }
    app_.document().appendChoices(records, fields);
    ui_->lstAssets->setEnabled(true);
}

void frmInput::enterRecordIds()
{
    Dialogs& dialogs = app_.services.dialogs;
    growArrays();
    const Dialogs::Button autoIds = showMessage(dialogs, ConsoleMessages::autoIdQuestion());
    if (autoIds == Dialogs::Button::Yes) {
        // With 3 records this gives "10", "20" and "30" in RecordIds[1..3].
        for (int k = 1; k <= records_; ++k) {
            const QString id = QString::number(10LL * k);
            addKeepingText(ui_->lstAssets, id);
            app_.document().state.RecordIds[static_cast<std::size_t>(k)] = id.toStdString();
        }
    } else {
        // Asked once; the answer was only ever offered to the hidden list as its selected text.
        dialogs.input(QStringLiteral("Enter an ") + QStringLiteral("Assets") + QStringLiteral(" asset name."),
                      QStringLiteral("Input Box"));
        for (int k = 1; k <= records_; ++k) {
            const std::optional<QString> name = dialogs.input(
                QStringLiteral("Enter the Record Names"), workCountTitle(), QStringLiteral("Record Names"));
            // Cancel or an empty answer stops the loop; ids not yet asked for keep their earlier
            // values.
            if (!name || name->isEmpty())
                break;
            addKeepingText(ui_->lstAssets, *name);
            app_.document().state.RecordIds[static_cast<std::size_t>(k)] = name->toStdString();
        }
    }
    // currentText is the header text that addKeepingText restored, not the last item added.
    ui_->AddAssets->setText(ui_->lstAssets->currentText());
    enter(KeyboardStep::RecordIdsEntered);
}

void frmInput::enterFieldNames()
{
    // Turns the record-id button green once field names are being asked for.
    ui_->AddAssets->setStyleSheet(QStringLiteral("background-color: #00ff00;"));
    enter(KeyboardStep::FieldNamesAsked);
    growArrays();
    for (int k = 1; k <= fields_; ++k) {
        const std::optional<QString> name = app_.services.dialogs.input(
            QStringLiteral("Enter the Destination Names "), workCountTitle(), QStringLiteral("Field Names"));
        if (!name || name->isEmpty())
            break;
        addKeepingText(ui_->lstDests, *name);
        app_.document().state.FieldNames[static_cast<std::size_t>(k)] = name->toStdString();
    }
    ui_->AddDests->setText(ui_->lstDests->currentText());
    enter(KeyboardStep::FieldNamesEntered);
}

void frmInput::enterValues()
{
    if (!app_.navigation().mayDropMatrix())
        return; // the button stays, so the entry can be completed later
    enter(KeyboardStep::ValuesAsked);
    growArrays();
    ConsoleDocument& console = app_.document();

    // The title is the total number of cells, computed in long long.
    const QString title = QString::number(static_cast<long long>(records_) * fields_);
    bool done = false;
    // Values are asked row by row. An empty answer sets done, which also ends the outer loop.
    for (int i = 1; i <= records_ && !done; ++i)
        for (int j = 1; j <= fields_; ++j) {
            const std::optional<QString> value =
                app_.services.dialogs.input(QStringLiteral("Enter Database(matrix) data"), title, QString());
            if (!value || value->isEmpty()) {
                done = true; // an empty answer ends all value entry
                break;
            }
            addKeepingText(ui_->lstCosts, *value);
            app_.document().state.LoadedMatrix(i, j) = value->toStdString();
        }

    enter(KeyboardStep::ValuesEntered);

    const ConsoleState& s = console.state;
    DocumentLoad entered;
    entered.kind = LoadKind::Keyboard;
    entered.names = DocumentLoad::Names::Given;
    entered.recordNames = KeyboardEntry::entries(s.RecordIds, records_);
    entered.fieldNames = KeyboardEntry::entries(s.FieldNames, fields_);
    entered.grid = KeyboardEntry::enteredMatrix(s, records_, fields_);
    entered.row = console.matrix.Row();
    entered.col = console.matrix.Col();
    // The matrix came from an entry of its own, so Restore has something to go back to: the copy
    // holds exactly these records and fields.
    entered.loadedMatrix = s.LoadedMatrix;
    // Trimmed or grown to the current counts plus two, because reenterRecords or reenterFields may
    // have changed the counts since startInput sized the matrix.
    entered.loadedMatrix->resize(records_ + 2, fields_ + 2);
    // Typed in and saved nowhere yet: the matrix counts as changed.
    entered.unsaved = true;
    console.load(std::move(entered));
    // From here on, re-entering a count also resizes the console's matrix.
    completed_ = true;
    app_.navigation().showConsole(false);
}

void frmInput::editForm()
{
    if (!app_.navigation().mayDropMatrix())
        return;
    DocumentLoad blank;
    // An empty grid of exactly records_ by fields_, with no fixed header rows or columns and the
    // cursor at the top left.
    blank.grid = TextTable(records_, fields_);
    blank.row = 0;
    blank.col = 0;
    blank.fixedRows = 0;
    blank.fixedCols = 0;
    app_.document().load(std::move(blank));
    completed_ = true;
    enter(KeyboardStep::EditForm);
    app_.navigation().showConsole(false);
}

void frmInput::reenterFields()
{
    const std::optional<int> n = askCount(QStringLiteral("Input the number of Fields"), QString(), true);
    if (!n)
        return; // Cancel keeps the counts as they were
    fields_ = *n;
    // Before the entry is completed the console's matrix is not this entry's.
    if (completed_)
        app_.document().edit(QStringLiteral("Re-enter Fields"), [this] { app_.matrix().setCols(fields_); });
    // Recorded whether or not the entry is completed.
    app_.document().state.LoadedFields = fields_;
    growArrays();
    ui_->lblIntColumns->setText(QString::number(fields_));
    ui_->lblCols->setText(QString::number(fields_));
}

void frmInput::reenterRecords()
{
    const std::optional<int> n = askCount(QStringLiteral("Input the number of Records"), QString(), false);
    if (!n)
        return;
    records_ = *n;
    if (completed_)
        app_.document().edit(QStringLiteral("Re-enter Records"), [this] { app_.matrix().setRows(records_); });
    app_.document().state.LoadedRows = records_;
    growArrays();
    ui_->lblIntRows->setText(QString::number(records_));
    ui_->lblRows->setText(QString::number(records_));
}

void frmInput::home()
{
    // Unloads this window before showing the chooser.
    app_.forms.unload<frmInput>();
    app_.navigation().showChooser();
}

void frmInput::exitProgram()
{
    // Leaves the program only if the current matrix may be given up; otherwise the window stays.
    if (!app_.navigation().mayDropMatrix())
        return;
    app_.forms.unload<frmInput>();
    app_.services.session.endProgram();
}

} // namespace tabrix
