#pragma once

class QWidget;

namespace tabrix {

class App;

// "Print this form": prints the image of a window with its current contents. The one place
// every window's print button goes through.
void printWindow(App& app, QWidget* window);

} // namespace tabrix
