#pragma once

#include "base/OpResult.h"

namespace tabrix {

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

} // namespace tabrix
