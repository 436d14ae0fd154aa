#pragma once

#include "data/saves/UserSaveConfig.h"
#include "services/cloud/SaveView.h"

#include <memory>

namespace Metagame::MetagameTablesData {
class MetagameData;
}

namespace Data {

// What the save-conflict dialog previews of a save state, read with the configuration tables. A story mission's id
// is its index in the story table, as the saved state names missions by their text id.
class SaveViewData final : public Halvo::Cloud::ISaveViewData {
public:
    SaveViewData(std::shared_ptr<const UserSaveConfig> store, const Metagame::MetagameTablesData::MetagameData& tables)
        : _store(std::move(store))
        , _tables(tables) {}

    Halvo::Cloud::SavePreview ReadPreview(const Halvo::Users::DumpModel& dump) const override;
    int ExperienceNeeded(int level) const override;
    std::vector<Halvo::Cloud::StoryMission> StorylineMissions() const override;

private:
    std::shared_ptr<const UserSaveConfig> _store;
    const Metagame::MetagameTablesData::MetagameData& _tables;
};

} // namespace Data
