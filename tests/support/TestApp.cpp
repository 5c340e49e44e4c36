/*
 * Builds a whole program for tests inside one temporary folder, with the settings file under
 * config, drive C under drive-c and helper programs looked up in bin. The app is wired to scripted
 * services and composed when it is constructed. Files are reached by their Windows path through
 * the drive map. Teardown unloads every form, then drains posted events and deferred deletes.
 */
#include "tests/support/TestApp.h"

#include "app/Composition.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tabrix {

namespace {
QString makeRoot(const QTemporaryDir& dir)
{
    const QString root = dir.path() + QStringLiteral("/drive-c");
    QDir().mkpath(root);
    return root;
}
} // namespace

// This relies on dir being declared first, so its folder exists before settings, drive and
// registry are built from its path.
TestApp::TestApp()
    : settings(dir.path() + QStringLiteral("/config/tabrix/tabrix.ini")), drive(makeRoot(dir)),
      registry(settings, {dir.path() + QStringLiteral("/bin")}),
      app(Services{dialogs, drive, settings, session, busy, clock, launcher, rng, registry, printer})
{
    settings.setDriveRoot(drive.root());
    composeProgram(app);
}

TestApp::~TestApp()
{
    app.forms.unloadAll();
    settle();
}

void TestApp::writeFile(const QString& windowsPath, const QByteArray& bytes)
{
    const QString path = local(windowsPath);
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write test file " + path.toStdString());
}

QByteArray TestApp::readFile(const QString& windowsPath) const
{
    QFile f(local(windowsPath));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void TestApp::settle()
{
    QCoreApplication::sendPostedEvents(nullptr, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace tabrix
