/*
 * Draws the day's missions with their rewards into the saved model, turns that model into view
 * records and pays out rewards taken from the views. DailyGenerate fills the model in dependency
 * order: mode and modifier, then the missions filtered by both. RefreshMissions reads model and
 * tables into the entries of _missionInfo, whose callbacks lead back into TakeMissionReward, which
 * marks and pays a reward and refreshes again. Generating alone does not update those records, so
 * a RefreshMissions has to follow it.
 */
#include "metagame/tournament/GameTournamentController.h"

#include "metagame/tournament/TournamentTime.h"

#include "data/analytics/TarvexAnalytics.h"
#include "data/inventory/Inventory.h"
#include "data/models/GameProgressModel.h"
#include "data/models/GameTournamentModel.h"
#include "data/models/TutorialStepType.h"
#include "data/tables/GameItem.h"
#include "data/tables/ISubscriptionsHelper.h"
#include "data/tables/MetagameData.h"
#include "data/tables/PlayerHelperData.h"
#include "data/views/GameTournamentMissionInfo.h"
#include "platform/runtime/Random.h"
#include "services/analytics/HalvoAnalytics.h"
#include "ui/metagame/MetaGameUIController.h"

#include <algorithm>
#include <array>

namespace Metagame::Tournament {

namespace {

using MetagameTablesData::GameBuffType;
using MetagameTablesData::ItemType;
using MetagameTablesData::InventoryItems::GameItem;
using MetagameTablesData::GameTournament::GameTournamentMissionData;
using MetagameTablesData::PlayerHelpers::PlayerHelperData;
using Reason = MetagameTablesData::InventoryItems::ChangeAmountReason;

// The hero equipment card currencies an EquipCards reward may fill: each hero's sword, armour and shoulder cards.
constexpr std::array<CurrencyType, 9> EquipmentCards{
    CurrencyType::AleshaSwordCards,     CurrencyType::AleshaArmorCards,   CurrencyType::AleshaShouldersCards,
    CurrencyType::IlyaSwordCards,       CurrencyType::IlyaArmorCards,     CurrencyType::IlyaShouldersCards,
    CurrencyType::DobrynyaSwordCards,   CurrencyType::DobrynyaArmorCards, CurrencyType::DobrynyaShouldersCards};

// The tables outlive every record, so a record shares a row without owning it.
template <class Row> std::shared_ptr<const Row> Unowned(const Row* row) {
    // The aliasing constructor over an empty owner makes a pointer without a control block, so
    // nothing is deleted. get() still returns row, null included, but a weak_ptr made from it
    // counts as expired at once.
    return std::shared_ptr<const Row>(std::shared_ptr<void>(), row);
}

GameTournamentRewardModel NewReward(std::int32_t position, GameTournamentRewardModel::RewardKind type) {
    GameTournamentRewardModel reward;
    reward.Position = position;
    reward.RewardType = type;
    return reward;
}

bool Contains(const std::vector<std::int32_t>& list, std::int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The pointer leads into the vector and holds until that is changed. Callers treat null
// differently: GenerateMission leaves a limited reward without a counter out, RefreshMissions
// still shows it.
const RewardCurrencyCounter* FindCounter(const std::vector<RewardCurrencyCounter>& counters, CurrencyType currency) {
    const auto found = std::find_if(counters.begin(), counters.end(),
                                    [currency](const RewardCurrencyCounter& c) { return c.CurrencyType == currency; });
    return found == counters.end() ? nullptr : &*found;
}

// Null for an unknown ID and for an item whose data is of another type, as dynamic_cast yields
// null for both a null pointer and a mismatch.
const PlayerHelperData* HelperRow(const MetagameTablesData::MetagameData& data, const std::string& helperID) {
    const GameItem* item = data.GetGameItem(helperID);
    return item ? dynamic_cast<const PlayerHelperData*>(item->GetItemData(0)) : nullptr;
}

} // namespace

// A stamp of 0 means nothing was generated yet. The stamp is a midnight, not the time of the draw:
// after a draw at 15:00, a call at 23:00 measures 23/24 of a day and returns, while one at the
// next 00:00 measures 1.0 and draws anew.
void GameTournamentController::DailyGenerate() {
    const std::int64_t now = TournamentTime::Now();
    if (_model->LastDailyGeneratedTicks != 0 &&
        static_cast<double>(now - _model->LastDailyGeneratedTicks) / TournamentTime::TicksPerDay < 1.0)
        return;
    // The old progress has to go before the new draw: the empty endless counters make
    // GenerateMission rebuild them from the table, and leftover finished IDs would show new
    // missions with the same MissionID as won.
    _model->GeneratedMissions.clear();
    _model->FinishedEndlessMissionCount.clear();
    _model->FinishedSingleMissionIDs.clear();
    _gameProgress->RemoveHaveSeenContent(EntityType::GameTournamentUnlock);
    // GenerateMission selects by the stored mode and modifier, so drawing missions first would fit
    // them to the previous pair.
    GenerateMode();
    GenerateModifier();
    GenerateMissions();
    _model->LastDailyGeneratedTicks = TournamentTime::Midnight(now);
}

// Range is used with an exclusive upper bound, so size() reaches the last index. An empty table
// leaves the former mode in place.
void GameTournamentController::GenerateMode() {
    const auto& modes = _metagameData->GameModes;
    if (!modes.empty())
        _model->Mode = modes[static_cast<std::size_t>(random().Range(0, static_cast<int>(modes.size())))]
                           .GetGameModeType();
}

// Stores the ID alone: GenerateMission compares it with the modifiers of each mission row, and
// RefreshMissions looks up the description by it.
void GameTournamentController::GenerateModifier() {
    const auto& modifiers = _metagameData->SpecialModifiers;
    if (!modifiers.empty())
        _model->SpecialModifierID =
            modifiers[static_cast<std::size_t>(random().Range(0, static_cast<int>(modifiers.size())))].Id();
}

// The flag is cleared because this draw covers the week's endless row too; left set, it would
// cause a second draw of the same mission.
void GameTournamentController::GenerateMissions() {
    _model->NeedEndlessMissionRefresh = false;
    for (const GenerationRow& row : _metagameData->GameTournamentMissionGeneration)
        if (row.WeekGames() == _model->WeekIndex)
            GenerateMission(&row);
}

// Fills or refills the model's mission for one generation row. The early returns come before the
// model is touched, so when no mission fits, an existing one stays as it was and a new one is not
// added.
void GameTournamentController::GenerateMission(const GenerationRow* g) {
    if (!g || _metagameData->GameTournamentMissions.empty())
        return;
    std::vector<const GameTournamentMissionData*> candidates;
    for (const GameTournamentMissionData& row : _metagameData->GameTournamentMissions) {
        const auto& modifiers = row.SpecModifiers();
        const auto& modes = row.GameModes();
        if (row.Difficulty() == g->Difficulty() &&
            std::find(modifiers.begin(), modifiers.end(), _model->SpecialModifierID) != modifiers.end() &&
            std::any_of(modes.begin(), modes.end(), [this](const auto& m) { return m.GameModeType == _model->Mode; }))
            candidates.push_back(&row);
    }
    if (candidates.empty())
        return;
    const GameTournamentMissionData* chosen =
        candidates[static_cast<std::size_t>(random().Range(0, static_cast<int>(candidates.size())))];
    // Gives 0, 1 or 2, cast straight to HeroType, so those three values have to be heroes a
    // mission can use.
    const auto hero = static_cast<HeroType>(random().Range(0, 3));

    auto& missions = _model->GeneratedMissions;
    // A mission with this ID is overwritten in its slot, so an endless redraw keeps the index by
    // which RefreshMissions pairs missions with view entries.
    auto mission = std::find_if(missions.begin(), missions.end(),
                                [g](const GeneratedMissionModel& m) { return m.MissionID == g->MissionID(); });
    if (mission == missions.end()) {
        missions.emplace_back();
        // emplace_back invalidates the end iterator found above, so it is taken anew.
        mission = std::prev(missions.end());
    }
    mission->MissionID = g->MissionID();
    mission->GeneratedMissionID = chosen->Id();
    mission->HeroType = hero;
    mission->Rewards.clear();

    const auto& datas = g->RewardDatas();
    if (mission->MissionID != 0) {
        // Deals out the positions 0 to n-1 at random, each once, while the rewards stay in table
        // order. With three rewards, picks 1, 1, 0 take 1 from {0,1,2}, 2 from {0,2} and 0 from
        // {0}.
        std::vector<std::int32_t> positions;
        for (std::size_t i = 0; i < datas.size(); ++i)
            positions.push_back(static_cast<std::int32_t>(i));
        for (const auto& data : datas) {
            const int pick = random().Range(0, static_cast<int>(positions.size()));
            mission->Rewards.push_back(NewReward(positions[static_cast<std::size_t>(pick)], data.RewardType));
            positions.erase(positions.begin() + pick);
        }
    } else {
        // The counters are built at the first endless draw after DailyGenerate and kept by later
        // redraws, so a limit spans them. A table Count of 0 means no limit and is stored as
        // Unlimited, because a stored 0 means used up.
        auto& counters = _model->FinishedEndlessMissionCount;
        if (counters.empty())
            for (const auto& data : datas)
                counters.push_back({GetCurrencyTypeByRewardType(data.RewardType),
                                    data.Count == 0 ? RewardCurrencyCounter::Unlimited : data.Count});
        // Each unlimited reward goes in, but just one of the limited ones that have something
        // left. With counts Gold 0, Tickets 2 and Metal 1, Gold gets position 0 and either Tickets
        // or Metal position 1; once Metal's counter is 0, Tickets is the sole choice.
        std::vector<const MetagameTablesData::GameTournament::GameTournamentRewardData*> limited;
        for (const auto& data : datas) {
            if (data.Count == 0) {
                mission->Rewards.push_back(NewReward(static_cast<std::int32_t>(mission->Rewards.size()), data.RewardType));
            } else if (const auto* counter = FindCounter(counters, GetCurrencyTypeByRewardType(data.RewardType));
                       counter && counter->Count > 0) {
                limited.push_back(&data);
            }
        }
        if (!limited.empty()) {
            const auto* data = limited[static_cast<std::size_t>(random().Range(0, static_cast<int>(limited.size())))];
            mission->Rewards.push_back(NewReward(static_cast<std::int32_t>(mission->Rewards.size()), data->RewardType));
        }
    }
    // Taking a reward clears this flag, so a mission redrawn in the same slot has to get it back.
    mission->CanTakeReward = true;
}

void GameTournamentController::EndlessMissionGenerate() {
    if (!_model->NeedEndlessMissionRefresh)
        return;
    // Cleared whether or not the draw succeeds: if no mission fits, the old endless mission stays
    // until the flag is set again.
    _model->NeedEndlessMissionRefresh = false;
    GenerateMission(FindGenerationRow(0));
}

// The week has to match as well as the ID, so after WeekIndex changes, missions drawn earlier may
// get null here.
const GameTournamentController::GenerationRow* GameTournamentController::FindGenerationRow(std::int32_t id) const {
    for (const GenerationRow& row : _metagameData->GameTournamentMissionGeneration)
        if (row.WeekGames() == _model->WeekIndex && row.MissionID() == id)
            return &row;
    return nullptr;
}

// Entries and reward views are paired by index and reused, so a view that holds an entry, and the
// Refresh callback set on it, stay connected. Fields that belong to one state, such as
// RequirementMissionID, are written in that state alone and may hold older values in the others.
void GameTournamentController::RefreshMissions() {
    auto& entries = _missionInfo->MissionInfos;
    auto& missions = _model->GeneratedMissions;
    const bool subscribed =
        _subscriptionsHelper && _subscriptionsHelper->HasGameBuff(GameBuffType::StopAdvertising);
    for (std::size_t i = 0; i < missions.size(); ++i) {
        GeneratedMissionModel& mission = missions[i];
        if (entries.size() == i)
            entries.push_back(std::make_shared<GTMissionRefreshInfo>());
        GTMissionRefreshInfo& entry = *entries[i];
        entry.MissionID = mission.MissionID;
        const GenerationRow* g = FindGenerationRow(mission.MissionID);
        if (!g)
            continue;
        const bool endless = mission.MissionID == 0;

        // Counts the views filled, not the table rows, so skipped rewards leave no gap: if the
        // second of three is skipped, views 0 and 1 hold the first and third.
        std::size_t j = 0;
        for (const auto& data : g->RewardDatas()) {
            const CurrencyType currency = GetCurrencyTypeByRewardType(data.RewardType);
            if (endless) {
                // The mission may still hold a reward whose counter has reached 0 since the draw;
                // it is hidden here without waiting for a redraw.
                const RewardCurrencyCounter* counter = FindCounter(_model->FinishedEndlessMissionCount, currency);
                if (counter && counter->Count == 0)
                    continue;
            }
            // Matched by type, so the reward types within one row have to differ.
            const auto model = std::find_if(mission.Rewards.begin(), mission.Rewards.end(),
                                            [&data](const auto& r) { return r.RewardType == data.RewardType; });
            if (model == mission.Rewards.end())
                continue;
            if (entry.Rewards.size() == j)
                entry.Rewards.emplace_back();
            GTMissionRewardInfo& view = entry.Rewards[j];
            view.RewardType = data.RewardType;
            view.Amount = data.Amount;
            view.Taken = model->Taken;
            view.Position = model->Position;
            view.TakeReward = nullptr;
            if (!model->Taken) {
                // The callback carries indexes and an ID by value instead of pointers into the
                // model, because the missions can be cleared or redrawn while a view still holds
                // it.
                const std::size_t rewardIndex = static_cast<std::size_t>(model - mission.Rewards.begin());
                view.TakeReward =
                    Guarded([i, rewardIndex, id = mission.GeneratedMissionID, amount = data.Amount](
                                GameTournamentController& self) { self.TakeMissionReward(i, rewardIndex, id, amount); });
            }
            ++j;
        }
        // Views of rewards the mission no longer has would offer a take that is not there.
        entry.Rewards.resize(j);

        const auto& finished = _model->FinishedSingleMissionIDs;
        // Also true for an empty list, so a mission with no reward to show counts as collected.
        const bool allTaken =
            std::none_of(entry.Rewards.begin(), entry.Rewards.end(), [](const auto& r) { return !r.Taken; });
        // The order decides when several conditions hold: collected outranks both locks, the
        // mission lock outranks the helper lock, and an endless mission is ready without a look at
        // its own ID in the finished list.
        if (allTaken) {
            entry.MissionState = GameTournamentMissionState::RewardCollected;
        } else if (g->MissionRequirementID() >= 1 && !Contains(finished, g->MissionRequirementID())) {
            // A requirement below 1 means none. With requirement 2 and finished {1} the mission is
            // locked and names 2; adding 2 to the list lifts this lock.
            entry.MissionState = GameTournamentMissionState::MissionRequirement;
            entry.RequirementMissionID = g->MissionRequirementID();
        } else if (g->RequirementUsePlayerHelper() && !_model->PlayerHelperID.empty() &&
                   _inventory->GetItem(_model->PlayerHelperID) &&
                   !_inventory->CheckUnlockItem(_model->PlayerHelperID)) {
            entry.MissionState = GameTournamentMissionState::HelperRequirement;
            if (const PlayerHelperData* helper = HelperRow(*_metagameData, _model->PlayerHelperID)) {
                entry.RequirementHelperSprite = helper->IconSprite();
                entry.RequirementHelperName = helper->Name();
            }
        } else if (endless) {
            entry.MissionState = GameTournamentMissionState::ReadyToStart;
        } else if (Contains(finished, mission.MissionID)) {
            entry.MissionState = GameTournamentMissionState::RewardReady;
            entry.CanTakeReward = mission.CanTakeReward;
            entry.Subscribed = subscribed;
        } else {
            entry.MissionState = GameTournamentMissionState::ReadyToStart;
        }

        // Reset first, so a mission whose table row is not found offers no battle from an earlier
        // refresh.
        entry.GetBattleInfo = nullptr;
        const auto row = std::find_if(_metagameData->GameTournamentMissions.begin(),
                                      _metagameData->GameTournamentMissions.end(),
                                      [&mission](const auto& r) { return r.Id() == mission.GeneratedMissionID; });
        if (row != _metagameData->GameTournamentMissions.end()) {
            const MetagameTablesData::HeroData* hero = nullptr;
            for (const auto& heroRow : _metagameData->Heroes)
                if (heroRow.GetHeroType() == mission.HeroType) {
                    hero = &heroRow;
                    break;
                }
            auto record = std::make_shared<GameTournamentBattleMissionInfo>(
                GetMissionTypeByGameMode(_model->Mode), Unowned(hero),
                Unowned(_metagameData->GetLevelData(row->LevelIndex())));
            record->MissionName = g->MissionName();
            record->MissionNumber = g->MissionID();
            record->MissionID = mission.GeneratedMissionID;
            record->Difficulty = g->Difficulty();
            record->BattleStart = _battleStart;
            record->ModeModifiersID = _model->SpecialModifierID;
            // The model's value is the fallback; the mission row's own Param for the current mode
            // replaces it.
            record->ModeParam = _model->ModeParam;
            for (const auto& mode : row->GameModes())
                if (mode.GameModeType == _model->Mode) {
                    record->ModeParam = mode.Param;
                    break;
                }
            for (const auto& mode : _metagameData->GameModes)
                if (mode.GetGameModeType() == _model->Mode) {
                    record->MissionModeDescription = mode.Description();
                    break;
                }
            for (auto& modifier : _metagameData->SpecialModifiers)
                if (modifier.Id() == _model->SpecialModifierID) {
                    record->MissionModifiersDescription.SetParameterValue("Description", modifier.GetDescription());
                    break;
                }
            record->UsePlayerHelper = g->RequirementUsePlayerHelper();
            record->MissionEndless = endless;
            record->PlayerHelperChargeCount = row->PlayerHelperChargeCount();
            if (record->UsePlayerHelper) {
                record->PlayerHelperID = _model->PlayerHelperID;
                if (const PlayerHelperData* helper = HelperRow(*_metagameData, _model->PlayerHelperID)) {
                    if (helper->IconSprite())
                        record->PlayerHelperSprite = helper->IconSprite()->GetSprite();
                    record->PlayerHelperName = helper->Name();
                }
            }
            // The check is answered when called, not when the record is built, and gives false
            // once the controller is gone. Guarded does not fit here because its wrapper returns
            // no value.
            if (endless)
                record->Reward = InitPriceRewardEndless(mission, *g);
            else
                record->NeedCheckDownloadContent = [self = std::weak_ptr<GameTournamentController*>(_self)] {
                    auto alive = self.lock();
                    return alive && (*alive)->NeedCheckDownloadContent();
                };
            // Every call returns the same shared record until the next refresh builds another.
            entry.GetBattleInfo = [record] { return record; };
        }
        // Called once state, rewards and battle info are all in place, since the view may read any
        // of them.
        if (entry.Refresh)
            entry.Refresh();
    }
    // Entries past the day's missions belong to an earlier day.
    if (entries.size() > missions.size())
        entries.resize(missions.size());

    SendRewardAnalytics();
    if (_metagameUIController && _metagameUIController->GetEntityTypeRefresher(EntityType::GameTournamentMissionInfo))
        _metagameUIController->Refresh(EntityType::GameTournamentMissionInfo, _missionInfo);
}

void GameTournamentController::TakeMissionReward(std::size_t missionIndex, std::size_t rewardIndex,
                                                 const std::string& generatedMissionID, std::int32_t amount) {
    auto& missions = _model->GeneratedMissions;
    // The indexes date from an earlier refresh; the ID comparison catches a slot redrawn with a
    // different mission.
    if (missionIndex >= missions.size() || missions[missionIndex].GeneratedMissionID != generatedMissionID ||
        rewardIndex >= missions[missionIndex].Rewards.size())
        return;
    GeneratedMissionModel& mission = missions[missionIndex];
    GameTournamentRewardModel& reward = mission.Rewards[rewardIndex];
    // A second tap on a view made before the first take must not pay again.
    if (reward.Taken)
        return;
    // Both marks are set before the payment, so a refresh or second take started from within it
    // would find the reward taken. CanTakeReward covers the whole mission and is passed on to the
    // view; Taken is what this method checks.
    mission.CanTakeReward = false;
    reward.Taken = true;

    CurrencyType currency = CurrencyType::Unknown;
    if (reward.RewardType == RewardType::EquipCards) {
        // Collects the cards in the lowest pool and draws one of them. Pools 2, 1, 3, 1 start the
        // list with the first card, restart it at the second, skip the third and add the fourth.
        // Negative pools are passed over; if all are negative, the currency stays Unknown and
        // nothing is added.
        std::vector<CurrencyType> lowest;
        std::int32_t lowestPool = -1;
        for (const CurrencyType card : EquipmentCards) {
            const std::int32_t pool = _metagameData->GetCardPoolID(card, _inventory->GetCarrencyCount(card, 0));
            if (pool < 0)
                continue;
            if (lowestPool < 0 || pool < lowestPool) {
                lowestPool = pool;
                lowest.clear();
            }
            if (pool == lowestPool)
                lowest.push_back(card);
        }
        if (!lowest.empty())
            currency = lowest[static_cast<std::size_t>(random().Range(0, static_cast<int>(lowest.size())))];
    } else {
        currency = GetCurrencyTypeByRewardType(reward.RewardType);
    }
    if (currency != CurrencyType::Unknown)
        _inventory->AddCurrencies(Price(PriceCurrency(currency, amount)), Reason::TakeTournamentReward);
    // Comes last because the refresh replaces the views' TakeReward, possibly the callback now
    // running, and generatedMissionID refers to a string that callback holds.
    RefreshMissions();
}

// The mission decides which rewards count and the row gives their amounts; a reward type absent
// from the row adds nothing.
Price GameTournamentController::InitPriceRewardEndless(const GeneratedMissionModel& mission,
                                                       const GenerationRow& generationRow) const {
    Price price;
    for (const GameTournamentRewardModel& reward : mission.Rewards) {
        const auto& datas = generationRow.RewardDatas();
        const auto data = std::find_if(datas.begin(), datas.end(),
                                       [&reward](const auto& d) { return d.RewardType == reward.RewardType; });
        if (data != datas.end())
            price.Add(PriceCurrency(GetCurrencyTypeByRewardType(reward.RewardType), data->Amount));
    }
    return price;
}

// Reports the mean share of rewards taken over the won missions, as a fraction from 0 to 1. One
// mission with 2 of 2 taken and one with 1 of 2 give (1.0 + 0.5) / 2 = 0.75.
void GameTournamentController::SendRewardAnalytics() {
    float sum = 0.0f;
    std::int32_t won = 0;
    for (const GeneratedMissionModel& mission : _model->GeneratedMissions) {
        if (!Contains(_model->FinishedSingleMissionIDs, mission.MissionID))
            continue;
        ++won;
        // A won mission without rewards still counts in the divisor, and skipping it here avoids a
        // division by zero.
        if (mission.Rewards.empty())
            continue;
        const auto taken = std::count_if(mission.Rewards.begin(), mission.Rewards.end(),
                                         [](const GameTournamentRewardModel& r) { return r.Taken; });
        sum += static_cast<float>(taken) / static_cast<float>(mission.Rewards.size());
    }
    // No numbered mission won yet: nothing taken, not an average over nothing.
    const float percent = won == 0 ? 0.0f : sum / static_cast<float>(won);
    using Data::TarvexAnalytics;
    Halvo::Analytics::HalvoAnalytics::facade()
        .Report(std::string(TarvexAnalytics::TournamentSingleMissionRewardEvent))
        ->AddParam(TarvexAnalytics::PercentParam, percent)
        .AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);
}

bool GameTournamentController::NeedCheckDownloadContent() const {
    const auto& steps = _gameProgress->TutorialStepsCompleted;
    return _gameProgress->TutorialCompleted ||
           std::find(steps.begin(), steps.end(), TutorialStepType::Step_Tournament_6) != steps.end();
}

// Both arguments are ignored: the helper's lock state, name and sprite are read anew for the whole
// list.
void GameTournamentController::RefreshHelperItem(InventoryItem*, GameItem*) {
    RefreshMissions();
}

// EquipCards falls to Unknown because it has no fixed currency; TakeMissionReward picks the card
// at the time of the take.
CurrencyType GameTournamentController::GetCurrencyTypeByRewardType(RewardType type) {
    switch (type) {
    case RewardType::Gold:
        return CurrencyType::Gold;
    case RewardType::Tickets:
        return CurrencyType::LotteryTickets;
    case RewardType::Rating:
        return CurrencyType::TournamentRating;
    case RewardType::Herbage:
        return CurrencyType::Herbage;
    case RewardType::Metal:
        return CurrencyType::Metal;
    case RewardType::PlayerExperience:
        return CurrencyType::PlayerExperience;
    case RewardType::Scrolls:
        return CurrencyType::Scrolls;
    default:
        return CurrencyType::Unknown;
    }
}

// Maps by offset, so the tournament mission types have to follow Tournament_Mode_Racing in the
// same order as the modes: mode value 2 gives the type two after it. Values outside the range up
// to UseHelper give Raid.
MissionType GameTournamentController::GetMissionTypeByGameMode(ModeType mode) {
    const auto value = static_cast<std::int32_t>(mode);
    if (value >= 0 && value <= static_cast<std::int32_t>(ModeType::UseHelper))
        return static_cast<MissionType>(value + static_cast<std::int32_t>(MissionType::Tournament_Mode_Racing));
    return MissionType::Raid;
}

} // namespace Metagame::Tournament
