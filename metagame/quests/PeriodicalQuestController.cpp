/*
 * Chooses table rows for a section made of numbered slots, either for the whole section or for one
 * quest being re-rolled. The derived section supplies the rows; they are filtered by slot, story
 * progress, work still left to the player and categories already in use, and Pick draws one of
 * those that remain. GetQuestsPool does this slot by slot, while DrawReplacement and Replace split
 * a re-roll into a draw that changes nothing and a swap that does, so a payment can stand between
 * them. Rows are passed as pointers into the table, and their addresses serve as identity.
 */
#include "metagame/quests/PeriodicalQuestController.h"

#include "data/inventory/Inventory.h"
#include "data/models/GameProgressModel.h"
#include "data/models/PeriodicalQuestsModel.h"
#include "data/models/StoreStatisticsModel.h"
#include "data/statistics/QuestStatistics.h"
#include "data/tables/GameBuffLookup.h"
#include "data/tables/IItemLevelData.h"
#include "data/tables/MetagameData.h"
#include "platform/runtime/Random.h"

#include <algorithm>

namespace Metagame::Quests {

namespace {

using MetagameTablesData::GameBuffType;
using MetagameTablesData::PlayerHelpers::IItemLevelData;
using MetagameTablesData::Quests::QuestType;
using OperationType = Inventory::OperationType;
using Reason = MetagameTablesData::InventoryItems::ChangeAmountReason;

bool Excluded(const std::vector<std::int32_t>& excluded, std::int32_t category) {
    return std::find(excluded.begin(), excluded.end(), category) != excluded.end();
}

using MetagameTablesData::ItemType;

// IsValidQuest adds up what is left across these types, so an equipment target may be spread over
// several heroes and pieces.
constexpr ItemType EquipmentTypes[] = {
    ItemType::AleshaWeaponItem,   ItemType::AleshaArmorItem,   ItemType::AleshaShouldersItem,
    ItemType::IlyaWeaponItem,     ItemType::IlyaArmorItem,     ItemType::IlyaShouldersItem,
    ItemType::DobrynyaWeaponItem, ItemType::DobrynyaArmorItem, ItemType::DobrynyaShouldersItem,
};

} // namespace

PeriodicalQuestController::PeriodicalQuestController(
    Engine::Component* monoBehaviour, const MetagameTablesData::MetagameData* metagameData,
    Inventory::Inventory* inventory, UI::Metagame::MetaGameUIController* metagameUIController,
    QuestStatistics* questStatistics, PeriodicalQuestsModel* periodicalQuestsModel,
    const GameProgressModel* gameProgressModel, const StoreStatisticsModel* storeStatisticsModel,
    Runtime::Random* random)
    : BaseQuestController(monoBehaviour, metagameData, inventory, metagameUIController, questStatistics,
                          periodicalQuestsModel, gameProgressModel)
    , _storeStatisticsModel(storeStatisticsModel)
    , _random(random) {
    // The action captures a bare this, so the handle kept here has to be reset before the
    // controller goes away. A table without this perk leaves nothing to register.
    if (const auto* perk =
            MetagameTablesData::FindGameBuff(_metagameData->GameBuffsData, GameBuffType::StopAdvertising))
        _stopAdvertisingReaction = perk->RegisterActivationAction(MetagameTablesData::GameBuffActions::Mode::Adds,
                                                                  [this](bool enable) { RefreshAdsSlots(enable); });
}

void PeriodicalQuestController::Dispose() {
    // Reset before the base is disposed, so the perk's action is let go while the section is still
    // intact.
    _stopAdvertisingReaction.Reset();
    BaseQuestController::Dispose();
}

void PeriodicalQuestController::RefreshAdsSlots(bool) {
    if (!_periodicalQuestsModel)
        return;
    // A copy: a slot's refresh may change the section.
    const PeriodicalQuestsModel::QuestList quests = _periodicalQuestsModel->BaseQuests;
    for (const auto& quest : quests)
        if (quest->QuestType == QuestType::Advertising) {
            // The count is written straight to its target, for example from 1 of 3 to 3 of 3, and
            // the refresh after it shows the quest as reached.
            quest->Count = quest->CompleteCount;
            quest->Refresh();
        }
}

BaseQuestController::Rows PeriodicalQuestController::AsBaseRows() const {
    const PeriodicalRows rows = GetPeriodicalQuestData();
    return Rows(rows.begin(), rows.end());
}

// Range leaves out its upper bound, so 3 candidates give an index from 0 to 2. An empty list
// returns null before any draw, and callers treat that as no quest for the slot.
const PeriodicalQuestController::PeriodicalQuestData*
PeriodicalQuestController::Pick(const PeriodicalRows& candidates) {
    if (candidates.empty())
        return nullptr;
    return candidates[static_cast<std::size_t>(random().Range(0, static_cast<int>(candidates.size())))];
}

// Slots are filled in ascending order and each pick closes its category to the later ones: if slot
// 1 takes category 5, slots 2 and 3 cannot. Before the slot count is known it is -1, so the loop
// does not run and the pool is empty.
BaseQuestController::Rows PeriodicalQuestController::GetQuestsPool(bool inited) {
    Rows pool;
    if (GetPeriodicalQuestData().empty())
        return pool;
    const std::int32_t slots = GetSlotCount();
    const bool paid = _storeStatisticsModel && _storeStatisticsModel->GetPayingPlayerType() == PayingPlayerType::Paid;
    // At most one slot asks for an advertising quest, and none does for a paying player, since -1
    // matches no index. With 3 slots the draw gives 0 to 2, and a result of 1 means table slot 2.
    const std::int32_t advertisingSlot = paid || slots < 1 ? -1 : random().Range(0, slots);
    std::vector<std::int32_t> excluded;
    for (std::int32_t i = 0; i < slots; ++i) {
        const PeriodicalQuestData* row =
            inited ? GetInitedDataForSlot(i + 1, excluded) : GetDataForSlot(i + 1, excluded, i == advertisingSlot);
        // A slot with no suitable row is left out instead of holding a null, so 3 slots may yield
        // 2 rows and a position in the pool does not tell the slot number.
        if (!row)
            continue;
        pool.push_back(row);
        excluded.push_back(row->Category());
    }
    return pool;
}

// Starting rows are taken on their flag, slot and category alone; neither the mission requirement
// nor IsValidQuest is consulted here.
const PeriodicalQuestController::PeriodicalQuestData*
PeriodicalQuestController::GetInitedDataForSlot(std::int32_t slotNumber,
                                                const std::vector<std::int32_t>& excludedCategories) {
    PeriodicalRows candidates;
    for (const PeriodicalQuestData* row : GetPeriodicalQuestData())
        if (row->Slot() == slotNumber && row->StartQuest() == 1 && !Excluded(excludedCategories, row->Category()))
            candidates.push_back(row);
    return Pick(candidates);
}

const PeriodicalQuestController::PeriodicalQuestData*
PeriodicalQuestController::GetDataForSlot(std::int32_t slotNumber, const std::vector<std::int32_t>& excludedCategories,
                                          bool isAdvertising) {
    // Without a progress model the player counts as having finished no missions, so only rows that
    // require none pass. With 4 finished, a requirement of 4 passes and 5 does not.
    const auto finished =
        _gameProgressModel ? static_cast<std::int32_t>(_gameProgressModel->StorylineFinishedMissions.size()) : 0;
    PeriodicalRows advertising;
    PeriodicalRows ordinary;
    for (const PeriodicalQuestData* row : GetPeriodicalQuestData()) {
        if (row->Slot() != slotNumber || finished < row->MissionRequirements() || !IsValidQuest(*row) ||
            Excluded(excludedCategories, row->Category()))
            continue;
        (row->GetQuestType() == QuestType::Advertising ? advertising : ordinary).push_back(row);
    }
    // The fallback works one way: an advertising slot without advertising rows takes an ordinary
    // one, but an ordinary slot never takes an advertising row and gets null if nothing else fits.
    return Pick(isAdvertising && !advertising.empty() ? advertising : ordinary);
}

// Keeps out quests whose target exceeds what the player still has left to do. With 20 storyline
// missions, 18 of them finished, a target of 2 passes and 3 does not. Types without a case here
// are accepted unchecked.
bool PeriodicalQuestController::IsValidQuest(const PeriodicalQuestData& row) const {
    const std::int32_t target = row.QuestCompleteCount();
    switch (row.GetQuestType()) {
    case QuestType::MissionComplete: {
        const auto total = static_cast<std::int32_t>(_metagameData->StorylineMissions.size());
        const auto finished =
            _gameProgressModel ? static_cast<std::int32_t>(_gameProgressModel->StorylineFinishedMissions.size()) : 0;
        return total - finished >= target;
    }
    case QuestType::UpgradeProduction:
        return GetUpgradeCount(ItemType::MetalBuilding, true) + GetUpgradeCount(ItemType::HerbageBuilding, true) +
                   GetUpgradeCount(ItemType::StorageBuilding, true) >=
               target;
    case QuestType::UpgradeEquipment: {
        std::int32_t left = 0;
        for (const ItemType type : EquipmentTypes)
            left += GetUpgradeCount(type, true);
        return left >= target;
    }
    case QuestType::Research:
        return target < GetUpgradeCount(ItemType::ResearchItem, false);
    case QuestType::Zoologist:
        return GetLevelDataUpgradeCount(ItemType::PlayerHelperItem) >= target;
    case QuestType::MagicPower:
        return GetLevelDataUpgradeCount(ItemType::PlayerHelperAbilityItem) >= target;
    default:
        return true;
    }
}

// Sums the steps left over the inventory's entries of one type, taking an entry's count as the
// steps already made. For 5 data rows and a count of 2, addCount set gives 5 - 1 - 2 = 2, as the
// first row is not counted as a step; unset gives 3.
std::int32_t PeriodicalQuestController::GetUpgradeCount(ItemType itemType, bool addCount) const {
    if (!_inventory || !_metagameData)
        return 0;
    std::int32_t left = 0;
    for (const InventoryItem* entry : _inventory->GetItemsByType(itemType)) {
        const GameItem* item = _metagameData->GetGameItem(entry->ID());
        if (!item)
            continue;
        const auto rows = static_cast<std::int32_t>(item->ItemDataList().size());
        // Clamped per item, so one whose count exceeds its rows cannot cancel out steps left on
        // another.
        left += std::max(0, rows - (addCount ? 1 : 0) - entry->Count());
    }
    return left;
}

// Measures in levels rather than rows: a last row with MaxLevel 30 and a current row at level 12
// leave 18.
std::int32_t PeriodicalQuestController::GetLevelDataUpgradeCount(ItemType itemType) const {
    if (!_inventory || !_metagameData)
        return 0;
    std::int32_t left = 0;
    for (const InventoryItem* entry : _inventory->GetItemsByType(itemType)) {
        const GameItem* item = _metagameData->GetGameItem(entry->ID());
        if (!item || item->ItemDataList().empty())
            continue;
        const auto* last = dynamic_cast<const IItemLevelData*>(item->ItemDataList().back());
        const auto* current = dynamic_cast<const IItemLevelData*>(item->GetItemData(entry->Count()));
        // Either cast gives null when the row is missing or carries no level data, and such an
        // item adds nothing.
        if (last && current)
            left += std::max(0, last->MaxLevel() - current->Level());
    }
    return left;
}

const PeriodicalQuestController::PeriodicalQuestData*
PeriodicalQuestController::PeriodicalRow(const BaseQuestData& row) const {
    // The rows carry no run-time type: a periodical row is one of the section's.
    for (const PeriodicalQuestData* periodical : GetPeriodicalQuestData())
        if (periodical == &row)
            return periodical;
    return nullptr;
}

BaseQuestController::ButtonWayType PeriodicalQuestController::GetButtonWay(const BaseQuestData& row) const {
    const PeriodicalQuestData* periodical = PeriodicalRow(row);
    return periodical ? periodical->ButtonWay() : ButtonWayType::ToNowhere;
}

// Only draws and leaves the section untouched, so the caller can learn whether a replacement
// exists before committing to anything. Returns null when the quest is unknown, not held, or has
// no candidate for its slot.
const PeriodicalQuestController::PeriodicalQuestData*
PeriodicalQuestController::DrawReplacement(const std::string& questID) {
    if (!_periodicalQuestsModel)
        return nullptr;
    const BaseQuestData* base = GetBaseQuestDataByID(questID);
    const PeriodicalQuestData* row = base ? PeriodicalRow(*base) : nullptr;
    if (!row)
        return nullptr;
    const auto& quests = _periodicalQuestsModel->BaseQuests;
    const auto held = [&quests](const std::string& id) {
        return std::any_of(quests.begin(), quests.end(), [&id](const auto& quest) { return quest->QuestID == id; });
    };
    if (!held(questID))
        return nullptr;
    std::vector<std::int32_t> excluded;
    for (const PeriodicalQuestData* other : GetPeriodicalQuestData())
        if (held(other->Id()))
            excluded.push_back(other->Category());
    // Frees the category of the quest being replaced, and only one entry of it. With categories 1,
    // 2 and 3 held, re-rolling the quest of category 2 excludes 1 and 3.
    if (const auto own = std::find(excluded.begin(), excluded.end(), row->Category()); own != excluded.end())
        excluded.erase(own);
    return GetDataForSlot(row->Slot(), excluded, false);
}

// Looks the quest up again by its ID, because the section may have changed since the row was
// drawn; a quest no longer held is left alone.
void PeriodicalQuestController::Replace(const std::string& questID, const PeriodicalQuestData& row) {
    if (!_periodicalQuestsModel || !_questStatistics)
        return;
    const auto& quests = _periodicalQuestsModel->BaseQuests;
    const auto held =
        std::find_if(quests.begin(), quests.end(), [&questID](const auto& quest) { return quest->QuestID == questID; });
    if (held == quests.end())
        return;
    // This copy keeps the quest alive and usable even if one of the calls below changes the list
    // that the iterator points into.
    const std::shared_ptr<PeriodicalQuestModel> quest = *held;
    // The counter has to be removed while the model still describes the old quest, and registered
    // again once Set has given it the new one. The model object itself stays the same, so those
    // holding it see the new quest.
    _questStatistics->RegisterCounter(OperationType::Unregister, quest.get());
    quest->Set(row);
    _questStatistics->RegisterCounter(OperationType::Register, quest.get());
    quest->Refresh();
}

void PeriodicalQuestController::RefreshQuest(const std::string& questID) {
    if (const PeriodicalQuestData* row = DrawReplacement(questID))
        Replace(questID, *row);
}

void PeriodicalQuestController::TryRefreshQuest(const std::string& questID) {
    if (!_inventory)
        return;
    // Drawn before paying, so a quest that cannot be replaced costs nothing.
    const PeriodicalQuestData* row = DrawReplacement(questID);
    if (!row)
        return;
    // The row is captured as a pointer into the table, so the quest bought is exactly the one
    // drawn above. Bind passes back this same controller, which is what makes the static_cast
    // valid.
    _inventory->BuyOperation(RefreshPrice(), Bind([questID, row](BaseQuestController& c) {
                                 static_cast<PeriodicalQuestController&>(c).Replace(questID, *row);
                             }),
                             Reason::RefreshQuest);
}

// A generator passed to the constructor is used for all draws and must outlive the controller,
// which keeps only a pointer; otherwise the shared one serves.
Runtime::Random& PeriodicalQuestController::random() const {
    return _random ? *_random : Runtime::Random::Shared();
}

} // namespace Metagame::Quests
