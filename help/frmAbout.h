#pragma once

#include <QDialog>
#include <QPixmap>

#include <memory>

namespace Ui {
class frmAbout;
}

namespace tabrix {

class App;

// The About box: the program's title and version, a description, and the way to this computer's
// system-information program.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(App& app);
    ~frmAbout() override;

    // "Version MAJOR.MINOR.PATCH" of this build.
    static QString versionText();

private:
    void okClick();
    void sysInfoClick();
    // The program's own icon, size by size logical pixels.
    static QPixmap programIcon(int size, qreal pixelRatio);
    // Enter and Esc both press OK.
    void accept() override { okClick(); }
    void reject() override { okClick(); }

    App& app_;
    std::unique_ptr<Ui::frmAbout> ui_;
};

} // namespace tabrix
