#pragma once

#include "platform/bundles/AssetBundle.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Task.h"

#include <functional>
#include <memory>

namespace Halvo::Download::AssetBundleRuntime {

// Engine operations as tasks, completed on the frame the operation completes. Nothing here keeps the operation
// alive: when the engine drops one unfinished (a loop reset), its task never completes and its waiters go away.

// The loaded package, or nullptr when the engine could not load the file.
Engine::Task<Engine::AssetBundle*> AwaitBundleLoad(const std::shared_ptr<Engine::AssetBundleCreateRequest>& request);
// Calls `progress` (may be empty) in each frame's per-frame pass while the operation runs and once more with its
// final progress; a failed operation faults the task with std::runtime_error naming `what`.
Engine::Task<> AwaitSceneOperation(const Engine::AsyncOperationHandle& operation, std::function<void(float)> progress,
                                   std::string what);

} // namespace Halvo::Download::AssetBundleRuntime
