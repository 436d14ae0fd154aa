#pragma once

#include "game/tutorial/TutorialStepInit.h"
#include "platform/runtime/Record.h"

#include <cstdint>

namespace Game::Tutorial {

// Scrolls the map to the mission at `_missionIndex` when its step starts, through the map's UI controller that
// the manager above it knows.
class TutorialInitMapPosition : public TutorialStepInit {
public:
    void Init() override;

    HALVO_FIELDS(TutorialInitMapPosition, HALVO_FIELD(_missionIndex, "_missionIndex"))

private:
    std::int32_t _missionIndex = 0;
};

} // namespace Game::Tutorial
