/*
 * Runs one timed event: it builds the views' data from the tables and the saved model, and carries
 * out what the views ask for. RefreshEvent pushes the current chapter and mission,
 * RefreshEventRewards the reward track, and RefreshPremiumPrice the premium offer. Currency held
 * in the inventory has to be moved onto the track by TakeoutEventCurrency before it unlocks
 * levels. A reward is checked by CanTake, granted, and only then marked in the model, after which
 * the track is pushed again. Store and internet answers arrive later, so the coroutines test a
 * copy of the lifetime token before they use the controller.
 */
#include "metagame/events/BigRacingEventController.h"

#include "metagame/iap/StoreProductFill.h"

#include "metagame/events/BigRacingEventInfo.h"
#include "metagame/events/PremiumAccessInfo.h"
#include "metagame/iap/IAPUtils.h"
#include "metagame/iap/IIAPHost.h"

#include "core/asyncs/PromiseExtension.h"
#include "core/asyncs/TaskExtension.h"
#include "data/analytics/TarvexAnalytics.h"
#include "data/chests/ChestUtils.h"
#include "data/global/MetagameTextSettingType.h"
#include "data/inventory/Inventory.h"
#include "data/inventory/InventoryItemSet.h"
#include "data/models/ChangeAmountReason.h"
#include "data/models/EntityType.h"
#include "data/models/GameProgressModel.h"
#include "data/models/StoreStatisticsModel.h"
#include "data/statistics/TournamentStatistics.h"
#include "data/tables/BigRacingEventData.h"
#include "data/tables/BigRacingRewardData.h"
#include "data/tables/ChestData.h"
#include "data/tables/GameEventMissionData.h"
#include "data/tables/GameEventsData.h"
#include "data/tables/MetagameData.h"
#include "data/tables/MetagameDataUtils.h"
#include "services/analytics/HalvoAnalytics.h"
#include "ui/metagame/MetaGameUIController.h"

#include "platform/runtime/Log.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace Metagame::Events {

namespace {

using Halvo::Core::Asyncs::Promise;
using Halvo::Core::Asyncs::TaskExtension::ToPromise;
using Inventory::StorageFillType;
using MetagameTablesData::ItemType;
using MetagameTablesData::MetagameData;
using MetagameTablesData::Events::BigRacingEventData;
using MetagameTablesData::Events::BigRacingRewardData;
using MetagameTablesData::Events::ChestEventRewardData;
using MetagameTablesData::Events::CurrencyEventRewardData;
using MetagameTablesData::Events::EventRewardData;
using MetagameTablesData::Events::GameEventMissionData;
using MetagameTablesData::InventoryItems::ChangeAmountReason;
using UI::Metagame::MetagameTextSettingType;

// The connectivity pop-up stays up at least this long, so that a quick answer doesn't flash it.
constexpr float CheckInternetWait = 1.5f;

// A refresh of one of these items in the inventory rebuilds the event info, so the view is
// prompted to ask for the hero's power again.
constexpr std::array EquipmentItemTypes{
    ItemType::AleshaArmorItem,   ItemType::AleshaShouldersItem,   ItemType::AleshaWeaponItem,
    ItemType::DobrynyaArmorItem, ItemType::DobrynyaShouldersItem, ItemType::DobrynyaWeaponItem,
    ItemType::IlyaArmorItem,     ItemType::IlyaShouldersItem,     ItemType::IlyaWeaponItem,
};

// A table row handed out as a shared pointer that owns nothing: the tables outlive the records.
template <class T> std::shared_ptr<const T> Unowned(const T* row) {
    // The aliasing constructor joins an empty owner to the row's address, so nothing is deleted
    // when the last copy goes. A null row gives a pointer that compares equal to null.
    return std::shared_ptr<const T>(std::shared_ptr<const T>(), row);
}

// Adds in 64 bits and clamps to the 32-bit range: 2147483647 plus 1 stays 2147483647 instead of
// overflowing, which would be undefined for signed values.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Returns a plain pointer without a share in the reward, so it must not be kept longer than the
// table row. It may be null; the dynamic_cast in the callers then gives null too and they stop.
const EventRewardData* RewardOf(const BigRacingRewardData& level, bool premium) {
    return (premium ? level.GetPremiumRewardData() : level.GetCommonRewardData()).get();
}

} // namespace

