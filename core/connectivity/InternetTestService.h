#pragma once

#include "core/connectivity/CheckInternetConfig.h"
#include "core/patterns/ServicesInstaller.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

namespace Halvo::Core {

// The scene's connectivity check, bound into the scene's services under its own type.
class InternetTestService final : public Game::Patterns::ServicesInstaller {
public:
    explicit InternetTestService(CheckInternetConfig* config = nullptr)
        : _config(config) {}

    // The config's check. Throws std::logic_error when the scene set no config.
    Engine::Task<bool> CheckInternet() const;

    HALVO_FIELDS(InternetTestService, HALVO_FIELD(_config, "_config"))

protected:
    void Install(Game::Patterns::IServiceBinder& container) override;

private:
    Engine::ObjectRef<CheckInternetConfig> _config;
};

} // namespace Halvo::Core
