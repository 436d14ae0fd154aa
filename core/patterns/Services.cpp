#include "core/patterns/Services.h"

#include <stdexcept>
#include <string>

namespace Halvo::Game::Patterns {

namespace {

// Never destroyed: scene objects that outlive main (the engine's scenes are statics too) still clear it when
// their Services component goes, whatever the order of static destruction.
std::shared_ptr<ServiceLocator>& Published() {
    static auto* locator = new std::shared_ptr<ServiceLocator>();
    return *locator;
}

} // namespace

Services::Services(std::vector<ServicesInstaller*> installers) {
    for (auto* installer : installers)
        _installers.emplace_back(installer);
}

Services::~Services() {
    // Also when the object goes without callbacks (a reset world): never publish a locator that is gone.
    if (_locator && Published() == _locator)
        Published() = nullptr;
}

ServiceLocator* Services::locator() {
    return Published().get();
}

void Services::Awake() {
    auto locator = std::make_shared<ServiceLocator>();
    for (std::size_t index = 0; index < _installers.size(); ++index) {
        auto* installer = _installers[index].Get();
        if (!installer)
            throw std::logic_error("Services: installer " + std::to_string(index) +
                                   " is missing or destroyed; give Services live installers");
        installer->InstallBindings(*locator);
    }
    _locator = locator;
    Published() = locator;
}

void Services::OnDestroy() {
    Published() = nullptr;
}

} // namespace Halvo::Game::Patterns
