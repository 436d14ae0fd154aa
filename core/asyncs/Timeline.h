#pragma once

#include "core/asyncs/Promise.h"
#include "core/asyncs/TimeLineUpdateMode.h"
#include "core/asyncs/TimelineService.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace Halvo::Core::Asyncs {

// The process-wide timeline: posts and delays on one TimelineService that lives on the persistent scene object
// "GlobalTimeline", created on first use (and again after that object was destroyed). Posts made here drop their
// token; post on the service itself to keep one. Main thread only.
class Timeline {
public:
    static constexpr const char* timelineObjectName = "GlobalTimeline";

    static void Post(TimeLineUpdateMode mode, std::function<void()> action);
    template <class TArgs>
    static void Post(TimeLineUpdateMode mode, std::type_identity_t<std::function<void(TArgs)>> action, TArgs args) {
        Service().Post<TArgs>(mode, std::move(action), std::move(args));
    }
    template <class TArgs>
    static void PostDelayed(int frames, std::type_identity_t<std::function<void(TArgs)>> action, TArgs args) {
        Service().Post<TArgs>(frames, std::move(action), std::move(args));
    }
    template <class TArgs>
    static void PostDelayed(float seconds, std::type_identity_t<std::function<void(TArgs)>> action, TArgs args,
                            bool unscaled) {
        Service().Post<TArgs>(seconds, std::move(action), std::move(args), unscaled);
    }

    // Complete at the next per-frame pass, at the `frames`-th one from now, or once `seconds` have passed.
    static Promise<> SkipFrame();
    static Promise<> SkipFrames(int frames);
    static Promise<> Delay(float seconds, bool unscaled = false);

private:
    static TimelineService& Service();
    static TimelineService* TimelineServiceConstructor();
};

} // namespace Halvo::Core::Asyncs
