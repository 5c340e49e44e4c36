#pragma once

#include <string>
#include <vector>

namespace tabrix {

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

} // namespace tabrix
