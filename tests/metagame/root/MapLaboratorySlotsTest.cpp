/*
 * Starts the map scene for a prepared player and checks what its laboratory, research and helper
 * controllers push to the UI. The player's missions and running research are set before the scene
 * loads, because the controllers start over that saved state. The refreshers are registered only
 * after start-up, so the test then redraws the whole inventory to collect a record for each id it
 * looks up. The last step moves time to the end of the research and waits for a further push to
 * change the recorded state.
 */
#include "tests/metagame/root/MapRootTestSupport.h"

#include "core/time/GameDateTime.h"
#include "data/inventory/Inventory.h"
#include "data/models/ResearchModel.h"
#include "data/tables/MetagameData.h"
#include "data/views/EquipmentLaboratoryItemInfo.h"
#include "data/views/LaboratoryItemInfo.h"
#include "data/views/PlayerHelperItemInfo.h"
#include "data/views/ResearchItemInfo.h"
#include "game/presentation/Registration.h"
#include "metagame/laboratory/LaboratoryController.h"
#include "metagame/laboratory/PlayerHelpersController.h"
#include "metagame/laboratory/ResearchController.h"
#include "platform/bundles/PackagedContent.h"
#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/TimeSpan.h"
#include "ui/metagame/MetaGameUIController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Halvo::Core::TimeUtils::GameDateTime;
using Metagame::Laboratory::ResearchItemState;

// The last record of each kind pushed for each id.
struct Shown {
    // A later push for the same id replaces the earlier one, so a lookup after the drain sees the
    // final state and not the first.
    void Laboratory(const Metagame::LaboratoryItemInfo& info) { laboratory.insert_or_assign(info.GetID(), info); }
    void Equipment(const Metagame::EquipmentLaboratoryItemInfo& info) {
        // Keyed by the id of the inventory item inside the record, which lets the test look up the
        // laboratory and equipment records of one item under the same id.
        equipment.insert_or_assign(info.Item.ID(), info);
    }
    void Research(const Metagame::ResearchItemInfo& info) { research.insert_or_assign(info.GetID(), info); }
    void Helper(const Metagame::PlayerHelperItemInfo& info) { helpers.insert_or_assign(info.InvItem->ID(), info); }

    std::map<std::string, Metagame::LaboratoryItemInfo> laboratory;
    std::map<std::string, Metagame::EquipmentLaboratoryItemInfo> equipment;
    std::map<std::string, Metagame::ResearchItemInfo> research;
    std::map<std::string, Metagame::PlayerHelperItemInfo> helpers;
};

// The sample map scene over the packed content, for a player with three story missions finished and the gold
// research running for another hour.
class MapLaboratorySlotsTest : public MetagameRootTesting::MapRootFixture {
protected:
    // Runs before the test body, so the packed content is in place by the time the player is
    // created and the scene is loaded.
    MapLaboratorySlotsTest() { PackedMapContent(); }

    // Every entry redrawn through the map's UI controller, the queue drained.
    void RedrawAll(Data::GlobalData& data) {
        Metagame::Inventory::Inventory& inventory = *data.GetInventory();
        // Borrowed pointers: the inventory keeps ownership, and the list is needed only for the
        // SetModified call.
        std::vector<Metagame::MetagameTablesData::InventoryItems::InventoryItem*> entries;
        for (const auto& entry : inventory.Items())
            entries.push_back(entry.get());
        inventory.SetModified(entries);
        // A fatal assertion leaves only this helper, so the caller wraps the call in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_TRUE(scenario.DrainUntil([&] { return inventory.IsItemRefreshed(); }));
    }

    Shown shown;
};

