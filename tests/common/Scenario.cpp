#include "tests/common/Scenario.h"

#include "platform/engine/SceneManager.h"

namespace Halvo::Testing {

Scenario::Scenario(Options options)
    : _zone(options.utcOffset)
    , _gameClock(options.utcStart)
    , _scene(Engine::SceneManager::GetActiveScene()) {}

void Scenario::Advance(Runtime::TimeSpan span) {
    _realClock.Advance(span.TotalSeconds());
    _gameClock.Advance(span);
}

void Scenario::Tick(double dt, int frames) {
    for (int i = 0; i < frames; ++i) {
        _realClock.Advance(dt);
        _world.Tick(dt);
    }
}

bool Scenario::DrainUntil(const std::function<bool()>& condition, Frames frames) {
    frames.beforeFrame = [this, then = std::move(frames.beforeFrame)](double dt) {
        _realClock.Advance(dt);
        if (then)
            then(dt);
    };
    return Halvo::Testing::DrainUntil(condition, frames);
}

} // namespace Halvo::Testing
