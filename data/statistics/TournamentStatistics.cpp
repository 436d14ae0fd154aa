/*
 * Pairs each requirement type with a counting rule and an event source. The small functions at the
 * top build amounts: given an event, they return how much it is worth, or nullopt when it does not
 * count. RegisterCounter picks one, stores the resulting rule in the counter's CounterAction and
 * hooks the counter's IncrementCounter to the inventory or to one of three events kept here. Later
 * the mission, finish and advert methods raise those events with an info object for the stored
 * rules to read.
 */
#include "data/statistics/TournamentStatistics.h"

#include "data/models/ChangeAmountReason.h"
#include "data/models/IncrementCounterInfo.h"
#include "data/models/ItemType.h"
#include "data/models/RequirementViewCounterModel.h"
#include "data/statistics/CounterRules.h"
#include "data/statistics/MissionCounterInfo.h"
#include "data/statistics/TournamentEventRewardPlaceInfo.h"
#include "data/statistics/TournamentFinishInfo.h"
#include "data/tables/MetagameData.h"
#include "services/ads/HalvoAds.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <optional>
#include <string_view>
#include <utility>

namespace Metagame::GameTournament {
namespace {

using Counting::AnyReason;
using Counting::ChestItems;
using Counting::CountingRule;
using Counting::EquipmentItems;
using Counting::Register;
using Game::Statistics::PlayerStatistics;
using Inventory::InventoryOperationType;
using ItemType = MetagameTablesData::ItemType;
using Reason = MetagameTablesData::InventoryItems::ChangeAmountReason;
using RequirementType = MetagameTablesData::GameTournament::RequirementType;
using ItemAmount = Counting::Amount<IncrementCounterInfo>;
using Counting::MissionAmount;

// What the advert channel tells its counters: one rewarded advert watched to the end.
class WatchedAdvertInfo final : public BaseCounterInfo {};

// Keeps only operations made for one reason: with UpgradeEquipmentItem, an Add of 1 for that
// reason yields 1, while an Add of 5 for another reason yields nullopt.
ItemAmount ForReason(Reason reason) {
    return [reason](const IncrementCounterInfo& event) {
        return event.Reason == reason ? std::optional<std::int32_t>(event.Count) : std::nullopt;
    };
}

// Each info counts one, whatever its amount (an unlock has none).
template <class Info> Counting::Amount<Info> One() {
    return [](const Info&) { return std::optional<std::int32_t>(1); };
}

// Returns an optional although a count is always there, so that callers can choose between it and
// nullopt in one conditional expression.
std::optional<std::int32_t> Kills(const PlayerStatistics& won) {
    return won.EnemyKilledCount;
}

// Looks at the hero alone, not at the mission type, so kills outside tournament missions count
// too.
MissionAmount KillsWith(HeroType hero) {
    return [hero](const PlayerStatistics& won) { return won.HeroType == hero ? Kills(won) : std::nullopt; };
}

// Matches a case-sensitive part of the level id, in any mission type. The lambda keeps a view and
// not a copy, so the text must outlive the counter's rule; the string literals passed below do.
MissionAmount KillsOnLevels(std::string_view levelPart) {
    return [levelPart](const PlayerStatistics& won) {
        return won.LevelID.find(levelPart) != std::string::npos ? Kills(won) : std::nullopt;
    };
}

// Relies on the order of MissionType: every value from Racing to UseHelper is taken as a
// tournament mode, so a value inserted between them becomes one as well.
bool IsTournamentMission(MissionType missionType) {
    return missionType >= MissionType::Tournament_Mode_Racing && missionType <= MissionType::Tournament_Mode_UseHelper;
}

// Tournament missions only.
MissionAmount InTournament(MissionAmount amount) {
    // The mission type is tested first, so the wrapped amount never sees a win from outside the
    // tournament. The amount is moved into the lambda because the rule outlives this call.
    return [amount = std::move(amount)](const PlayerStatistics& won) {
        return IsTournamentMission(won.MissionType) ? amount(won) : std::nullopt;
    };
}

std::optional<std::int32_t> OneWin(const PlayerStatistics&) {
    return 1;
}

// A finished week at a place from 0 to `lowest`; a place below 0 is no place and counts for nothing.
Counting::Amount<TournamentFinishInfo> PlacedAtMost(std::int32_t lowest) {
    // With `lowest` at 2, places 0, 1 and 2 each yield 1, while 3 and -1 yield nothing.
    return [lowest](const TournamentFinishInfo& finish) {
        return finish.Place >= 0 && finish.Place <= lowest ? std::optional<std::int32_t>(1) : std::nullopt;
    };
}

} // namespace

// Hooks nothing yet; the events stay without callbacks until counters are registered.
TournamentStatistics::TournamentStatistics(Inventory::Inventory& inventory,
                                           const MetagameTablesData::MetagameData& metagameData)
    : _inventory(inventory)
    , _metagameData(metagameData) {}

// Members go in reverse order of declaration, so the advert subscription, declared last, ends
// before the events that its callback raises. Inventory hooks are bound to the counters and not to
// the hub, so they do not point at it.
TournamentStatistics::~TournamentStatistics() = default;

// A filled CounterAction is the mark of a hooked counter, which is why every case of the switch
// has to set one. Registering the same counter twice therefore adds no second hook, and no event
// reaches it twice.
void TournamentStatistics::RegisterCounter(OperationType operationType, RequirementViewCounterModel* counter) {
    // Never unhooked: the controller asks for it when it goes, but its counters go on counting (in the battle too)
    // while their model lives, and a counter unhooked here would be skipped as hooked on the next construction.
    if (!counter || counter->CounterAction || operationType == OperationType::Unregister) {
        return;
    }
    RequirementViewCounterModel& model = *counter;
    const CounterAction hook = CounterAction::Bind(&model, &RequirementViewCounterModel::IncrementCounter);
    // One rule serves all the listed item types, but each type gets its own hook. The rule is
    // stored before the first hook is added, so a hooked counter is never without one.
    const auto items = [&](InventoryOperationType kind, std::initializer_list<ItemType> hooked, ItemAmount amount) {
        model.CounterAction = CountingRule<IncrementCounterInfo>(model, std::move(amount));
        for (const ItemType item : hooked) {
            _inventory.RegisterPreOperationActionByItemType(operationType, kind, item, hook);
        }
    };
    const auto mission = [&](MissionAmount amount) {
        model.CounterAction = Counting::MissionRule(model, std::move(amount));
        RegisterIncrementMissionTournamentCounter(operationType, hook);
    };
    const auto finish = [&](CounterAction rule) {
        // Takes a finished rule and not an amount, because the event track below sets the count
        // instead of adding to it.
        model.CounterAction = std::move(rule);
        RegisterIncrementTournamentFinishCounter(operationType, hook);
    };
    const auto place = [&](std::int32_t lowest) {
        finish(CountingRule<TournamentFinishInfo>(model, PlacedAtMost(lowest)));
    };

    // There is no default: a type without a case would leave CounterAction empty and the counter
    // unhooked.
    switch (model.RequirementType) {
    case RequirementType::WinIlya:
        // The three hero types count enemies killed, not missions: a win with 12 kills by the
        // right hero is worth 12.
        mission(KillsWith(HeroType::Ilya));
        break;
    case RequirementType::WinDobrynya:
        mission(KillsWith(HeroType::Dobrynya));
        break;
    case RequirementType::WinAlex:
        mission(KillsWith(HeroType::Alesha));
        break;
    case RequirementType::Win:
        // Worth one per won tournament mission, however many enemies fell.
        mission(InTournament(OneWin));
        break;
    case RequirementType::KillEnemy:
        mission(InTournament(Kills));
        break;
    case RequirementType::KillForestEnemy:
        mission(KillsOnLevels("Forest"));
        break;
    case RequirementType::KillDesertEnemy:
        mission(KillsOnLevels("Desert"));
        break;
    case RequirementType::KillUnderwaterEnemy:
        mission(KillsOnLevels("Seabottom"));
        break;
    case RequirementType::UpgradeMine:
        // An upgrade arrives as an Add of the building with the upgrade reason; buildings added
        // for other reasons are left out.
        items(InventoryOperationType::Add, {ItemType::MetalBuilding}, ForReason(Reason::UpgradeProductionItem));
        break;
    case RequirementType::UpgradeFerma:
        items(InventoryOperationType::Add, {ItemType::HerbageBuilding}, ForReason(Reason::UpgradeProductionItem));
        break;
    case RequirementType::UpgradeEquip:
        items(InventoryOperationType::Add, EquipmentItems, ForReason(Reason::UpgradeEquipmentItem));
        break;
    case RequirementType::Research:
        items(InventoryOperationType::Add, {ItemType::ResearchItem}, AnyReason());
        break;
    case RequirementType::Rating:
        items(InventoryOperationType::Add, {ItemType::CurrencyTournamentRating}, AnyReason());
        break;
    case RequirementType::BuyGems:
        // Every emerald gain, whatever the reason.
        items(InventoryOperationType::Add, {ItemType::CurrencyEmerald}, AnyReason());
        break;
    case RequirementType::SpentGems:
        items(InventoryOperationType::Remove, {ItemType::CurrencyEmerald}, AnyReason());
        break;
    case RequirementType::SpentGold:
        items(InventoryOperationType::Remove, {ItemType::CurrencyGold}, AnyReason());
        break;
    case RequirementType::OpenChest:
        items(InventoryOperationType::Remove, ChestItems, AnyReason());
        break;
    case RequirementType::PlayerHelperCount:
        items(InventoryOperationType::Unlock, {ItemType::PlayerHelperItem}, One<IncrementCounterInfo>());
        break;
    case RequirementType::FirstPlace:
        // Places are 0-based and the limits overlap: a week finished at place 0 also counts for
        // SecondPlace, ThirdPlace and both categories, while place 2 counts for ThirdPlace and the
        // categories but not for the first two.
        place(0);
        break;
    case RequirementType::SecondPlace:
        place(1);
        break;
    case RequirementType::ThirdPlace:
        place(2);
        break;
    case RequirementType::LeaderCategory:
        place(LeaderPlace);
        break;
    case RequirementType::MiddleCategory:
        place(MiddlePlace);
        break;
    case RequirementType::RewardEventPlace:
        // The track's place replaces the count, also when it stood higher.
        finish([&model](const BaseCounterInfo& info) {
            // Week results travel on the same channel, so the cast lets only track places through.
            // A week's place must not overwrite the count.
            if (const auto* event = dynamic_cast<const TournamentEventRewardPlaceInfo*>(&info)) {
                model.Count = event->Place;
                model.Refresh();
            }
        });
        break;
    case RequirementType::WatchAds:
        model.CounterAction = CountingRule<WatchedAdvertInfo>(model, One<WatchedAdvertInfo>());
        Register(_incrementAdsCounter, operationType, hook);
        // All WatchAds counters share one subscription. A second one would raise the event twice
        // per advert, and each counter would then gain 2 instead of 1.
        if (!_watchedAdvert) {
            _watchedAdvert.emplace(Halvo::Ads::HalvoAds::ShowedRewardedVideoAction.SubscribeScoped(
                Runtime::Delegate<void()>::Bind(this, &TournamentStatistics::IncremantCounter)));
        }
        break;
    // Nothing counts it; the empty rule keeps it from being hooked again.
    case RequirementType::None:
        model.CounterAction = [](const BaseCounterInfo&) {};
        break;
    }
}

void TournamentStatistics::RegisterIncrementMissionTournamentCounter(OperationType operationType,
                                                                     const CounterAction& action) {
    Register(_incrementMissionCounter, operationType, action);
}

void TournamentStatistics::RegisterIncrementTournamentFinishCounter(OperationType operationType,
                                                                    const CounterAction& action) {
    Register(_incrementTournamentCounter, operationType, action);
}

void TournamentStatistics::IncrementMissionCounter(const PlayerStatistics& playerStatistics) {
    // With no mission counter hooked, the info object is not even built.
    if (_incrementMissionCounter.Empty()) {
        return;
    }
    _incrementMissionCounter.Raise(MissionCounterInfo(playerStatistics));
}

void TournamentStatistics::IncrementTournamentCounter(const BaseCounterInfo& info) {
    _incrementTournamentCounter.Raise(info);
}

// Bound to the ads facade by RegisterCounter. The info carries no data, as its type alone tells
// the rule that an advert was watched.
void TournamentStatistics::IncremantCounter() {
    _incrementAdsCounter.Raise(WatchedAdvertInfo());
}

} // namespace Metagame::GameTournament