BigRacingEventController::BigRacingEventController(GameEventServices services, const GameEventsData& gameEventsData,
                                                   BigRacingEventModel& model)
    : _services(std::move(services))
    , _gameEventsData(&gameEventsData)
    , _gameEventType(gameEventsData.GetGameEventType())
    , _model(&model) {
    // These three are used without further checks below. The pop-up controller, the battle start,
    // the store host and the statistics may be absent and are tested where they are used.
    if (!_services.metagameData || !_services.inventory || !_services.gameProgress)
        throw std::invalid_argument("BigRacingEventController: give it the tables, the inventory and the progress");
    // Extra models are dropped from the end; the flags of the first levels stay.
    const auto* levels = Levels();
    // Gives each table level a model, new ones with default values. This must come before the
    // first rewards refresh, because the slots keep pointers into this vector and a later resize
    // could leave them dangling.
    _model->RewardModels.resize(levels ? levels->size() : 0);
    for (const ItemType type : EquipmentItemTypes)
        _services.inventory->RegisterRefrefreshByItemType(
            type, Guarded([](BigRacingEventController& self, auto* item, auto* gameItem) {
                self.RefreshEquipmentEvent(item, gameItem);
            }));
    RefreshEvent();
    RefreshEventRewards();
    // Not waited for: the event and its rewards are shown at once, and the premium offer follows
    // when the store has answered.
    Halvo::Core::Asyncs::PromiseExtension::Forget(RefreshPremiumAccessPurchse());
    _lastCount = _model->CurrencyAmount;
}

BigRacingEventController::~BigRacingEventController() {
    Dispose();
}

// Null when the event type has no reward rows. Callers test for that, or call CanTake first, which
// returns false in that case.
const std::vector<BigRacingRewardData>* BigRacingEventController::Levels() const {
    return _services.metagameData->GetEventRewardData(_gameEventType);
}

UI::Metagame::MetaGameUIController* BigRacingEventController::ui() const {
    return _services.metagameUIController.Get();
}

// The currency that missions of this event pay and that its reward track counts. A new event type
// needs a case here and in GetMissionType; without one it gets Unknown here and Raid there.
CurrencyType BigRacingEventController::GetCurrencyEvent(GameEventType type) {
    switch (type) {
    case GameEventType::BigRacing:
        return CurrencyType::BigRacingWheels;
    case GameEventType::HorseOnThrone:
        return CurrencyType::HorseOnThroneFlowers;
    case GameEventType::BogatyrTournament:
        return CurrencyType::BogatyrTournamentEmblems;
    case GameEventType::LookingForYouth:
        return CurrencyType::LookingForYouthApples;
    case GameEventType::StealGoldGamumu:
        return CurrencyType::StealGoldGamumuEmeralds;
    case GameEventType::LittleFancyKnyaz:
        return CurrencyType::LittleFancyKnyazBooks;
    case GameEventType::PupZemli:
        return CurrencyType::PupZemliStones;
    default:
        return CurrencyType::Unknown;
    }
}

MissionType BigRacingEventController::GetMissionType(GameEventType type) {
    switch (type) {
    case GameEventType::BigRacing:
        return MissionType::BigRacingEvent;
    case GameEventType::HorseOnThrone:
        return MissionType::HorseOnThroneEvent;
    case GameEventType::BogatyrTournament:
        return MissionType::BogatyrTournament;
    // The enums spell some events differently, such as StealGoldGamumu and StaelGoldGamumu below,
    // so the values are paired by hand.
    case GameEventType::LookingForYouth:
        return MissionType::LookingForYouth;
    case GameEventType::StealGoldGamumu:
        return MissionType::StaelGoldGamumu;
    case GameEventType::LittleFancyKnyaz:
        return MissionType::LittleFancyKnyaz;
    case GameEventType::PupZemli:
        return MissionType::PupZemli;
    default:
        return MissionType::Raid;
    }
}

