/*
 * Reads the clock and the linked settings once per run in OnStart, so changing a linked variable
 * during a run does not alter that wait.
 */
#include "platform/behaviour/Wait.h"

#include "platform/engine/Time.h"
#include "platform/runtime/Random.h"

namespace Engine::Behaviour {

void Wait::OnStart() {
    _startTime = Engine::Time::time();
    _duration = randomWait.Value() ? Runtime::Random::Shared().Range(randomWaitMin.Value(), randomWaitMax.Value())
                                   : waitTime.Value();
}

TaskStatus Wait::OnUpdate() {
    // The comparison is strict: started at 10 with duration 0.5, a tick at exactly 10.5 still
    // answers Running.
    return _startTime + _duration < Engine::Time::time() ? TaskStatus::Success : TaskStatus::Running;
}

} // namespace Engine::Behaviour
