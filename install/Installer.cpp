/*
 * Runs the installer's windows in sequence. start() opens the welcome window, and its continue
 * leads to showTerms(); accepting the terms runs the installation in accept(), and success opens
 * the closing window. Every exit, decline, cancel or close signal from any window goes to end(),
 * which unloads whatever windows are loaded, sets Ended and emits ended(). Each step creates and
 * wires its next window before unloading the previous one, and state_ records the step reached for
 * callers of state().
 */
#include "install/Installer.h"

#include "install/Agreement.h"
#include "install/Install.h"
#include "install/Installation.h"
#include "install/Thankyou.h"

namespace tabrix::installer {

namespace {
// Hidden at once, destroyed once the click that unloads it has been handled.
template <typename Window> void unload(QPointer<Window>& window)
{
    // A window already unloaded is skipped: the pointer is null, or the QPointer cleared because
    // the window was deleted. This lets end() unload all three windows in any state.
    if (!window)
        return;
    window->hide();
    // deleteLater rather than delete, because the window is still emitting the signal that led
    // here; deleting it at once would pull it from under that call.
    window->deleteLater();
    window = nullptr;
}
} // namespace

Installer::Installer(InstallerServices services, QString sourceFolder, QObject* parent)
    : QObject(parent), services_(services), sourceFolder_(std::move(sourceFolder))
{
}

Installer::~Installer()
{
    // Pointers to windows already unloaded are null, and deleting null does nothing.
    delete install_.data();
    delete agreement_.data();
    delete thankyou_.data();
}

Install* Installer::installWindow() const
{
    return install_;
}

Agreement* Installer::agreementWindow() const
{
    return agreement_;
}

Thankyou* Installer::thankyouWindow() const
{
    return thankyou_;
}

void Installer::start()
{
    install_ = new Install;
    connect(install_, &Install::continueClicked, this, &Installer::showTerms);
    connect(install_, &Install::exitClicked, this, &Installer::end);
    connect(install_, &Install::closeRequested, this, &Installer::end);
    state_ = State::Welcome;
    install_->showMaximized();
}

void Installer::showTerms()
{
    agreement_ = new Agreement;
    connect(agreement_, &Agreement::declineClicked, this, &Installer::end);
    connect(agreement_, &Agreement::cancelClicked, this, &Installer::end);
    connect(agreement_, &Agreement::closeRequested, this, &Installer::end);
    connect(agreement_, &Agreement::acceptClicked, this, &Installer::accept);
    unload(install_);
    state_ = State::Terms;
    agreement_->showMaximized();
}

void Installer::accept()
{
    Installation installation(sourceFolder_, services_.drive, services_.starter);
    const QString failure = installation.run();
    // On failure the terms window stays loaded and the state stays Terms, so the user can accept
    // again or leave.
    if (!failure.isEmpty()) {
        services_.messages.message(QStringLiteral("Tabrix could not be installed: %1").arg(failure),
                                   kFailureTitle);
        return;
    }
    unload(agreement_);
    // The closing window is given the installed file's Windows name and the local folder that
    // stands for drive C.
    thankyou_ = new Thankyou(Installation::kTarget, services_.drive.root());
    connect(thankyou_, &Thankyou::exitClicked, this, &Installer::end);
    connect(thankyou_, &Thankyou::closeRequested, this, &Installer::end);
    state_ = State::Done;
    thankyou_->showMaximized();
}

void Installer::end()
{
    unload(install_);
    unload(agreement_);
    unload(thankyou_);
    state_ = State::Ended;
    // ended() is emitted on every call to end().
    emit ended();
}

} // namespace tabrix::installer
