/*
 * Divides a mission's gold among the level's bags, destructibles and enemies, and prepares what
 * each enemy receives as it spawns. The constructor collects the scene objects once, and the later
 * steps work from those lists. InitRewards waits for the player, splits the gold into three
 * budgets, places the first two, marks helper charges and then subscribes to the spawn points.
 * Enemy gold is therefore only fixed as a number here and becomes a Reward in the spawn callback.
 * Collected rewards go back to the mission controller through its TakeReward.
 */
#include "game/modes/StandartModeController.h"

#include "data/global/PlayerStatistics.h"
#include "data/tables/EnemyData.h"
#include "data/tables/MetagameData.h"
#include "game/level/Destructible.h"
#include "game/level/Reward.h"
#include "game/level/RewardSpawnPoint.h"
#include "game/level/traps/BaseTrap.h"
#include "game/modes/IModeGameController.h"
#include "game/modes/ModeEnemyHooks.h"
#include "game/shared/GameModifiers.h"
#include "game/units/enemies/EnemyController.h"
#include "game/units/enemies/SpawnPoint.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace Game::GameModes {

namespace {

using Metagame::MetagameTablesData::EnemyData;
using Metagame::MetagameTablesData::MetagameData;
using Units::Enemies::EnemyController;
using Units::Enemies::SpawnPoint;

// A mission without a budget of its own.
constexpr std::int32_t DefaultTotalGold = 500;

// `total` over `count` places: each gets the same, the places below the remainder one more.
std::int32_t EvenShare(std::int32_t total, std::int32_t count, std::int32_t index) {
    // For 10 over 3, per is 3 and rest is 1, so index 0 gets 4 and indices 1 and 2 get 3. The
    // count must not be 0; both callers return before that.
    const std::int32_t per = total / count;
    const std::int32_t rest = total - per * count;
    return index < rest ? per + 1 : per;
}

} // namespace

StandartModeController::StandartModeController(CreateModeInfo info)
    : BaseGameModeController(info)
    , _destructibles(FindSceneObjects<Destructibles::Destructible>())
    , _rewardSpownPoints(FindSceneObjects<Level::RewardSpawnPoint>()) {
    // Points without a skeleton template are left out here, so they take no share of the gold and
    // get none of the spawn hooks.
    for (SpawnPoint* point : Engine::Object::FindObjectsOfType<SpawnPoint>())
        if (point->SkeletonTemplate())
            _spawnPointEnemies.emplace_back(point);
}

void StandartModeController::ApplyCurrentLevelModifiers(std::int32_t difficultyID) const {
    // A false result ends the whole step, so neither the adaptive factors nor the totals are
    // applied on top of missing player-level factors.
    if (!ApplyPlayerLevelAndDifficultyModifiers(difficultyID))
        return;
    ApplyAdaptiveDifficultyModifiers(_initInfo.GameModifiers, _initInfo.GameProgressModel, difficultyID);
    ApplyTotals();
}

Engine::Routine StandartModeController::InitRewards() {
    IModeGameController* host = _initInfo.GameController;
    if (!host)
        co_return;
    // Checks once a frame, so no gold is placed and no spawn point is hooked until the host
    // reports the player spawned.
    while (!host->IsPlayerSpawned())
        co_await Engine::NextFrame{};

    // Any link of this chain may be null: the total then falls back to the default, and a null row
    // gives enemies and destructibles a share of 0.
    const Game::MissionRewardInfo* reward =
        _initInfo.MissionProgressModel ? &_initInfo.MissionProgressModel->MissionRewardModel : nullptr;
    const Game::RewardInfo* info = reward ? reward->RewardInfo.get() : nullptr;
    const std::int32_t total = info && info->TotalGold ? info->TotalGold() : DefaultTotalGold;
    const auto* row = info ? info->RewardData.get() : nullptr;
    // A source the level lacks drops out of the split, so its share goes to the others rather than being lost.
    const bool bags = _rewardSpownPoints.size() >= 2;
    const float percentEnemy = row && !_spawnPointEnemies.empty() ? row->PercentGoldEnemy() : 0.0f;
    const float percentDestructible = row && !_destructibles.empty() ? row->PercentGoldDistructible() : 0.0f;
    const float percentBags = row && bags ? 100.0f - row->PercentGoldEnemy() - row->PercentGoldDistructible()
                              : bags      ? 100.0f
                                          : 0.0f;
    // The percentages are rescaled by this sum, so they need not add up to 100 once a source has
    // dropped out.
    const float weight = percentBags + percentEnemy + percentDestructible;

    // Without any share nothing is placed, but the enemies still get their rows, multipliers and kill counting.
    std::int32_t enemyGold = 0;
    if (weight > 0.0f) {
        const auto t = static_cast<float>(total);
        // With 500 gold, 30 percent for enemies, 20 for destructibles and no destructibles in the
        // level, the bags hold 50 and the weight is 80. Enemies get 37.5 percent, 187.5 rounded up
        // to 188, and the bags get the remaining 312.
        enemyGold = static_cast<std::int32_t>(std::ceil(percentEnemy * 100.0f / weight * t / 100.0f));
        const auto destructibleGold =
            static_cast<std::int32_t>(std::floor(percentDestructible * 100.0f / weight * t / 100.0f));
        // The bags take whatever the other two leave instead of a rounded share of their own, so
        // the three budgets add up to the total.
        if (!_rewardSpownPoints.empty())
            SpawnGoldBags(total - enemyGold - destructibleGold, row ? row->GoldSpawnPointCount() : 0);
        if (reward)
            host->GetRefreshRewardEvent().Invoke(Level::RewardType::Gold,
                                                 reward->GoldBag + reward->GoldEnemy + reward->GoldDestructible, 0);
        InitDestructiblesGold(destructibleGold);
    }
    // Charges are marked before the hooks go on, because the spawn callback chooses the reward
    // type by whether the enemy carries one.
    InitPlayerHelperCharges();
    HookSpawnPoints(enemyGold);
}

