#pragma once

#include "install/InstallerServices.h"

#include <QObject>
#include <QPointer>

namespace tabrix::installer {

class Install;
class Agreement;
class Thankyou;

// The installer's course: welcome, terms, done. Each window is loaded when it is first needed and
// unloaded when it is left; leaving any window without installing ends the program.
class Installer : public QObject {
    Q_OBJECT
public:
    enum class State { Start, Welcome, Terms, Done, Ended };
    static inline const QString kFailureTitle = QStringLiteral("Application Error");

    // sourceFolder is the folder the installer was started in, where the packed distribution is.
    Installer(InstallerServices services, QString sourceFolder, QObject* parent = nullptr);
    ~Installer() override;

    void start();
    State state() const { return state_; }

    // The loaded windows; null when not loaded.
    Install* installWindow() const;
    Agreement* agreementWindow() const;
    Thankyou* thankyouWindow() const;

signals:
    // The program has nothing more to do.
    void ended();

private:
    void showTerms();
    void accept();
    void end();

    InstallerServices services_;
    QString sourceFolder_;
    State state_ = State::Start;
    QPointer<Install> install_;
    QPointer<Agreement> agreement_;
    QPointer<Thankyou> thankyou_;
};

} // namespace tabrix::installer
