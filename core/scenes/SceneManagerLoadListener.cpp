/*
 * Subscribes on construction and passes the first scene reported to the task that WaitEvent
 * returns.
 */
#include "core/scenes/SceneManagerLoadListener.h"

#include "platform/engine/SceneManager.h"

namespace Utils {

SceneManagerLoadListener::SceneManagerLoadListener()
    : _subscription(Engine::SceneManager::sceneLoaded().Connect(
          [this](Engine::Scene scene, Engine::LoadSceneMode) { SceneManagerOnSceneLoaded(scene); })) {}

void SceneManagerLoadListener::SceneManagerOnSceneLoaded(const Engine::Scene& scene) {
    // Stops listening first, so later loads are not taken.
    _subscription.Reset();
    _completionSource.TrySetResult(scene);
}

} // namespace Utils
