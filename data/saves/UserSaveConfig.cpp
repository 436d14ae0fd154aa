/*
 * Prepares the saved state for writing and reports each write and read to analytics. The two hooks
 * share one static reporter, which only reads the state, so changes to it belong in BeforeSave
 * ahead of the report.
 */
#include "data/saves/UserSaveConfig.h"

#include "data/analytics/TarvexAnalytics.h"
#include "services/analytics/HalvoAnalytics.h"

#include "platform/runtime/Json.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

HALVO_JSON_INSTANTIATE(Data::SaveLoadData)
template class Halvo::Users::HalvoUserModel<Data::SaveLoadData>;

namespace Data {

void UserSaveConfig::ReportState(std::string_view event, std::string_view itemType, const SaveLoadData& state) {
    const SaveLoadData::InventoryModel* inventory = state.GetInventory();
    // A state without an inventory reports 0 entries.
    const std::size_t entries = inventory ? inventory->Items().size() : 0;
    // Clamped before the narrowing cast: 3,000,000,000 entries go out as 2,147,483,647, not as a
    // negative number.
    const auto count = static_cast<std::int32_t>(
        std::min<std::size_t>(entries, static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())));
    const std::shared_ptr<Halvo::Analytics::IAnalyticsEvent> reported =
        Halvo::Analytics::HalvoAnalytics::facade().Report(std::string(event));
    if (!itemType.empty()) {
        reported->AddParam(TarvexAnalytics::ItemTypeParam, itemType);
    }
    reported->AddParam(TarvexAnalytics::ItemCountParam, count)
        .AddParam(TarvexAnalytics::PlayTimeParam, std::to_string(state.saveTime().Ticks()));
}

void UserSaveConfig::BeforeSave() {
    HalvoUserModel::BeforeSave();
    SaveLoadData& state = data();
    if (SaveLoadData::InventoryModel* inventory = state.GetInventory()) {
        inventory->Optimize();
    }
    // Stamped before the report, which sends this time; the inventory is likewise tidied first, so
    // the count excludes what was dropped.
    state.SetSaveTime();
    ReportState(TarvexAnalytics::SaveGameEvent, "SaveValid", state);
}

void UserSaveConfig::AfterLoad() {
    ReportState(TarvexAnalytics::LoadGameEvent, {}, data());
}

} // namespace Data
