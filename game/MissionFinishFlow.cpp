/*
 * Settles a finished mission for the game controller and leads the player out of the level. A win
 * goes through PreMissionFinish first: it records progress, pays the rewards of missions outside
 * the tournaments, counts statistics and opens the win window with a shared record. The exit
 * methods then send the analytics and change the scene. Nearly all the state belongs to the
 * controller; the flow itself tracks whether the window is open. The order matters because the
 * analytics read the counters and the progress that the win step has written.
 */
#include "game/MissionFinishFlow.h"

#include "core/scenes/SceneManagerProxy.h"
#include "core/time/GameDateTime.h"
#include "data/analytics/TarvexAnalytics.h"
#include "data/chests/ChestUtils.h"
#include "data/global/IEmeraldOfferStatistics.h"
#include "data/inventory/IChestUtils.h"
#include "data/inventory/Inventory.h"
#include "data/loading/LoadingWindow.h"
#include "data/models/ChestsModel.h"
#include "data/models/CurrencyType.h"
#include "data/models/GameEventsModel.h"
#include "data/models/GameProgressModel.h"
#include "data/models/RaidsModel.h"
#include "data/root/GlobalData.h"
#include "data/statistics/IQuestStatistics.h"
#include "data/statistics/ITournamentStatistics.h"
#include "data/tables/MetagameData.h"
#include "game/GameController.h"
#include "game/MissionCompleteAnalytics.h"
#include "game/presentation/IMissionFinishHud.h"
#include "platform/engine/GarbageCollector.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Log.h"
#include "services/analytics/HalvoAnalytics.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Game {

namespace {

using Metagame::CurrencyType;
using Metagame::MissionType;
using Reason = Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason;

// The mask 0x1C03C has bits 2 to 5 and 14 to 16 set, one for each event type. Type 4 shifts to
// 0x10, which the mask contains; type 6 shifts to 0x40, which it does not. The range test comes
// first because a shift by a negative number or by 32 and more is undefined.
bool IsEventType(MissionType type) {
    const auto value = static_cast<std::int32_t>(type);
    return value >= 0 && value <= 16 && ((1u << value) & 0x1C03Cu) != 0;
}

// A won raid leaves the pool at once; its site stays empty until the next refill.
void RemoveRaidMission(Metagame::RaidsModel& raids, const std::string& missionID) {
    if (!raids.RaidMissions)
        return;
    std::erase_if(*raids.RaidMissions,
                  [&](const Metagame::RaidModelInfo& entry) { return entry.RaidMissionID == missionID; });
}

// Appended to the running event's progress; nothing while no event has started.
void AddCompletedEventMission(Metagame::GameEventsModel& events, const std::string& missionID) {
    if (events.BigRacingEventModel)
        events.BigRacingEventModel->CompleteMissionIDs.push_back(missionID);
}

// The map window each scene change opens, by NavigationMapType value from ToMap (1) on; none for a restart or an
// unknown value.
std::optional<Data::MapScreenState> MapScreenStateOf(NavigationMapType type) {
    using Data::MapScreenState;
    // The order of the entries is the mapping, so an entry must stand at its navigation value
    // minus one.
    constexpr MapScreenState states[] = {
        MapScreenState::Unknown,
        MapScreenState::Chests,
        MapScreenState::Laboratory,
        MapScreenState::Smithy,
        MapScreenState::Raids,
        MapScreenState::Laboratory_PlayerHelpers,
        MapScreenState::Store_Events,
        MapScreenState::GameTournament,
        MapScreenState::GameTournament_Reward,
        MapScreenState::Store_Subscription,
    };
    // Value 4 reads entry 3, Smithy. Value 0 gives -1 and value 11 gives 10, and both fall outside
    // the ten entries.
    const auto index = static_cast<std::int32_t>(type) - 1;
    if (index < 0 || index >= static_cast<std::int32_t>(std::size(states)))
        return std::nullopt;
    return states[index];
}

// A template because the mission tables have different row types; a row needs ID() and
// Difficulty(). An empty result means no row has the ID, which is not the same as a difficulty of
// 0.
template <class Rows> std::optional<std::int32_t> RowDifficulty(const Rows& rows, const std::string& id) {
    const auto row = std::find_if(rows.begin(), rows.end(), [&id](const auto& r) { return r.ID() == id; });
    if (row == rows.end())
        return std::nullopt;
    return row->Difficulty();
}

} // namespace

