#pragma once

#include "core/scenes/IAssetBundlesBroker.h"
#include "core/scenes/IScenesManager.h"

#include <memory>

namespace Utils {

// Loads scenes stored in content packages: first the packages through the broker, then the scene. Scenes are
// always loaded additively by LoadAsync, whatever mode the arguments ask for (every caller asks for additive).
// Unloading a scene releases the packages no loaded scene still needs.
class AssetsBundlesScenesManager final : public IScenesManager {
public:
    // Shared with the operations in flight, so replacing the manager mid-switch is harmless. Throws on null.
    explicit AssetsBundlesScenesManager(std::shared_ptr<IAssetBundlesBroker> broker);

    bool IsSceneAvailable(const std::string& scenePath) override;
    // Packages, a 100 ms pause, then the engine's single load; its progress goes to the log ("progress:").
    Engine::Task<> LoadSingle(std::string scenePath) override;
    Engine::Task<Engine::Scene> LoadAsync(LoadSceneArgs e) override;
    Engine::Task<> UnloadAsync(std::string scenePath) override;

private:
    std::shared_ptr<IAssetBundlesBroker> _broker;
};

} // namespace Utils
