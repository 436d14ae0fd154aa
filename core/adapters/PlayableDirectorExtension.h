#pragma once

#include "core/asyncs/Promise.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/engine/Signal.h"

#include <memory>

namespace Halvo::Core::Asyncs {

// A promise completed by the player's next stop, subscribed from construction on. The player's stopped list
// holds the source while it waits, so the source may be dropped once its promise is taken.
class PlayableDirectorStoppedPromiseSource {
public:
    explicit PlayableDirectorStoppedPromiseSource(Engine::TimelinePlayer& director);

    Promise<> promise() const { return _state->promise; }
    // Completes the promise (nothing once terminated) and unsubscribes.
    void DirectorOnStopped(Engine::TimelinePlayer& director) const;

private:
    struct State {
        Promise<> promise;
        Engine::Subscription subscription;
    };
    explicit PlayableDirectorStoppedPromiseSource(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

namespace PlayableDirectorExtension {

// Starts the player; completes when it reports that it stopped. Terminating the promise leaves the player playing.
Promise<> PlayAsync(Engine::TimelinePlayer& director);

} // namespace PlayableDirectorExtension

} // namespace Halvo::Core::Asyncs
