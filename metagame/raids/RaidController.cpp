/*
 * Keeps the pool of raids on the map: draws it by the plan for the player's level, deals out
 * heroes and map positions, and publishes a snapshot to the view through an event. A rebuild runs
 * CreateMissionPull, FillPositions and Refresh in that order, since positions go to entries
 * already drawn and the view gets only what the model holds at that moment. The model's refill
 * time, in ticks, drives the countdown, the paid refill and the fast-raid perk, which scales the
 * time left and the price per minute in opposite directions.
 */
#include "metagame/raids/RaidController.h"

#include "core/time/GameDateTime.h"
#include "data/inventory/Inventory.h"
#include "data/models/GameProgressModel.h"
#include "data/models/TutorialStepType.h"
#include "data/tables/GameBuffLookup.h"
#include "data/tables/MetagameData.h"
#include "data/tables/MetagameDataUtils.h"
#include "data/views/RaidMissionsInfo.h"
#include "ui/metagame/MetaGameUIEvents.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/TimeSpan.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace Metagame::Raids {

namespace {

using MetagameTablesData::GameBuffParamType;
using MetagameTablesData::GameBuffType;
using MetagameTablesData::RaidData;
using MetagameTablesData::RaidMissionData;
using Reason = MetagameTablesData::InventoryItems::ChangeAmountReason;

// Game time in ticks, the unit in which the model stores its refill time, so the two can be
// compared and subtracted directly.
std::int64_t NowTicks() {
    return Halvo::Core::TimeUtils::GameDateTime::Now().Ticks();
}

// The tables outlive every record, so a record shares a row without owning it.
template <class Row> std::shared_ptr<const Row> Unowned(const Row* row) {
    // The empty owner means no reference count and no deletion. A null row yields a pointer that
    // tests false, so a missing level, reward or hero reaches the view as null.
    return std::shared_ptr<const Row>(std::shared_ptr<void>(), row);
}

// How many regular raids the plan asks for at this difficulty; outside 1 to 5 there are none.
std::int32_t Count(const RaidData& plan, std::int32_t difficulty) {
    switch (difficulty) {
    case 1:
        return plan.CountDifficulty_1();
    case 2:
        return plan.CountDifficulty_2();
    case 3:
        return plan.CountDifficulty_3();
    case 4:
        return plan.CountDifficulty_4();
    case 5:
        return plan.CountDifficulty_5();
    default:
        return 0;
    }
}

// How many tickets this difficulty puts into the bonus draw, not how many bonus raids will appear;
// MaxBonuses caps those.
std::int32_t Bonus(const RaidData& plan, std::int32_t difficulty) {
    switch (difficulty) {
    case 1:
        return plan.BonusDifficulty_1();
    case 2:
        return plan.BonusDifficulty_2();
    case 3:
        return plan.BonusDifficulty_3();
    case 4:
        return plan.BonusDifficulty_4();
    case 5:
        return plan.BonusDifficulty_5();
    default:
        return 0;
    }
}

// Draws without replacement: the element is copied out before erase shifts the rest down. Index 1
// of [a, b, c] returns b and leaves [a, c]. The index must be below the size, so callers rule out
// an empty list first.
template <class T> T TakeAt(std::vector<T>& list, std::size_t index) {
    T taken = list[index];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return taken;
}

} // namespace

