#pragma once

#include "core/patterns/ServiceLocator.h"
#include "core/patterns/ServicesInstaller.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <vector>

namespace Halvo::Game::Patterns {

// Fills a new ServiceLocator from its installers when it starts, then publishes it process-wide.
// An installer that throws ends the start: later installers do not run and the published locator stays as it was.
class Services final : public Engine::Component {
public:
    // The scene's wiring: the installers, run in this order.
    explicit Services(std::vector<ServicesInstaller*> installers = {});
    ~Services() override;

    // The locator of the live Services component, or null. For immediate use.
    static ServiceLocator* locator();

    HALVO_FIELDS(Services, HALVO_FIELD(_installers, "_installers"))

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<Engine::ObjectRef<ServicesInstaller>> _installers;
    std::shared_ptr<ServiceLocator> _locator;
};

} // namespace Halvo::Game::Patterns
