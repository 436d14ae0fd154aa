#pragma once

#include "data/views/BattleMissionInfo.h"
#include "game/tutorial/BattleWindowChecker.h"

#include <memory>

namespace Game::Tutorial {

// Watches the mission window: armed when it opens on a mission whose level requirement the player does not meet
// yet (a mission without a requirement does not arm it).
class CheckPlayerLevelForBattle : public BattleWindowChecker {
public:
    // A scene event of the mission window, raised with the mission's record when it opens.
    void OpenWindow(std::shared_ptr<Metagame::BattleMissionInfo> info) {
        // The requirement answers 0 without a requirement, -1 once met, else the level required.
        if (info && info->PlayerLevelRequirement && info->PlayerLevelRequirement() > 0)
            Arm();
    }
};

} // namespace Game::Tutorial
