/*
 * Connects the shared controls of a tool window by their object names. Return unloads the window
 * and shows the console. Home unloads it and goes back to the chooser. Print prints the window,
 * and the info control shows the window's information file. When the window has a return button,
 * closing it from the title bar also goes back to the console.
 */
#include "core/ToolWindow.h"

#include "core/App.h"
#include "core/ClickableLabel.h"
#include "core/Navigation.h"
#include "core/PrintWindow.h"
#include "core/ShowInfoText.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPointer>

namespace tabrix {

namespace {

void returnToConsole(App& app, QWidget* window)
{
    // The window's objectName is the name Forms gave it when it was loaded, so this removes the
    // very entry it was loaded under.
    app.forms.unload(window->objectName());
    app.navigation().showConsole();
}

// The title bar's close does what the return button does.
class CloseAsReturn : public QObject {
public:
    // The filter is a child of the window, so it is destroyed along with it.
    CloseAsReturn(App& app, QWidget* window) : QObject(window), app_(app), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // It acts only while this window is still the one loaded under its name, so a close after
        // the window has been unloaded does not unload or navigate a second time. Returning false
        // lets the close go on.
        if (watched == window_ && event->type() == QEvent::Close &&
            app_.forms.find(window_->objectName()) == window_)
            returnToConsole(app_, window_);
        return false;
    }

private:
    App& app_;
    QWidget* window_;
};

template <class Handler> void onClick(QWidget* window, const char* name, Handler handler)
{
    // A null name means the window has no such control; a missing control, or one that is neither
    // a button nor a ClickableLabel, is left unconnected.
    if (!name)
        return;
    QObject* control = window->findChild<QObject*>(QString::fromLatin1(name));
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        QObject::connect(button, &QAbstractButton::clicked, window, handler);
    else if (auto* label = qobject_cast<ClickableLabel*>(control))
        QObject::connect(label, &ClickableLabel::clicked, window, handler);
}

} // namespace

void wireToolWindow(App& app, QWidget* window, const SharedControls& row)
{
    // The handlers hold a QPointer rather than the raw pointer, and are connected with the window
    // as context, so they stop firing once the window is destroyed.
    QPointer<QWidget> w = window;
    onClick(window, row.returnButton, [&app, w] { returnToConsole(app, w); });
    onClick(window, row.homeButton, [&app, w] {
        app.forms.unload(w->objectName());
        app.navigation().goHome();
    });
    onClick(window, row.printButton, [&app, w] { printWindow(app, w); });
    if (row.infoControl && row.infoFile) {
        const QString file = QString::fromLatin1(row.infoFile);
        // With no title given, the empty QString leaves the message box to use the application's
        // title.
        const QString title = row.infoTitle ? QString::fromLatin1(row.infoTitle) : QString();
        onClick(window, row.infoControl, [&app, file, title] {
            tabrix::showInformationText(app, file, title, Dialogs::Icon::Information);
        });
    }
    if (row.returnButton)
        window->installEventFilter(new CloseAsReturn(app, window));
}

} // namespace tabrix
