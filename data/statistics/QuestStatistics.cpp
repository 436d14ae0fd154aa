/*
 * Connects quests to the events that advance them. By quest type, RegisterCounter stores a
 * counting rule in the quest's QuestCounterAction and hooks the quest's IncrementQuestCounter to
 * the inventory, the mission channel or the simple quest channel. Clearing a quest runs the same
 * switch with Unregister, so both directions name the same event sources. Hooks and rules hold the
 * quest's address, so a quest has to be cleared before it is destroyed. The constructor hooks the
 * held quests first and then brings the story quests up to date with the tables and the finished
 * missions.
 */
#include "data/statistics/QuestStatistics.h"

#include "data/models/GameProgressModel.h"
#include "data/models/IncrementCounterInfo.h"
#include "data/models/QuestsModel.h"
#include "data/statistics/CounterRules.h"
#include "data/statistics/MissionCounterInfo.h"
#include "data/statistics/SimpleQuestCounterInfo.h"
#include "data/tables/MetagameData.h"

#include <algorithm>
#include <functional>
#include <initializer_list>

namespace Metagame::Quests {
namespace {

using Game::Statistics::PlayerStatistics;
using Inventory::InventoryOperationType;
using Reason = MetagameTablesData::InventoryItems::ChangeAmountReason;
using ItemType = MetagameTablesData::ItemType;
using QuestType = MetagameTablesData::Quests::QuestType;
using Counting::AnyReason;
using Counting::ChestItems;
using Counting::EquipmentItems;
using Counting::Register;

constexpr std::initializer_list<ItemType> ProductionBuildings = {ItemType::HerbageBuilding, ItemType::MetalBuilding,
                                                                 ItemType::GemsBuilding, ItemType::StorageBuilding};

// The amount an inventory event adds, or nothing when the quest doesn't count it.
using ItemAmount = Counting::Amount<IncrementCounterInfo>;
using Counting::MissionAmount;

// The rule refers to the quest and doesn't copy it, so it is valid only while the quest lives.
PeriodicalQuestModel::CounterAction ItemFilter(PeriodicalQuestModel& quest, ItemAmount amount) {
    return Counting::CountingRule<IncrementCounterInfo>(quest, std::move(amount));
}

// The reasons are copied into a vector because the initializer list's array ends with the caller's
// expression, while the rule lives on in the quest. An accepted reason adds the event's whole
// Count: with {Reason::Mining}, a Count of 3 mined adds 3, and a Count of 3 for another reason
// adds nothing.
ItemAmount ForReasons(std::initializer_list<Reason> reasons) {
    return [accepted = std::vector<Reason>(reasons)](const IncrementCounterInfo& event) -> std::optional<std::int32_t> {
        if (std::ranges::find(accepted, event.Reason) == accepted.end()) {
            return std::nullopt;
        }
        return event.Count;
    };
}

// Spins count once each, whatever the tickets spent; the debug panel's changes count as spent.
std::optional<std::int32_t> LotterySpins(const IncrementCounterInfo& event) {
    // A ten-spin event gives 10 even if its Count is 7, while a debug panel Count of 25 gives 25.
    // Tickets removed for other reasons aren't counted.
    switch (event.Reason) {
    case Reason::FromDebugPanel:
        return event.Count;
    case Reason::LotteryTenSpin:
        return 10;
    case Reason::LotteryOneSpin:
        return 1;
    default:
        return std::nullopt;
    }
}

// A mission of another type gives nullopt, so AddCount isn't called at all, rather than called
// with 0.
MissionAmount OneFor(MissionType missionType) {
    return [missionType](const PlayerStatistics& mission) {
        return mission.MissionType == missionType ? std::optional<std::int32_t>(1) : std::nullopt;
    };
}

// Reads the chosen counter when the mission arrives. The mission's type isn't looked at, so story
// and raid missions both count, and a counter of zero still leads to AddCount(0).
MissionAmount Counted(std::int32_t PlayerStatistics::*counter) {
    return [counter](const PlayerStatistics& mission) { return std::optional<std::int32_t>(mission.*counter); };
}

// Every held quest, daily, weekly, calendar and story in that order.
void ForEachQuest(QuestsModel* model, const std::function<void(PeriodicalQuestModel*)>& action) {
    // A null model or section is skipped here, but quest pointers are passed on unchecked;
    // RegisterCounter makes that check.
    if (!model) {
        return;
    }
    // The braced list needs one element type, which the cast on the calendar model provides.
    for (PeriodicalQuestsModel* section :
         {model->GetDailyQuestModel(), model->GetWeeklyQuestModel(),
          static_cast<PeriodicalQuestsModel*>(model->GetCalendarQuestModel()), model->GetStoryQuestModel()}) {
        if (section) {
            for (const auto& quest : section->BaseQuests) {
                action(quest.get());
            }
        }
    }
}

} // namespace

QuestStatistics::QuestStatistics(QuestsModel* questsModel, Inventory::Inventory& inventory,
                                 const MetagameTablesData::MetagameData& metagameData,
                                 const GameProgressModel& gameProgressModel)
    : _questsModel(questsModel)
    , _inventory(inventory) {
    // InitQuests has to come first: FixMissionStoryQuests calls the QuestCounterAction that it
    // sets, and skips a quest that has none.
    InitQuests();
    FixMissionStoryQuests(metagameData, gameProgressModel);
}

void QuestStatistics::InitQuests() {
    ForEachQuest(_questsModel,
                 [this](PeriodicalQuestModel* quest) { RegisterCounter(OperationType::Register, quest); });
}

void QuestStatistics::InitQuest(PeriodicalQuestModel& quest) {
    RegisterCounter(OperationType::Register, &quest);
}

// Finds the quests through the model's current sections, so call it before quests are replaced;
// one that is no longer held keeps its hooks.
void QuestStatistics::ClearQuests() {
    ForEachQuest(_questsModel,
                 [this](PeriodicalQuestModel* quest) { RegisterCounter(OperationType::Unregister, quest); });
}

// The hooks to remove are chosen by the quest's current type, so QuestType mustn't change between
// InitQuest and ClearQuest, or the old hooks stay.
void QuestStatistics::ClearQuest(PeriodicalQuestModel& quest) {
    RegisterCounter(OperationType::Unregister, &quest);
}

// Sets the quest's rule and adds or removes its hooks. Both directions share each case, so a new
// quest type needs no separate code for unregistering. The rule is assigned even on Unregister: a
// cleared quest still has one, and only its hooks are gone.
void QuestStatistics::RegisterCounter(OperationType operationType, PeriodicalQuestModel* baseQuestModel) {
    if (!baseQuestModel) {
        return;
    }
    PeriodicalQuestModel& quest = *baseQuestModel;
    // Built anew on each call, so Unregister relies on callbacks bound to the same quest and
    // method comparing equal. A fresh lambda here couldn't be matched with the one subscribed
    // earlier.
    const CounterAction counter = CounterAction::Bind(&quest, &PeriodicalQuestModel::IncrementQuestCounter);
    // Hooks the same callback to each listed item. The amount functions look at the event's reason
    // and count, not at its item, so the item list alone decides which items count.
    const auto hooks = [&](InventoryOperationType kind, std::initializer_list<ItemType> items, ItemAmount amount) {
        quest.QuestCounterAction = ItemFilter(quest, std::move(amount));
        for (const ItemType item : items) {
            _inventory.RegisterPreOperationActionByItemType(operationType, kind, item, counter);
        }
    };
    // All mission quests share one channel, so each won mission is offered to all of them and the
    // rule decides what it adds.
    const auto mission = [&](MissionAmount amount) {
        quest.QuestCounterAction = Counting::MissionRule(quest, std::move(amount));
        RegisterIncrementMissionQuestCounter(operationType, counter);
    };

    // Stays in place for the types that hook nothing, such as Calendar and Advertising, where a
    // direct call with an IncrementCounterInfo adds its Count. The other cases replace it.
    quest.QuestCounterAction = ItemFilter(quest, AnyReason());
    switch (quest.QuestType) {
    case QuestType::RaidComplete:
        mission(OneFor(MissionType::Raid));
        break;
    case QuestType::MissionComplete:
        mission(OneFor(MissionType::Story));
        break;
    case QuestType::CreateBomb:
        hooks(InventoryOperationType::Add, {ItemType::BombItem}, AnyReason());
        break;
    case QuestType::CreatePotion:
        hooks(InventoryOperationType::Add, {ItemType::PotionItem}, AnyReason());
        break;
    case QuestType::OpenChest:
        // Opening a chest takes it out of the inventory, hence Remove; TakeChest hooks Add on the
        // same items.
        hooks(InventoryOperationType::Remove, ChestItems, AnyReason());
        break;
    case QuestType::TakeChest:
        hooks(InventoryOperationType::Add, ChestItems, AnyReason());
        break;
    case QuestType::UpgradeProduction:
        hooks(InventoryOperationType::Add, ProductionBuildings, ForReasons({Reason::UpgradeProductionItem}));
        break;
    case QuestType::OpenChestInStash:
        // Store chests arrive through an inventory action of their own, not by item type, so the
        // rule is set here without the hooks helper.
        quest.QuestCounterAction =
            ItemFilter(quest, ForReasons({Reason::BuyFreeChestInStore, Reason::BuyChestInStore}));
        _inventory.RegisterOperationOpenStoreChestAction(
            operationType,
            Inventory::Inventory::OpenStoreChestAction::Bind(&quest, &PeriodicalQuestModel::IncrementQuestCounter));
        break;
    case QuestType::UpgradeEquipment:
        hooks(InventoryOperationType::Add, EquipmentItems, ForReasons({Reason::UpgradeEquipmentItem}));
        break;
    case QuestType::UseSuperAttack:
        mission(Counted(&PlayerStatistics::UseSuperAttackCount));
        break;
    case QuestType::UseBomb:
        mission(Counted(&PlayerStatistics::UseBombCount));
        break;
    case QuestType::TakeGold:
        // Gold added for any other reason, such as a debug panel change, leaves the quest's count
        // alone.
        hooks(InventoryOperationType::Add, {ItemType::CurrencyGold},
              ForReasons({Reason::AddByAdvertisement, Reason::EarnInMission}));
        break;
    case QuestType::KillEnemy:
        mission(Counted(&PlayerStatistics::EnemyKilledCount));
        break;
    case QuestType::TakeHerbage:
        hooks(InventoryOperationType::Add, {ItemType::CurrencyHerbage}, AnyReason());
        break;
    case QuestType::TakeMetal:
        hooks(InventoryOperationType::Add, {ItemType::CurrencyMetal}, AnyReason());
        break;
    case QuestType::CompleteDailyQuest:
    case QuestType::ChooseStoryDialog:
        RegisterSimpleQuestCounter(operationType, quest, quest.QuestType);
        break;
    case QuestType::TakeHerbageFromFerma:
        // Narrower than TakeHerbage on the same currency: 40 herbage with Reason::Mining counts
        // for both quests, and 40 with another reason for TakeHerbage only.
        RegisterMiningOperation(operationType, quest, ItemType::CurrencyHerbage);
        break;
    case QuestType::TakeMetalFromMine:
        RegisterMiningOperation(operationType, quest, ItemType::CurrencyMetal);
        break;
    case QuestType::MissionIDComplete:
        // CompleteQuestParametr is read when a mission arrives, not when the quest is hooked, so
        // the value that FixMissionStoryQuests writes later takes effect without registering
        // again.
        mission([&quest](const PlayerStatistics& won) {
            const bool counts = won.MissionType == MissionType::Story && won.MissionID == quest.CompleteQuestParametr;
            return counts ? std::optional<std::int32_t>(1) : std::nullopt;
        });
        break;
    case QuestType::Research:
        hooks(InventoryOperationType::Add, {ItemType::ResearchItem}, AnyReason());
        break;
    case QuestType::Gambler:
        hooks(InventoryOperationType::Remove, {ItemType::CurrencyLotteryTickets}, LotterySpins);
        break;
    case QuestType::DarkCrystalsMining:
        hooks(InventoryOperationType::Add, {ItemType::CurrencyDarkCrystals},
              ForReasons({Reason::LotteryPrize, Reason::FromDebugPanel}));
        break;
    case QuestType::Zoologist:
        hooks(InventoryOperationType::Add, {ItemType::PlayerHelperItem},
              ForReasons({Reason::UpgradePlayerHelperItem, Reason::FromDebugPanel}));
        break;
    case QuestType::MagicPower:
        mission(Counted(&PlayerStatistics::UsePlayerHelperCount));
        break;
    // Counted by the calendar and by the slot's counting action; nothing counts an ActivateVK quest.
    case QuestType::Calendar:
    case QuestType::ActivateVK:
    case QuestType::Advertising:
        break;
    }
}

void QuestStatistics::IncrementMissionCounter(const PlayerStatistics& playerStatistics) {
    // With nobody subscribed, this saves copying the statistics into an info.
    if (_incrementMissionQuestCounter.Empty()) {
        return;
    }
    _incrementMissionQuestCounter.Raise(MissionCounterInfo(playerStatistics));
}

// Each event goes to all simple quest subscribers, and their rules compare the type:
// CompleteDailyQuest with a count of 2 is worth 2 to those quests and nothing to a
// ChooseStoryDialog quest.
void QuestStatistics::IncrementSimpleQuestCounter(QuestType questType, std::int32_t count) {
    if (_incrementSimpleQuestCounter.Empty()) {
        return;
    }
    _incrementSimpleQuestCounter.Raise(SimpleQuestCounterInfo(questType, count));
}

void QuestStatistics::RegisterIncrementMissionQuestCounter(OperationType operationType, const CounterAction& action) {
    Register(_incrementMissionQuestCounter, operationType, action);
}

void QuestStatistics::RegisterIncrementSimpleQuestCounter(OperationType operationType, const CounterAction& action) {
    Register(_incrementSimpleQuestCounter, operationType, action);
}

void QuestStatistics::RegisterSimpleQuestCounter(OperationType operationType, PeriodicalQuestModel& quest,
                                                 QuestType questType) {
    // The type is captured by value, so the rule keeps the one given at registration. It is set
    // before the hook is added, so the first event already finds it.
    quest.QuestCounterAction = [&quest, questType](const BaseCounterInfo& info) {
        const auto* event = dynamic_cast<const SimpleQuestCounterInfo*>(&info);
        if (event && event->QuestType == questType) {
            quest.AddCount(event->Count);
        }
    };
    RegisterIncrementSimpleQuestCounter(operationType,
                                        CounterAction::Bind(&quest, &PeriodicalQuestModel::IncrementQuestCounter));
}

void QuestStatistics::RegisterMiningOperation(OperationType operationType, PeriodicalQuestModel& quest,
                                              ItemType itemType) {
    quest.QuestCounterAction = ItemFilter(quest, ForReasons({Reason::Mining}));
    _inventory.RegisterPreOperationActionByItemType(
        operationType, InventoryOperationType::Add, itemType,
        CounterAction::Bind(&quest, &PeriodicalQuestModel::IncrementQuestCounter));
}

// Refreshes the target and parameter of uncompleted story quests from the tables, then credits
// missions that were finished before their quest could count them. Completed quests and those
// without a table row keep their stored values.
void QuestStatistics::FixMissionStoryQuests(const MetagameTablesData::MetagameData& metagameData,
                                            const GameProgressModel& gameProgressModel) {
    PeriodicalQuestsModel* story = _questsModel ? _questsModel->GetStoryQuestModel() : nullptr;
    if (!story) {
        return;
    }
    const std::vector<std::string>& finished = gameProgressModel.StorylineFinishedMissions;
    for (const auto& quest : story->BaseQuests) {
        if (quest->Completed) {
            continue;
        }
        const auto row = std::ranges::find_if(metagameData.StoryQuestData,
                                              [&quest](const auto& data) { return data.Id() == quest->QuestID; });
        if (row == metagameData.StoryQuestData.end()) {
            continue;
        }
        // Written before the checks below, because the finished-mission lookup, the target
        // comparison and the quest's rule all read the new values.
        quest->CompleteQuestParametr = row->CompleteQuestParametr();
        quest->CompleteCount = row->QuestCompleteCount();
        // Counted only below the target, so that every start of the app doesn't add to a quest already done.
        const bool missionFinished = std::ranges::find(finished, quest->CompleteQuestParametr) != finished.end();
        // With a target of 1 and a Count of 0, a finished mission is counted once; when a later
        // start finds a Count of 1, the quest is skipped.
        if (quest->QuestType != QuestType::MissionIDComplete || !missionFinished ||
            quest->Count >= quest->CompleteCount || !quest->QuestCounterAction) {
            continue;
        }
        // Only the two fields that the MissionIDComplete rule compares are filled in. The quest's
        // action is called directly instead of raising the mission channel, so other quests don't
        // count this old mission again.
        PlayerStatistics won;
        won.MissionID = quest->CompleteQuestParametr;
        won.MissionType = MissionType::Story;
        quest->QuestCounterAction(MissionCounterInfo(std::move(won)));
    }
}

} // namespace Metagame::Quests
