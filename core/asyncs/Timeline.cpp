/*
 * Gives access to one shared TimelineService, so callers need not hold or place one. Posts and
 * waits alike go through Service, which creates the service on first use via
 * TimelineServiceConstructor and keeps only a weak handle to it. The waiting methods then forward
 * to TimelineServiceAsyncExtension.
 */
#include "core/asyncs/Timeline.h"

#include "core/asyncs/TimelineServiceAsyncExtension.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"

#include <stdexcept>

namespace Halvo::Core::Asyncs {

void Timeline::Post(TimeLineUpdateMode mode, std::function<void()> action) {
    Service().Post(mode, std::move(action));
}

Promise<> Timeline::SkipFrame() {
    co_await TimelineServiceAsyncExtension::SkipFrames(Service(), 1);
}

Promise<> Timeline::SkipFrames(int frames) {
    co_await TimelineServiceAsyncExtension::SkipFrames(Service(), frames);
}

Promise<> Timeline::Delay(float seconds, bool unscaled) {
    co_await TimelineServiceAsyncExtension::Delay(Service(), seconds, unscaled);
}

TimelineService& Timeline::Service() {
    // A weak handle: a reset world or a destroyed object leaves it null, and the next use creates a new service.
    static Engine::ObjectRef<TimelineService> timelineService;
    if (!timelineService)
        timelineService = TimelineServiceConstructor();
    return *timelineService;
}

TimelineService* Timeline::TimelineServiceConstructor() {
    auto* object = Engine::SceneObject::Create(timelineObjectName);
    // Keeps the object across scene loads, which would otherwise destroy it along with the
    // service.
    Engine::Object::DontDestroyOnLoad(object);
    auto* service = object->AddComponent<TimelineService>();
    // Throwing here keeps Service from dereferencing a null handle.
    if (!service)
        throw std::logic_error("Timeline: the TimelineService was destroyed while being created");
    return service;
}

} // namespace Halvo::Core::Asyncs
