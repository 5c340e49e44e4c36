/*
 * Builds the shared program state, hands out the navigation once it is set, and empties the
 * console document whenever the registry unloads the console window.
 */
#include "core/App.h"

#include "core/Navigation.h"

#include <stdexcept>

namespace tabrix {

App::App(Services services)
    : services(services), document_(std::make_unique<ConsoleDocument>()),
      forms(*this, [this](const QString& name) { windowUnloaded(name); })
{
}

App::~App() = default;

Navigation& App::navigation()
{
    // Asking before setNavigation has run throws rather than returning a null reference.
    if (!navigation_)
        throw std::logic_error("the program was not composed: no navigation");
    return *navigation_;
}

void App::setNavigation(std::unique_ptr<Navigation> navigation)
{
    navigation_ = std::move(navigation);
}

void App::windowUnloaded(const QString& name)
{
    if (name == consoleWindow())
        document_->reset();
}

} // namespace tabrix
