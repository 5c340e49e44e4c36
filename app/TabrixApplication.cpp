/*
 * Wraps Qt's event delivery so that an exception thrown by any handler is reported through the
 * dialogs and the event counts as unhandled. When no dialogs are set, the exception is thrown
 * again.
 */
#include "app/TabrixApplication.h"

#include "widgets/FailureBoundary.h"

namespace tabrix {

bool TabrixApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        if (!dialogs_)
            throw;
        reportEscapedError(*dialogs_, std::current_exception());
        return false;
    }
}

} // namespace tabrix
