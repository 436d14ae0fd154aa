#pragma once

#include "data/models/TutorialStepType.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Game::Tutorial {

// A finish rule: while MissionID is the last story mission finished, the tutorial counts as finished once StepType
// is recorded.
struct TutorialFinishedInfo {
    std::string MissionID;
    Metagame::TutorialStepType StepType = Metagame::TutorialStepType::Unknown;

    HALVO_FIELDS(TutorialFinishedInfo, HALVO_FIELD(MissionID, "MissionID"), HALVO_FIELD(StepType, "StepType"))
};

} // namespace Game::Tutorial
