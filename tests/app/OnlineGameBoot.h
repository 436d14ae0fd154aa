#pragma once

#include "tests/app/GameBoot.h"

#include "core/connectivity/CheckInternetConfig.h"

#include <string>

namespace AppTesting {

// The connectivity check answering online without a network.
class OnlineCheck final : public Halvo::Core::CheckInternetConfig {
public:
    using CheckInternetConfig::CheckInternet;
    Engine::Task<bool> CheckInternet() override { return Engine::Task<bool>::FromResult(true); }
};

// The game's start as GameBoot runs it, with the global data root answering online from its first frame.
class OnlineGameBoot : public GameBoot {
protected:
    // Starts at the intro; the scene the start-up ends in.
    std::string BootOnline();

    OnlineCheck online;
};

} // namespace AppTesting
