#pragma once

namespace tabrix {

// The steps of a keyboard entry, each showing and enabling the controls that lead on from it.
enum class KeyboardStep {
    Opened,
    CountsCleared,
    CountsAsked,
    CountsGiven,
    StartAgain,
    ByRecords,
    RecordIdsEntered,
    FieldNamesAsked,
    FieldNamesEntered,
    ValuesAsked,
    ValuesEntered,
    EditForm,
};

// What a step does to the keyboard window's controls, each a list of control names separated by
// blanks, and the control that then takes the focus (nullptr: none). A control a step does not
// name stays as it was.
struct KeyboardStepChanges {
    const char* show;
    const char* hide;
    const char* enable;
    const char* disable;
    const char* focus;
};

const KeyboardStepChanges& changesOf(KeyboardStep step);

} // namespace tabrix
