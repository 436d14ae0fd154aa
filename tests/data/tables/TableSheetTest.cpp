/*
 * Checks the TableType enum and the sheet list from MetagameDataSheets, which ties each table type
 * to a target path. The first test pins numeric values of the enum; the others walk the sheets,
 * first for gaps and duplicates, then for the exact target text. TargetOf is the lookup the last
 * test uses to get from a type to its target.
 */
#include "data/tables/TableSheet.h"
#include "data/tables/TableType.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace Metagame::MetagameTablesData {
namespace {

// Unknown lies inside the range rather than at its end: 78 to 80 are members too, so it cannot
// serve as an upper bound. Inserting a member in the middle shifts every implicit value after it
// and fails here.
TEST(TableTypeTest, HasItsEightyOneMembersWithUnknownAtSeventySeven) {
    EXPECT_EQ(Runtime::EnumMembers<TableType>().size(), 81u);
    EXPECT_EQ(static_cast<int>(TableType::GameItems), 0);
    EXPECT_EQ(static_cast<int>(TableType::Difficulty), 20);
    EXPECT_EQ(static_cast<int>(TableType::ViralityDrops), 76);
    EXPECT_EQ(static_cast<int>(TableType::Unknown), 77);
    EXPECT_EQ(static_cast<int>(TableType::PupZemliEventRewardData), 80);
    EXPECT_EQ(Runtime::EnumParse<TableType>("PupZemliEventMissions"), TableType::PupZemliEventMissions);
}

TEST(TableSheetTest, EverySheetKindButThreeFillsOneTableOnce) {
    std::map<TableType, int> seen;
    std::set<std::string_view> targets;
    // Both directions are needed: the set catches two sheets writing to one target, the map
    // catches two sheets for one type.
    for (const TableSheet& sheet : MetagameDataSheets()) {
        ++seen[sheet.tableType];
        EXPECT_TRUE(targets.insert(sheet.target).second) << sheet.target << " is filled twice";
    }
    for (const auto& member : Runtime::EnumMembers<TableType>()) {
        const bool fillsNothing = member.value == TableType::HeroLevels || member.value == TableType::ViralityDrops ||
                                  member.value == TableType::Unknown;
        // Indexing the map creates a zero entry for a type no sheet mentioned, so a missing sheet
        // reads as 0. With 81 members and three exceptions, 78 types must count exactly 1.
        EXPECT_EQ(seen[member.value], fillsNothing ? 0 : 1) << member.name;
    }
}

// Returns the first match in sheet order, or an empty view when no sheet has the type, so a
// missing sheet shows up below as a text mismatch.
std::string_view TargetOf(TableType type) {
    for (const TableSheet& sheet : MetagameDataSheets())
        if (sheet.tableType == type)
            return sheet.target;
    return {};
}

TEST(TableSheetTest, EquipmentFillsHeroAndSlotAndEventsTheirKind) {
    // Heroes in HeroType order, slots weapon, armour, shoulders.
    const std::string heroes[] = {"Alesha", "Dobrynya", "Ilya"};
    const std::string slots[] = {"Weapons", "Armors", "Shoulders"};
    // The loop indices are the indices in the target: h = 1 and s = 2 build "DobrynyaShoulders",
    // which must fill "EquipingItems[1].Equips[2].Items". Each built name has to be a TableType
    // member, since the parse result is dereferenced directly.
    for (int h = 0; h < 3; ++h)
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(TargetOf(*Runtime::EnumParse<TableType>(heroes[h] + slots[s])),
                      "EquipingItems[" + std::to_string(h) + "].Equips[" + std::to_string(s) + "].Items");

    // GameEventType order: missions, event rows, rewards.
    const std::string kinds[][3] = {
        {"EventsMissions", "BigRacingEvent", "BigRacingRewards"},
        {"HorseOnThroneEventsMissions", "HorseOnThroneEvent", "HorseOnThroneRewards"},
        {"BogatyrTournamentEventsMissions", "BogatyrTournamentEvent", "BogatyrTournamentRewards"},
        {"LookingForYouthEventsMissions", "LookingForYouthEvent", "LookingForYouthRewards"},
        {"StealGoldGamumuEventsMissions", "StealGoldGamumuEvent", "StealGoldGamumuRewards"},
        {"LittleFancyKnyazEventsMissions", "LittleFancyKnyazEvent", "LittleFancyKnyazRewards"},
        {"PupZemliEventMissions", "PupZemliEvent", "PupZemliEventRewardData"},
    };
    // The table names stay the same for every event kind and only the index changes: k = 6, t = 2
    // gives "GameEventDataInfo[6].BigRacingRewardData".
    const std::string tables[] = {"GameEventMissionsData", "BigRacingEventData", "BigRacingRewardData"};
    for (int k = 0; k < 7; ++k)
        for (int t = 0; t < 3; ++t)
            EXPECT_EQ(TargetOf(*Runtime::EnumParse<TableType>(kinds[k][t])),
                      "GameEventDataInfo[" + std::to_string(k) + "]." + tables[t]);

    // These targets are not spelled like their enum members, so they cannot be derived from the
    // name.
    EXPECT_EQ(TargetOf(TableType::Researchs), "ResearchItems");
    EXPECT_EQ(TargetOf(TableType::Difficulty), "Difficulties");
    EXPECT_EQ(TargetOf(TableType::Inventory), "InvItems");
    EXPECT_EQ(TargetOf(TableType::GameMode), "GameModes");
}

} // namespace
} // namespace Metagame::MetagameTablesData
