/*
 * Turns the saved game state into requests for local notifications, each with a due time handed to
 * the push controller. Most times come from stored ticks or a model's own time, the hero reminder
 * comes from the clock, and the time for a full building is computed from the tables and the
 * inventory. An absent model or an unset time skips just its own request, so a partly filled save
 * still schedules the others.
 */
#include "data/root/GlobalData.h"

#include "data/tables/MetagameDataUtils.h"
#include "data/tables/MiningBuildingItem.h"

#include <algorithm>

namespace Data {

namespace {

using Halvo::LocalNotifications::GameNotificationType;

// A stored tick count as a local time; none for 0 or below.
std::optional<Runtime::DateTime> Positive(std::int64_t ticks) {
    if (ticks <= 0)
        return std::nullopt;
    return Runtime::DateTime(ticks, Runtime::DateTimeKind::Local);
}

// Unknown doubles as "no storage notification": the scheduler skips building types that map to it.
GameNotificationType FullNotificationOf(Metagame::BuildingType type) {
    switch (type) {
    case Metagame::BuildingType::Quarry:
        return GameNotificationType::QuarryFull;
    case Metagame::BuildingType::Mine:
        return GameNotificationType::MiningFull;
    case Metagame::BuildingType::Ferma:
        return GameNotificationType::FermaFull;
    default:
        return GameNotificationType::Unknown;
    }
}

} // namespace

void GlobalData::ScheduleNotifications() {
    Halvo::LocalNotifications::PushNotificationController* controller = _pushNotificationController.get();
    if (controller == nullptr)
        return;
    // Counted from the moment of the call, not from saved state: a call at 10:00 asks for 04:00
    // the next day.
    controller->CreateNotification(GameNotificationType::HeroesReady, Runtime::DateTime::Now().AddHours(18));
    if (Metagame::StoreModel* store = GetStoreModel())
        if (auto at = Positive(store->FreeChestUnlockedTicks))
            controller->CreateNotification(GameNotificationType::FreeChestReady, *at);
    if (Metagame::RaidsModel* raids = GetRaids())
        if (auto at = Positive(raids->NextRaidRefillTime))
            controller->CreateNotification(GameNotificationType::RefreshRaids, *at);
    if (Metagame::Laboratory::ResearchModel* research = GetResearchModel()) {
        const Runtime::DateTime at = research->ResearchTime();
        if (at.Ticks() > 0)
            controller->CreateNotification(GameNotificationType::ResearchFinished, at);
    }
    Metagame::GameTournamentModel* tournament = GetGameTournamentModel();
    Metagame::GameProgressModel* progress = GetGameProgress();
    if (tournament && progress)
        if (auto at = Positive(tournament->LastWeeklyGeneratedTicks)) {
            // The tournament notice needs both a generation time and Step_Tournament_6 among the
            // completed steps. It is due seven days after generation, so noon on the 1st gives
            // noon on the 8th.
            const auto& steps = progress->TutorialStepsCompleted;
            if (std::find(steps.begin(), steps.end(), Metagame::TutorialStepType::Step_Tournament_6) != steps.end())
                controller->CreateNotification(GameNotificationType::TournamentFinished, at->AddDays(7));
        }
    if (Metagame::ChestsModel* chests = GetChests(); chests && chests->Chests)
        for (const Metagame::ChestSlotModel& slot : *chests->Chests)
            if (auto at = Positive(slot.UnlockedTicks)) {
                // The first slot in list order with a positive time is used, and the break limits
                // chests to one request per call.
                controller->CreateNotification(GameNotificationType::ChestUnlocked, *at);
                break;
            }
    if (Metagame::BuildingsModel* buildings = GetBuildingsModel(); buildings && buildings->Buildings)
        for (Metagame::BuildingModel& building : *buildings->Buildings) {
            const GameNotificationType type = FullNotificationOf(building.Type);
            if (building.Unlocked && type != GameNotificationType::Unknown)
                controller->CreateNotification(type, BuildingFullTime(building));
        }
}

// Goes from building type to item type, to the first table row of that type, to the player's
// inventory entry for that row, whose count picks the level data. The result is the last take plus
// storage limit divided by speed, in hours: limit 120 at speed 30 is full after 4 hours. A link
// that cannot be resolved gives a default DateTime.
Runtime::DateTime GlobalData::BuildingFullTime(Metagame::BuildingModel& building) {
    using namespace Metagame::MetagameTablesData;
    MetagameData* tables = metagameDataInternal();
    const ItemType itemType = MetagameDataUtils::GetItemTypeByBuildingType(building.Type);
    if (tables == nullptr || _inventory == nullptr || itemType == ItemType::Unknown)
        return {};
    const auto row = std::find_if(
        tables->MiningBuildingItems.begin(), tables->MiningBuildingItems.end(),
        [itemType](const InventoryItems::MiningBuildingItem& item) { return item.GetItemType() == itemType; });
    if (row == tables->MiningBuildingItems.end())
        return {};
    InventoryItems::InventoryItem* entry = _inventory->GetItem(row->ID());
    InventoryItems::GameItem* item = entry ? tables->GetGameItem(entry->ID()) : nullptr;
    const auto* level =
        item ? dynamic_cast<const InventoryItems::MiningBuildingItem*>(item->GetItemData(entry->Count())) : nullptr;
    // Speed is the divisor below, so zero has to leave here. The quotient is taken in double and
    // keeps fractions: 50 at speed 20 is 2.5 hours.
    if (level == nullptr || level->MiningSpeed() == 0)
        return {};
    // The saved model keeps only the stored form of the last take.
    return building.LastTookTime().AddHours(static_cast<double>(level->StorageLimit()) / level->MiningSpeed());
}

} // namespace Data
