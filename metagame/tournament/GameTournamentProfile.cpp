/*
 * Builds the screens on which the player edits the tournament name, icon and frame, and seeds the
 * counters that unlock icons and frames. A pick is written to the tournament player model first;
 * then its own screen's record is rebuilt and RefreshRewards runs, because the rating list shows
 * the same name, icon and frame. The icon and frame screens share one template that joins table
 * rows with their requirement counters. A record goes to the UI controller when that screen has a
 * refresher. Starting counts for new counters are worked out from the inventory.
 */
#include "metagame/tournament/GameTournamentController.h"

#include "data/analytics/TarvexAnalytics.h"
#include "data/inventory/Inventory.h"
#include "data/models/GameTournamentModel.h"
#include "data/models/GameTournamentRequirements.h"
#include "data/tables/MetagameData.h"
#include "data/views/GameTournamentEditNameProfileInfo.h"
#include "data/views/GameTournamentEditViewsProfileInfo.h"
#include "services/analytics/HalvoAnalytics.h"
#include "ui/metagame/MetaGameUIController.h"

#include <cstdint>
#include <optional>

namespace Metagame::Tournament {

namespace {

using MetagameTablesData::ItemType;
using MetagameTablesData::GameTournament::RequirementType;

// The nine hero equipment item types, each hero's weapon, armour and shoulders.
constexpr std::int32_t FirstEquipmentType = static_cast<std::int32_t>(ItemType::AleshaWeaponItem);
// Both bounds are inclusive. The range tests below count every type numbered between them as
// equipment, so an unrelated item type must not be given a number in that span.
constexpr std::int32_t LastEquipmentType = static_cast<std::int32_t>(ItemType::DobrynyaShouldersItem);

} // namespace

// The record is filled before the refresher check, so it holds the current name and action even
// when no view is there to receive it.
void GameTournamentController::RefreshEditNameProfile() {
    _editNameInfo->ChangeName = Guarded([](GameTournamentController& self, const std::string& name) {
        self.ChangeName(name);
    });
    _editNameInfo->Name = _model->TournamentPlayerModel.PlayerName;
    if (_metagameUIController &&
        _metagameUIController->GetEntityTypeRefresher(EntityType::GameTournamentEditNameProfile))
        _metagameUIController->Refresh(EntityType::GameTournamentEditNameProfile, _editNameInfo);
}

// The model must be written first: both refreshes read the name back from it, the second for the
// player's line in the rating list.
void GameTournamentController::ChangeName(const std::string& name) {
    _model->TournamentPlayerModel.PlayerName = name;
    RefreshEditNameProfile();
    RefreshRewards();
}

// Rebuilds one screen's record from its table rows. The member pointers tell the shared code which
// screen to rebuild after a change and which method applies a pick, so the icon and frame versions
// differ just in their arguments.
template <class Row>
void GameTournamentController::RefreshEditViewsProfile(GameTournamentEditViewsProfileInfo& info,
                                                       const std::vector<Row>& rows, const std::string& usedID,
                                                       std::string_view event, EntityType entityType,
                                                       void (GameTournamentController::*refresh)(),
                                                       void (GameTournamentController::*use)(std::int32_t)) {
    // Entries are reused while the row count stays the same, so the loop below has to overwrite
    // each field, including those of a row that has no counter.
    if (info.ViewInfos.size() != rows.size())
        info.ViewInfos.assign(rows.size(), GameTournamentEditViewProfileInfo{});
    std::uint32_t unlocked = 0;
    // Stays -1 in the report when the chosen ID matches no row.
    std::int32_t used = -1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        GameTournamentEditViewProfileInfo& view = info.ViewInfos[i];
        const std::optional<IGameTournamentRequirements::Counter> counter =
            _requirements ? _requirements->FindCounter(row.Id()) : std::nullopt;
        view.ViewID = row.Id();
        // A row without a requirement or without a counter counts as open. With Param 5, a count
        // of 4 keeps the row locked and a count of 5 opens it.
        view.Locked = row.GetRequirementType() != RequirementType::None && counter && counter->Count < row.Param();
        view.ViewName = row.Name();
        view.RequirementDescription = row.RequirementDescription();
        view.MaxParam = row.Param();
        view.Param = 0;
        view.Seen = false;
        view.SeenAction = nullptr;
        if (counter) {
            view.Param = counter->Count;
            view.Seen = counter->Seen;
            // The ID is captured by value, since the action lives on in the view record after this
            // loop has ended.
            view.SeenAction = Guarded([id = row.Id(), refresh](GameTournamentController& self) {
                self._requirements->MarkSeen(id);
                (self.*refresh)();
            });
            // Kept in the counter itself and replaced on each rebuild, so that the counter can
            // have this same screen redrawn.
            _requirements->SetRefreshAction(row.Id(),
                                            Guarded([refresh](GameTournamentController& self) { (self.*refresh)(); }));
        }
        view.Used = usedID == row.Id();
        // One bit per open row: rows 0 and 2 open give binary 101, which is 5. The remainder keeps
        // the shift below the width of the 32-bit mask.
        if (!view.Locked)
            unlocked |= 1u << (i % 32);
        if (view.Used)
            used = static_cast<std::int32_t>(i);
    }

