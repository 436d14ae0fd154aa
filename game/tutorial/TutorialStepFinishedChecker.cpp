/*
 * Keeps a latch and a deadline between polls to turn the step's enabled flag into a delayed yes.
 */
#include "game/tutorial/TutorialStepFinishedChecker.h"

#include "platform/engine/Time.h"

namespace Game::Tutorial {

bool TutorialStepFinishedChecker::Check() {
    const TutorialStep* step = _tutorialStep.Get();
    if (!step)
        return false;
    if (step->enabled()) {
        _stepEnded = false;
        return false;
    }
    const auto now = static_cast<float>(Engine::Time::time());
    if (!_stepEnded) {
        _stepEnded = true;
        // First seen ended at 10 s with a delay of 2, it holds from 12 s on.
        _finishTime = now + _delay;
    }
    return _finishTime <= now;
}

} // namespace Game::Tutorial
