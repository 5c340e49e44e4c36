/*
 * Installs an event filter, owned by the window, that centres the window on its first show when
 * asked and turns the title bar's close into the window's exit action. Whether the close proceeds
 * depends on whether the window is still the form registered under its object name and whether the
 * session has ended.
 */
#include "widgets/WindowKit.h"

#include "core/App.h"
#include "platform/Session.h"
#include "widgets/CentreOnScreen.h"

#include <QCloseEvent>
#include <QEvent>
#include <QWidget>

namespace tabrix {

namespace {

class WindowKitFilter : public QObject {
public:
    WindowKitFilter(App& app, QWidget& window, WindowKit kit)
        : QObject(&window), app_(app), window_(window), kit_(std::move(kit))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &window_)
            return false;
        // centred_ keeps later shows from centring again a window the user may have moved.
        if (event->type() == QEvent::Show && kit_.centreOnce && !centred_) {
            centred_ = true;
            if (kit_.beforeCentring)
                kit_.beforeCentring();
            centreOnScreen(window_);
        } else if (event->type() == QEvent::Close) {
            close(static_cast<QCloseEvent*>(event));
            // The kit decided: the window's own close handling (a dialog's reject) is not run.
            return true;
        }
        return false;
    }

private:
    // Checks that the form registered under the window's name is this very window.
    bool loaded() const { return app_.forms.find(window_.objectName()) == &window_; }

    void close(QCloseEvent* event)
    {
        // With no exit action, a window no longer registered, or an ended session, the close
        // simply goes ahead.
        if (!kit_.exit || !loaded() || app_.services.session.ended()) {
            event->accept();
            return;
        }
        kit_.exit();
        // For a WhenLeft window, the close depends on whether the exit unloaded the window or
        // ended the session.
        const bool left = !loaded() || app_.services.session.ended();
        if (kit_.closes == WindowKit::Closes::Always || left)
            event->accept();
        else
            event->ignore();
    }

    App& app_;
    QWidget& window_;
    WindowKit kit_;
    bool centred_ = false;
};

} // namespace

void equipWindow(App& app, QWidget& window, WindowKit kit)
{
    window.installEventFilter(new WindowKitFilter(app, window, std::move(kit)));
}

} // namespace tabrix
