#pragma once

#include "files/KeyboardSteps.h"

#include <QWidget>

#include <memory>
#include <optional>

class QComboBox;
namespace Ui {
class frmInput;
}

namespace tabrix {

class App;

// The keyboard creation window: the counts, then identifiers, names and values asked for in
// input boxes, or an empty console grid of the given size to edit directly.
class frmInput : public QWidget {
    Q_OBJECT
public:
    explicit frmInput(App& app);
    ~frmInput() override;

    // What the windows leading back to the chooser do here: the two count labels are emptied
    // and the two ways on are disabled.
    void resetCounts();

    // Counts entered so far (records r, fields c); zero before "Start Input".
    int records() const { return records_; }
    int fields() const { return fields_; }

private:
    void enter(KeyboardStep step);
    void startInput();
    void continueHere();
    void editForm();
    void enterRecordIds();
    void recordListTyped();
    void enterFieldNames();
    void enterValues();
    void reenterFields();
    void reenterRecords();
    void home();
    void exitProgram();

    // Asks until the answer is a usable count; nothing when the user gives up (the program then
    // ends at "Start Input"). Field counts of 50 or more become 50 with a message.
    std::optional<int> askCount(const QString& prompt, const QString& title, bool fieldCount);
    // Cancel at a count of "Start Input": the program ends, unless the user keeps an edited
    // console, and then "Start Input" is offered again.
    void endOrStartAgain();
    // Makes the load-time arrays large enough for the current counts, keeping what they hold.
    void growArrays();
    QString workCountTitle() const;
    static void addKeepingText(QComboBox* box, const QString& item);

    App& app_;
    std::unique_ptr<Ui::frmInput> ui_;
    int records_ = 0;
    int fields_ = 0;
    // True once this entry's matrix is in the console; the count labels then resize it.
    bool completed_ = false;
};

} // namespace tabrix
