#pragma once

#include "core/patterns/IServiceBinder.h"
#include "platform/engine/Component.h"

namespace Halvo::Game::Patterns {

// A scene component that binds its services when the scene's Services component starts.
class ServicesInstaller : public Engine::Component {
public:
    void InstallBindings(IServiceBinder& container) { Install(container); }

protected:
    virtual void Install(IServiceBinder& container) = 0;
};

} // namespace Halvo::Game::Patterns
