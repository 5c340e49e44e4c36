#include "help/frmAbout.h"

#include "core/App.h"
#include "core/Navigation.h"
#include "platform/Dialogs.h"
#include "platform/Launcher.h"
#include "platform/Registry.h"
#include "platform/SettingsRegistry.h"
#include "ui_frmAbout.h"
#include "widgets/WindowKit.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

namespace tabrix {

namespace {
const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");
// The icon stands beside the title, version and description, about as tall as they are.
constexpr int kIconSize = 128;
} // namespace

QPixmap frmAbout::programIcon(int size, qreal pixelRatio)
{
    // The picture the package installs as the menu icon, drawn sharp at the screen's resolution.
    QSvgRenderer renderer(QStringLiteral(":/packaging/tabrix.svg"));
    const int pixels = qRound(size * pixelRatio);
    QPixmap pixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(pixelRatio);
    return pixmap;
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
    ui_->picIcon->setPixmap(programIcon(kIconSize, devicePixelRatioF()));
    ui_->lblTitle->setText(QStringLiteral("Tabrix"));
    ui_->lblVersion->setText(versionText());
    // The title bar's close does what OK does, so the start screen comes back.
    equipWindow(app_, *this,
                {.exit = [this] { okClick(); },
                 .centreOnce = true,
                 .beforeCentring = [this] { setFixedSize(sizeHint()); }});
    connect(ui_->cmdOK, &QPushButton::clicked, this, &frmAbout::okClick);
    connect(ui_->cmdSysInfo, &QPushButton::clicked, this, &frmAbout::sysInfoClick);
}

frmAbout::~frmAbout() = default;

void frmAbout::okClick()
{
    // Enter, Esc and the button may all arrive: the box leaves once.
    if (app_.forms.find(objectName()) != this)
        return;
    app_.forms.unload(objectName());
    app_.navigation().showStartScreen();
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
