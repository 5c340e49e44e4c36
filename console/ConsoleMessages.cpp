/*
 * Defines each fixed console message as a function that returns a function-local static OpMessage,
 * built on the first call. Every caller therefore gets a reference to one object that lives for
 * the rest of the run. The texts, titles, icons and buttons are given exactly as the console shows
 * them, leading spaces included.
 */
#include "console/ConsoleMessages.h"

namespace tabrix {

namespace ConsoleMessages {
namespace {
using Icon = OpMessage::Icon;
using Buttons = OpMessage::Buttons;
} // namespace

// Expands to a whole function definition named by the first argument. The remaining arguments fill
// OpMessage in the order text, title, icon, buttons, and the static is initialised once even when
// first reached from several threads.
#define TABRIX_MESSAGE(name, text, title, icon, buttons)                                                     \
    const OpMessage& name()                                                                                  \
    {                                                                                                        \
        static const OpMessage message{text, title, icon, buttons};                                          \
        return message;                                                                                      \
    }

// The leading space belongs to the text and is shown as written.
TABRIX_MESSAGE(markAlreadySelected, " Mark is already selected", "Mark", Icon::None, Buttons::OK)
TABRIX_MESSAGE(markNotActive, "Mark is not active", "NO Mark", Icon::None, Buttons::OK)
TABRIX_MESSAGE(markNotSet, " Mark has not been set", "No Mark", Icon::Exclamation, Buttons::OK)
TABRIX_MESSAGE(noRowMarked, " No row has been marked!", "No Mark", Icon::None, Buttons::OK)
TABRIX_MESSAGE(noColumnMarked, " No column has been marked!", "No Mark", Icon::None, Buttons::OK)
TABRIX_MESSAGE(cannotDeleteLastRow, "Dimensioning error, Cannot delete last row", "Dimension error",
               Icon::Exclamation, Buttons::OK)
TABRIX_MESSAGE(cannotDeleteLastColumn, "Dimensioning error - cannot delete last column", "Dimension Error",
               Icon::Exclamation, Buttons::OK)
TABRIX_MESSAGE(copyOutsideGrid, " Attempt to copy outside dimensioned area, copy not completed",
               "No copy allowed", Icon::Exclamation, Buttons::OK)
TABRIX_MESSAGE(noBookmarkToShow, " There is no Bookmark to show", "NO Bookmark", Icon::None, Buttons::OK)
TABRIX_MESSAGE(nothingBookmarked, " Nothing has been bookmarked", "NO Bookmark", Icon::None, Buttons::OK)
TABRIX_MESSAGE(autoIdQuestion, "Auto ID Records?(Recommended),Yes", "Record ID's", Icon::Information,
               Buttons::YesNo)
TABRIX_MESSAGE(applicationFileError, "Application File Error", "Application Error", Icon::None, Buttons::OK)

#undef TABRIX_MESSAGE
} // namespace ConsoleMessages

} // namespace tabrix