RaidController::RaidController(MetagameTablesData::MetagameData* metagameData, Inventory::Inventory* inventory,
                               GameProgressModel* gameProgress, RaidsModel* raidsModel,
                               UI::Metagame::RefreshRaidInfoEvent* fillRaidMissionsInfo,
                               BattleMissionInfo::StartAction battleStart, std::int32_t playerLevel,
                               AdditinalRewardFunc additinalReward, Runtime::Random* random)
    : _metagameData(metagameData)
    , _inventory(inventory)
    , _playerLevel(playerLevel)
    , _raidsModel(raidsModel)
    , _fillRaidMissionsInfo(fillRaidMissionsInfo)
    , _gameProgress(gameProgress)
    , _battleStart(std::move(battleStart))
    , _additinalReward(std::move(additinalReward))
    , _random(random) {
    _pricePerMinute =
        _metagameData->GetSettingFloatParametr(MetagameTablesData::MetagameData::RaidSpeedupPerMinutePrice, 0.0f);
    // While the refill time lies ahead the saved pool stands, so coming back to the map in
    // mid-cooldown shows the same raids. Once it is reached, a new pool is built at once.
    if (NowTicks() < _raidsModel->NextRaidRefillTime) {
        Refresh();
    } else {
        // The state is Start while the pool is built and published, so the view can tell a fresh
        // pool from a repeated one. Idle is set only after Refresh and is not published by itself.
        _raidsModel->State = RaidState::Start;
        CreateMissionPull();
        FillPositions();
        Refresh();
        _raidsModel->State = RaidState::Idle;
    }
    // Registered after the pool and its refill time are settled, because the reaction rescales
    // that time.
    if (const auto* row = FastRaidsRow())
        _fastRaidsReaction = row->RegisterActivationAction(MetagameTablesData::GameBuffActions::Mode::Replaces,
                                                           [this](bool enable) { SwitchFastRaidBuff(enable); });
}

// Seconds until the next refill, negative once the moment has passed; 0 without a model.
double RaidController::GetTimeRefresh() const {
    if (!_raidsModel)
        return 0.0;
    return static_cast<double>(_raidsModel->NextRaidRefillTime - NowTicks()) /
           static_cast<double>(Runtime::TimeSpan::TicksPerSecond);
}

// Replaces the pool at once, whatever time was left, and starts a new cooldown from now.
void RaidController::Refill() {
    if (!_raidsModel)
        return;
    _raidsModel->State = RaidState::Start;
    CreateMissionPull();
    FillPositions();
    Refresh();
    _raidsModel->State = RaidState::Idle;
}

// Only marks the cooldown as over and tells the view; the old raids and the refill time stay until
// Refill.
void RaidController::Finish() {
    if (!_raidsModel)
        return;
    _raidsModel->State = RaidState::Finish;
    Refresh();
}

void RaidController::Refresh() {
    if (!_raidsModel || !_metagameData)
        return;
    // A new object is made on each call, so a view still holding the previous snapshot does not
    // see it change.
    auto info = std::make_shared<RaidMissionsInfo>();
    info->State = _raidsModel->State;
    Inventory::Inventory* inventory = _inventory;
    // Captures the inventory pointer rather than this, so the check does not go through the
    // controller and is evaluated when the view asks.
    info->HasEmptyChestSlotChecker = [inventory] { return inventory && inventory->HasEmptyChestSlot(); };
    if (_raidsModel->RaidMissions) {
        for (const RaidModelInfo& entry : *_raidsModel->RaidMissions) {
            const RaidMissionData* row = FindMission(entry.RaidMissionID);
            // Each missing id is logged once per controller, as Refresh runs repeatedly over the
            // same pool.
            if (!row) {
                // A later table may have dropped a raid a saved pool still names; without its row there is nothing
                // to show or start.
                if (_reportedMissing.insert(entry.RaidMissionID).second)
                    Runtime::Log::Warning("RaidController: no raid mission row for saved raid " + entry.RaidMissionID);
                continue;
            }
            const MetagameTablesData::HeroData* hero = nullptr;
            for (const auto& heroRow : _metagameData->Heroes)
                if (heroRow.GetHeroType() == entry.HeroType) {
                    hero = &heroRow;
                    break;
                }
            auto mission = std::make_shared<RaidMissionInfo>();
            mission->MissionData = Unowned(row);
            mission->LevelData = Unowned(_metagameData->GetLevelData(row->LevelIndex()));
            mission->RewardData = Unowned(_metagameData->GetRewardData(row->RewardIndex()));
            mission->HeroData = Unowned(hero);
            mission->IndexPosition = entry.IndexPos;
            mission->BattleStart = _battleStart;
            // The row is captured by pointer, which relies on the tables staying in place for as
            // long as the view keeps the mission.
            mission->GetGoldReward = [row] { return row->GetRewardGold(); };
            mission->AdditinalReward = _additinalReward;
            info->Missions.push_back(std::move(mission));
        }
    }
    // The view receives the absolute moment of the refill and not a remaining time, so a change to
    // the model's value needs another Refresh to show.
    info->DateTime = Runtime::DateTime(_raidsModel->NextRaidRefillTime);
    // The view may outlive the controller; a click after the map was left does nothing.
    const std::weak_ptr<void> alive = _alive;
    info->RestartRaids = [this, alive] {
        if (alive.lock())
            Try_BuyRefill();
    };
    info->GetRefreshPrice = [this, alive] { return alive.lock() ? GetRefreshPrice() : 0.0f; };
    if (_fillRaidMissionsInfo) {
        _fillRaidMissionsInfo->RemoveAllListeners();
        _fillRaidMissionsInfo->Invoke(info);
    }
}

