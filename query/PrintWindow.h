#pragma once

class App;
class QWidget;

namespace tabrix {

// A print button: the window's image on the printer, or "The form could not be printed".
void printWindow(App& app, QWidget* window);

} // namespace tabrix
