/*
 * Builds saves in the legacy binary format for the tests. A LegacyPlayer holds what a test wants
 * to vary; LegacyState turns it into a tree of Nrbf objects, LegacyFile turns the tree into bytes,
 * and WriteFile puts these on disk. Tests can cut or replace the bytes between the last two steps
 * to get a broken file.
 */
#pragma once

#include "tests/data/saves/NrbfWriter.h"

#include "data/saves/SaveLoadData.h"

#include "platform/engine/Application.h"
#include "tests/common/AnalyticsRecorder.h"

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
    // Item id and unlock ticks of each slot; the index in the vector becomes the slot's Position.
    std::vector<std::pair<std::string, std::int64_t>> chestSlots;
    // When false, the _saveInfo member is left out altogether rather than written as null.
    bool withSaveInfo = true;
    // The binary form of a DateTime, written unchanged and read back with FromBinary, so it may be
    // negative.
    std::int64_t saveTime = 0;
};

// Class and member names here are the ones stored in the format, so a changed letter makes a
// different file. The <Name>k__BackingField form is how a C# auto-property appears in it.
inline NrbfPtr LegacyState(const LegacyPlayer& player) {
    using namespace Nrbf;
    std::vector<NrbfPtr> finished;
    for (const std::string& id : player.finishedMissions) {
        finished.push_back(Str(id));
    }
    std::vector<NrbfPtr> seen;
    for (std::int32_t type : player.seenContent) {
        // An enum value is stored with its type name, so a plain Int would not stand in for it.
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
    // Progress details such as the session count and the met_wolf value are the same for each
    // player, and tests compare against them. _raidsModel is present but null, while other models,
    // the lottery among them, have no member at all.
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
    // Written even without _saveInfo, so the stored flag says false for a save that is expected to
    // count as old.
    members.emplace_back("_oldVersion", Bool(false));
    return Object("Data.SaveLoadData", std::move(members));
}

inline std::vector<std::uint8_t> LegacyFile(const LegacyPlayer& player) {
    return NrbfWriter::Write(LegacyState(player));
}

// Replaces an existing file, and an empty vector gives a file of zero length. Binary mode keeps
// newline bytes from being translated. The folder must exist, since ofstream doesn't create one.
inline void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

using Reported = Halvo::Testing::ReportedEvent;
using Halvo::Testing::RecordingBackEnd;

} // namespace Data::Testing
