#pragma once

#include "platform/engine/Scene.h"
#include "platform/engine/Signal.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {

class SceneManager;

// Progress of a scene load or unload, advanced at the end of frames by the scene manager.
// A load is built at the end of the first frame (progress 0.9) and activated at the end of the next one
// (progress 1, isDone) - or later, once allowSceneActivation is set again. An unload is done at the end of the
// frame it was asked in. A load or unload that could not happen completes with failed() and an invalid scene().
class AsyncOperation {
public:
    bool isDone() const { return _done; }
    float progress() const { return _progress; }
    bool allowSceneActivation() const { return _allowActivation; }
    // While false a load stops at progress 0.9.
    void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }
    bool failed() const { return _failed; }
    // The loaded (or unloaded) scene; invalid when the operation failed.
    Scene scene() const { return Scene(_scene); }

    // Called once when the operation completes; at once when it already has.
    [[nodiscard]] Subscription OnCompleted(std::function<void(AsyncOperation&)> listener);

private:
    friend class SceneManager;
    enum class Kind { Load, Unload };
    AsyncOperation(Kind kind, std::string path, LoadSceneMode mode, bool immediate);
    void Complete(bool failed);

    Kind _kind;
    std::string _path;
    LoadSceneMode _mode;
    bool _immediate; // LoadScene: built and activated at the same frame end
    bool _built = false;
    std::shared_ptr<Detail::SceneState> _scene;
    float _progress = 0.0f;
    bool _done = false;
    bool _failed = false;
    bool _allowActivation = true;
    Signal<AsyncOperation&> _completed;
};

using AsyncOperationHandle = std::shared_ptr<AsyncOperation>;

} // namespace Engine
