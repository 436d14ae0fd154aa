#include "core/scenes/DefaultScenesManager.h"

#include "core/asyncs/AsyncOperationExtension.h"
#include "core/scenes/SceneManagerLoadListener.h"
#include "core/scenes/SceneOperationError.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"

namespace Utils {

// The coroutines use no member state, so replacing the manager while one runs is harmless.

bool DefaultScenesManager::IsSceneAvailable(const std::string& /*scenePath*/) {
    return true;
}

Engine::Task<> DefaultScenesManager::LoadSingle(std::string scenePath) {
    co_await Engine::Task<>::Delay(100);
    auto operation = Engine::SceneManager::LoadSceneAsync(scenePath, Engine::LoadSceneMode::Single);
    co_await Halvo::Core::Asyncs::AsyncOperationExtension::ToTask(operation);
    ThrowIfFailed(*operation, "load", scenePath);
    // Native memory has no collector to run: freeing the unreferenced assets is the whole clean-up.
    Engine::Resources::UnloadUnusedAssets();
}

Engine::Task<Engine::Scene> DefaultScenesManager::LoadAsync(LoadSceneArgs e) {
    SceneManagerLoadListener listener;
    auto operation = Engine::SceneManager::LoadSceneAsync(e.scenePath, e.mode);
    co_await Halvo::Core::Asyncs::AsyncOperationExtension::ToTask(operation, e.progress);
    ThrowIfFailed(*operation, "load", e.scenePath);
    co_return co_await listener.WaitEvent();
}

Engine::Task<> DefaultScenesManager::UnloadAsync(std::string scenePath) {
    auto operation = Engine::SceneManager::UnloadSceneAsync(scenePath);
    co_await Halvo::Core::Asyncs::AsyncOperationExtension::ToTask(operation);
    ThrowIfFailed(*operation, "unload", scenePath);
    Engine::Resources::UnloadUnusedAssets();
}

} // namespace Utils
