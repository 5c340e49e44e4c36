#pragma once

class QScrollArea;
class QWidget;

namespace tabrix {

// Moves a window's laid-out contents into a scroll area that fills the window: as large as the
// window while the contents fit, scrolling once the window is smaller than the contents need, so
// a small screen shows every control whole instead of squeezing it. The controls keep their
// names and parents below the window.
QScrollArea* scrollContents(QWidget* window);

} // namespace tabrix
