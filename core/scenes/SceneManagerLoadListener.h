#pragma once

#include "platform/engine/Scene.h"
#include "platform/engine/Signal.h"
#include "platform/engine/Task.h"
#include "platform/engine/TaskCompletionSource.h"

namespace Utils {

// Catches the first scene the engine reports loaded after this listener was made, whatever scene it is: make it
// just before starting the one load to await. Destroying it (or Dispose) stops listening.
class SceneManagerLoadListener {
public:
    SceneManagerLoadListener();
    SceneManagerLoadListener(const SceneManagerLoadListener&) = delete;
    SceneManagerLoadListener& operator=(const SceneManagerLoadListener&) = delete;

    // Completes with the scene of that first load.
    Engine::Task<Engine::Scene> WaitEvent() const { return _completionSource.Task(); }
    void Dispose() { _subscription.Reset(); }

private:
    void SceneManagerOnSceneLoaded(const Engine::Scene& scene);

    Engine::TaskCompletionSource<Engine::Scene> _completionSource;
    Engine::Subscription _subscription;
};

} // namespace Utils
