#pragma once

#include "core/asyncs/AsyncState.h"
#include "platform/tween/Handle.h"

namespace Halvo::Core::Asyncs::Internal {

// Plays a tween when its step starts (it stays paused until then); done once the tween no longer plays, which
// includes being killed elsewhere.
class AsyncStateTween final : public AsyncState {
public:
    explicit AsyncStateTween(Engine::Tween::Handle tween);

    void Start() override { _tween.Play(); }
    void Update() override { SetComplete(!_tween.IsPlaying()); }
    // Kills, without completing, the tweens under the tween's id; a tween without an id is killed alone.
    void Terminate() override;

private:
    Engine::Tween::Handle _tween;
};

} // namespace Halvo::Core::Asyncs::Internal