void BigRacingEventController::RefreshEvent() {
    if (!_model)
        return;
    const MetagameData& tables = *_services.metagameData;
    Inventory::Inventory* inventory = _services.inventory;
    // A new record is filled on each refresh, so fields of an earlier chapter can't remain in it.
    auto info = std::make_shared<BigRacingEventInfo>();

    // The won missions count through the chapters in table order; the first chapter not won through is current.
    std::int32_t done = static_cast<std::int32_t>(_model->CompleteMissionIDs.size());
    const BigRacingEventData* chapter = nullptr;
    std::vector<const GameEventMissionData*> missions;
    if (const auto* chapters = tables.GetEventData(_gameEventType)) {
        const auto* rows = tables.GetEventMissionData(_gameEventType);
        for (const BigRacingEventData& row : *chapters) {
            // Refilled for each chapter, so after the loop stops it holds the missions of the
            // chapter found.
            missions.clear();
            if (rows)
                for (const GameEventMissionData& mission : *rows)
                    if (mission.PoolMissionEventID() == row.PoolMissionEventID())
                        missions.push_back(&mission);
            // A chapter without missions fails this test even at 0 wins and is passed over. When
            // all chapters are won, no chapter is set and the info goes out without a battle.
            if (done < static_cast<std::int32_t>(missions.size())) {
                chapter = &row;
                break;
            }
            done -= static_cast<std::int32_t>(missions.size());
        }
    }

    if (chapter) {
        const auto& finished = _services.gameProgress->StorylineFinishedMissions;
        // True while the required story mission is still missing from the finished ones.
        info->RewardRequirements =
            std::find(finished.begin(), finished.end(), _gameEventsData->EventsRequirements()) == finished.end();
        info->ChapterName = chapter->ChapterName();
        info->PowerRequirements = chapter->PowerRequirement();
        info->ChapterMissionCount = static_cast<std::int32_t>(missions.size());
        info->CompletedChapterMissionCount = done;
        // The index is in range: the loop stopped because the count was below the chapter's size,
        // and it can't be negative since a chapter is only subtracted when the count covers it.
        const GameEventMissionData& mission = *missions[static_cast<std::size_t>(done)];

        const MetagameTablesData::HeroData* heroRow = nullptr;
        for (const auto& row : tables.Heroes)
            if (row.GetHeroType() == mission.Hero()) {
                heroRow = &row;
                break;
            }
        // Captured as a pointer, so the gold is read from the table row when the view asks for it
        // and the row isn't copied.
        const GameEventMissionData* missionRow = &mission;
        // The chest slot is also asked for at call time, because the inventory can change between
        // this refresh and the end of the battle.
        auto rewardInfo = std::make_shared<Game::RewardInfo>(
            [missionRow] { return missionRow->GetRewardGold(); }, mission.RewardExp(),
            Unowned(tables.GetRewardData(mission.RewardIndex())),
            [inventory] { return inventory->HasEmptyChestSlot(); },
            Price(PriceCurrency(GetCurrencyEvent(), mission.EventCurrencyReward())));
        auto battle = std::make_shared<BattleMissionInfo>(
            mission.ID(), GetMissionType(_gameEventType), [] { return -1; }, Unowned(heroRow), std::move(rewardInfo),
            mission.PlayerHelperChargeCount(), Unowned(tables.GetLevelData(mission.LevelIndex())), -1, mission.Name(),
            mission.Description(), mission.Difficulty(), _services.battleStart, 0, [] { return 0; },
            [] { return false; }, [](bool) {});
        info->BattleMissionInfo = battle;
        // Starts the same battle record that the view shows. The start function is tested at the
        // tap, so without one the tap does nothing.
        info->MissionStartAction = Guarded([battle](BigRacingEventController& self) {
            if (self._services.battleStart)
                self._services.battleStart(battle);
        });
        info->DoHaveSeenAction = Guarded([](BigRacingEventController& self) { self.DoHaveSeen(); });
    }

    // Set with or without a current chapter, so a finished event still shows its type, link and
    // end time.
    info->GameEventType = _gameEventType;
    // Computed by the inventory at each call, not stored, so the view gets the power as it is when
    // it asks.
    info->GetHeroPower = [inventory](HeroType hero) { return inventory->GetHeroPower(hero); };
    info->GameEventUrl = _gameEventsData->EventUrl();
    info->HaveSeen = _model->HaveSeen;
    info->FinishEventDateTime = _gameEventsData->GetEndDate();
    if (auto* controller = ui())
        controller->Refresh(EntityType::BigRacingWheelsEvent, info);
}

