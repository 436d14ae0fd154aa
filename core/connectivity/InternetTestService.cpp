#include "core/connectivity/InternetTestService.h"

#include <stdexcept>

namespace Halvo::Core {

Engine::Task<bool> InternetTestService::CheckInternet() const {
    const CheckInternetConfig* config = _config.Get();
    if (!config)
        throw std::logic_error("InternetTestService: set its CheckInternetConfig in the scene");
    return config->CheckInternet();
}

void InternetTestService::Install(Game::Patterns::IServiceBinder& container) {
    container.Bind<InternetTestService>(this);
}

} // namespace Halvo::Core