// The cast gives null both when there is no GUI controller and when the present one does not
// implement the finish interface, so callers have to test the result.
UI::IMissionFinishHud* MissionFinishFlow::finishHud() {
    return dynamic_cast<UI::IMissionFinishHud*>(_controller._guiController.Get());
}

void MissionFinishFlow::CloseMissionFinishWindow() {
    // Several exit steps ask for it; the window closes once.
    if (!_missionFinishWindowOpen)
        return;
    // Lowered before the HUD is called, so a close request coming back during that call ends at
    // the test above.
    _missionFinishWindowOpen = false;
    if (UI::IMissionFinishHud* hud = finishHud())
        hud->CloseMissionFinishWindow();
}

// Meant to run once per won mission and before the exit methods, since each call pays the rewards.
// Without a hand-over record nothing is settled and no window opens.
void MissionFinishFlow::PreMissionFinish() {
    if (!_controller._missionProgressModel) {
        Runtime::Log::Error("GameController: the mission has no hand-over record; the win is not settled");
        return;
    }
    // The mode goes first, so whatever it still adds to the record's reward counters is part of
    // the settlement below.
    if (_controller._gameModeController)
        _controller._gameModeController->TakeReward();

    auto info = std::make_shared<MissionFinishedInfo>();
    info->MissionType = _controller._missionProgressModel->MissionType;
    info->CompleteDirectionType = CompleteDirectionType::ToMap;
    const std::string& missionID = _controller._missionProgressModel->MissionID;
    const MissionType type = _controller._missionProgressModel->MissionType;
    const std::int32_t typeValue = static_cast<std::int32_t>(type);
    bool emeraldBonus = false;
    // BogatyrTournament has the number 4 and is therefore settled as an event, with the normal
    // rewards, in spite of its name.
    if (IsEventType(type)) {
        if (_controller._gameEventsModel)
            AddCompletedEventMission(*_controller._gameEventsModel, missionID);
        info->CompleteDirectionType = CompleteDirectionType::ToEvent;
    } else if (type == MissionType::Raid) {
        if (_controller._raidsModel)
            RemoveRaidMission(*_controller._raidsModel, missionID);
    } else if (type == MissionType::Story) {
        // Has to happen before the analytics are sent on leaving, because their tutorial
        // thresholds count this mission as finished.
        if (_controller._gameProgressModel)
            _controller._gameProgressModel->AddFinishedMission(missionID);
        if (Statistics::IEmeraldOfferStatistics* offer = _controller.emeraldOfferStatistics()) {
            // The flag is set before it is asked for below, so winning the offer's own mission can
            // already show the offer.
            if (missionID == offer->GetMissionId())
                offer->SetCanWatch(true);
            if (offer->CanWatch()) {
                Halvo::Analytics::HalvoAnalytics::facade()
                    .Report(std::string(Data::TarvexAnalytics::OfferSeenEvent))
                    ->AddParam(Data::TarvexAnalytics::OfferItemIDParam, "BonusEmiraldChest")
                    .AddParam(Data::TarvexAnalytics::VersionParam, Data::TarvexAnalytics::AnalyticsVersion);
                // Must be set before SettleWinRewards, which leaves bonusCount alone while
                // ShowEmeraldOffer is true and otherwise writes the gold bonus into it.
                info->bonusCount = offer->GetCount();
                info->ShowEmeraldOffer = true;
                emeraldBonus = true;
            }
        }
    } else if (typeValue >= 6 && (typeValue <= 13 || typeValue > 16)) {
        // Reached by the numbers 6 to 13, the tournament modes, and by numbers above 16; 14 to 16
        // were already taken as events. This flag switches off the adaptive modifier, the reward
        // settlement and the bonus below.
        info->TournamentFinished = true;
        info->CompleteDirectionType = CompleteDirectionType::ToTournament;
        info->TournamentReward = _controller._missionProgressModel->MissionTournamentModel.Reward;
        info->MissionEndless = _controller._missionProgressModel->MissionTournamentModel.MissionEndless;
    }

    info->ShowSubscriptionRecomendation =
        _controller.CheckShowSubscriptionRecomendation(Statistics::RecomendationType::WinRecomendation);
    info->AdvertisingEnable = _controller._advertisingEnable;
    info->NeedShowInterstitialAds = _controller._needShowInterstitialAds;

    if (!info->TournamentFinished) {
        ChangeAdaptiveModifier(true, _controller._playerStatistics.UseHealCount);
        SettleWinRewards(*info);
    }
    // The bonus is granted later, by the win window, and the record lives as long as the window holds it.
    const Engine::ObjectRef<GameController> self(&_controller);
    // The record stores the function, so a strong capture would make the record own itself and it
    // would never be freed. The controller is likewise looked up again when the bonus is taken,
    // because it may be gone by then.
    const std::weak_ptr<MissionFinishedInfo> weakInfo = info;
    if (!info->TournamentFinished) {
        info->TakeBonus = [self, weakInfo, emeraldBonus] {
            GameController* controller = self.Get();
            const std::shared_ptr<MissionFinishedInfo> record = weakInfo.lock();
            if (!controller || !record || !controller->_inventory)
                return;
            if (emeraldBonus) {
                Statistics::IEmeraldOfferStatistics* offer = controller->emeraldOfferStatistics();
                if (!offer)
                    return;
                if (auto* item = controller->_inventory->GetItemByCurrencyType(offer->GetCurrencyType()))
                    controller->_inventory->AddItem(item, record->bonusCount, Reason::BonusEmiraldsChest);
                offer->EmeraldOfferRecived();
                return;
            }
            if (auto* gold = controller->_inventory->GetItemByCurrencyType(CurrencyType::Gold))
                controller->_inventory->AddItem(gold, record->bonusCount, Reason::AddByAdvertisement);
            // Kept in the statistics so that the analytics sent on leaving the window can report
            // it.
            controller->_playerStatistics.BonusGold = record->bonusCount;
        };
    }
    // The statistics hubs are told before the window can grant a bonus, so this win's BonusGold is
    // not yet in what they receive.
    FillPlayerStatistics();
    if (UI::IMissionFinishHud* hud = finishHud()) {
        // Raised before the call, so a close request that arrives while the window is opening is
        // not ignored.
        _missionFinishWindowOpen = true;
        hud->OpenMissionFinishWindow(info);
    } else
        Runtime::Log::Error("GameController: no HUD facade to open the win window with");
}

