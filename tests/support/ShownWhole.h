#pragma once

#include <string>

class QAbstractItemView;
class QLabel;
class QWidget;

namespace tabrix {

// The whole text of a label is drawn: its box is at least as wide as the text, and the box lies
// inside what the window shows or inside an area that scrolls to every part of it.
void expectShownWhole(QWidget* window, QLabel* label, const std::string& context);

// Every entry of a list view is drawn whole: its item at least as wide as the text and the
// style's margins, and the list scrolls far enough to reach the item's end.
void expectEntriesShownWhole(QAbstractItemView* view, const std::string& context);

} // namespace tabrix
