#pragma once

#include "core/patterns/IInject.h"
#include "core/patterns/InstallMode.h"
#include "core/patterns/SceneStaticInjector.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

#include <vector>

namespace Halvo::Game::Patterns::Injectors {

// When created: installs its injectors in order, then gives each injector's references to the injectable
// components that `installMode` selects (per injector, per target, per reference).
class Installer final : public Engine::Component {
public:
    // The scene's wiring: the injectors, run in this order.
    explicit Installer(std::vector<SceneStaticInjector*> injectors = {},
                       InstallMode installMode = InstallMode::Children);

    HALVO_FIELDS(Installer, HALVO_FIELD(_injectors, "_injectors"), HALVO_FIELD(_installMode, "_installMode"))

protected:
    void Awake() override;

private:
    std::vector<IInject<>*> CollectTargets() const;

    InstallMode _installMode;
    std::vector<Engine::ObjectRef<SceneStaticInjector>> _injectors;
};

} // namespace Halvo::Game::Patterns::Injectors
