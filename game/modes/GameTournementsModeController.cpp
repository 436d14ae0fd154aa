/*
 * Turns the tournament tables into a battle's multipliers and spawn callbacks, then settles the
 * win in the tournament save. The constructor gathers the scene objects that the later steps use.
 * InitLevelModifiers writes shared factors and leaves actions on the hero's and enemies' spawn
 * events, so it has to run before those spawns. InitRewards waits for the hero, then hooks the
 * enemy points, whose callbacks read the shared modifiers when an enemy spawns. A liveness token
 * guards the callbacks that reach back into the mode.
 */
#include "game/modes/GameTournementsModeController.h"

#include "data/global/MissionProgressModel.h"
#include "data/inventory/Inventory.h"
#include "data/models/GameTournamentModel.h"
#include "data/tables/MetagameData.h"
#include "game/buffs/DestroyBustNextAttackBuff.h"
#include "game/buffs/PercentHPChangeDmgBuff.h"
#include "game/level/Destructible.h"
#include "game/level/traps/BaseTrap.h"
#include "game/modes/IModeGameController.h"
#include "game/modes/ModeEnemyHooks.h"
#include "game/player/Player.h"
#include "game/player/PlayerSpawnPoint.h"
#include "game/shared/GameModifiers.h"
#include "game/units/enemies/EnemyController.h"
#include "game/units/enemies/SpawnPoint.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Random.h"

#include <algorithm>
#include <optional>
#include <string>

