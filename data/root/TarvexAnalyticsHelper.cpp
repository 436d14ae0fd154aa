/*
 * Builds analytics events through the shared HalvoAnalytics facade. The two statistics reports
 * combine several models into one event and add the player's level and paying type, while the
 * tutorial reports share one helper and differ only in the event name. Nothing is remembered
 * between calls, so a repeated call reports again; a caller that wants a single report keeps its
 * own flag, as TriggerAnalytics does.
 */
#include "data/root/TarvexAnalyticsHelper.h"

#include "data/tables/MetagameData.h"
#include "data/tables/PlayerHelperData.h"
#include "data/analytics/TarvexAnalytics.h"
#include "services/analytics/HalvoAnalytics.h"

#include "platform/runtime/Enum.h"

#include <array>
#include <string>

namespace Data {

namespace {

using Halvo::Analytics::HalvoAnalytics;
using Metagame::MetagameTablesData::ItemType;

std::int32_t PlayerLevel(const Metagame::Inventory::Inventory& inventory) {
    return inventory.GetCarrencyCount(Metagame::CurrencyType::PlayerLevel, 1);
}

// Sent as the enum's number, so renumbering its values would change what reports mean.
std::int32_t PayingType(const Metagame::StoreStatisticsModel& store) {
    return static_cast<std::int32_t>(store.GetPayingPlayerType());
}

// The step travels twice, as its number under ItemCountParam and as its name under ItemIDParam, so
// renumbering or renaming a step changes the reported data.
void SendStep(std::string_view event, Metagame::TutorialStepType step) {
    HalvoAnalytics::facade()
        .Report(std::string(event))
        ->AddParam(TarvexAnalytics::ItemCountParam, std::to_string(static_cast<std::int32_t>(step)))
        .AddParam(TarvexAnalytics::ItemIDParam, Runtime::EnumName(step))
        .AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);
}

} // namespace

// Tallies the helpers in one pass, then sends the totals. Two helpers with counts 3 and 5,
// rarities 1 and 3, and ability counts 0 and 4 give item count 2, upgrades 8, rarity counts 1, 0,
// 1, and a one in ability slots 0 and 4.
void TarvexAnalyticsHelper::SendPlayerHelpersAnalytics(const Metagame::MetagameTablesData::MetagameData* metagameData,
                                                       const Metagame::Inventory::Inventory* inventory,
                                                       const Metagame::StoreStatisticsModel* storeStatisticsModel) {
    if (metagameData == nullptr || inventory == nullptr || storeStatisticsModel == nullptr)
        return;
    const std::vector<Metagame::MetagameTablesData::InventoryItems::InventoryItem*> helpers =
        inventory->GetItemsByType(ItemType::PlayerHelperItem);
    std::int32_t upgrades = 0;
    std::array<std::int32_t, 3> rares{};
    std::array<std::int32_t, 10> abilityLevels{};
    for (const auto* helper : helpers) {
        // Added before the checks below, so a helper that is skipped later still counts towards
        // the upgrades, as it does towards the item count.
        upgrades += helper->Count();
        const auto* item = metagameData->GetGameItem(helper->ID());
        // The helper's count selects which level's data is read. The cast gives null when that
        // data is of another kind, and the helper is then left out of the rarity and ability
        // tallies.
        const auto* data = item ? dynamic_cast<const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperData*>(
                                      item->GetItemData(helper->Count()))
                                : nullptr;
        if (data == nullptr)
            continue;
        // Rarity is one-based and indexes a three-slot array: 1 goes to slot 0 and 3 to slot 2.
        // Other values would index outside it, and skipping them here also skips the helper's
        // ability.
        if (data->Rare() < 1 || data->Rare() > 3)
            continue;
        ++rares[static_cast<std::size_t>(data->Rare() - 1)];
        const auto* ability = inventory->GetItem(data->PlayerHelperAbilityID());
        // The ability's count is the slot itself, so only 0 to 9 fit; a missing ability or a count
        // outside that range is not tallied.
        if (ability != nullptr && ability->Count() >= 0 && ability->Count() <= 9)
            ++abilityLevels[static_cast<std::size_t>(ability->Count())];
    }
    // Position links each name to its tally: slot 0 is sent as HelperAbilityLevel1CountParam and
    // slot 9 as HelperAbilityLevel10CountParam. Keep the order, and keep the length equal to that
    // of abilityLevels, since one index walks both arrays.
    constexpr std::array<std::string_view, 10> abilityParams{
        TarvexAnalytics::HelperAbilityLevel1CountParam, TarvexAnalytics::HelperAbilityLevel2CountParam,
        TarvexAnalytics::HelperAbilityLevel3CountParam, TarvexAnalytics::HelperAbilityLevel4CountParam,
        TarvexAnalytics::HelperAbilityLevel5CountParam, TarvexAnalytics::HelperAbilityLevel6CountParam,
        TarvexAnalytics::HelperAbilityLevel7CountParam, TarvexAnalytics::HelperAbilityLevel8CountParam,
        TarvexAnalytics::HelperAbilityLevel9CountParam, TarvexAnalytics::HelperAbilityLevel10CountParam};
    // The event is kept in a variable so that the loop below can add its ten ability counts to
    // this same report.
    auto event = HalvoAnalytics::facade().Report(std::string(TarvexAnalytics::PlayerHelperStatisticsEvent));
    event->AddParam(TarvexAnalytics::PlayerLevelParam, PlayerLevel(*inventory))
        .AddParam(TarvexAnalytics::PayingPlyerTypeParam, PayingType(*storeStatisticsModel))
        .AddParam(TarvexAnalytics::ItemCountParam, static_cast<std::int32_t>(helpers.size()))
        .AddParam(TarvexAnalytics::UpgradeItemCountParam, upgrades)
        .AddParam(TarvexAnalytics::Rare1ItemCountParam, rares[0])
        .AddParam(TarvexAnalytics::Rare2ItemCountParam, rares[1])
        .AddParam(TarvexAnalytics::Rare3ItemCountParam, rares[2]);
    for (std::size_t level = 0; level < abilityParams.size(); ++level)
        event->AddParam(abilityParams[level], abilityLevels[level]);
}

