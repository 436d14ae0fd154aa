/*
 * Decodes a save dump into a temporary state and picks out the values a save preview shows, using
 * the tables to turn item types into ids and mission ids into positions. Preview and mission list
 * number missions by the same story table, so their ids match while that table keeps its order.
 */
#include "data/root/SaveViewData.h"

#include "data/tables/MetagameData.h"

#include <algorithm>

namespace Data {

namespace {

using Metagame::MetagameTablesData::ItemType;

// The first entry with the id decides the count; null entries are skipped, and a missing
// inventory, empty id or absent item gives 0.
int CountOf(const SaveLoadData& state, const std::string& id) {
    const SaveLoadData::InventoryModel* inventory = state.GetInventory();
    if (inventory == nullptr || id.empty())
        return 0;
    for (const auto& entry : inventory->Items())
        if (entry && entry->ID() == id)
            return entry->Count();
    return 0;
}

} // namespace

Halvo::Cloud::SavePreview SaveViewData::ReadPreview(const Halvo::Users::DumpModel& dump) const {
    auto record = _store->DecodeFromDump(dump);
    // A dump that cannot be decoded, or holds no record, is previewed as a default state.
    SaveLoadData state = record.Ok() && record.value() ? *record.value() : SaveLoadData();
    Halvo::Cloud::SavePreview preview;
    preview.saveTime = state.saveTime();
    preview.level = CountOf(state, _tables.ItemIdByType(ItemType::CurrencyPlayerLevel));
    preview.experience = CountOf(state, _tables.ItemIdByType(ItemType::CurrencyPlayerExperience));
    if (const auto* progress = state.GetGameProgress()) {
        const auto& missions = _tables.StorylineMissions;
        for (const std::string& finished : progress->StorylineFinishedMissions) {
            const auto row = std::find_if(missions.begin(), missions.end(),
                                          [&finished](const auto& mission) { return mission.ID() == finished; });
            // Ids without a table row are dropped. With rows A, B, C, the finished list C, X, A
            // gives 2, 0, in saved order.
            if (row != missions.end())
                preview.finishedMissions.push_back(static_cast<int>(row - missions.begin()));
        }
    }
    return preview;
}

int SaveViewData::ExperienceNeeded(int level) const {
    const Metagame::MetagameTablesData::PlayerLevelData* row = _tables.GetPlayerLevelData(level);
    // A level without a row yields 0.
    return row ? row->Experience() : 0;
}

std::vector<Halvo::Cloud::StoryMission> SaveViewData::StorylineMissions() const {
    std::vector<Halvo::Cloud::StoryMission> missions;
    for (std::size_t i = 0; i < _tables.StorylineMissions.size(); ++i) {
        const auto& row = _tables.StorylineMissions[i];
        missions.push_back({static_cast<int>(i), row.Number(), row.Name()});
    }
    return missions;
}

} // namespace Data
