#pragma once

#include "data/views/BattleMissionInfo.h"
#include "game/tutorial/BattleWindowChecker.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <string>

namespace Game::Tutorial {

// Watches the mission window for its one mission: armed when the window opens on it with the player's level high
// enough and the hero strong enough (with `_checkEnough`) or too weak (without). Every opening on that mission is
// reported as "open_battle_screen", armed or not.
class CheckEnoughPowerForBattle : public BattleWindowChecker {
public:
    // A scene event of the mission window, raised with the mission's record when it opens.
    void OpenWindow(std::shared_ptr<Metagame::BattleMissionInfo> info);

    HALVO_FIELDS_DERIVED(CheckEnoughPowerForBattle, BattleWindowChecker, HALVO_FIELD(_missionID, "_missionID"),
                         HALVO_FIELD(_checkEnough, "_checkEnough"))

private:
    std::string _missionID;
    bool _checkEnough = true;
};

} // namespace Game::Tutorial
