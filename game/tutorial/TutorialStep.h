#pragma once

#include "data/models/TutorialStepType.h"
#include "game/tutorial/ITutorialStepView.h"
#include "game/tutorial/TutorialChecker.h"
#include "game/tutorial/TutorialStepInit.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Record.h"
#include "platform/ui/UIEvent.h"

namespace Game::Tutorial {

// One scripted step: its start checker starts it, its finish checker ends it, its skip checker cuts it short; its
// init action prepares the world when it starts and its view shows the panel. Four states, told by what is enabled:
// idle (as placed, every checker off), armed (step, start and skip on), running (step, skip, reset and finish on),
// ended (all off). The manager arms a step with Init; the step then reports its start and, once it has ended (after
// its view's end, or at once without a view), its completion.
class TutorialStep : public Engine::Component {
public:
    using Action = Runtime::Delegate<void()>;

    Metagame::TutorialStepType GetStepType() const { return _stepType; }

    // Arms the step: `startStepAction` runs when it starts, `finishStepAction` (then the finish event) once it has
    // ended. Either may be empty.
    void Init(Action startStepAction, Action finishStepAction);
    // Back to armed, also from ended; the callbacks given to Init stay.
    void Reinit();
    void StartStep();
    // Not forced: the view may play its end first.
    void FinishStep() { FinishStep(false); }
    void FinishStep(bool force);
    void SkipStep() { FinishStep(true); }

    HALVO_FIELDS(TutorialStep, HALVO_FIELD(_stepType, "_stepType"), HALVO_FIELD(_startChecker, "_startChecker"),
                 HALVO_FIELD(_stepInit, "_stepInit"), HALVO_FIELD(_resetChecker, "_resetChecker"),
                 HALVO_FIELD(_skipChecker, "_skipChecker"), HALVO_FIELD(_finishChecker, "_finishChecker"),
                 HALVO_FIELD(_tutorialStepView, "_tutorialStepView"), HALVO_FIELD(_resetTimeout, "_resetTimeout"),
                 HALVO_FIELD(_finishEvent, "_finishEvent"))

protected:
    void Awake() override;

private:
    void EnableCheckers(bool start, bool skip, bool reset, bool finish);

    Metagame::TutorialStepType _stepType = Metagame::TutorialStepType::Unknown;
    Engine::ObjectRef<TutorialChecker> _startChecker;
    // Optional.
    Engine::ObjectRef<TutorialStepInit> _stepInit;
    // Optional; enabled while the step runs, bound to nothing.
    Engine::ObjectRef<TutorialChecker> _resetChecker;
    // Optional.
    Engine::ObjectRef<TutorialChecker> _skipChecker;
    // Required: without it the step only ends by its skip checker or by its manager.
    Engine::ObjectRef<TutorialChecker> _finishChecker;
    // Optional.
    Engine::ObjectRef<UI::Tutorial::ITutorialStepView> _tutorialStepView;
    // Authored, read by nothing.
    float _resetTimeout = 0.5f;
    // Invoked after the step was recorded.
    Engine::UI::UIEvent<> _finishEvent;

    Action _startStepAction;
    // Set by Init: the completion it was given, then the finish event.
    Action _finishStepAction;
    bool _finished = false;
};

} // namespace Game::Tutorial
