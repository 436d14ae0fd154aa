/*
 * Holds the enemy set-up steps as free functions that work only on what they are passed.
 * ApplyEnemyRow looks up an enemy's table row and feeds it to the settings,
 * PlacePlayerHelperCharges marks spawn points before their enemies appear, and HookSpawnedEnemy
 * connects a finished enemy to the host.
 */
#include "game/modes/ModeEnemyHooks.h"

#include "data/global/MissionProgressModel.h"
#include "data/global/PlayerStatistics.h"
#include "data/inventory/Inventory.h"
#include "data/models/InventoryItem.h"
#include "data/tables/EnemyData.h"
#include "data/tables/GameItem.h"
#include "data/tables/MetagameData.h"
#include "data/tables/PlayerHelperData.h"
#include "game/modes/CreateModeInfo.h"
#include "game/modes/IModeGameController.h"
#include "game/shared/GameModifiers.h"
#include "game/units/enemies/EnemyController.h"
#include "game/units/enemies/EnemySettings.h"
#include "game/units/enemies/SpawnPoint.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

#include <algorithm>

namespace Game::GameModes {

using Metagame::MetagameTablesData::EnemyData;
using Metagame::MetagameTablesData::MetagameData;
using Units::Enemies::SpawnPoint;

// Returns a pointer into the table itself, so it is valid only while the table stays unchanged;
// null means no tables or no such row.
const EnemyData* FindEnemyRow(const MetagameData* tables, const std::string& prefabID) {
    if (!tables)
        return nullptr;
    const auto found = std::find_if(tables->Enemies.begin(), tables->Enemies.end(),
                                    [&prefabID](const EnemyData& row) { return row.PrefabID() == prefabID; });
    return found == tables->Enemies.end() ? nullptr : &*found;
}

void ApplyEnemyRow(const MetagameData* tables, const Game::GameModifiers* modifiers,
                   Units::Enemies::EnemySettings& settings, const std::string& prefabID) {
    const EnemyData* row = FindEnemyRow(tables, prefabID);
    // An unknown prefab is logged and its settings stay untouched, so the battle goes on.
    if (!row) {
        Runtime::Log::Error("Havnt enemy with prefabID: " + prefabID);
        return;
    }
    settings.SetEnemyData(*row, modifiers ? *modifiers : Game::GameModifiers());
}

void PlacePlayerHelperCharges(const CreateModeInfo& info, const std::vector<Engine::ObjectRef<SpawnPoint>>& spawnPoints,
                              Runtime::Random& random) {
    const MetagameData* tables = info.MetagameData;
    const Metagame::Inventory::Inventory* inventory = info.Inventory;
    if (!tables || !inventory || !info.MissionProgressModel || !info.GameController)
        return;
    // Each step may yield null: no helper taken, no catalogue entry, or item data of another kind.
    // Any of them ends in no charges.
    const auto* item = info.GameController->GetPlayerHelperItem();
    const auto* catalogue = item ? tables->GetGameItem(item->ID()) : nullptr;
    const auto* helperRow = catalogue
                                ? dynamic_cast<const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperData*>(
                                      catalogue->GetItemData(item->Count()))
                                : nullptr;
    if (!helperRow || !inventory->GetItem(helperRow->PlayerHelperAbilityID()))
        return;
    // Caps the charges at the number of points: 5 charges on 3 points place 3. Otherwise the pool
    // below would run empty during the draws.
    const auto count =
        std::min(info.MissionProgressModel->PlayerHelperChargeCount, static_cast<std::int32_t>(spawnPoints.size()));
    // A pool of indexes still free. Erasing each drawn one keeps the points distinct: from 0, 1, 2
    // a draw of 1 leaves 0, 2, and a second draw of 1 then picks point 2.
    std::vector<std::size_t> candidates(spawnPoints.size());
    for (std::size_t i = 0; i < candidates.size(); ++i)
        candidates[i] = i;
    for (std::int32_t n = 0; n < count; ++n) {
        const auto drawn = static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())));
        // A point that is gone still uses up its draw, so fewer charges may be placed.
        if (SpawnPoint* point = spawnPoints[candidates[drawn]].Get())
            point->SetPlayerHelperCharge();
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(drawn));
    }
}

void HookSpawnedEnemy(IModeGameController& host, Units::Enemies::EnemyController& enemy) {
    enemy.SetBaseEnemySettings(host.GetBaseEnemySetting());
    // Captures the statistics rather than a mode, so this count does not depend on the mode's
    // lifetime.
    enemy.RegisterDeadAction([statistics = &host.GetPlayerStatistics()] { ++statistics->EnemyKilledCount; });
    // Both host actions may be empty and are tested before the call.
    if (const auto minimap = host.GetAddMiniMapObjectAction())
        minimap(&enemy);
    if (const auto registor = host.GetRegistorEnemyAction())
        registor(&enemy);
}

} // namespace Game::GameModes