// The flag is saved before the refresh at the end, so the info pushed there already counts as
// seen. The report uses the same event name whichever event type is running.
void BigRacingEventController::DoHaveSeen() {
    _model->HaveSeen = true;
    using Data::TarvexAnalytics;
    Halvo::Analytics::HalvoAnalytics::facade()
        .Report(std::string(TarvexAnalytics::HaveSeenBigRacingEvent))
        ->AddParam(TarvexAnalytics::PlayerLevelParam,
                   _services.inventory->GetCarrencyCount(CurrencyType::PlayerLevel, 0))
        .AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);
    RefreshEvent();
}

void BigRacingEventController::RefreshEventRewards() {
    auto* controller = ui();
    // The slots are not built when no view is registered for the rewards.
    if (!_model || !controller || !controller->GetEntityTypeRefresher(EntityType::BigRacingWheelsRewards))
        return;
    auto info = std::make_shared<BigRacingRewardsInfo>();
    info->CurrencyItemType = MetagameTablesData::MetagameDataUtils::GetItemTypeByCurrencyType(GetCurrencyEvent());
    info->PremiumBought = _model->PremiumBought;
    // The amount before the last takeout. Together with the current amount it gives the view both
    // ends of the change.
    info->LastCurrencyAmount = _lastCount;
    info->CurrencyAmount = _model->CurrencyAmount;
    info->RewardSlotInfos = FillSlotInfos();
    // Written with its own lifetime test because the view needs an answer: false once the
    // controller is disposed.
    info->TakeoutEventCurrencyFunc = [alive = Alive(_alive), this] {
        return !alive.expired() && TakeoutEventCurrency();
    };
    controller->Refresh(EntityType::BigRacingWheelsRewards, info);
}

// Spreads the track's amount over the levels in order. With levels of 10, 20 and 30 and an amount
// of 25, the first shows 10 of 10 and is unlocked, the second shows 15 of 20, and the third gets
// the marker -1 and stays locked.
std::vector<std::shared_ptr<RewardSlotInfo>> BigRacingEventController::FillSlotInfos() {
    std::vector<std::shared_ptr<RewardSlotInfo>> slots;
    const auto* levels = Levels();
    if (!levels || !_model)
        return slots;
    std::int32_t amount = _model->CurrencyAmount;
    const std::size_t count = std::min(levels->size(), _model->RewardModels.size());
    for (std::size_t i = 0; i < count; ++i) {
        const BigRacingRewardData& level = (*levels)[i];
        auto slot = std::make_shared<RewardSlotInfo>();
        slot->CurrencyType = GetCurrencyEvent();
        slot->SlotNumber = static_cast<std::int32_t>(i + 1);
        slot->CurrencyAmount = level.AmountEventCurrency();
        slot->CurrentCurrencyAmount = std::min(slot->CurrencyAmount, amount);
        slot->Unlock = slot->CurrentCurrencyAmount >= slot->CurrencyAmount;
        slot->CommonRewardData = level.GetCommonRewardData();
        slot->PremiumRewardData = level.GetPremiumRewardData();
        slot->PremiumBought = _model->PremiumBought;
        // Points into the saved model, so the view sees the taken flags without a copy. The
        // pointer is valid only as long as the model's vector keeps its storage.
        slot->RewardModel = &_model->RewardModels[i];
        // The action keeps the level's index and looks the reward up again at the tap; the amount
        // and the unlock state shown in the slot are not relied on.
        slot->TakeCurrencyReward =
            Guarded([i](BigRacingEventController& self, const Price&, bool premium, RewardSlotInfo::Finish finish) {
                self.TakeSlotCurrency(i, premium, finish);
            });
        slot->TakeChestReward =
            Guarded([i](BigRacingEventController& self, const std::string&, bool premium,
                        RewardSlotInfo::ChestOpened opened) { self.TakeSlotChest(i, premium, opened); });
        slots.push_back(std::move(slot));
        // Stops at -1, not 0, so that 0 can mean "just used up". After a level that isn't covered,
        // a level costing 0 compares -1 with 0 and stays locked, as it does in CanTake.
        amount = std::max(SaturatingAdd(amount, -level.AmountEventCurrency()), -1);
    }
    return slots;
}

