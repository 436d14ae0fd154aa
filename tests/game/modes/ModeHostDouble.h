#pragma once

#include "data/global/PlayerStatistics.h"
#include "game/modes/IModeGameController.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Game::GameModes::Testing {

// The mission controller as a mode sees it. The hero is there unless `spawned` is cleared; every reward taken,
// minimap object and registered enemy is kept; goal tokens wait in flight until the test lands them, routines wait
// until the test runs them, and every win and fail-window question is counted.
class ModeHostDouble : public IModeGameController {
public:
    bool IsPlayerSpawned() const override;
    void TakeReward(Level::RewardType type, std::int32_t amount, Engine::Vector3 position) override;
    AddMiniMapObjectAction GetAddMiniMapObjectAction() const override;
    RegistorEnemyAction GetRegistorEnemyAction() const override;
    Units::Enemies::BaseEnemySetting* GetBaseEnemySetting() override;
    Game::RefreshEvent& GetRefreshRewardEvent() override;
    Statistics::PlayerStatistics& GetPlayerStatistics() override;
    Metagame::MetagameTablesData::InventoryItems::InventoryItem* GetPlayerHelperItem() override;
    void InitTournamentToken(Level::RewardType type, Engine::Vector3 position,
                             Runtime::Delegate<void()> action) override;
    void PreMissionFinish() override;
    // A fail record once the hero is there, none before.
    std::optional<MissionFailInfo> GetMissionFailInfo() override;
    void StartModeRoutine(Engine::Routine routine) override;

    // Lands the oldest token still flying; false when none is.
    bool LandOne();
    void LandAll();
    std::size_t inFlight() const;
    // Forgets what a level recorded; `spawned` and the helper item stay as the test set them.
    void Reset();

    struct Token {
        Level::RewardType type;
        Runtime::Delegate<void()> land;
    };

    bool spawned = true;
    Metagame::MetagameTablesData::InventoryItems::InventoryItem* helperItem = nullptr;
    std::vector<std::pair<Level::RewardType, std::int32_t>> taken;
    mutable std::vector<UI::Elements::IMinimapObject*> minimap;
    mutable std::vector<Units::Enemies::EnemyController*> registered;
    std::vector<Token> tokens;
    std::size_t landed = 0;
    int finishes = 0;
    int failInfos = 0;
    std::vector<Engine::Routine> routines;
    Game::RefreshEvent refresh;
    Statistics::PlayerStatistics statistics;
};

} // namespace Game::GameModes::Testing
