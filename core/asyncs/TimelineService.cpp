#include "core/asyncs/TimelineService.h"

#include "platform/engine/Time.h"

#include <stdexcept>
#include <string>

namespace Halvo::Core::Asyncs {

namespace {

Internal::CurrentTime PassDelta(double scaledDelta, double unscaledDelta) {
    return {1, Internal::CurrentTime::FromSeconds(static_cast<float>(scaledDelta)),
            Internal::CurrentTime::FromSeconds(static_cast<float>(unscaledDelta))};
}

} // namespace

ActionToken TimelineService::Post(TimeLineUpdateMode mode, std::function<void()> action) {
    return Queue(mode).Post(0, std::move(action));
}

ActionToken TimelineService::Post(int frames, std::function<void()> action) {
    return _timelineUpdate.Post(frames, std::move(action));
}

ActionToken TimelineService::Post(float delay, std::function<void()> action, bool unscaled) {
    return _timelineUpdate.Post(delay, std::move(action), unscaled);
}

void TimelineService::Awake() {
    _timelineUpdate.Restart();
    _timelineLateUpdate.Restart();
    _timelineFixedUpdate.Restart();
}

void TimelineService::Update() {
    _timelineUpdate.Update(PassDelta(Engine::Time::deltaTime(), Engine::Time::unscaledDeltaTime()));
}

void TimelineService::LateUpdate() {
    _timelineLateUpdate.Update(PassDelta(Engine::Time::deltaTime(), Engine::Time::unscaledDeltaTime()));
}

void TimelineService::FixedUpdate() {
    _timelineFixedUpdate.Update(PassDelta(Engine::Time::fixedDeltaTime(), Engine::Time::fixedUnscaledDeltaTime()));
}

Internal::TimelineInternal& TimelineService::Queue(TimeLineUpdateMode mode) {
    switch (mode) {
    case TimeLineUpdateMode::Default:
        return _timelineUpdate;
    case TimeLineUpdateMode::Fixed:
        return _timelineFixedUpdate;
    case TimeLineUpdateMode::Late:
        return _timelineLateUpdate;
    }
    throw std::out_of_range("TimelineService::Post: mode " + std::to_string(static_cast<int>(mode)) +
                            " is out of range (parameter 'mode'); pass Default, Fixed or Late");
}

} // namespace Halvo::Core::Asyncs