// Decides again from the model whether a reward may be taken, whatever the view shows. It is asked
// at the tap and, for chests, once more just before the chest is opened.
bool BigRacingEventController::CanTake(std::size_t level, bool premium) const {
    const auto* levels = Levels();
    if (!levels || level >= levels->size() || level >= _model->RewardModels.size())
        return false;
    // The level is unlocked when the track's amount covers it and every level before it.
    std::int64_t needed = 0;
    for (std::size_t i = 0; i <= level; ++i)
        needed += (*levels)[i].AmountEventCurrency();
    if (_model->CurrencyAmount < needed)
        return false;
    if (premium && !_model->PremiumBought)
        return false;
    const RewardModel& taken = _model->RewardModels[level];
    return premium ? !taken.TakenPremiumReward : !taken.TakenCommonReward;
}

// Expects an index that CanTake has accepted. The flag is set before the refresh, so the pushed
// slots already show the reward as taken.
void BigRacingEventController::MarkTaken(std::size_t level, bool premium) {
    RewardModel& taken = _model->RewardModels[level];
    (premium ? taken.TakenPremiumReward : taken.TakenCommonReward) = true;
    RefreshEventRewards();
}

// The level's own reward is granted, whatever price the view passes.
void BigRacingEventController::TakeSlotCurrency(std::size_t level, bool premium, const std::function<void()>& finish) {
    if (!CanTake(level, premium))
        return;
    // A null result means the level has no reward on this side or one of another kind; nothing is
    // granted or marked then.
    const auto* reward = dynamic_cast<const CurrencyEventRewardData*>(RewardOf((*Levels())[level], premium));
    if (!reward)
        return;
    // A reward without a price passes an empty one, which grants nothing but is still marked
    // taken. The action runs within this call, or not at all when the storage is full, so the
    // level can be tried again later.
    TakeCurrencyReward(reward->GetPrice().value_or(Price()), [this, level, premium, finish] {
        MarkTaken(level, premium);
        if (finish)
            finish();
    });
}

void BigRacingEventController::TakeSlotChest(std::size_t level, bool premium, const ChestOpened& opened) {
    if (!CanTake(level, premium))
        return;
    const auto* reward = dynamic_cast<const ChestEventRewardData*>(RewardOf((*Levels())[level], premium));
    if (!reward || !reward->GetChestData())
        return;
    // The chest costs nothing, hence the empty price. The level is marked only after the chest was
    // opened, so a refusal for lack of space leaves it available.
    CheckSpaceThenTake(
        reward->GetChestData()->ID(), Price(),
        Guarded([level, premium, opened](BigRacingEventController& self,
                                         const std::shared_ptr<Inventory::InventoryItemSet>& set) {
            self.MarkTaken(level, premium);
            if (opened)
                opened(set);
        }),
        [alive = Alive(_alive), this, level, premium] { return !alive.expired() && CanTake(level, premium); });
}

// Moves the whole held amount from the inventory onto the track. With 25 on the track and 10 held,
// the track becomes 35, the last count 25 and the inventory amount 0. Returns true only when
// something was moved.
bool BigRacingEventController::TakeoutEventCurrency() {
    auto* held = _services.inventory->GetItemByCurrencyType(GetCurrencyEvent());
    if (!held)
        return false;
    const std::int32_t count = held->Count();
    if (count <= 0) {
        if (auto* controller = ui())
            controller->OpenNotEnoughResourcesPopup();
        return false;
    }
    // Must be read before the addition, or the view would get the same value for the old and the
    // new amount.
    _lastCount = _model->CurrencyAmount;
    _model->CurrencyAmount = SaturatingAdd(_model->CurrencyAmount, count);
    _services.inventory->RemoveItem(held, count, ChangeAmountReason::UseInEvent);
    RefreshTournamentStatistics();
    RefreshEventRewards();
    return true;
}

