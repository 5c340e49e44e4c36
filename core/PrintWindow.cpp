#include "core/PrintWindow.h"

#include "core/App.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"

#include <QWidget>

namespace tabrix {

void printWindow(App& app, QWidget* window)
{
    try {
        if (!window)
            throw tabrix::PrintError("no window to print");
        app.services.printer.printWindow(*window);
    } catch (const tabrix::PrintError&) {
        // The window stays as it was; printing simply did not happen.
        app.services.dialogs.message(QStringLiteral("The form could not be printed"));
    }
}

} // namespace tabrix
