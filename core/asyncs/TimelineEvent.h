#pragma once

#include "platform/runtime/Delegate.h"

namespace Halvo::Core::Asyncs {

// For listeners of timeline ticks; the timeline itself raises none.
struct TimelineEventArgs {
    float time = 0.0f;
    float dt = 0.0f;
};

using TimelineEvent = Runtime::Delegate<void(TimelineEventArgs)>;

} // namespace Halvo::Core::Asyncs
