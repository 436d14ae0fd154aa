#pragma once

#include "game/tutorial/TutorialStepModel.h"
#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <vector>

namespace Game::Tutorial {

// The whole tutorial in order. The tutorial is complete once every step type listed here is recorded.
class TutorialModel : public Engine::DataAsset {
public:
    std::vector<TutorialStepModel> TutorialSteps;

    HALVO_FIELDS(TutorialModel, HALVO_FIELD(TutorialSteps, "TutorialSteps"))
};

} // namespace Game::Tutorial
