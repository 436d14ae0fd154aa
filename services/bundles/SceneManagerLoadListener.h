#pragma once

#include "platform/engine/Scene.h"
#include "platform/engine/Signal.h"
#include "platform/engine/Task.h"
#include "platform/engine/TaskCompletionSource.h"

namespace Halvo::Download::AssetBundleRuntime {

// Catches the first scene-loaded notification after its construction, whatever scene it reports: create it
// right before starting the one load to wait for. Unsubscribes on the notification or on destruction.
class SceneManagerLoadListener {
public:
    SceneManagerLoadListener();
    SceneManagerLoadListener(const SceneManagerLoadListener&) = delete;
    SceneManagerLoadListener& operator=(const SceneManagerLoadListener&) = delete;
    ~SceneManagerLoadListener() { Dispose(); }

    Engine::Task<Engine::Scene> WaitEvent() const { return _completionSource.Task(); }
    void Dispose() { _subscription.Reset(); }

private:
    void SceneManagerOnSceneLoaded(const Engine::Scene& scene);

    Engine::Subscription _subscription;
    Engine::TaskCompletionSource<Engine::Scene> _completionSource;
};

} // namespace Halvo::Download::AssetBundleRuntime