// Pays the rewards into the inventory and fills the window's record with the matching figures. It
// relies on PreMissionFinish having checked the hand-over record. Without an inventory nothing is
// paid, but the gold and bonus figures are still filled in.
void MissionFinishFlow::SettleWinRewards(MissionFinishedInfo& info) {
    // The game's own chest rules unless a test set others.
    Metagame::Chests::IChestUtils& chestUtils =
        _controller._chestUtils ? *_controller._chestUtils : Metagame::Chests::ChestUtils::Shared();
    MissionRewardInfo& reward = _controller._missionProgressModel->MissionRewardModel;
    const std::int32_t gold = reward.GoldBag + reward.GoldEnemy + reward.GoldDestructible;
    const bool raid = _controller._missionProgressModel->MissionType == MissionType::Raid;
    if (_controller._inventory) {
        if (auto* goldItem = _controller._inventory->GetItemByCurrencyType(CurrencyType::Gold))
            _controller._inventory->AddItem(goldItem, gold, Reason::EarnInMission);
        if (raid) {
            // A raid's chest is not stored as a chest: its contents are drawn now, kept in the
            // record and added item by item. Without the tables the set stays empty and the loop
            // adds nothing.
            if (_controller._metagameData)
                chestUtils.GenerateChestItemSet(*_controller._metagameData, *_controller._inventory, reward.ChestItemID,
                                                info.RaidChestItems);
            for (const auto& item : info.RaidChestItems.inventoryItems)
                _controller._inventory->AddItem(item.ItemID, item.AdditionalCount, Reason::EarnInMission);
        } else if (reward.ChestCount > 0) {
            // An id the catalogue lacks would make an entry no table row explains.
            if (_controller._metagameData && _controller._metagameData->GetGameItem(reward.ChestItemID))
                _controller._inventory->AddItem(reward.ChestItemID, reward.ChestCount, Reason::EarnInMission);
            else
                Runtime::Log::Error("GameController: the won chest '" + reward.ChestItemID +
                                    "' is not in the catalogue; it is not added");
        }
    }
    info.Gold = gold;
    // With 101 gold and a multiplier of 0.5 the bonus is 50.5, rounded up to 51. It is not paid
    // here; TakeBonus does that.
    if (!info.ShowEmeraldOffer)
        info.bonusCount =
            static_cast<std::int32_t>(std::ceil(_controller._multiplierGoldAdsReward * static_cast<float>(gold)));
    info.AdvertisingSkiped = _controller.HasGameBuff(Metagame::MetagameTablesData::GameBuffType::StopAdvertising);
    if (const RewardInfo* rewardInfo = reward.RewardInfo.get()) {
        if (_controller._inventory)
            _controller._inventory->AddCurrencies(rewardInfo->AdditionalCurrenciesReward, Reason::EarnInMission);
        info.EventReward = rewardInfo->AdditionalCurrenciesReward;
    }
    FillExperience(info);
    // Raids are left out because their chest was turned into items above. The catalogue is asked
    // again, so a chest refused there is not shown either.
    if (reward.ChestCount > 0 && !raid && _controller._metagameData) {
        const auto& chests = _controller._metagameData->Chests;
        const auto chest = std::find_if(chests.begin(), chests.end(),
                                        [&reward](const auto& row) { return row.ID() == reward.ChestItemID; });
        if (chest != chests.end() && _controller._metagameData->GetGameItem(reward.ChestItemID)) {
            info.Chest = true;
            info.ChestIcon = chest->IconSprite();
            info.ChestFillingInfo = chestUtils.MakeChestFillingInfo(*chest);
        }
    }
    // Comes last because it counts the inventory's chests, and the won one may have been added
    // above.
    RefreshChests();
}

