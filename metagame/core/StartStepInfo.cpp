#include "metagame/core/StartStepInfo.h"

#include "metagame/core/IStartStepsHost.h"

#include <utility>

namespace Metagame {

StartStepInfo::StartStepInfo(StartStepState startStepState, StepFactory startStep)
    : _startStepState(startStepState)
    , _startStep(std::move(startStep)) {}

Engine::Routine StartStepInfo::Process(IStartStepsHost& host) const {
    if (!_startStep)
        co_return;
    Engine::Routine routine = _startStep();
    if (!routine)
        co_return;
    const Engine::Coroutine running = host.StartCoroutine(std::move(routine));
    // The frame keeps the handle; the predicate only looks at it (an owning capture inside the awaited temporary
    // is freed twice by some compilers).
    const Engine::Coroutine* pending = &running;
    co_await Engine::WaitWhile{[pending] { return pending->isRunning(); }};
}

int StartStepInfo::Compare(const StartStepInfo& other) const {
    const auto mine = static_cast<int>(_startStepState);
    const auto theirs = static_cast<int>(other._startStepState);
    return (mine > theirs) - (mine < theirs);
}

} // namespace Metagame
