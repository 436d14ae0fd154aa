/*
 * Turns a timeline player's stopped signal into a one-time promise, and builds an awaitable play
 * on it.
 */
#include "core/adapters/PlayableDirectorExtension.h"

#include <utility>

namespace Halvo::Core::Asyncs {

PlayableDirectorStoppedPromiseSource::PlayableDirectorStoppedPromiseSource(Engine::TimelinePlayer& director)
    : _state(std::make_shared<State>()) {
    // The listener's capture keeps the state alive, while the state holds the subscription; the
    // Reset in DirectorOnStopped ends that cycle.
    _state->subscription = director.stopped().Connect([state = _state](Engine::TimelinePlayer& stopped) {
        PlayableDirectorStoppedPromiseSource(state).DirectorOnStopped(stopped);
    });
}

void PlayableDirectorStoppedPromiseSource::DirectorOnStopped(Engine::TimelinePlayer&) const {
    auto state = _state; // removing the listener may release the capture this was called through
    state->subscription.Reset();
    state->promise.SetResult();
}

namespace PlayableDirectorExtension {

Promise<> PlayAsync(Engine::TimelinePlayer& director) {
    // Subscribed before Play, so a stop reported during that call is still caught.
    auto stopped = PlayableDirectorStoppedPromiseSource(director).promise();
    director.Play();
    co_await std::move(stopped);
}

} // namespace PlayableDirectorExtension

} // namespace Halvo::Core::Asyncs
