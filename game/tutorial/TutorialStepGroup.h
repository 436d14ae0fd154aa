#pragma once

#include "data/models/TutorialStepType.h"
#include "platform/runtime/Record.h"

#include <vector>

namespace Game::Tutorial {

// Steps that are done again together when any one of them is missing from the completed list.
struct TutorialStepGroup {
    std::vector<Metagame::TutorialStepType> TutorialSteps;

    HALVO_FIELDS(TutorialStepGroup, HALVO_FIELD(TutorialSteps, "TutorialSteps"))
};

} // namespace Game::Tutorial
