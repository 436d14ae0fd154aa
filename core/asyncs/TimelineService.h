#pragma once

#include "core/asyncs/ActionToken.h"
#include "core/asyncs/TimeLineUpdateMode.h"
#include "core/asyncs/TimelineInternal.h"
#include "platform/engine/Component.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace Halvo::Core::Asyncs {

// Runs posted actions in the engine's per-frame, late per-frame and fixed-step passes, one queue per pass, each
// advanced by its own pass's scaled and unscaled deltas. Only the mode posts reach the late and fixed queues;
// frame and time posts go to the per-frame queue. Main thread only.
class TimelineService final : public Engine::Component {
public:
    // At the next pass of the queue for `mode`. Throws std::out_of_range (parameter "mode") for any other value.
    ActionToken Post(TimeLineUpdateMode mode, std::function<void()> action);
    template <class TArgs>
    ActionToken Post(TimeLineUpdateMode mode, std::type_identity_t<std::function<void(TArgs)>> action, TArgs args) {
        return Queue(mode).Post<TArgs>(0, std::move(action), std::move(args));
    }

    // At the `frames`-th per-frame pass from now (0 and 1: the next one).
    ActionToken Post(int frames, std::function<void()> action);
    template <class TArgs>
    ActionToken Post(int frames, std::type_identity_t<std::function<void(TArgs)>> action, TArgs args) {
        return _timelineUpdate.Post<TArgs>(frames, std::move(action), std::move(args));
    }

    // At the first per-frame pass by which `delay` seconds of scaled (or unscaled) time have passed.
    ActionToken Post(float delay, std::function<void()> action, bool unscaled);
    template <class TArgs>
    ActionToken Post(float delay, std::type_identity_t<std::function<void(TArgs)>> action, TArgs args, bool unscaled) {
        return _timelineUpdate.Post<TArgs>(delay, std::move(action), std::move(args), unscaled);
    }

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

private:
    Internal::TimelineInternal& Queue(TimeLineUpdateMode mode);

    Internal::TimelineInternal _timelineUpdate;
    Internal::TimelineInternal _timelineLateUpdate;
    Internal::TimelineInternal _timelineFixedUpdate;
};

} // namespace Halvo::Core::Asyncs
