#pragma once

#include "core/scenes/IScenesManager.h"

namespace Utils {

// Loads the scenes the engine knows itself (registered or shipped with the application). Every scene counts as
// available. A single load or an unload also frees the assets nothing refers to any more.
class DefaultScenesManager final : public IScenesManager {
public:
    bool IsSceneAvailable(const std::string& scenePath) override;
    // Starts 100 ms after the call.
    Engine::Task<> LoadSingle(std::string scenePath) override;
    // Loads in the mode asked for; the result is the scene the engine then reports loaded.
    Engine::Task<Engine::Scene> LoadAsync(LoadSceneArgs e) override;
    Engine::Task<> UnloadAsync(std::string scenePath) override;
};

} // namespace Utils
