#include "core/PrintWindow.h"

void printWindow(App&, QWidget*)
{
    // Printing a window's image comes with the printer service; until then the button does nothing.
}
