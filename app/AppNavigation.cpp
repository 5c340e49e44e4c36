#include "app/AppNavigation.h"

#include "console/Form1.h"
#include "core/App.h"
#include "core/Navigation.h"
#include "files/frmInput.h"
#include "files/frmSaveFile.h"
#include "platform/Dialogs.h"
#include "query/PrintSnapshot.h"
#include "query/frmPresent.h"
#include "startup/frmIntro.h"

#include <QTableView>

namespace tabrix {

void AppNavigation::showConsole(bool focusGrid)
{
    Form1* console = app_.forms.get<Form1>();
    console->setEnabled(true);
    console->grid()->setVisible(true);
    console->show();
    console->raise();
    console->activateWindow();
    if (focusGrid)
        console->focusGrid();
}

void AppNavigation::setConsoleVisible(bool visible)
{
    app_.forms.get<Form1>()->setVisible(visible);
}

void AppNavigation::setConsoleGridVisible(bool visible)
{
    app_.forms.get<Form1>()->grid()->setVisible(visible);
}

void AppNavigation::focusConsoleGrid()
{
    if (app_.forms.isLoaded<Form1>())
        app_.forms.get<Form1>()->focusGrid();
}

void AppNavigation::showChooser()
{
    frmIntro* chooser = app_.forms.get<frmIntro>();
    chooser->clearOptions(chooserInputOptions());
    chooser->show();
    chooser->raise();
    chooser->activateWindow();
}

void AppNavigation::clearChooserOptions(const QStringList& names)
{
    if (app_.forms.isLoaded<frmIntro>())
        app_.forms.get<frmIntro>()->clearOptions(names);
}

void AppNavigation::leaveConsoleHome()
{
    app_.forms.unload<Form1>();
    app_.forms.get<frmInput>()->resetCounts();
    showChooser();
}

void AppNavigation::goHome()
{
    app_.forms.get<frmInput>()->resetCounts();
    frmIntro* chooser = app_.forms.get<frmIntro>();
    chooser->clearOptions(chooserLoadOptions());
    chooser->show();
    chooser->raise();
    chooser->activateWindow();
}

bool AppNavigation::mayDropMatrix()
{
    // The matrix is the document's: it may hold unsaved changes with no console window open.
    if (!app_.matrix().Changed())
        return true;
    const Dialogs::Button answer = app_.services.dialogs.message(
        QStringLiteral("The matrix has changes that are not saved. Save them first?"),
        QStringLiteral("Unsaved Changes"), Dialogs::Icon::Question, Dialogs::Buttons::YesNoCancel);
    if (answer == Dialogs::Button::No)
        return true;
    if (answer == Dialogs::Button::Yes) {
        app_.forms.get<Form1>()->show();
        frmSaveFile* save = app_.forms.get<frmSaveFile>();
        save->show();
        save->raise();
        save->activateWindow();
    }
    return false;
}

void AppNavigation::showWindow(const QString& name)
{
    if (QWidget* window = app_.forms.load(name)) {
        window->show();
        window->raise();
        window->activateWindow();
    }
}

void AppNavigation::presentMarkedRecord()
{
    tabrix::frmPresent::present(app_);
}

void AppNavigation::printSnapshot(bool cancelRaisesError)
{
    tabrix::printSnapshot(app_, cancelRaisesError);
}

} // namespace tabrix
