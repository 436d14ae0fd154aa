/*
 * Holds a tween paused from construction until its step starts; terminating by id also reaches
 * other tweens sharing that id.
 */
#include "core/asyncs/AsyncStateTween.h"

#include "platform/tween/TweenManager.h"

#include <utility>

namespace Halvo::Core::Asyncs::Internal {

AsyncStateTween::AsyncStateTween(Engine::Tween::Handle tween)
    : _tween(std::move(tween)) {
    _tween.Pause();
}

void AsyncStateTween::Terminate() {
    if (_tween.id().empty())
        _tween.Kill();
    else
        Engine::Tween::TweenManager::Kill(_tween.id());
}

} // namespace Halvo::Core::Asyncs::Internal
