/*
 * Decides the state of each storyline mission and sends it to the map, together with what a battle
 * needs to start. Refresh rebuilds the whole map from the tables, the finished missions and the
 * player level; the constructor runs it once, and the metagame controller calls it again after a
 * level change. The battle info holds callbacks that read the inventory and the progress when they
 * are called. The controller borrows all its data, and Dispose drops the pointers.
 */
#include "metagame/root/StorylineController.h"

#include "data/inventory/Inventory.h"
#include "data/models/CurrencyType.h"
#include "data/models/GameProgressModel.h"
#include "data/tables/MetagameData.h"
#include "data/tables/StorylineMissionData.h"
#include "data/tables/StorylineMissionState.h"
#include "services/notifications/INotificationSender.h"
#include "ui/metagame/IStorylineMissionPositions.h"
#include "ui/metagame/StorylineMissionInfo.h"

#include <algorithm>
#include <utility>

namespace Metagame {

namespace {

using MetagameTablesData::StorylineMissionData;

// The tables outlive every record, so a record shares a row without owning it.
template <class Row> std::shared_ptr<const Row> Unowned(const Row* row) {
    // Aliasing an empty shared_ptr gives a pointer without a control block, so copying it counts
    // nothing and destroying it deletes nothing. A null row stays null.
    return std::shared_ptr<const Row>(std::shared_ptr<void>(), row);
}

std::int32_t PlayerLevel(const Inventory::Inventory& inventory) {
    return inventory.GetCarrencyCount(CurrencyType::PlayerLevel, 0);
}

} // namespace

StorylineController::StorylineController(const MetagameTablesData::MetagameData& metagameData,
                                         Halvo::LocalNotifications::INotificationSender* notificationSender,
                                         Inventory::Inventory& inventory,
                                         UI::Metagame::IStorylineMissionPositions* storylineUIController,
                                         GameProgressModel& gameProgressModel,
                                         BattleMissionInfo::StartAction battleStart,
                                         AdditinalRewardFunc additinalRewardFunc)
    : _storylineUIController(storylineUIController)
    , _metagameData(&metagameData)
    , _inventory(&inventory)
    , _gameProgressModel(&gameProgressModel)
    , _battleStart(std::move(battleStart))
    , _additinalRewardFunc(std::move(additinalRewardFunc)) {
    // Both calls use the members set above. Refresh fills the map right away, without waiting for
    // a first change.
    CheckRequestNotifications(notificationSender);
    Refresh();
}

void StorylineController::CheckRequestNotifications(
    Halvo::LocalNotifications::INotificationSender* notificationSender) {
    if (!notificationSender || !_metagameData || !_gameProgressModel)
        return;
    const auto finished = static_cast<std::int32_t>(_gameProgressModel->StorylineFinishedMissions.size());
    // The test is for equality, so with a setting of 3 the request is made when exactly 3 missions
    // are finished, and not at 2 or 4.
    if (finished == _metagameData->GetSettingIntParametr("StartShowNotificationsPopupMission", 3))
        notificationSender->RequestNotifications();
}

bool StorylineController::IsFinished(const std::string& missionID) const {
    const auto& finished = _gameProgressModel->StorylineFinishedMissions;
    return std::find(finished.begin(), finished.end(), missionID) != finished.end();
}

void StorylineController::Refresh() {
    if (!_inventory || !_metagameData || !_gameProgressModel || !_storylineUIController)
        return;
    // Returning before the reset leaves the map as it was when there is no level entry yet.
    if (!_inventory->GetItemByCurrencyType(CurrencyType::PlayerLevel))
        return;
    const std::int32_t level = PlayerLevel(*_inventory);
    _storylineUIController->ResetMissionStates();
    // The checks run in order of priority: a finished mission is Completed whatever else holds,
    // and an unfinished prerequisite hides the level requirement. If a mission needs level 5 and
    // its prerequisite is done, level 4 gives DisableByPlayer and level 5 gives Enable.
    for (const StorylineMissionData& mission : _metagameData->StorylineMissions) {
        const auto hero = static_cast<std::int32_t>(mission.Hero());
        const auto pushState = [&](StorylineMissionState state) {
            _storylineUIController->SetMissionState(
                mission.MissionPositionID(),
                UI::Map::StorylineMissionInfo(hero, state, mission.PlayerLevelRequirement()));
        };
        if (IsFinished(mission.ID())) {
            pushState(StorylineMissionState::Completed);
            continue;
        }
        if (!mission.MissionIDRequirement().empty() && !IsFinished(mission.MissionIDRequirement())) {
            pushState(StorylineMissionState::DisableByStory);
            continue;
        }
        const StorylineMissionState state = level >= mission.PlayerLevelRequirement()
                                                ? StorylineMissionState::Enable
                                                : StorylineMissionState::DisableByPlayer;
        const auto* levelRow = _metagameData->GetLevelData(mission.LevelIndex());
        // Without a level path there is no battle to start, so the map gets only the state.
        if (!levelRow || levelRow->Path().empty()) {
            pushState(state);
            continue;
        }
        // Missions held back by the player level get battle info as well, and its level callback
        // tells how much is required.
        _storylineUIController->SetMissionInfo(
            mission.MissionPositionID(), UI::Map::StorylineMissionInfo(hero, state, mission.PlayerLevelRequirement()),
            MakeBattleMissionInfo(mission, *levelRow));
    }
}

std::shared_ptr<BattleMissionInfo>
StorylineController::MakeBattleMissionInfo(const StorylineMissionData& mission,
                                           const MetagameTablesData::LevelData& level) const {
    // The callbacks capture these local copies and not this, so they still work after Dispose has
    // cleared the members. The inventory and the progress must outlive the info.
    Inventory::Inventory* inventory = _inventory;
    GameProgressModel* progress = _gameProgressModel;
    const HeroType heroType = mission.Hero();
    const std::int32_t requirement = mission.PlayerLevelRequirement();
    const std::int32_t powerRequirement = mission.PowerRequirement();

    const MetagameTablesData::HeroData* heroRow = nullptr;
    for (const auto& row : _metagameData->Heroes)
        if (row.GetHeroType() == heroType) {
            heroRow = &row;
            break;
        }
    // The row itself, not a copy: the gold function reads its research-scaled reward when the battle asks.
    const StorylineMissionData* row = &mission;
    // Asked for now, once for each info built, so the extra reward stays fixed until the next
    // Refresh, unlike the gold. No function or no value gives an empty price.
    const std::optional<Price> additional = _additinalRewardFunc ? _additinalRewardFunc() : std::nullopt;
    auto rewardInfo = std::make_shared<Game::RewardInfo>([row] { return row->GetRewardGold(); }, mission.RewardExp(),
                                                         Unowned(_metagameData->GetRewardData(mission.RewardIndex())),
                                                         [inventory] { return inventory->HasEmptyChestSlot(); },
                                                         additional.value_or(Price()));

    return std::make_shared<BattleMissionInfo>(
        mission.ID(), MissionType::Story,
        [inventory, requirement]() -> std::int32_t {
            // The result is 0 when no level is required, the required level when the player is
            // below it, and -1 when it is met. For a requirement of 5, level 4 gives 5 and level 5
            // gives -1.
            if (requirement < 1)
                return 0;
            return PlayerLevel(*inventory) < requirement ? requirement : -1;
        },
        Unowned(heroRow), std::move(rewardInfo), mission.PlayerHelperChargeCount(), Unowned(&level), mission.Number(),
        mission.Name(), mission.Description(), 0, _battleStart, powerRequirement,
        [inventory, heroType] { return static_cast<std::int32_t>(inventory->GetHeroPower(heroType)); },
        [inventory, progress, heroType, powerRequirement] {
            // Compares the unrounded power, while the callback above cuts off the fraction. A
            // power of 99.6 against 100 reads as 99 and warns, until ShownWarningPowerPopup is
            // set.
            return inventory->GetHeroPower(heroType) < static_cast<float>(powerRequirement) &&
                   !progress->ShownWarningPowerPopup;
        },
        [progress](bool shown) { progress->ShownWarningPowerPopup = shown; });
}

// After this Refresh stops at its first check, which also protects IsFinished and
// MakeBattleMissionInfo, as they use the pointers unchecked. Clearing the two functions releases
// whatever they captured.
void StorylineController::Dispose() {
    _storylineUIController = nullptr;
    _metagameData = nullptr;
    _inventory = nullptr;
    _gameProgressModel = nullptr;
    _battleStart = nullptr;
    _additinalRewardFunc = nullptr;
}

} // namespace Metagame
