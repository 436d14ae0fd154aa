/*
 * Handles the completion side of a scene load or unload: listeners wait on a signal until Complete
 * runs, and later ones are called directly.
 */
#include "platform/engine/AsyncOperation.h"

#include "platform/runtime/Log.h"

namespace Engine {

AsyncOperation::AsyncOperation(Kind kind, std::string path, LoadSceneMode mode, bool immediate)
    : _kind(kind)
    , _path(std::move(path))
    , _mode(mode)
    , _immediate(immediate) {}

Subscription AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> listener) {
    if (!_done)
        return _completed.Connect(std::move(listener));
    try {
        listener(*this);
    } catch (...) {
        Runtime::Log::Exception(std::current_exception());
    }
    return {};
}

void AsyncOperation::Complete(bool failed) {
    _failed = failed;
    _progress = 1.0f;
    // Result, progress and flag are set before the signal, so listeners see the final state.
    _done = true;
    _completed.Emit(*this);
}

} // namespace Engine
