/*
 * Each scene operation runs as a free coroutine that holds its own reference to the broker, and
 * the member functions only hand over that pointer and the arguments. Packages are awaited before
 * their scene is requested, and on unloading the scene goes before the packages are collected. An
 * exception at one step ends the coroutine, so the later steps do not run.
 */
#include "core/scenes/AssetsBundlesScenesManager.h"

#include "core/asyncs/AsyncOperationExtension.h"
#include "core/scenes/SceneOperationError.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/NumberFormat.h"

#include <stdexcept>

namespace Utils {
namespace {

void LogProgress(float progress) {
    Runtime::Log::Info("progress:" + Runtime::NumberFormat::ToString(progress));
}

// The broker is a parameter, copied into the frame, so the operation keeps it alive.
Engine::Task<> LoadSingleWith(std::shared_ptr<IAssetBundlesBroker> broker, std::string scenePath) {
    co_await broker->LoadBundles(scenePath);
    co_await Engine::Task<>::Delay(100);
    auto operation = Engine::SceneManager::LoadSceneAsync(scenePath, Engine::LoadSceneMode::Single);
    co_await Halvo::Core::Asyncs::AsyncOperationExtension::ToTask(operation, std::function<void(float)>(&LogProgress));
    // A failed operation is turned into an exception here, with a text such as "could not load
    // scene 'X'".
    ThrowIfFailed(*operation, "load", scenePath);
}

Engine::Task<Engine::Scene> LoadAsyncWith(std::shared_ptr<IAssetBundlesBroker> broker, LoadSceneArgs e) {
    co_await broker->LoadBundles(e.scenePath);
    // The arguments live in the coroutine's frame, so the path and the callback are still valid
    // after the first wait.
    co_return co_await broker->LoadAsync(e.scenePath, e.progress);
}

Engine::Task<> UnloadAsyncWith(std::shared_ptr<IAssetBundlesBroker> broker, std::string scenePath) {
    co_await broker->UnLoad(scenePath);
    // Collecting has to wait for UnLoad, because packages of a scene still marked as in use are
    // kept.
    broker->Collect();
}

} // namespace

AssetsBundlesScenesManager::AssetsBundlesScenesManager(std::shared_ptr<IAssetBundlesBroker> broker)
    : _broker(std::move(broker)) {
    // Checks the member, since the parameter has been moved from and is null by now.
    if (!_broker)
        throw std::invalid_argument("AssetsBundlesScenesManager: pass the bundle broker, not null");
}

bool AssetsBundlesScenesManager::IsSceneAvailable(const std::string& scenePath) {
    return _broker->IsSceneAvailable(scenePath);
}

Engine::Task<> AssetsBundlesScenesManager::LoadSingle(std::string scenePath) {
    return LoadSingleWith(_broker, std::move(scenePath));
}

Engine::Task<Engine::Scene> AssetsBundlesScenesManager::LoadAsync(LoadSceneArgs e) {
    return LoadAsyncWith(_broker, std::move(e));
}

Engine::Task<> AssetsBundlesScenesManager::UnloadAsync(std::string scenePath) {
    return UnloadAsyncWith(_broker, std::move(scenePath));
}

} // namespace Utils