void RaidController::Try_BuyRefill() {
    if (!_raidsModel || !_inventory)
        return;
    // Charges for the time still left, so the refill gets cheaper as the cooldown runs down. The
    // fraction of a minute is kept here.
    const float minutesLeft = static_cast<float>(_raidsModel->NextRaidRefillTime - NowTicks()) /
                              static_cast<float>(Runtime::TimeSpan::TicksPerMinute);
    const Price price = MetagameTablesData::MetagameDataUtils::GetSpeedUpCeilingPrice(minutesLeft, GetRefreshPrice());
    _inventory->BuyOperation(
        price,
        [this] {
            Refill();
            // The bought pool lasts its whole cooldown: the old wake must not mark it finished.
            if (_scheduleRestart)
                _scheduleRestart();
        },
        Reason::BuySpeedup);
}

// The perk divides the wait by Speed, so the rate is multiplied by it and the total is unchanged.
// At 0.5 a minute, 60 minutes come to 30; with Speed 2 it is 30 minutes at 1.0, again 30.
float RaidController::GetRefreshPrice() const {
    const auto* row = FastRaidsRow();
    if (_raidsModel && _raidsModel->FastRaidBuff && row)
        return _pricePerMinute * row->GetParam(GameBuffParamType::Speed);
    return _pricePerMinute;
}

void RaidController::SwitchFastRaidBuff(bool enable) {
    const auto* row = FastRaidsRow();
    // An unchanged flag must stop here, or a repeated activation would scale twice: 60 minutes to
    // 30, then to 15.
    if (!_raidsModel || !row || enable == _raidsModel->FastRaidBuff)
        return;
    _raidsModel->FastRaidBuff = enable;
    // Outside Idle only the flag is stored; the next GetRefillTime takes it into account.
    if (_raidsModel->State != RaidState::Idle)
        return;
    const float speed = row->GetParam(GameBuffParamType::Speed);
    const std::int64_t now = NowTicks();
    const std::int64_t left = _raidsModel->NextRaidRefillTime - now;
    // Only the remaining part is scaled. With Speed 2, 60 minutes left become 30 on enabling, and
    // 30 become 60 on disabling.
    const double factor = enable ? 1.0 / static_cast<double>(speed) : static_cast<double>(speed);
    _raidsModel->NextRaidRefillTime = now + static_cast<std::int64_t>(static_cast<double>(left) * factor);
    Refresh();
    // The wake was set for the old refill time, so it has to be set again after the change.
    if (_scheduleRestart)
        _scheduleRestart();
}

void RaidController::Dispose() {
    // The perk's reaction goes first, so it cannot fire on a controller being taken apart.
    // Resetting _alive then turns the callbacks already handed to the view into no-ops.
    _fastRaidsReaction.Reset();
    _alive.reset();
    _scheduleRestart = nullptr;
    _metagameData = nullptr;
    _inventory = nullptr;
    _additinalReward = nullptr;
    _raidsModel = nullptr;
    _fillRaidMissionsInfo = nullptr;
    _gameProgress = nullptr;
    _battleStart = nullptr;
}