// Adds the mission's experience and works out how the window's bar moves. At level 3 with 80
// points and 100 needed, a reward of 50 gives 130: the window gets level 4, the old value 80 - 100
// = -20 is clamped to 0 and the new one is 30, out of the 200 that level 4 may need. The player's
// level in the inventory stays 3 here.
void MissionFinishFlow::FillExperience(MissionFinishedInfo& info) {
    info.ChangeLevelType = ChangeLevelType::NoChangeLevel;
    if (!_controller._inventory || !_controller._metagameData)
        return;
    const std::int32_t level = _controller._inventory->GetCarrencyCount(CurrencyType::PlayerLevel, 0);
    const auto topLevel = static_cast<std::int32_t>(_controller._metagameData->PlayerLevels.size());
    const Metagame::MetagameTablesData::PlayerLevelData* row = _controller._metagameData->GetPlayerLevelData(level);
    info.Level = level;
    // At the top level the mission's experience is not added and the bar rests at 0.
    if (level >= topLevel) {
        info.ExperienceOld = info.ExperienceNew = 0;
        info.ChangeLevelType = ChangeLevelType::NoChangeMaxLevel;
        info.TotalExpInNewLevel = row ? row->Experience() : 0;
        return;
    }
    // Read before AddItem, because the bar starts from what the player had before the reward.
    std::int32_t oldExperience = _controller._inventory->GetCarrencyCount(CurrencyType::PlayerExperience, 0);
    if (auto* experience = _controller._inventory->GetItemByCurrencyType(CurrencyType::PlayerExperience)) {
        const RewardInfo* rewardInfo = _controller._missionProgressModel->MissionRewardModel.RewardInfo.get();
        _controller._inventory->AddItem(experience, rewardInfo ? rewardInfo->TotalExp : 0, Reason::EarnInMission);
    }
    const std::int32_t count = _controller._inventory->GetCarrencyCount(CurrencyType::PlayerExperience, 0);
    std::int32_t newExperience = count;
    const std::int32_t required = row ? row->Experience() : 0;
    // Reaching the need exactly, 100 of 100, keeps the old level on show with a full bar; a
    // surplus moves the display to the next level. Both report a level change.
    if (row && count >= required) {
        // The level rises on the map screen; the window shows where the bar ends.
        if (count > required) {
            info.Level = level + 1;
            oldExperience -= required;
            newExperience -= required;
            row = _controller._metagameData->GetPlayerLevelData(level + 1);
        }
        info.ChangeLevelType =
            info.Level == topLevel ? ChangeLevelType::ChangeToMaxLevel : ChangeLevelType::ChangeLevel;
    }
    info.TotalExpInNewLevel = row ? row->Experience() : 0;
    // The inner max keeps the upper bound from dropping below 0, because std::clamp requires a
    // lower bound no greater than the upper one. Without a level row the bound is 0 and so are
    // both values.
    info.ExperienceOld = std::clamp(oldExperience, 0, std::max(info.TotalExpInNewLevel, 0));
    info.ExperienceNew = std::clamp(newExperience, 0, std::max(info.TotalExpInNewLevel, 0));
}

