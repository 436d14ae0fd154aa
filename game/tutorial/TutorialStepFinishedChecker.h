#pragma once

#include "game/tutorial/RefreshTutorialChecker.h"
#include "game/tutorial/TutorialStep.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"

namespace Game::Tutorial {

// True once the watched step has ended (its component disabled) for `_delay` seconds of game time, counted from
// the first evaluation that saw it ended; a step enabled again starts the count over.
class TutorialStepFinishedChecker : public RefreshTutorialChecker {
public:
    bool Check() override;

    HALVO_FIELDS_DERIVED(TutorialStepFinishedChecker, RefreshTutorialChecker,
                         HALVO_FIELD(_tutorialStep, "_tutorialStep"), HALVO_FIELD(_delay, "_delay"),
                         HALVO_FIELD(_stepEnded, "_stepEnded"), HALVO_FIELD(_finishTime, "_finishTime"))

private:
    Engine::ObjectRef<TutorialStep> _tutorialStep;
    float _delay = 0.0f;
    bool _stepEnded = false;
    float _finishTime = 0.0f;
};

} // namespace Game::Tutorial
