#include "core/asyncs/TimelineServiceAsyncExtension.h"

namespace Halvo::Core::Asyncs::TimelineServiceAsyncExtension {

Promise<> SkipFrames(TimelineService& timelineService, int frames) {
    PromiseCompletionSource<> completionSource;
    timelineService.Post<PromiseCompletionSource<>>(frames, &DelayedAction, completionSource);
    return completionSource.promise();
}

Promise<> Delay(TimelineService& timelineService, float time, bool unscaled) {
    PromiseCompletionSource<> completionSource;
    timelineService.Post<PromiseCompletionSource<>>(time, &DelayedAction, completionSource, unscaled);
    return completionSource.promise();
}

void DelayedAction(PromiseCompletionSource<> completionSource) {
    // SetResult does nothing on a terminated promise.
    completionSource.SetResult();
}

} // namespace Halvo::Core::Asyncs::TimelineServiceAsyncExtension