// Sends exactly one event per call. The first filled slot with an unlock time decides: a time
// already passed sends true, true, a later one false, false. If no slot has such a time, the
// second value tells whether a chest is waiting in the inventory or in a slot.
void MissionFinishFlow::RefreshChests() {
    const Metagame::ChestsModel* chests = _controller._globalData ? _controller._globalData->GetChests() : nullptr;
    bool noStash = !_controller._inventory || _controller._inventory->GetCountChests() < 1;
    if (chests && chests->Chests) {
        const std::int64_t now = Halvo::Core::TimeUtils::GameDateTime::Now().Ticks();
        for (const Metagame::ChestSlotModel& slot : *chests->Chests) {
            if (slot.ItemID.empty())
                continue;
            if (slot.UnlockedTicks == 0) {
                // This chest counts as waiting, but the search goes on because a later slot may
                // have an unlock time, and that one takes priority.
                noStash = false;
                continue;
            }
            const bool ready = slot.UnlockedTicks < now;
            _controller._refreshChestInfoEvent.Invoke(ready, ready);
            return;
        }
    }
    _controller._refreshChestInfoEvent.Invoke(false, !noStash);
}

// Writes the mission's identity into the statistics before the hubs get them, since the statistics
// are all they are handed. If one hub is not available, the other still counts.
void MissionFinishFlow::FillPlayerStatistics() {
    if (_controller._missionProgressModel) {
        _controller._playerStatistics.MissionID = _controller._missionProgressModel->MissionID;
        _controller._playerStatistics.LevelID = _controller._missionProgressModel->LevelID;
        _controller._playerStatistics.MissionType = _controller._missionProgressModel->MissionType;
        _controller._playerStatistics.HeroType = _controller._missionProgressModel->HeroType;
    }
    if (Metagame::Quests::IQuestStatistics* quests =
            GameController::QuestStatisticsOf(_controller._questStatistics, _controller._globalData.Get()))
        quests->IncrementMissionCounter(_controller._playerStatistics);
    if (Metagame::GameTournament::ITournamentStatistics* tournament =
            GameController::TournamentStatisticsOf(_controller._tournamentStatistics, _controller._globalData.Get()))
        tournament->IncrementMissionCounter(_controller._playerStatistics);
}

