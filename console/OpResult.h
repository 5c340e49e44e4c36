#pragma once

#include <string>
#include <vector>

// A message an operation asks the console to show: text, title, icon and buttons exactly as the
// user sees them. The window maps the icon and buttons onto the Dialogs service.
struct OpMessage {
    enum class Icon { None, Information, Question, Exclamation, Critical };
    enum class Buttons { OK, YesNo };

    std::string text;
    std::string title;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::OK;

    bool operator==(const OpMessage&) const = default;
};

// What a console operation did. The operation has already changed the matrix and the working
// state and placed the current cell; the window shows the messages in order and gives the grid
// the focus when asked.
struct OpResult {
    std::vector<OpMessage> messages;
    bool changed = false;   // texts, size or colours of the matrix changed
    bool focusGrid = false; // the operation ends by giving the grid the focus

    bool hasMessage() const { return !messages.empty(); }
};

// The console's fixed messages.
namespace ConsoleMessages {
const OpMessage& markAlreadySelected();    // " Mark is already selected"
const OpMessage& markNotActive();          // "Mark is not active"
const OpMessage& markNotSet();             // " Mark has not been set" (the mark check)
const OpMessage& noRowMarked();            // " No row has been marked!"
const OpMessage& noColumnMarked();         // " No column has been marked!"
const OpMessage& cannotDeleteLastRow();    // "Dimensioning error, Cannot delete last row"
const OpMessage& cannotDeleteLastColumn(); // "Dimensioning error - cannot delete last column"
const OpMessage& copyOutsideGrid();        // " Attempt to copy outside dimensioned area, copy not completed"
const OpMessage& noBookmarkToShow();       // " There is no Bookmark to show"
const OpMessage& nothingBookmarked();      // " Nothing has been bookmarked"
const OpMessage& autoIdQuestion();         // "Auto ID Records?(Recommended),Yes"
const OpMessage& applicationFileError();   // "Application File Error"
} // namespace ConsoleMessages
