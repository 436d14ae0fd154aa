#pragma once

#include "game/shared/IMinimapObject.h"
#include "game/shared/MissionFailInfo.h"
#include "game/shared/RefreshEvent.h"
#include "game/shared/RewardType.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector.h"
#include "platform/runtime/Delegate.h"

#include <cstdint>
#include <optional>

namespace Game::Statistics {
class PlayerStatistics;
}
namespace Game::Units::Enemies {
class BaseEnemySetting;
class EnemyController;
} // namespace Game::Units::Enemies
namespace Metagame::MetagameTablesData::InventoryItems {
class InventoryItem;
}

namespace Game::GameModes {

// What the modes use of the mission controller GameController, which sits above them: the hero's spawn, the reward
// intake, the minimap and enemy callbacks, the level's enemy setting, the HUD's reward counter, the mission's
// counters and the helper item going into battle. It outlives the mode.
class IModeGameController {
public:
    using AddMiniMapObjectAction = Runtime::Delegate<void(UI::Elements::IMinimapObject*)>;
    using RegistorEnemyAction = Runtime::Delegate<void(Units::Enemies::EnemyController*)>;

    virtual ~IModeGameController() = default;

    virtual bool IsPlayerSpawned() const = 0;
    // Counts a taken reward into the mission and flies it to the HUD.
    virtual void TakeReward(Level::RewardType type, std::int32_t amount, Engine::Vector3 position) = 0;
    // Empty when nothing shows the minimap.
    virtual AddMiniMapObjectAction GetAddMiniMapObjectAction() const = 0;
    // Empty until an ability asks to hear of enemies.
    virtual RegistorEnemyAction GetRegistorEnemyAction() const = 0;
    virtual Units::Enemies::BaseEnemySetting* GetBaseEnemySetting() = 0;
    virtual Game::RefreshEvent& GetRefreshRewardEvent() = 0;
    virtual Statistics::PlayerStatistics& GetPlayerStatistics() = 0;
    // None when the player takes no helper along.
    virtual Metagame::MetagameTablesData::InventoryItems::InventoryItem* GetPlayerHelperItem() = 0;

    // What the tournament goal modes use.
    // Shows a goal token at the position and flies it to the HUD; `action` runs when it lands.
    virtual void InitTournamentToken(Level::RewardType type, Engine::Vector3 position,
                                     Runtime::Delegate<void()> action) = 0;
    // The win step.
    virtual void PreMissionFinish() = 0;
    // None before the hero spawns.
    virtual std::optional<MissionFailInfo> GetMissionFailInfo() = 0;
    // Runs the routine on the mission controller, which outlives the mode.
    virtual void StartModeRoutine(Engine::Routine routine) = 0;
};

} // namespace Game::GameModes