void RaidController::CreateMissionPull() {
    _raidsModel->Clear();
    // Shared by the regular and the bonus draws below, so a bonus raid continues with what the
    // regular ones left over and does not repeat one while unused candidates remain.
    Candidates lists;
    const std::vector<RaidData>& plans = _metagameData->Raids;
    const RaidData* plan = nullptr;
    for (const RaidData& row : plans)
        if (row.PlayerLevel() == _playerLevel) {
            plan = &row;
            break;
        }
    // A level without its own row uses the last row in table order, not the nearest level. If the
    // table ends with level 10, a player of level 12 gets the row for 10.
    if (!plan && !plans.empty())
        plan = &plans.back();
    if (plan) {
        for (std::int32_t difficulty = 1; difficulty <= 5; ++difficulty)
            CreateRaidByDifficulty(lists, difficulty, Count(*plan, difficulty));
        std::vector<std::int32_t> bonuses;
        // One ticket per bonus: counts of 2, 1, 0, 0, 0 give [1, 1, 2]. A negative count is raised
        // to 0, since converted to an unsigned size it would become huge.
        for (std::int32_t difficulty = 1; difficulty <= 5; ++difficulty)
            bonuses.insert(bonuses.end(), static_cast<std::size_t>(std::max(0, Bonus(*plan, difficulty))), difficulty);
        AddBonusRaid(lists, bonuses, std::min(static_cast<std::int32_t>(bonuses.size()), plan->MaxBonuses()));
    }
    // The cooldown starts when the pool is drawn.
    _raidsModel->NextRaidRefillTime = NowTicks() + GetRefillTime();

    std::vector<RaidModelInfo>& pool = *_raidsModel->RaidMissions;
    // Taken from the raids actually created, which can be fewer than planned. The hero list built
    // below has exactly this length, so each entry finds a hero to take.
    const std::size_t size = pool.size();
    std::vector<HeroType> heroes;
    // Whole threes get each hero once. A pool of 7 gives two full sets here and one more hero
    // below.
    for (std::size_t i = 0; i < size / 3; ++i)
        heroes.insert(heroes.end(), {HeroType::Alesha, HeroType::Dobrynya, HeroType::Ilya});
    if (size % 3 == 2) {
        // Ilya always stays; one of the other two drops out.
        heroes.insert(heroes.end(), {HeroType::Alesha, HeroType::Dobrynya, HeroType::Ilya});
        // The last three entries are the extra set, with Ilya at its end. For a pool of 5 the list
        // has 6 entries, and index 3 or 4 is dropped, Alesha or Dobrynya.
        const std::size_t dropped = heroes.size() - 3 + static_cast<std::size_t>(random().Range(0, 2));
        heroes.erase(heroes.begin() + static_cast<std::ptrdiff_t>(dropped));
    } else if (size % 3 == 1) {
        heroes.push_back(random().Range(0, 2) == 0 ? HeroType::Alesha : HeroType::Dobrynya);
    }
    // Dealt at random without replacement, so the balance holds while the order varies.
    for (RaidModelInfo& entry : pool)
        entry.HeroType = TakeAt(heroes, static_cast<std::size_t>(random().Range(0, static_cast<int>(heroes.size()))));
}

void RaidController::CreateRaidByDifficulty(Candidates& lists, std::int32_t difficulty, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i)
        Create(lists, difficulty);
}

// Draws up to count tickets and creates a raid of each one's difficulty. A difficulty with more
// tickets is likelier, and a used ticket is gone.
void RaidController::AddBonusRaid(Candidates& lists, std::vector<std::int32_t>& bonuses, std::int32_t count) {
    for (std::int32_t i = 0; i < count && !bonuses.empty(); ++i)
        Create(lists, TakeAt(bonuses, static_cast<std::size_t>(random().Range(0, static_cast<int>(bonuses.size())))));
}