void TarvexAnalyticsHelper::SendLotteryAnalytics(const Metagame::LotteryModel* lotteryModel,
                                                 const Metagame::Inventory::Inventory* inventory,
                                                 const Metagame::StoreStatisticsModel* storeStatisticsModel) {
    if (lotteryModel == nullptr || inventory == nullptr || storeStatisticsModel == nullptr)
        return;
    // The spin and reward figures are read from the model as they stand, and the event is reported
    // even when they are all zero.
    HalvoAnalytics::facade()
        .Report(std::string(TarvexAnalytics::LotteryStatisticsEvent))
        ->AddParam(TarvexAnalytics::PlayerLevelParam, PlayerLevel(*inventory))
        .AddParam(TarvexAnalytics::PayingPlyerTypeParam, PayingType(*storeStatisticsModel))
        .AddParam(TarvexAnalytics::OneSpinCountParam, lotteryModel->GetOneSpinCount())
        .AddParam(TarvexAnalytics::TenSpinCountParam, lotteryModel->GetTenSpinCount())
        .AddParam(TarvexAnalytics::GoldParam, lotteryModel->GetGoldRewardedCount())
        .AddParam(TarvexAnalytics::DarkCristalsParam, lotteryModel->GetDarkCristalsRewardedCount())
        .AddParam(TarvexAnalytics::PlayerHelpersParam, lotteryModel->GetHelpersRewardedCount())
        .AddParam(TarvexAnalytics::TicketsParam, lotteryModel->GetPurchasedTickets());
}

void TarvexAnalyticsHelper::SendStartStepTutorialToAnalytics(Metagame::TutorialStepType tutorialStepType) {
    SendStep(TarvexAnalytics::TutorialStartStepEvent, tutorialStepType);
}

void TarvexAnalyticsHelper::SendEndStepTutorialToAnalytics(Metagame::TutorialStepType tutorialStepType) {
    SendStep(TarvexAnalytics::TutorialEndStepEvent, tutorialStepType);
}

void TarvexAnalyticsHelper::SendStepTutorialToAnalytics(Metagame::TutorialStepType tutorialStepType) {
    SendStartStepTutorialToAnalytics(tutorialStepType);
    SendEndStepTutorialToAnalytics(tutorialStepType);
}

} // namespace Data