// The place is the index of the first level the amount doesn't cover, which equals the number of
// levels covered. With levels of 10, 20 and 30 and an amount of 35, the rest goes 25, 5, -25, so
// the place is 2. An amount of exactly 30 also gives 2, because a rest of 0 counts as covered.
void BigRacingEventController::RefreshTournamentStatistics() {
    const auto* levels = Levels();
    if (!levels)
        return;
    std::int64_t rest = _model->CurrencyAmount;
    for (std::size_t i = 0; i < levels->size(); ++i) {
        rest -= (*levels)[i].AmountEventCurrency();
        if (rest < 0) {
            _tournamentEventRewardPlaceInfo.Place = static_cast<std::int32_t>(i);
            if (_services.tournamentStatistics)
                _services.tournamentStatistics->IncrementTournamentCounter(_tournamentEventRewardPlaceInfo);
            return;
        }
    }
}

// The number of level rows, lowered by the setting when that is positive: 60 rows with a setting
// of 50 give 50, and with 0 they give 60.
std::int32_t BigRacingEventController::TopPlayerLevel() const {
    const MetagameData& tables = *_services.metagameData;
    auto top = static_cast<std::int32_t>(tables.PlayerLevels.size());
    const std::int32_t cap = tables.GetSettingIntParametr(MetagameData::MaxPlayerLevel, 0);
    if (cap > 0)
        top = std::min(top, cap);
    return top;
}

// Grants the price and then runs the action. The action is skipped only when the storage is full,
// which tells the caller that the reward was not taken.
void BigRacingEventController::TakeCurrencyReward(const Price& price, const std::function<void()>& finishAction) {
    Inventory::Inventory& inventory = *_services.inventory;
    if (!price.IsEmpty()) {
        // The price's first currency alone decides whether a full storage blocks it, and only its
        // own storage counts: a price led by metal is still granted when just the herbage storage
        // is full.
        const CurrencyType first = price.Currencies().front().GetCurrencyType();
        const StorageFillType fill = inventory.GetStorageFillType(price);
        const bool metalFull = fill == StorageFillType::MetalFull || fill == StorageFillType::AllFull;
        const bool herbageFull = fill == StorageFillType::HerbageFull || fill == StorageFillType::AllFull;
        if ((first == CurrencyType::Metal && metalFull) || (first == CurrencyType::Herbage && herbageFull)) {
            if (auto* controller = ui())
                controller->OpenStorageIsFullPopup();
            return;
        }
        // Experience past the top player level counts as taken without a grant.
        const bool topLevel = first == CurrencyType::PlayerExperience &&
                              inventory.GetCarrencyCount(CurrencyType::PlayerLevel, 0) >= TopPlayerLevel();
        if (!topLevel)
            inventory.AddCurrencies(price, ChangeAmountReason::UseInEvent);
    }
    if (finishAction)
        finishAction();
}

void BigRacingEventController::TakeChestReward(const std::string& chestID, const Price& price,
                                               const ChestOpened& action) {
    // No condition is passed, so the chest is opened without a second check whenever the space
    // check or the pop-up lets it through.
    CheckSpaceThenTake(chestID, price, action, {});
}

// Opens the chest at once when there is room; otherwise the pop-up gets the same step as its
// action. Without a pop-up controller nothing more happens and the reward stays untaken.
void BigRacingEventController::CheckSpaceThenTake(const std::string& chestID, const Price& price,
                                                  const ChestOpened& action, std::function<bool()> stillTakeable) {
    const MetagameData& tables = *_services.metagameData;
    const StorageFillType fill = Chests::ChestUtils::CheckSpace(tables, *_services.inventory, chestID);
    // Holds copies of the id, the price and the actions, because it may run long after this method
    // has returned.
    auto next = Guarded([chestID, price, action, stillTakeable](BigRacingEventController& self) {
        // The pop-up may answer after the reward was taken another way, or twice.
        if (!stillTakeable || stillTakeable())
            self.TakeReward_AfterCheckSpace(chestID, price, action);
    });
    if (fill == StorageFillType::NotFull) {
        next();
        return;
    }
    // When both storages are full, the metal side wins and the pop-up is opened for the mine.
    const bool metalFull = fill == StorageFillType::MetalFull || fill == StorageFillType::AllFull;
    if (auto* controller = ui())
        controller->OpenNoSpaceInStoragePopup(metalFull ? EntityType::Mine : EntityType::Ferma, next);
}

