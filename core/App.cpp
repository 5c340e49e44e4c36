#include "core/App.h"

#include "core/Navigation.h"

#include <stdexcept>

namespace tabrix {

App::App(Services services) : services(services), forms(*this) {}

App::~App() = default;

ConsoleData& App::console()
{
    if (!console_ || !forms.isLoaded(consoleWindow())) {
        console_.reset();
        forms.load(consoleWindow());
    }
    if (!console_)
        throw std::logic_error("the console window is not registered");
    return *console_;
}

Navigation& App::navigation()
{
    if (!navigation_)
        throw std::logic_error("the program was not composed: no navigation");
    return *navigation_;
}

void App::setNavigation(std::unique_ptr<Navigation> navigation)
{
    navigation_ = std::move(navigation);
}

std::shared_ptr<ConsoleData> App::openConsole()
{
    console_ = std::make_shared<ConsoleData>();
    return console_;
}

void App::windowUnloaded(const QString& name)
{
    if (name == consoleWindow())
        console_.reset();
}

} // namespace tabrix