void RaidController::Create(Candidates& lists, std::int32_t difficulty) {
    if (difficulty < 1 || difficulty > 5)
        return;
    auto& candidates = lists[static_cast<std::size_t>(difficulty - 1)];
    // Filled on first use and again once used up, so raids repeat only after all eligible ones
    // have been drawn. With 2 eligible rows and 3 draws, both appear once and one of them twice.
    if (candidates.empty()) {
        const std::vector<std::string>* finished = _gameProgress ? &_gameProgress->StorylineFinishedMissions : nullptr;
        for (const RaidMissionData& row : _metagameData->RaidMissions) {
            if (row.Difficulty() != difficulty)
                continue;
            const std::string& requirement = row.RequirementMissionID();
            // A raid without a requirement is open to everyone; otherwise the named storyline
            // mission must be finished. Without progress data only the former qualify.
            if (requirement.empty() ||
                (finished && std::find(finished->begin(), finished->end(), requirement) != finished->end()))
                candidates.push_back(&row);
        }
    }
    // With no eligible row the raid is skipped, which leaves the pool smaller than planned.
    if (candidates.empty())
        return;
    const RaidMissionData* row =
        TakeAt(candidates, static_cast<std::size_t>(random().Range(0, static_cast<int>(candidates.size()))));
    _raidsModel->RaidMissions->emplace_back(row->ID());
}

// Gives each raid a position of its own from 0 to _maxPositions - 1. A raid without a row or level
// data, or one reached after the positions run out, is passed over and uses none up.
void RaidController::FillPositions() {
    if (!_raidsModel || !_raidsModel->RaidMissions)
        return;
    std::vector<std::int32_t> free;
    for (std::int32_t i = 0; i < _maxPositions; ++i)
        free.push_back(i);
    // The conditional yields a temporary, a copy of the completed steps or an empty list, and the
    // reference keeps it alive to the end of the method.
    const auto& steps = _gameProgress ? _gameProgress->TutorialStepsCompleted : std::vector<TutorialStepType>();
    const bool raidStepDone = std::find(steps.begin(), steps.end(), TutorialStepType::Step_raid_1) != steps.end();
    for (RaidModelInfo& entry : *_raidsModel->RaidMissions) {
        const RaidMissionData* row = FindMission(entry.RaidMissionID);
        if (!row || free.empty())
            continue;
        if (!_metagameData->GetLevelData(row->LevelIndex())) {
            Runtime::Log::Warning("Have not LevelData for LevelID: " + row->LevelID());
            continue;
        }
        // Before the raid tutorial the sites fill from the last one, where the tutorial points.
        const std::size_t index =
            raidStepDone ? static_cast<std::size_t>(random().Range(0, static_cast<int>(free.size()))) : free.size() - 1;
        entry.IndexPos = TakeAt(free, index);
    }
}

// The cooldown in ticks from a setting in minutes, shortened by the perk: 120 minutes at Speed 2
// become 60. With no cooldown set the result is 0, so a new pool is due for refill immediately.
std::int64_t RaidController::GetRefillTime() const {
    const float cooldown =
        _metagameData ? _metagameData->GetSettingFloatParametr(MetagameTablesData::MetagameData::CooldownRaid, 0.0f)
                      : 0.0f;
    if (cooldown <= 0.0f)
        return 0;
    const float ticks = cooldown * static_cast<float>(Runtime::TimeSpan::TicksPerMinute);
    const auto* row = FastRaidsRow();
    if (_raidsModel && _raidsModel->FastRaidBuff && row)
        return static_cast<std::int64_t>(ticks / row->GetParam(GameBuffParamType::Speed));
    return static_cast<std::int64_t>(ticks);
}

// Returns a pointer into the table, or null for an unknown id, which the callers treat as a raid
// to skip.
const RaidMissionData* RaidController::FindMission(const std::string& id) const {
    if (!_metagameData)
        return nullptr;
    for (const RaidMissionData& row : _metagameData->RaidMissions)
        if (row.ID() == id)
            return &row;
    return nullptr;
}

// Looked up on each call, so after Dispose clears the tables it gives null and the perk has no
// further effect on price or time.
const MetagameTablesData::GameBuffData* RaidController::FastRaidsRow() const {
    return _metagameData ? MetagameTablesData::FindGameBuff(_metagameData->GameBuffsData, GameBuffType::FastRaids)
                         : nullptr;
}

// A generator passed to the constructor makes the draws repeatable; otherwise the shared one is
// used.
Runtime::Random& RaidController::random() const {
    return _random ? *_random : Runtime::Random::Shared();
}

} // namespace Metagame::Raids
