/*
 * Prints a window through the printer service; a null window and a PrintError both end in the same
 * "could not be printed" message.
 */
#include "query/PrintWindow.h"

#include "core/App.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"

#include <QWidget>

namespace tabrix {

void printWindow(App& app, QWidget* window)
{
    try {
        if (!window)
            throw PrintError("no window to print");
        app.services.printer.printWindow(*window);
    } catch (const PrintError&) {
        app.services.dialogs.message(QStringLiteral("The form could not be printed"));
    }
}

} // namespace tabrix
