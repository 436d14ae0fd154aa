#pragma once

#include "data/models/TutorialStepType.h"
#include "game/tutorial/TutorialTrigger.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"

namespace Game::Tutorial {

// Entering the trigger area skips the scene's step of StepType.
struct SkipTriggers {
    Engine::ObjectRef<::Game::Tutorial::TutorialTrigger> TutorialTrigger;
    Metagame::TutorialStepType StepType = Metagame::TutorialStepType::Unknown;

    HALVO_FIELDS(SkipTriggers, HALVO_FIELD(TutorialTrigger, "TutorialTrigger"), HALVO_FIELD(StepType, "StepType"))
};

} // namespace Game::Tutorial
