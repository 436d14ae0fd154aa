#pragma once

#include "game/tutorial/StartStepState.h"
#include "metagame/core/StartStepInfo.h"
#include "metagame/core/StoryDialogState.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/ScopedSubscription.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Metagame {

class IStartStepsHost;
struct StoryDialogSource;

// Runs the map visit's full-screen moments one after another in state order, each once the map shows again, and
// tells others which states the chain has passed.
class StartStepsController {
public:
    explicit StartStepsController(IStartStepsHost* host);
    StartStepsController(const StartStepsController&) = delete;
    StartStepsController& operator=(const StartStepsController&) = delete;

    // Registers the step and queues its state.
    void AddStartStep(StartStepState startStepState, StartStepInfo::StepFactory startStep);
    // Queues a state whose step is registered.
    void AddStartStep(StartStepState startStepState);
    void Start();
    // Strict: the running state is not finished.
    bool IsGameLoadingStateFinish(StartStepState state) const { return state < _currentState; }
    Engine::Routine ShowGiftDialog();
    void Dispose();

    Runtime::Event<> StoryDialogFinished;

    StartStepState currentState() const { return _currentState; }
    StoryDialogState storyDialogState() const { return _storyDialogState; }
    const std::vector<StartStepState>& processSteps() const { return _processSteps; }

private:
    void InitSteps();
    void InitDailyGift();
    Engine::Routine StepsProcess();
    void CheckChainEnd();
    Engine::Routine InitDialog();
    Engine::Routine ShowDialog(StoryDialogSource source);

    std::size_t NextStepIndex(StartStepState state) const;

    IStartStepsHost* _host;
    // Lets the dialog's actions outlive the controller harmlessly.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    // The daily-gift perk row's actions, released at Dispose.
    Runtime::ScopedSubscription _dailyGiftHook;
    std::vector<StartStepInfo> _startStepInfos;
    std::vector<bool> _stepDone; // beside _startStepInfos: each registered step runs once
    std::size_t _processIndex = 0;
    bool _running = false;
    std::vector<StartStepState> _processSteps;
    StartStepState _currentState = StartStepState::Init;
    StoryDialogState _storyDialogState = StoryDialogState::NotInited;
};

} // namespace Metagame