namespace Game::GameModes {

namespace {

using Metagame::MetagameTablesData::MetagameData;
using Metagame::MetagameTablesData::GameTournament::SpecialModifierParamInfo;
using Metagame::MetagameTablesData::GameTournament::SpecialModifierType;
using Units::Enemies::EnemyController;
using Units::Enemies::SpawnPoint;

} // namespace

GameTournementsModeController::GameTournementsModeController(CreateModeInfo info)
    : BaseGameModeController(info)
    , _traps(FindSceneObjects<Traps::BaseTrap>())
    , _destructibles(FindSceneObjects<Destructibles::Destructible>()) {
    // Points without a skeleton template stay out of the list, so they are neither hooked nor
    // drawn for a helper charge.
    for (SpawnPoint* point : Engine::Object::FindObjectsOfType<SpawnPoint>())
        if (point->SkeletonTemplate())
            _spawnPointEnemies.emplace_back(point);
    // The first hero spawn point found is used. With none the reference stays empty: OnPlayerSpawn
    // then drops its actions and InitPlayer receives null.
    const auto spawnPoints = Engine::Object::FindObjectsOfType<Player::PlayerSpawnPoint>();
    if (!spawnPoints.empty())
        _playerSpawnPoint = spawnPoints.front();
}

void GameTournementsModeController::InitLevelModifiers() {
    if (!ResetModifiers())
        return;
    const MetagameData* tables = _initInfo.MetagameData;
    const auto& tournament = _initInfo.MissionProgressModel->MissionTournamentModel;
    // The mission row is needed for its difficulty. Without the row, or when the level and
    // difficulty step fails, neither the special cells nor the totals are applied.
    const auto mission = std::find_if(tables->GameTournamentMissions.begin(), tables->GameTournamentMissions.end(),
                                      [&tournament](const auto& row) { return row.Id() == tournament.MissionID; });
    if (mission == tables->GameTournamentMissions.end() ||
        !ApplyPlayerLevelAndDifficultyModifiers(mission->Difficulty()))
        return;
    for (const auto& row : tables->SpecialModifiers) {
        if (row.Id() != tournament.ModeModifiersID)
            continue;
        // Empty cells are skipped and the rest run in order, so a later cell of the same type
        // replaces an assigned factor. EnemyHp cells of 20 and 50 leave 1.5, while two such
        // TrapDmg cells multiply to 1.2 * 1.5 = 1.8 on top of the factor already there.
        for (const std::optional<SpecialModifierParamInfo>& cell :
             {row.GetParam1(), row.GetParam2(), row.GetParam3(), row.GetParam4()})
            if (cell)
                ApplySpecialModifier(*cell);
        // Only the first row with the battle's modifier id counts.
        break;
    }
    // Has to come last, after the difficulty step and the cells have written their factors.
    ApplyTotals();
}

// Enemy and trap factors go straight into the shared modifiers, while hero effects wait for the
// hero's spawn because there is no hero yet. A missing parameter reads as 0, which makes the
// factor 1. A cell of 25 gives f = 1.25, and -30 gives 0.7.
void GameTournementsModeController::ApplySpecialModifier(const SpecialModifierParamInfo& info) {
    const float a = info.parametrs.empty() ? 0.0f : info.parametrs[0];
    const float b = info.parametrs.size() < 2 ? 0.0f : info.parametrs[1];
    // Cells hold percents; most effects take them as a factor around 1.
    const float f = a / 100.0f + 1.0f;
    Game::GameModifiers& modifiers = *_initInfo.GameModifiers;
    switch (info.SpecialModifierType) {
    case SpecialModifierType::EnemyHp:
        modifiers.SpecialEnemyHPModifier = f;
        break;
    case SpecialModifierType::EnemyDmg:
        modifiers.SpecialEnemyDamageModifier = f;
        break;
    case SpecialModifierType::PlayerDmg:
        OnPlayerSpawn([f](Player::Player& hero) { hero.ApplyAttackMultiplier(f); });
        break;
    case SpecialModifierType::UseEnergy:
        OnPlayerSpawn([f](Player::Player& hero) { hero.ApplyStaminaPointsMultiplier(f); });
        break;
    // Passes the cell's number as it stands, not as a factor around 1; UseHelperHeal and
    // SuperAttackHeal do the same.
    case SpecialModifierType::ChargeCount:
        OnPlayerSpawn([a](Player::Player& hero) { hero.ApplyChargeHelperMultiplier(a); });
        break;
    case SpecialModifierType::EnemySpdAttack:
        modifiers.EnemySpdAttackModifier = f;
        break;
    case SpecialModifierType::EnemyWHDmg:
        modifiers.EnemyWithPetDamageModifier = f;
        break;
    case SpecialModifierType::EnemyWTHDmg:
        modifiers.EnemyWithoutPetDamageModifier = f;
        break;
    case SpecialModifierType::TrapDmg:
        // The one factor that cells multiply rather than set.
        modifiers.SpecialTrapDamageModifier *= f;
        break;
    case SpecialModifierType::UseHelperHeal:
        OnPlayerSpawn([a](Player::Player& hero) { hero.ApplyUseHelperHeal(a); });
        break;
    case SpecialModifierType::Heal:
        OnPlayerSpawn([f](Player::Player& hero) { hero.ApplyHealMultiplier(f); });
        break;
    case SpecialModifierType::SuperAttack:
        OnPlayerSpawn([f](Player::Player& hero) { hero.ApplySuperAttackMultiplier(f); });
        break;
    case SpecialModifierType::BombDmg:
        OnPlayerSpawn([f](Player::Player& hero) { hero.ApplyBombMultiplier(f); });
        break;
    case SpecialModifierType::SuperAttackHeal:
        OnPlayerSpawn([a](Player::Player& hero) { hero.ApplySuperAttackHeal(a); });
        break;
    // The first parameter goes in raw and only the second is a percent: 10 and 50 become 10 and
    // 1.5.
    case SpecialModifierType::TrapBuster:
        OnPlayerSpawn([a, b](Player::Player& hero) { hero.ApplyTrapBusterBuff(a, b / 100.0f + 1.0f); });
        break;
    // The percent becomes a plain share without the added 1, so 30 gives 0.3. The zone info is a
    // member written at the hero's spawn; capturing the mode is acceptable here because
    // OnPlayerSpawn checks that it still exists.
    case SpecialModifierType::RadiusDmg:
        OnPlayerSpawn([this, a, b](Player::Player& hero) {
            _damageZoneInfo.Once = false;
            _damageZoneInfo.Radius = a;
            _damageZoneInfo.DamagePercent = b / 100.0f;
            hero.InitZoneDamag(_damageZoneInfo);
        });
        break;
    case SpecialModifierType::DestroyUpNextAttack:
        OnPlayerSpawn([this, f](Player::Player& hero) {
            auto* buff = hero.sceneObject().AddComponent<Buffs::DestroyBustNextAttackBuff>();
            buff->Initialization(f);
            // One buff on the hero serves all destructibles. Each action holds it by reference and
            // looks it up again, since the buff may be gone by the time something is destroyed.
            for (const auto& ref : _destructibles)
                if (Destructibles::Destructible* destructible = ref.Get())
                    destructible->AddDestroyAction([held = Engine::ObjectRef<Buffs::DestroyBustNextAttackBuff>(buff)] {
                        if (Buffs::DestroyBustNextAttackBuff* live = held.Get())
                            live->Apply();
                    });
        });
        break;
    // Subscribes per spawn point, so each object spawned there gets its own buff. Cells of 50 and
    // 20 mean a threshold of 0.5 and a factor of 1.2. The callback captures only these numbers and
    // therefore needs no liveness check.
    case SpecialModifierType::EnemyHpChangeDmg:
        for (const auto& ref : _spawnPointEnemies)
            if (SpawnPoint* point = ref.Get())
                point->onSpawn.Subscribe(
                    [threshold = a / 100.0f, factor = b / 100.0f + 1.0f](Engine::SceneObject& spawned) {
                        spawned.AddComponent<Buffs::PercentHPChangeDmgBuff>()->Initialization(threshold, factor);
                    });
        break;
    // Types without a case change nothing.
    default:
        break;
    }
}

// Wraps the action in the liveness check, so callers may capture the mode itself. Call it before
// the hero spawns.
void GameTournementsModeController::OnPlayerSpawn(Runtime::Delegate<void(Player::Player&)> action) {
    if (Player::PlayerSpawnPoint* spawnPoint = _playerSpawnPoint.Get())
        spawnPoint->AddSpawnPlayerAction([alive = std::weak_ptr<bool>(_alive), action](Player::Player& hero) {
            if (!alive.expired())
                action(hero);
        });
}

Engine::Routine GameTournementsModeController::InitRewards() {
    IModeGameController* host = _initInfo.GameController;
    if (!host)
        co_return;
    // Checks once per frame, and does not wait at all if the hero is already in.
    while (!host->IsPlayerSpawned())
        co_await Engine::NextFrame{};
    // InitPlayer comes last, so a derived mode gets the hero when the charges are placed and the
    // spawn points are hooked.
    InitPlayerHelperCharges();
    HookSpawnPoints();
    InitPlayer(_playerSpawnPoint ? _playerSpawnPoint->player() : nullptr);
}

void GameTournementsModeController::InitPlayerHelperCharges() {
    PlacePlayerHelperCharges(_initInfo, _spawnPointEnemies, random());
}

// Relies on InitRewards having checked the host, which the spawn callback dereferences. Call it
// once: a second call would subscribe everything twice and count each kill double.
void GameTournementsModeController::HookSpawnPoints() {
    const MetagameData* tables = _initInfo.MetagameData;
    Game::GameModifiers* modifiers = _initInfo.GameModifiers;
    IModeGameController* host = _initInfo.GameController;
    // Reads the modifiers when the pet is set up, not now, and falls back to default ones when the
    // mode has none.
    const auto petData = [modifiers](Units::Enemies::IEnemyPet& pet) {
        pet.SetModifierData(modifiers ? *modifiers : Game::GameModifiers());
    };
    for (auto idx = static_cast<std::ptrdiff_t>(_spawnPointEnemies.size()) - 1; idx >= 0; --idx) {
        SpawnPoint* point = _spawnPointEnemies[static_cast<std::size_t>(idx)].Get();
        if (!point)
            continue;
        // Taken once at hooking time; a pet controller set on the point later would not change it.
        const bool withPet = point->PetController() != nullptr;
        // The pet flag sits in modifiers shared by all enemies, so each callback sets it again
        // right before its own row is applied. Set once in this loop, it would keep the last
        // visited point's value for every enemy.
        point->initTableDataEnemy.Subscribe(
            [tables, modifiers, withPet](Units::Enemies::EnemySettings& settings, const std::string& prefabID) {
                // The settings pick the with-pet or without-pet damage factor by this flag.
                if (modifiers)
                    modifiers->EnemyWithPet = withPet;
                ApplyEnemyRow(tables, modifiers, settings, prefabID);
            });
        point->initTableDataHelper.Subscribe(petData);
        // Spawned objects without an enemy controller are passed over. The common hooks run before
        // RegisterEnemy, so a derived mode adds its goal to an enemy that already has its settings
        // and kill counting.
        point->onSpawn.Subscribe([this, alive = std::weak_ptr<bool>(_alive), host](Engine::SceneObject& spawned) {
            EnemyController* enemy = spawned.GetComponent<EnemyController>();
            if (!enemy || alive.expired())
                return;
            HookSpawnedEnemy(*host, *enemy);
            RegisterEnemy(*enemy);
        });
    }
}

void GameTournementsModeController::InitTraps() {
    const MetagameData* tables = _initInfo.MetagameData;
    if (!tables)
        return;
    std::vector<Traps::BaseTrap*> traps;
    for (const auto& ref : _traps)
        if (Traps::BaseTrap* trap = ref.Get())
            traps.push_back(trap);
    // Without modifiers the traps keep a neutral factor of 1. References whose trap is gone have
    // been left out above.
    Traps::SetTrapsInfo(traps, tables->Traps,
                        _initInfo.GameModifiers ? _initInfo.GameModifiers->TotalTrapDamageModifier : 1.0f);
}

// Changes the save only when both the progress and the save model exist.
void GameTournementsModeController::TakeReward() {
    if (!_initInfo.MissionProgressModel || !_initInfo.GameTournamentModel)
        return;
    const Game::MissionTournamentInfo& mission = _initInfo.MissionProgressModel->MissionTournamentModel;
    Metagame::GameTournamentModel& save = *_initInfo.GameTournamentModel;
    if (!mission.MissionEndless) {
        // The tournament screen pays single battles.
        save.FinishedSingleMissionIDs.push_back(mission.MissionNumber);
        return;
    }
    // Each currency of the reward costs one count, whatever its amount: a counter of 3 becomes 2.
    // Currencies without a counter and unlimited counters are left as they are.
    for (const Metagame::PriceCurrency& currency : mission.Reward.Currencies()) {
        const auto counter =
            std::find_if(save.FinishedEndlessMissionCount.begin(), save.FinishedEndlessMissionCount.end(),
                         [&currency](const auto& held) { return held.CurrencyType == currency.GetCurrencyType(); });
        if (counter != save.FinishedEndlessMissionCount.end() &&
            counter->Count != Metagame::RewardCurrencyCounter::Unlimited)
            --counter->Count;
    }
    save.NeedEndlessMissionRefresh = true;
    if (_initInfo.Inventory)
        _initInfo.Inventory->AddCurrencies(mission.Reward,
                                           Metagame::Inventory::Inventory::Reason::TakeTournamentReward);
}

Runtime::Random& GameTournementsModeController::random() const {
    return _random ? *_random : Runtime::Random::Shared();
}

} // namespace Game::GameModes
