/*
 * Runs scene injection in three phases when the component awakes: resolve every injector, install
 * them all, then push their references into the selected targets. The order matters, because
 * injection hands out only what the install phase has bound.
 */
#include "core/patterns/Installer.h"

#include "platform/engine/SceneObject.h"
#include "platform/runtime/Log.h"

#include <stdexcept>
#include <string>

namespace Halvo::Game::Patterns::Injectors {

Installer::Installer(std::vector<SceneStaticInjector*> injectors, InstallMode installMode)
    : _installMode(installMode) {
    for (auto* injector : injectors)
        _injectors.emplace_back(injector);
}

void Installer::Awake() {
    Runtime::Log::Info(sceneObject().name());
    // Resolved up front, so a missing injector throws before any other has installed.
    std::vector<SceneStaticInjector*> injectors;
    for (std::size_t index = 0; index < _injectors.size(); ++index) {
        auto* injector = _injectors[index].Get();
        if (!injector)
            throw std::logic_error("Installer: injector " + std::to_string(index) +
                                   " is missing or destroyed; give the Installer live injectors");
        injectors.push_back(injector);
    }
    for (auto* injector : injectors)
        injector->InstallInternal();
    // Collected once, after every install, so all injectors serve the same targets, and components
    // added to the selected objects during an install can be among them.
    const auto targets = CollectTargets();
    for (auto* injector : injectors)
        for (auto* target : targets)
            injector->InjectInternal(*target);
}

std::vector<IInject<>*> Installer::CollectTargets() const {
    switch (_installMode) {
    case InstallMode::Children:
        return sceneObject().GetComponentsInChildren<IInject<>>(false);
    case InstallMode::Scene: {
        // Gathered root by root, so targets keep the order of the scene's roots.
        std::vector<IInject<>*> targets;
        for (auto* root : sceneObject().scene().GetRootGameObjects()) {
            auto found = root->GetComponentsInChildren<IInject<>>(true);
            targets.insert(targets.end(), found.begin(), found.end());
        }
        return targets;
    }
    // None ends here: the injectors have installed, but nothing receives their references.
    default:
        return {};
    }
}

} // namespace Halvo::Game::Patterns::Injectors