// Picks the table by mission type and returns the difficulty of the mission's row. Types outside
// the five cases, among them the tournament modes and the remaining events, give an empty result,
// which ChangeAdaptiveModifier takes as nothing to change.
std::optional<std::int32_t> MissionFinishFlow::AdaptiveDifficultyID() const {
    if (!_controller._missionProgressModel || !_controller._metagameData)
        return std::nullopt;
    using Metagame::MetagameTablesData::Events::GameEventType;
    const std::string& id = _controller._missionProgressModel->MissionID;
    const auto eventDifficulty = [this, &id](GameEventType eventType) -> std::optional<std::int32_t> {
        const auto* rows = _controller._metagameData->GetEventMissionData(eventType);
        return rows ? RowDifficulty(*rows, id) : std::nullopt;
    };
    switch (_controller._missionProgressModel->MissionType) {
    case MissionType::Story:
        return RowDifficulty(_controller._metagameData->StorylineMissions, id);
    case MissionType::Raid:
        return RowDifficulty(_controller._metagameData->RaidMissions, id);
    case MissionType::BigRacingEvent:
        return eventDifficulty(GameEventType::BigRacing);
    case MissionType::HorseOnThroneEvent:
        return eventDifficulty(GameEventType::HorseOnThrone);
    case MissionType::PupZemli:
        return eventDifficulty(GameEventType::PupZemli);
    default:
        return std::nullopt;
    }
}

void MissionFinishFlow::ChangeAdaptiveModifier(bool win, std::int32_t usedHealCount) {
    const std::optional<std::int32_t> difficulty = AdaptiveDifficultyID();
    if (!difficulty || !_controller._gameProgressModel)
        return;
    // The tables need no test here: a difficulty exists only if AdaptiveDifficultyID had them to
    // read.
    _controller._gameProgressModel->GetAdaptiveModifiersModel().ChangeAdaptiveModifier(
        win, usedHealCount, _controller._metagameData->AdaptiveDifficultyModifiersData, *difficulty);
}

// Hands over pointers to live data, not a snapshot. The exit methods call it before changing the
// scene, while the controller still holds this mission's values.
void MissionFinishFlow::SendMissionCompleteToAnalytics(Data::MissionCompleteType missionCompleteType) {
    MissionCompleteAnalytics::Sources sources;
    sources.mission = _controller._missionProgressModel;
    sources.statistics = &_controller._playerStatistics;
    sources.inventory = _controller._inventory;
    sources.tables = _controller._metagameData;
    sources.gameProgress = _controller._gameProgressModel;
    if (Data::GlobalData* root = _controller._globalData.Get()) {
        sources.storeStatistics = root->GetStoreStatisticsModel();
        sources.storylineStatistics = root->GetStorylineStatisticsModel();
    }
    sources.tournament = _controller.IsTournamentMode();
    sources.multiplierGoldAdsReward = _controller._multiplierGoldAdsReward;
    sources.totalSuperAttackAltars = _controller._totalCountSuperAttackAltar;
    MissionCompleteAnalytics::Send(missionCompleteType, sources);
}

void MissionFinishFlow::ChangeScene(NavigationMapType navigationMapType) {
    // Leaving the level gives the collector back.
    Engine::GarbageCollector::SetGCMode(Engine::GarbageCollector::Mode::Enabled);
    CloseMissionFinishWindow();
    Data::LoadingWindow* loadingWindow = Data::LoadingWindow::instance();
    if (navigationMapType == NavigationMapType::Restart) {
        if (_controller._missionProgressModel) {
            // Zeroed so that a new attempt on the same record does not start with the gold of this
            // one.
            MissionRewardInfo& reward = _controller._missionProgressModel->MissionRewardModel;
            reward.GoldEnemy = reward.GoldDestructible = reward.GoldBag = 0;
        }
        if (loadingWindow)
            loadingWindow->LoadScene(_controller.sceneObject().scene().path(), true, true, false);
        else
            Runtime::Log::Warning("GameController: no loading window to restart the level through");
        return;
    }
    const std::optional<Data::MapScreenState> state = MapScreenStateOf(navigationMapType);
    // A value without a map window ends here: the win window is closed, but no scene is loaded.
    if (!state)
        return;
    // Written before the load is requested, so the choice is in place for the next scene. The
    // mission's hero is passed on for the smithy alone; other targets get -1.
    if (Data::GlobalData* root = _controller._globalData.Get()) {
        root->MapScreenState = *state;
        root->SetSelectedHero = navigationMapType == NavigationMapType::Smithy
                                    ? static_cast<std::int32_t>(_controller.missionHeroType())
                                    : -1;
    }
    if (loadingWindow)
        loadingWindow->LoadMap();
    else
        (void)Utils::SceneManagerProxy::defaultInstance().LoadSingle("MapScreen");
}