    using Data::TarvexAnalytics;
    // Sent on each rebuild, whether or not a view is there to show the record.
    Halvo::Analytics::HalvoAnalytics::facade()
        .Report(std::string(event))
        ->AddParam(TarvexAnalytics::ItemIDParam, usedID)
        .AddParam(TarvexAnalytics::HasItemParam, static_cast<std::int32_t>(unlocked))
        .AddParam(TarvexAnalytics::EquipItemParam, used)
        .AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);

    info.UseViewAction = Guarded([use](GameTournamentController& self, std::int32_t index) { (self.*use)(index); });
    info.CurrentViewID = usedID;
    // The UI controller is given the member that holds the record, not the reference, so the
    // entity type picks it here. It must be the one the caller passed as info.
    if (_metagameUIController && _metagameUIController->GetEntityTypeRefresher(entityType))
        _metagameUIController->Refresh(entityType, entityType == EntityType::GameTournamentEditIconProfile
                                                       ? _editIconInfo
                                                       : _editFrameInfo);
}

// Passes itself as the refresh method, so marking an icon as seen rebuilds the icon list and
// leaves the frame list alone.
void GameTournamentController::RefreshEditIconProfile() {
    RefreshEditViewsProfile(*_editIconInfo, _metagameData->GameTournamentIcons, _model->TournamentPlayerModel.IconID,
                            Data::TarvexAnalytics::TournamentIconStatisticsEvent,
                            EntityType::GameTournamentEditIconProfile, &GameTournamentController::RefreshEditIconProfile,
                            &GameTournamentController::UseIcon);
}

void GameTournamentController::RefreshEditFrameProfile() {
    RefreshEditViewsProfile(*_editFrameInfo, _metagameData->GameTournamentFrames,
                            _model->TournamentPlayerModel.FrameID,
                            Data::TarvexAnalytics::TournamentFrameStatisticsEvent,
                            EntityType::GameTournamentEditFrameProfile,
                            &GameTournamentController::RefreshEditFrameProfile, &GameTournamentController::UseFrame);
}

// The index is a position in the icon table as shown by the view; one outside the table is
// ignored. The row's ID is stored instead of the index, so the choice does not depend on row
// order.
void GameTournamentController::UseIcon(std::int32_t index) {
    const auto& rows = _metagameData->GameTournamentIcons;
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
        return;
    _model->TournamentPlayerModel.IconID = rows[static_cast<std::size_t>(index)].Id();
    RefreshEditIconProfile();
    RefreshRewards();
}

// Works as UseIcon does, on the frame table; the rating list is refreshed because the player's
// line carries the frame ID.
void GameTournamentController::UseFrame(std::int32_t index) {
    const auto& rows = _metagameData->GameTournamentFrames;
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
        return;
    _model->TournamentPlayerModel.FrameID = rows[static_cast<std::size_t>(index)].Id();
    RefreshEditFrameProfile();
    RefreshRewards();
}

// Gives a requirement its counter once. The starting count comes from what the player already
// owns, so progress made before the counter existed still counts. A counter that is already there
// keeps its count, and the inventory is not read for it.
void GameTournamentController::CheckAndAddRequirementViewCounterModel(const std::string& id,
                                                                      RequirementType requirementType) {
    if (!_requirements || _requirements->FindCounter(id))
        return;
    std::int32_t count = 0;
    switch (requirementType) {
    case RequirementType::UpgradeMine:
        count = GetUpgradeCount(ItemType::MetalBuilding);
        break;
    case RequirementType::UpgradeFerma:
        count = GetUpgradeCount(ItemType::HerbageBuilding);
        break;
    case RequirementType::UpgradeEquip:
        count = GetEquipmentUpgradeCount();
        break;
    case RequirementType::Research:
        count = GetUpgradeCount(ItemType::ResearchItem);
        break;
    case RequirementType::PlayerHelperCount:
        count = GetUnlockedCount(ItemType::PlayerHelperItem);
        break;
    // Other requirement types start from zero and grow through the counter alone.
    default:
        break;
    }
    _requirements->AddCounter(id, requirementType, count);
}

// Adds up the amounts, not the number of items: two items with counts 3 and 2 give 5.
std::int32_t GameTournamentController::GetUpgradeCount(MetagameTablesData::ItemType itemType) const {
    std::int32_t total = 0;
    for (const InventoryItem* item : _inventory->GetItemsByType(itemType))
        total += item->Count();
    return total;
}

// Every hero's equipment in one pass over the inventory rather than one per item type.
std::int32_t GameTournamentController::GetEquipmentUpgradeCount() const {
    std::int32_t total = 0;
    // Without the tables an item's type cannot be looked up by its ID, so the inventory is asked
    // for each equipment type in turn.
    if (!_metagameData) {
        for (std::int32_t type = FirstEquipmentType; type <= LastEquipmentType; ++type)
            total += GetUpgradeCount(static_cast<ItemType>(type));
        return total;
    }
    for (const auto& item : _inventory->Items()) {
        const auto* row = _metagameData->GetGameItem(item->ID());
        const auto type = row ? static_cast<std::int32_t>(row->GetItemType()) : -1;
        if (type >= FirstEquipmentType && type <= LastEquipmentType)
            total += item->Count();
    }
    return total;
}

// Counts unlocked items and ignores their amounts: an unlocked item with a count of 4 adds 1.
std::int32_t GameTournamentController::GetUnlockedCount(MetagameTablesData::ItemType itemType) const {
    std::int32_t total = 0;
    for (const InventoryItem* item : _inventory->GetItemsByType(itemType))
        if (item->Unlock())
            ++total;
    return total;
}

} // namespace Metagame::Tournament
