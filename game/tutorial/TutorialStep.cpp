/*
 * Moves one step from armed to started to ended by switching its checkers on and off. Reinit turns
 * on the start and skip checkers, StartStep swaps the start checker for the reset and finish ones,
 * and FinishStep turns them all off. The skip checker is left on while the step runs, so it can be
 * skipped before or after its start. Init must come first for the end to be reported, as it stores
 * the callbacks.
 */
#include "game/tutorial/TutorialStep.h"

#include "platform/runtime/Enum.h"
#include "platform/runtime/Log.h"

namespace Game::Tutorial {
namespace {

void Enable(const Engine::ObjectRef<TutorialChecker>& checker, bool enabled) {
    if (TutorialChecker* found = checker.Get())
        found->SetEnabled(enabled);
}

// Calls `operation` on the step while it exists; checkers and views may outlive it.
template <class Operation> TutorialChecker::FinishAction OnStep(TutorialStep* step, Operation operation) {
    return [self = Engine::ObjectRef<TutorialStep>(step), operation] {
        if (TutorialStep* found = self.Get())
            operation(*found);
    };
}

} // namespace

void TutorialStep::Awake() {
    // A step that is never armed has no live checker.
    EnableCheckers(false, false, false, false);
}

void TutorialStep::Init(Action startStepAction, Action finishStepAction) {
    _startStepAction = std::move(startStepAction);
    // The manager's callback runs before the event, so listeners find the step already recorded.
    _finishStepAction = OnStep(this, [finish = std::move(finishStepAction)](TutorialStep& step) {
        if (finish)
            finish();
        step._finishEvent.Invoke();
    });
    if (UI::Tutorial::ITutorialStepView* view = _tutorialStepView.Get())
        view->SetFinishStepAction(_finishStepAction);
    Reinit();
}

void TutorialStep::Reinit() {
    EnableCheckers(true, true, false, false);
    if (TutorialChecker* start = _startChecker.Get())
        start->SetFinishAction(OnStep(this, [](TutorialStep& step) { step.StartStep(); }));
    if (TutorialChecker* skip = _skipChecker.Get())
        skip->SetFinishAction(OnStep(this, [](TutorialStep& step) { step.SkipStep(); }));
    if (TutorialChecker* finish = _finishChecker.Get())
        finish->SetFinishAction(OnStep(this, [](TutorialStep& step) { step.FinishStep(); }));
    else
        Runtime::Log::Error("Tutorial step '" + name() + "' (" + Runtime::EnumName(_stepType) +
                            ") has no finish checker: it ends only when skipped or swept");
    // Lifts the block that FinishStep put on StartStep, which lets a step that has ended run
    // again.
    _finished = false;
    SetEnabled(true);
}

void TutorialStep::StartStep() {
    if (_finished)
        return;
    // The init action runs before the view starts, so the view opens on a scene that is already
    // prepared.
    if (TutorialStepInit* init = _stepInit.Get())
        init->Init();
    if (UI::Tutorial::ITutorialStepView* view = _tutorialStepView.Get())
        view->StartStep();
    if (_startStepAction)
        _startStepAction();
    SetEnabled(true);
    Enable(_startChecker, false);
    Enable(_resetChecker, true);
    Enable(_finishChecker, true);
}

void TutorialStep::FinishStep(bool force) {
    // Set even when the step is disabled, so a start checker that fires afterwards can't start it.
    _finished = true;
    if (!enabled())
        return;
    UI::Tutorial::ITutorialStepView* view = _tutorialStepView.Get();
    if (view)
        view->FinishStep(force);
    // Disabling comes before the completion callback, so a second FinishStep call made from there
    // returns early and doesn't report the end twice.
    SetEnabled(false);
    EnableCheckers(false, false, false, false);
    // With a view the completion comes when the view has ended; without one the step has ended now. A step that
    // was never armed has no completion.
    if (!view && _finishStepAction)
        _finishStepAction();
}

void TutorialStep::EnableCheckers(bool start, bool skip, bool reset, bool finish) {
    Enable(_startChecker, start);
    Enable(_skipChecker, skip);
    Enable(_resetChecker, reset);
    Enable(_finishChecker, finish);
}

} // namespace Game::Tutorial