void StandartModeController::SpawnGoldBags(std::int32_t gold, std::int32_t goldSpawnPointCount) {
    // There are never more bags than points, so each bag can have a point to itself.
    const auto count = std::min(static_cast<std::int32_t>(_rewardSpownPoints.size()), goldSpawnPointCount);
    if (count < 1)
        return;
    IModeGameController* host = _initInfo.GameController;
    const auto take = Level::Reward::TakeRewardAction::Bind(host, &IModeGameController::TakeReward);
    const IModeGameController::AddMiniMapObjectAction minimap = host->GetAddMiniMapObjectAction();
    // An unset minimap callback becomes an empty action, so no lambda is left that would call an
    // empty delegate.
    const Level::RewardSpawnPoint::SpawnAction onPlaced =
        minimap ? Level::RewardSpawnPoint::SpawnAction([minimap](Level::Reward* placed) { minimap(placed); })
                : Level::RewardSpawnPoint::SpawnAction();
    // Indices of the points still free. A bag removes the one it used, which keeps two bags from
    // sharing a point.
    std::vector<std::size_t> candidates(_rewardSpownPoints.size());
    for (std::size_t i = 0; i < candidates.size(); ++i)
        candidates[i] = i;
    for (std::int32_t i = count - 1; i >= 0; --i) {
        if (candidates.empty())
            continue;
        const std::int32_t amount = EvenShare(gold, count, i);
        // The draw comes before the amount check, so an empty bag still uses up a random number: 2
        // gold in 3 bags makes three draws but places only two bags. Moving it would change the
        // placement a given generator produces.
        const auto drawn = static_cast<std::size_t>(random().Range(0, static_cast<int>(candidates.size())));
        // A bag of nothing keeps its place free for the next.
        if (amount < 1)
            continue;
        if (Level::RewardSpawnPoint* point = _rewardSpownPoints[candidates[drawn]].Get())
            point->Spawn(Level::RewardType::Gold, amount, _initInfo.GUIController, take, onPlaced);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(drawn));
    }
}

void StandartModeController::InitDestructiblesGold(std::int32_t gold) {
    const auto count = static_cast<std::int32_t>(_destructibles.size());
    if (count < 1)
        return;
    const auto take = Level::Reward::TakeRewardAction::Bind(_initInfo.GameController, &IModeGameController::TakeReward);
    for (std::int32_t index = count - 1; index >= 0; --index) {
        const std::int32_t amount = EvenShare(gold, count, index);
        Destructibles::Destructible* destructible = _destructibles[static_cast<std::size_t>(index)].Get();
        // With less gold than objects the later ones stay empty: 3 gold over 5 destructibles puts
        // 1 on each of indices 0 to 2 and no marker on the other two.
        if (amount < 1 || !destructible)
            continue;
        Level::Reward* marker = destructible->sceneObject().AddComponent<Level::Reward>();
        // The action holds an ObjectRef and checks it on use, since the marker may be gone by the
        // time the destructible sends its reward.
        destructible->SetSendRewardAction([ref = Engine::ObjectRef<Level::Reward>(marker)] {
            if (Level::Reward* held = ref.Get())
                held->TakeReward();
        });
        marker->Init(Level::RewardType::Destructible, amount, take);
    }
}

void StandartModeController::InitPlayerHelperCharges() {
    PlacePlayerHelperCharges(_initInfo, _spawnPointEnemies, random());
}