TEST_F(MapLaboratorySlotsTest, TheStartCreatesTheLaboratoryResearchAndHelpersOverTheSavedStateAndTheMapsUI) {
    Data::GlobalData& data = Player({"01_001_Mission", "01_002_Mission", "01_003_Mission"});
    Metagame::Laboratory::ResearchModel& research = *data.GetResearchModel();
    research.ResearchID = "Research_Gold";
    // The end is stored as a point in time, not a duration; the same value is compared with the
    // pushed CompleteResearchTime further down.
    research.SetResearchTime(GameDateTime::Now() + Runtime::TimeSpan::FromHours(1));
    LoadingWindow();
    Engine::SceneManager::LoadScene("Scenes/Map", Engine::LoadSceneMode::Additive);
    scenario.Tick();
    const auto roots = Engine::Object::FindObjectsOfType<Metagame::MetagameController>();
    ASSERT_EQ(roots.size(), 1u);
    // Finding the root is not enough: its slots are read only once it reports its data as
    // initialised.
    ASSERT_TRUE(scenario.DrainUntil([&] { return roots[0]->dataInited(); }));
    Metagame::MapControllerSlots& slots = roots[0]->controllerSlots();
    // The cast yields null both for an empty slot and for a controller of another type, so one
    // check covers both.
    EXPECT_NE(dynamic_cast<Metagame::Laboratory::LaboratoryController*>(slots.laboratory.get()), nullptr);
    EXPECT_NE(dynamic_cast<Metagame::Laboratory::ResearchController*>(slots.research.get()), nullptr);
    EXPECT_NE(dynamic_cast<Metagame::Laboratory::PlayerHelpersController*>(slots.playerHelpers.get()), nullptr);

    const auto uis = Engine::Object::FindObjectsOfType<UI::Metagame::MetaGameUIController>();
    ASSERT_EQ(uis.size(), 1u);
    UI::Metagame::MetaGameUIController& ui = *uis[0];
    using Metagame::EntityType;
    // The subscriptions last until the end of the test, so the final wait still receives pushes.
    // They write into the fixture's member, which outlives this array.
    const Runtime::ScopedSubscription held[] = {
        ui.RegisterEntityRefresher(EntityType::LaboratoryItem, &shown, &Shown::Laboratory),
        ui.RegisterEntityRefresher(EntityType::EquipmentLaboratoryItem, &shown, &Shown::Equipment),
        ui.RegisterEntityRefresher(EntityType::ResearchItem, &shown, &Shown::Research),
        ui.RegisterEntityRefresher(EntityType::PlayerHelper, &shown, &Shown::Helper)};
    ASSERT_NO_FATAL_FAILURE(RedrawAll(data));

    // The laboratory: the global inventory's bombs and potions, with the tables' battle limit.
    for (const char* id : {"Bomb_Fire_1", "Potion_Heal_1"}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(shown.laboratory.contains(id));
        // The expected count is read from the inventory itself, so the check does not depend on
        // how many items the player starts with.
        EXPECT_EQ(shown.laboratory.at(id).CountItems, data.GetInventory()->GetItem(id)->Count());
        ASSERT_TRUE(shown.equipment.contains(id));
        EXPECT_EQ(shown.equipment.at(id).MaxCountItems, 5);
    }

    // Research: the saved progress decides the locks, the saved research model the running subject.
    struct Subject {
        const char* id;
        ResearchItemState state;
    };
    for (const Subject& subject : {Subject{"Research_Gold", ResearchItemState::Researching},
                                   Subject{"Research_AleshaSword", ResearchItemState::Requirement},
                                   Subject{"Research_Herbage", ResearchItemState::Lock}}) {
        SCOPED_TRACE(subject.id);
        ASSERT_TRUE(shown.research.contains(subject.id));
        // Comparing names rather than raw enum values makes a failure print readable states.
        EXPECT_EQ(Runtime::EnumName(shown.research.at(subject.id).State), Runtime::EnumName(subject.state));
    }
    EXPECT_EQ(shown.research.at("Research_Gold").CompleteResearchTime, research.ResearchTime());
    EXPECT_FLOAT_EQ(shown.research.at("Research_AleshaSword").PricePreMinute, 0.25f);

    // Helpers: at player level 1 the wolf's first step asks for level 2.
    ASSERT_TRUE(shown.helpers.contains("Helper_Wolf"));
    EXPECT_EQ(shown.helpers.at("Helper_Wolf").PlayerLevelRequirement, 2);

    // The end of the research is waited for on the root: once the hour has passed it shows complete.
    scenario.Advance(Runtime::TimeSpan::FromHours(1));
    // Nothing is redrawn by hand here: the recorded state can turn to Complete only through a push
    // made by the running map. Waiting for the inventory as well means the queue is drained when
    // the test ends.
    ASSERT_TRUE(scenario.DrainUntil([&] {
        return shown.research.at("Research_Gold").State == ResearchItemState::Complete &&
               data.GetInventory()->IsItemRefreshed();
    }));
}

} // namespace
