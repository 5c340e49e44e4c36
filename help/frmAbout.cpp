#include "help/frmAbout.h"

#include "core/App.h"
#include "core/Navigation.h"
#include "platform/Dialogs.h"
#include "platform/Launcher.h"
#include "platform/Registry.h"
#include "platform/SettingsRegistry.h"
#include "ui_frmAbout.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QStyle>

namespace tabrix {

namespace {
const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");
}

QString frmAbout::versionText()
{
    return QStringLiteral("Version ") + QStringLiteral(TABRIX_VERSION);
}

frmAbout::frmAbout(App& app) : app_(app), ui_(std::make_unique<Ui::frmAbout>())
{
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this) * 3 / 2;
    ui_->picIcon->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon, nullptr, this).pixmap(size, size));
    ui_->lblTitle->setText(QStringLiteral("Tabrix"));
    ui_->lblVersion->setText(versionText());
    connect(ui_->cmdOK, &QPushButton::clicked, this, &frmAbout::okClick);
    connect(ui_->cmdSysInfo, &QPushButton::clicked, this, &frmAbout::sysInfoClick);
}

frmAbout::~frmAbout() = default;

void frmAbout::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (centred_)
        return;
    centred_ = true;
    setFixedSize(sizeHint());
    if (const QScreen* s = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
}

void frmAbout::closeEvent(QCloseEvent* event)
{
    // The title bar's close does what OK does, so the start screen comes back.
    event->accept();
    if (!leaving_)
        okClick();
}

void frmAbout::okClick()
{
    if (leaving_)
        return;
    leaving_ = true;
    app_.forms.unload(objectName());
    app_.navigation().showWindow(QStringLiteral("frmStartup"));
}

void frmAbout::sysInfoClick()
{
    const Registry& registry = app_.services.registry;
    Launcher& launcher = app_.services.launcher;
    auto startProgram = [&launcher](const QString& program) {
        // Quoted, so a path with blanks stays one program.
        return launcher.start(QLatin1Char('"') + program + QLatin1Char('"'), Launcher::WindowState::Normal);
    };
    bool started = false;
    if (const std::optional<QString> path =
            registry.value(SettingsRegistry::msinfoKey(), QStringLiteral("PATH"))) {
        started = startProgram(*path);
    } else if (const std::optional<QString> folder = registry.value(
                   QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"), QStringLiteral("MSINFO"))) {
        const QString program = QDir(*folder).filePath(QStringLiteral("MSINFO32.EXE"));
        if (QFileInfo(program).isFile())
            started = startProgram(program);
    }
    if (!started)
        app_.services.dialogs.message(kUnavailable, QString(), Dialogs::Icon::None, Dialogs::Buttons::OK);
}

} // namespace tabrix