void StandartModeController::HookSpawnPoints(std::int32_t enemyGold) {
    const MetagameData* tables = _initInfo.MetagameData;
    Game::GameModifiers* modifiers = _initInfo.GameModifiers;
    IModeGameController* host = _initInfo.GameController;

    // A skeleton without a row weighs as the lightest enemy; each such id is reported once.
    std::vector<std::int32_t> weights;
    std::set<std::string> unknown;
    std::int32_t weightSum = 0;
    for (const auto& ref : _spawnPointEnemies) {
        const SpawnPoint* point = ref.Get();
        // A point that is gone gives an empty id but still gets a weight, which keeps weights and
        // shares index for index with the spawn point list.
        const std::string id = point && point->SkeletonTemplate() ? point->SkeletonTemplate()->name() : std::string();
        const EnemyData* row = FindEnemyRow(tables, id);
        if (!row && unknown.insert(id).second)
            Runtime::Log::Error("StandartModeController: no Enemies row for the spawn point's skeleton \"" + id +
                                "\"; it weighs 1 in the gold split");
        // The floor of 1 keeps the sum above 0 whenever there is a point, so the division below is
        // defined, and it gives an enemy with a coefficient of 0 a part in the split.
        weights.push_back(std::max(row ? row->CostCoefficient() : 1, 1));
        weightSum += weights.back();
    }
    std::vector<std::int32_t> shares;
    std::int32_t shared = 0;
    for (const std::int32_t weight : weights) {
        // The cast rounds down, so some gold may be left over: 10 gold over weights 1, 1 and 2
        // gives 2, 2 and 5, which is 9.
        shares.push_back(static_cast<std::int32_t>(static_cast<float>(enemyGold) / static_cast<float>(weightSum) *
                                                   static_cast<float>(weight)));
        shared += shares.back();
    }

    // The tables and multipliers are captured as pointers and read when the spawn point invokes
    // this, not now. Both must outlive the subscriptions, and multipliers changed before then
    // still count.
    const Runtime::Delegate<void(Units::Enemies::EnemySettings&, const std::string&)> tableData =
        [tables, modifiers](Units::Enemies::EnemySettings& settings, const std::string& prefabID) {
            ApplyEnemyRow(tables, modifiers, settings, prefabID);
        };
    const Runtime::Delegate<void(Units::Enemies::IEnemyPet&)> petData = [modifiers](Units::Enemies::IEnemyPet& pet) {
        // Without modifiers the pet gets a default-constructed set, so SetModifierData is called
        // either way.
        pet.SetModifierData(modifiers ? *modifiers : Game::GameModifiers());
    };
    const auto take = Level::Reward::TakeRewardAction::Bind(host, &IModeGameController::TakeReward);

    for (auto idx = static_cast<std::int32_t>(_spawnPointEnemies.size()) - 1; idx >= 0; --idx) {
        SpawnPoint* point = _spawnPointEnemies[static_cast<std::size_t>(idx)].Get();
        if (!point)
            continue;
        const std::int32_t share = shares[static_cast<std::size_t>(idx)];
        // The gold lost to rounding goes out one piece each to the lowest indices: in the 10 gold
        // example 1 is left, so index 0 gets 3 instead of 2.
        const std::int32_t gold = idx < enemyGold - shared ? share + 1 : share;
        point->initTableDataEnemy.Subscribe(tableData);
        point->initTableDataHelper.Subscribe(petData);
        point->onSpawn.Subscribe([host, gold, take](Engine::SceneObject& spawned) {
            EnemyController* enemy = spawned.GetComponent<EnemyController>();
            if (!enemy)
                return;
            // This comes before the gold check so that an enemy with no gold still has its kill
            // counted and its callbacks set.
            HookSpawnedEnemy(*host, *enemy);
            if (gold <= 0)
                return;
            Level::Reward* marker = spawned.AddComponent<Level::Reward>();
            marker->Init(enemy->HasPlayerHelperCharge() ? Level::RewardType::EnemyWithPlayerHelperCharge
                                                        : Level::RewardType::Enemy,
                         gold, take);
            // The gold is handed in on death. The reference is checked first because the marker
            // may no longer exist by then.
            enemy->RegisterDeadAction([ref = Engine::ObjectRef<Level::Reward>(marker)] {
                if (Level::Reward* held = ref.Get())
                    held->TakeReward();
            });
        });
    }
}

void StandartModeController::InitTraps() {
    // Without tables the traps are not set up here at all; without modifiers their damage factor
    // is a neutral 1.
    if (const MetagameData* tables = _initInfo.MetagameData)
        Traps::SetTrapsInfo(tables->Traps,
                            _initInfo.GameModifiers ? _initInfo.GameModifiers->TotalTrapDamageModifier : 1.0f);
}

Runtime::Random& StandartModeController::random() const {
    // Looked up at each draw, so a generator given to SetRandom after construction is used from
    // the next draw on.
    return _random ? *_random : Runtime::Random::Shared();
}

} // namespace Game::GameModes