void BigRacingEventController::TakeReward_AfterCheckSpace(const std::string& itemID, const Price& price,
                                                          const ChestOpened& action) {
    // Shared, so the action may keep the set after this method ends, for instance to show the
    // contents.
    auto set = std::make_shared<Inventory::InventoryItemSet>();
    Chests::ChestUtils::GenerateChestItemSet(*_services.metagameData, *_services.inventory, itemID, *set);
    // The action runs only if the inventory accepted the chest, so a level isn't marked taken for
    // a chest that didn't open.
    if (_services.inventory->OpenStoreChestItems(price, *set, ChangeAmountReason::UseInEvent) && action)
        action(set);
}

Promise<> BigRacingEventController::RefreshPremiumAccessPurchse() {
    // Once the access is bought there is no price to show, so the store isn't asked.
    if (!_model || _model->PremiumBought)
        co_return;
    // A copy in the coroutine's own frame. After the wait the controller itself may be gone, so
    // the test must not go through a member.
    const Alive alive = _alive;
    co_await FillIAPProduct(_gameEventsData->PremiumAccessIAPProductID());
    if (alive.expired())
        co_return;
    RefreshPremiumPrice(_product);
}

// The id is taken by value, since a reference could dangle while the coroutine is suspended.
Promise<FillProductState> BigRacingEventController::FillIAPProduct(std::string productID) {
    if (productID.empty())
        co_return FillProductState::Error;
    const Alive alive = _alive;
    // A host given with the services takes the place of the game's own one.
    std::shared_ptr<IAP::IIAPHost> host = _services.iapHost ? _services.iapHost : IAP::IAPUtils::GameHost();
    if (!host)
        co_return FillProductState::Error;
    const IAP::StoreProductFill fill = co_await ToPromise(IAP::FillStoreProduct(std::move(host), std::move(productID)));
    if (alive.expired())
        co_return FillProductState::Error;
    // Stored even when the state is not a success, so the product may be null; BuyEntity reads it
    // from here later.
    _product = fill.product;
    co_return fill.state;
}

// Pushes the premium offer to its view, if one is registered. A null product means there is no
// price to show, which is how a failed internet check is passed on.
void BigRacingEventController::RefreshPremiumPrice(std::shared_ptr<const IBillingProduct> product) {
    auto* controller = ui();
    if (!controller || !controller->GetEntityTypeRefresher(EntityType::PremiumAccessEvents))
        return;
    auto info = std::make_shared<PremiumAccessInfo>();
    info->Product = std::move(product);
    info->Date = _gameEventsData->EndDate();
    info->TryBuy = Guarded(
        [](BigRacingEventController& self, std::function<void()> success) { self.BuyEntity(std::move(success)); });
    // Checks the connection before the store is asked again, and the answer comes back to the view
    // through this same method.
    info->Refresh = Guarded([](BigRacingEventController& self) {
        Halvo::Core::Asyncs::PromiseExtension::Forget(self.RefreshInternetAccess());
    });
    controller->Refresh(EntityType::PremiumAccessEvents, info);
}

// Checks the connection, under a pop-up when there is a controller for it. Online leads to a new
// store request, offline to an offer without a product.
Promise<> BigRacingEventController::RefreshInternetAccess() {
    const Alive alive = _alive;
    const std::shared_ptr<IAP::IIAPHost> host = _services.iapHost ? _services.iapHost : IAP::IAPUtils::GameHost();
    if (!host)
        co_return;
    bool online = false;
    if (auto* controller = ui())
        online = co_await controller->ShowPopup(MetagameTextSettingType::CheckInternetAccess,
                                                ToPromise(host->CheckInternet()), CheckInternetWait);
    else
        online = co_await ToPromise(host->CheckInternet());
    // Tested before the branches below, since both of them use the controller.
    if (alive.expired())
        co_return;
    if (online)
        Halvo::Core::Asyncs::PromiseExtension::Forget(RefreshPremiumAccessPurchse());
    else
        RefreshPremiumPrice(nullptr);
}

