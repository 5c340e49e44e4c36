/*
 * Carries out the Navigation calls by taking windows from the App's window registry and showing,
 * hiding or unloading them. Most calls go through bringForward, which gets a window from
 * app_.forms, then shows, raises and activates it. Going home resets the input window's counts and
 * clears one option on the intro window before bringing it forward. mayDropMatrix asks about
 * unsaved matrix changes and returns true only when the caller may drop the matrix now.
 */
#include "app/AppNavigation.h"

#include "console/Form1.h"
#include "core/App.h"
#include "core/Navigation.h"
#include "files/frmInput.h"
#include "files/frmSaveFile.h"
#include "help/frmAbout.h"
#include "help/frmHELP.h"
#include "platform/Dialogs.h"
#include "query/PrintSnapshot.h"
#include "query/frmPresent.h"
#include "startup/frmIntro.h"
#include "startup/frmStartup.h"

#include <QTableView>

namespace tabrix {

template <class Window> Window* AppNavigation::bringForward()
{
    Window* window = app_.forms.get<Window>();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void AppNavigation::showConsole(bool focusGrid)
{
    Form1* console = app_.forms.get<Form1>();
    // The console is enabled and its grid is shown before it is raised, so a console that was left
    // disabled or with a hidden grid comes back ready to use.
    console->setEnabled(true);
    console->grid()->setVisible(true);
    bringForward<Form1>();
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
    // The console is checked first, so the call does nothing when no console is loaded.
    if (app_.forms.isLoaded<Form1>())
        app_.forms.get<Form1>()->focusGrid();
}

void AppNavigation::showChooser()
{
    app_.forms.get<frmIntro>()->clearOptions(frmIntro::Options::Input);
    bringForward<frmIntro>();
}

void AppNavigation::closeChooser()
{
    app_.forms.unload<frmIntro>();
}

void AppNavigation::leaveConsoleHome()
{
    // Unlike goHome, this unloads the console before the chooser comes up.
    app_.forms.unload<Form1>();
    app_.forms.get<frmInput>()->resetCounts();
    showChooser();
}

void AppNavigation::goHome()
{
    app_.forms.get<frmInput>()->resetCounts();
    app_.forms.get<frmIntro>()->clearOptions(frmIntro::Options::Load);
    bringForward<frmIntro>();
}

bool AppNavigation::mayDropMatrix()
{
    // The matrix is the document's: it may hold unsaved changes with no console window open.
    if (!app_.matrix().Changed())
        return true;
    // Only No lets the matrix go. Yes shows the console and the save window so the user can save,
    // and Cancel changes nothing. Both return false, so the caller must keep the matrix for now.
    const Dialogs::Button answer = app_.services.dialogs.message(
        QStringLiteral("The matrix has changes that are not saved. Save them first?"),
        QStringLiteral("Unsaved Changes"), Dialogs::Icon::Question, Dialogs::Buttons::YesNoCancel);
    if (answer == Dialogs::Button::No)
        return true;
    if (answer == Dialogs::Button::Yes) {
        app_.forms.get<Form1>()->show();
        bringForward<frmSaveFile>();
    }
    return false;
}

void AppNavigation::showStartScreen()
{
    bringForward<frmStartup>();
}

void AppNavigation::showHelp()
{
    bringForward<frmHELP>();
}

void AppNavigation::showAbout()
{
    bringForward<frmAbout>();
}

void AppNavigation::showSaveWindow()
{
    bringForward<frmSaveFile>();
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
