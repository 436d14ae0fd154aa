#pragma once

#include "tests/data/saves/NrbfWriter.h"

#include "data/saves/SaveLoadData.h"

#include "platform/engine/Application.h"
#include "services/analytics/AnalyticEventsAdapterConfig.h"
#include "services/analytics/HalvoAnalytics.h"
#include "services/analytics/HalvoAnalyticsConfig.h"
#include "services/analytics/IEventsAdapter.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace Data::Testing {

// One entry of a legacy inventory.
struct LegacyItem {
    std::string id;
    std::int32_t count = 0;
    bool equiped = false;
};

// A legacy saved state as older builds wrote it: progress, inventory, chest slots, narrative values, save time.
struct LegacyPlayer {
    std::vector<std::string> finishedMissions;
    std::vector<LegacyItem> items;
    std::vector<std::int32_t> seenContent;
    std::vector<std::pair<std::string, std::int64_t>> chestSlots;
    bool withSaveInfo = true;
    std::int64_t saveTime = 0;
};

inline NrbfPtr LegacyState(const LegacyPlayer& player) {
    using namespace Nrbf;
    std::vector<NrbfPtr> finished;
    for (const std::string& id : player.finishedMissions) {
        finished.push_back(Str(id));
    }
    std::vector<NrbfPtr> seen;
    for (std::int32_t type : player.seenContent) {
        seen.push_back(Enum("Metagame.EntityType", type));
    }
    std::vector<NrbfPtr> items;
    for (const LegacyItem& item : player.items) {
        items.push_back(Object("Metagame.MetagameTablesData.InventoryItems.InventoryItem",
                               {{"_id", Str(item.id)},
                                {"_count", Int(item.count)},
                                {"<Removable>k__BackingField", Bool(false)},
                                {"<Equiped>k__BackingField", Bool(item.equiped)},
                                {"<Opened>k__BackingField", Bool(false)},
                                {"<Unlock>k__BackingField", Bool(false)}}));
    }
    std::vector<NrbfPtr> slots;
    for (std::size_t i = 0; i < player.chestSlots.size(); ++i) {
        slots.push_back(Object("Metagame.ChestSlotModel", {{"Position", Int(static_cast<std::int32_t>(i))},
                                                           {"ItemID", Str(player.chestSlots[i].first)},
                                                           {"UnlockedTicks", Long(player.chestSlots[i].second)}}));
    }
    std::vector<std::pair<std::string, NrbfPtr>> members = {
        {"_gameProgressModel",
         Object("Metagame.GameProgressModel", {{"_startGameTime", Long(0)},
                                               {"HaveSeenContent", List("Metagame.EntityType", seen)},
                                               {"StorylineFinishedMissions", List("System.String", finished)},
                                               {"TutorialCompleted", Bool(true)},
                                               {"SessionCount", Int(4)},
                                               {"_dirty", Bool(true)}})},
        {"_raidsModel", Null()},
        {"_chestsModel", Object("Metagame.ChestsModel", {{"Chests", Array("Metagame.ChestSlotModel", slots)}})},
        {"_inventory",
         Object("Metagame.Inventory.InventoryModel",
                {{"_invItems", List("Metagame.MetagameTablesData.InventoryItems.InventoryItem", items)}})},
        {"_storylineValues", List("Data.StorylineValue", {Object("Data.StorylineValue", {{"ValueName", Str("met_wolf")},
                                                                                         {"Value", Int(2)}})})},
    };
    if (player.withSaveInfo) {
        members.emplace_back("_saveInfo", Object("Data.SaveInfo", {{"VersionSave", Int(1)}}));
    }
    members.emplace_back("_saveTime", Long(player.saveTime));
    members.emplace_back("_oldVersion", Bool(false));
    return Object("Data.SaveLoadData", std::move(members));
}

inline std::vector<std::uint8_t> LegacyFile(const LegacyPlayer& player) {
    return NrbfWriter::Write(LegacyState(player));
}

inline void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

struct Reported {
    std::string name;
    Halvo::Analytics::AnalyticsParameters parameters;

    template <class T> T Get(const std::string& param) const {
        const auto found = parameters.find(param);
        return found == parameters.end() ? T{} : std::get<T>(found->second);
    }
};

// Keeps every analytics event the facade dispatches.
class RecordingBackEnd final : public Halvo::Analytics::AnalyticEventsAdapterConfig {
public:
    explicit RecordingBackEnd(std::shared_ptr<std::vector<Reported>> received)
        : _received(std::move(received)) {}

    std::string Name() const override { return "Recording"; }
    std::unique_ptr<Halvo::Analytics::IEventsAdapter> CreateInstance() const override {
        return std::make_unique<Adapter>(_received);
    }
    void InstantiatePrefabs(Engine::SceneObject&) const override {}

    static std::shared_ptr<std::vector<Reported>> Install() {
        auto received = std::make_shared<std::vector<Reported>>();
        Halvo::Analytics::HalvoAnalyticsConfig config;
        config._eventAdapterConfigs.push_back(std::make_shared<RecordingBackEnd>(received));
        Halvo::Analytics::HalvoAnalytics::Init(std::move(config));
        return received;
    }

private:
    class Adapter final : public Halvo::Analytics::IEventsAdapter {
    public:
        explicit Adapter(std::shared_ptr<std::vector<Reported>> received)
            : _received(std::move(received)) {}
        std::string Name() const override { return "Recording"; }
        void ReportEvent(const std::string& eventName,
                         const Halvo::Analytics::AnalyticsParameters& parameters) override {
            _received->push_back({eventName, parameters});
        }
        Engine::Task<std::string> RequestUserId() override { return Engine::Task<std::string>::FromResult("id"); }

    private:
        std::shared_ptr<std::vector<Reported>> _received;
    };

    std::shared_ptr<std::vector<Reported>> _received;
};

} // namespace Data::Testing
