#pragma once

class QWidget;

namespace tabrix {

// Moves a window, frame included, to the middle of the available area of its screen.
void centreOnScreen(QWidget& window);

} // namespace tabrix
