#pragma once

#include "game/tutorial/StartStepState.h"
#include "platform/engine/Routine.h"

#include <functional>

namespace Metagame {

class IStartStepsHost;

// One registered step: its state and the factory of its routine.
class StartStepInfo {
public:
    using StepFactory = std::function<Engine::Routine()>;

    StartStepInfo(StartStepState startStepState, StepFactory startStep);

    bool IsStepType(StartStepState state) const { return _startStepState == state; }
    StartStepState state() const { return _startStepState; }
    // Starts the factory's routine on the host and waits until it ends.
    Engine::Routine Process(IStartStepsHost& host) const;
    // Negative, zero or positive as this state comes before, with or after the other's.
    int Compare(const StartStepInfo& other) const;

private:
    StartStepState _startStepState;
    StepFactory _startStep;
};

} // namespace Metagame
