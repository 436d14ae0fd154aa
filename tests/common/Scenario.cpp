#include "tests/common/Scenario.h"

#include "platform/engine/SceneManager.h"

namespace Halvo::Testing {

Scenario::Scenario(Options options)
    : _zone(options.utcOffset)
    , _gameClock(options.utcStart)
    , _scene(Engine::SceneManager::GetActiveScene()) {}

void Scenario::Advance(Runtime::TimeSpan span) {
    realClock().Advance(span.TotalSeconds());
    _gameClock.Advance(span);
}

} // namespace Halvo::Testing
