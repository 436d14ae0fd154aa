#pragma once

#include "data/models/TutorialStepType.h"
#include "platform/runtime/Record.h"

namespace Game::Tutorial {

// One entry of the tutorial's order.
struct TutorialStepModel {
    Metagame::TutorialStepType StepType = Metagame::TutorialStepType::Unknown;

    HALVO_FIELDS(TutorialStepModel, HALVO_FIELD(StepType, "StepType"))
};

} // namespace Game::Tutorial
