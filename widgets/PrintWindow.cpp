#include "widgets/PrintWindow.h"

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
    } catch (const tabrix::PrintError& e) {
        // The window stays as it was; printing simply did not happen, and the user learns why.
        app.services.dialogs.messageWithDetails(QStringLiteral("The form could not be printed"), QString(),
                                                Dialogs::Icon::None, Dialogs::Buttons::OK,
                                                QString::fromStdString(e.what()));
    }
}

} // namespace tabrix
