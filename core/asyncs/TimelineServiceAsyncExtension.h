#pragma once

#include "core/asyncs/Promise.h"
#include "core/asyncs/PromiseCompletionSource.h"
#include "core/asyncs/TimelineService.h"

namespace Halvo::Core::Asyncs::TimelineServiceAsyncExtension {

// A promise that completes at the `frames`-th per-frame pass from now (0 and 1: the next one). Terminating it
// leaves the entry queued; when the entry comes due it finds the promise terminated and does nothing.
Promise<> SkipFrames(TimelineService& timelineService, int frames);
// A promise that completes once `time` seconds of scaled (or unscaled) time have passed.
Promise<> Delay(TimelineService& timelineService, float time, bool unscaled);

// Completes the source's promise unless it was terminated.
void DelayedAction(PromiseCompletionSource<> completionSource);

} // namespace Halvo::Core::Asyncs::TimelineServiceAsyncExtension