void BigRacingEventController::BuyEntity(std::function<void()> successAction) {
    if (!_model)
        return;
    // One purchase at a time: the store answers each request once, and a second tap must not buy again.
    if (_gameBuyItemInfo.IsPurchasing()) {
        Runtime::Log::Warning("BigRacingEventController: the premium access is being bought; the tap is ignored");
        return;
    }
    _gameBuyItemInfo.Product = _product;
    // Without a loaded product the id is left empty, so the id of an earlier attempt doesn't stay
    // in the record.
    _gameBuyItemInfo.BaseProdID = _product ? _product->definitionId() : std::string();
    _gameBuyItemInfo.FromScreen.clear();
    _gameBuyItemInfo.LastMissionID = IAP::IAPUtils::GetLastMissionID(_services.gameProgress);
    _gameBuyItemInfo.MetaGameUIController = _services.metagameUIController;
    _gameBuyItemInfo.SuccsessAction = Guarded([success = std::move(successAction)](BigRacingEventController& self) {
        // Set before the rewards refresh, so the slots pushed there already have the premium side
        // open. It also stops later price requests.
        self._model->PremiumBought = true;
        if (self._services.storeStatistics)
            self._services.storeStatistics->PlayerPay();
        self.RefreshEventRewards();
        if (success)
            success();
    });
    // After an error the connection is checked again, which leaves the view with either a freshly
    // requested product or none.
    _gameBuyItemInfo.FailureAction = Guarded([](BigRacingEventController& self) {
        if (auto* controller = self.ui())
            controller->OpenPurchaseErrorPopup();
        Halvo::Core::Asyncs::PromiseExtension::Forget(self.RefreshInternetAccess());
    });
    // A cancelled purchase changes nothing in the model; the player only gets a message.
    _gameBuyItemInfo.UserCancelAction = Guarded([](BigRacingEventController& self) {
        if (auto* controller = self.ui())
            controller->OpenPopup(MetagameTextSettingType::UserCancelPurchase);
    });
    // A function that does nothing instead of an empty one, since calling an empty std::function
    // throws.
    _gameBuyItemInfo.RefreshAction = [] {};
    if (_services.iapHost)
        IAP::IAPUtils::BuyItem(_gameBuyItemInfo, _services.iapHost);
    else
        IAP::IAPUtils::BuyItem(_gameBuyItemInfo);
}

void BigRacingEventController::RefreshEquipmentEvent(MetagameTablesData::InventoryItems::InventoryItem*,
                                                     MetagameTablesData::InventoryItems::GameItem*) {
    // The changed item doesn't matter: the whole event info is built again.
    RefreshEvent();
}

// An absent setting reads as 0 and gives an empty price, as does a negative one. A setting of 5
// gives 5 of this event's currency.
Price BigRacingEventController::GetAdditinalReward() {
    const std::int32_t value =
        _services.metagameData->GetSettingIntParametr(MetagameData::AdditinalCurrencyEventsReward, 0);
    if (value < 1)
        return Price();
    return Price(PriceCurrency(GetCurrencyEvent(), value));
}

void BigRacingEventController::ForceRefresh() {
    // The token is gone after Dispose, so a late call does nothing.
    if (!_alive)
        return;
    RefreshEvent();
    RefreshEventRewards();
    Halvo::Core::Asyncs::PromiseExtension::Forget(RefreshPremiumAccessPurchse());
}

void BigRacingEventController::ForceRewardRefresh() {
    if (_alive)
        RefreshEventRewards();
}

// Releasing the token is what makes waiting coroutines and the takeout action see the controller
// as gone. The destructor calls this too, so it can run a second time after an explicit call.
void BigRacingEventController::Dispose() {
    _gameBuyItemInfo.Dispose();
    _alive.reset();
}

} // namespace Metagame::Events
