/*
 * Installs an event filter on the window that accepts drags carrying a local file and, on a drop,
 * opens the first such file through openDocumentFile once the drop has been answered. Drags
 * without a local file are passed on untouched.
 */
#include "files/FileDrop.h"

#include "files/OpenFile.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace tabrix {

namespace {

// Null data or no local-file URL gives an empty path, which callers take as nothing to open.
QString droppedFile(const QMimeData* data)
{
    if (!data)
        return {};
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

class FileDropFilter : public QObject {
public:
    FileDropFilter(App& app, QWidget& window) : QObject(&window), app_(app) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt's drag-enter event is a drag-move event, so one cast serves both; accepting them is
        // what lets the drop arrive.
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            // Returning false leaves drags without a local file to the window's own handling.
            if (droppedFile(drag->mimeData()).isEmpty())
                return false;
            drag->acceptProposedAction();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString path = droppedFile(drop->mimeData());
            if (path.isEmpty())
                return false;
            drop->acceptProposedAction();
            // The drag ends first: the questions and the load come once the drop has been answered.
            QTimer::singleShot(0, this, [this, path] { openDocumentFile(app_, path); });
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    App& app_;
};

} // namespace

void acceptFileDrops(App& app, QWidget& window)
{
    window.setAcceptDrops(true);
    // Parented to the window, so the filter is deleted with it.
    window.installEventFilter(new FileDropFilter(app, window));
}

} // namespace tabrix