// Shared by wins, failures and exits. The window is closed even without a record, and the close
// inside ChangeScene then does nothing because the flag is down. Events are tested before
// tournaments, so BogatyrTournament returns to the events screen. A type that fits no branch
// changes no scene.
void MissionFinishFlow::MissionFinish() {
    CloseMissionFinishWindow();
    if (!_controller._missionProgressModel)
        return;
    const MissionType type = _controller._missionProgressModel->MissionType;
    if (type == MissionType::Story)
        ChangeScene(NavigationMapType::ToMap);
    else if (type == MissionType::Raid)
        ChangeScene(NavigationMapType::ToRaids);
    else if (IsEventType(type))
        ChangeScene(NavigationMapType::ToEvents);
    else if (_controller.IsTournamentMode())
        ChangeScene(_controller._missionProgressModel->MissionTournamentModel.MissionEndless
                        ? NavigationMapType::GameTournament
                        : NavigationMapType::GameTournamentReward);
}

void MissionFinishFlow::MissionFinishToMapScreen() {
    SendMissionCompleteToAnalytics(Data::MissionCompleteType::Success);
    MissionFinish();
}

// Leads to the town whatever the mission type, past the choice MissionFinish makes.
void MissionFinishFlow::MissionFinishToTown() {
    SendMissionCompleteToAnalytics(Data::MissionCompleteType::Success);
    CloseMissionFinishWindow();
    ChangeScene(NavigationMapType::ToTown);
}

void MissionFinishFlow::MissionFinishTournamentToMap() {
    SendMissionCompleteToAnalytics(Data::MissionCompleteType::Success);
    ChangeScene(NavigationMapType::ToMap);
}

void MissionFinishFlow::MissionFinishToStore() {
    SendMissionCompleteToAnalytics(Data::MissionCompleteType::Success);
    ChangeScene(NavigationMapType::Subscription);
    // Reported in addition to the mission's own events, and only on this way out.
    Halvo::Analytics::HalvoAnalytics::facade()
        .Report(std::string(Data::TarvexAnalytics::GotoSubscriptionRecomendationEvent))
        ->AddParam(Data::TarvexAnalytics::VersionParam, Data::TarvexAnalytics::AnalyticsVersion);
}

// Unlike MissionExit, this path leaves the adaptive modifier alone.
void MissionFinishFlow::MissionFail() {
    SendMissionCompleteToAnalytics(Data::MissionCompleteType::Fail);
    MissionFinish();
}

void MissionFinishFlow::MissionExit() {
    // Leaving counts as a loss for the adaptive modifier, with the heals used so far. For types
    // without an adaptive difficulty the call changes nothing.
    ChangeAdaptiveModifier(false, _controller._playerStatistics.UseHealCount);
    SendMissionCompleteToAnalytics(Data::MissionCompleteType::Exit);
    MissionFinish();
}

// Only asks the question; acting on the answer is left to whoever holds the promise.
Halvo::Core::Asyncs::Promise<MissionFinishFlow::DialogResult> MissionFinishFlow::ShowMissionExitDialog() {
    if (UI::IMissionFinishHud* hud = finishHud())
        return hud->ShowSimpleDialog(hud->GetSettingStringParametr(UI::Metagame::MetagameTextSettingType::MissionExit));
    Runtime::Log::Error("GameController: no HUD facade to ask about leaving the mission; answered as closed");
    Halvo::Core::Asyncs::Promise<DialogResult> closed;
    // The promise is resolved before it is returned, so a caller waiting for the answer is not
    // left hanging.
    closed.SetResult(DialogResult::None);
    return closed;
}

} // namespace Game
