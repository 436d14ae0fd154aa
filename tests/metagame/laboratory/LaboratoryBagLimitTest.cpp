#include "metagame/laboratory/LaboratoryController.h"

#include "tests/common/SampleTables.h"
#include "tests/common/Scenario.h"

#include "data/tables/GameBuffLookup.h"
#include "data/views/EquipmentLaboratoryItemInfo.h"
#include "platform/engine/SceneObject.h"
#include "ui/metagame/MetaGameUIController.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Metagame::Laboratory {
namespace {

using MetagameTablesData::GameBuffType;
using MetagameTablesData::ItemType;

// The sample sheets allow 5 bombs and 5 potions a battle; the bag perk raises both to 8.
constexpr std::int32_t PlainLimit = 5;
constexpr std::int32_t BagLimit = 8;

// A player over the sample tables whose perks the test switches, the laboratory showing its bomb and potion
// slots on the map's UI hub.
class LaboratoryBagLimitTest : public ::testing::Test {
protected:
    LaboratoryBagLimitTest() {
        perks = Engine::SceneObject::Create("GlobalData")->AddComponent<TablesTest::SamplePerks>();
        tables = TablesTest::ImportSampleTablesFor(perks);
        inventory.Initialization(progress, *tables, upgrades, storyline, research, nullptr);
        ui = Engine::SceneObject::Create("map")->AddComponent<UI::Metagame::MetaGameUIController>();
        subscription =
            ui->RegisterEntityRefresher(EntityType::EquipmentLaboratoryItem, this, &LaboratoryBagLimitTest::Record);
        controller = std::make_unique<LaboratoryController>(tables.get(), &inventory, ui);
        bigBag = MetagameTablesData::FindGameBuff(tables->GameBuffsData, GameBuffType::BigBag);
    }
    ~LaboratoryBagLimitTest() override {
        if (controller)
            controller->Dispose();
    }

    void Record(const EquipmentLaboratoryItemInfo& info) { limits[info.Item.ID()].push_back(info.MaxCountItems); }
    // The subscription controller's switch of the perk: the answer changes, then its rows' reactions run.
    void SwitchBag(bool active) {
        if (active)
            perks->active.insert(GameBuffType::BigBag);
        else
            perks->active.erase(GameBuffType::BigBag);
        bigBag->ActivationAction(active);
    }
    // Every bomb and potion of the catalogue has been shown `count` times, the last with `limit`.
    void ExpectShown(std::size_t count, std::int32_t limit) {
        std::size_t kinds = 0;
        for (const auto* item : tables->GetGameItems()) {
            if (item->GetItemType() != ItemType::BombItem && item->GetItemType() != ItemType::PotionItem)
                continue;
            ++kinds;
            SCOPED_TRACE(item->ID());
            ASSERT_EQ(limits[item->ID()].size(), count);
            EXPECT_EQ(limits[item->ID()].back(), limit);
        }
        EXPECT_EQ(kinds, limits.size());
    }

    Halvo::Testing::Scenario scenario;
    TablesTest::SamplePerks* perks = nullptr;
    std::unique_ptr<MetagameTablesData::MetagameData> tables;
    Inventory::InventoryModel model;
    GameProgressModel progress;
    UpgradeStatisticsModel upgrades;
    StorylineStatisticsModel storyline;
    ResearchModel research;
    Inventory::Inventory inventory{model};
    UI::Metagame::MetaGameUIController* ui = nullptr;
    std::map<std::string, std::vector<std::int32_t>> limits;
    Runtime::ScopedSubscription subscription;
    std::unique_ptr<LaboratoryController> controller;
    const MetagameTablesData::GameBuffData* bigBag = nullptr;
};

TEST_F(LaboratoryBagLimitTest, TheSlotsShowTheBagsLimitWhileItsPerkIsActiveAndThePlainOneOnceItEnds) {
    ASSERT_NE(bigBag, nullptr) << "the sample sheets hold the bag perk";
    inventory.RefreshItemsByType(ItemType::BombItem);
    inventory.RefreshItemsByType(ItemType::PotionItem);
    ASSERT_NO_FATAL_FAILURE(ExpectShown(1, PlainLimit));

    SwitchBag(true);
    ASSERT_NO_FATAL_FAILURE(ExpectShown(2, BagLimit));

    SwitchBag(false);
    ASSERT_NO_FATAL_FAILURE(ExpectShown(3, PlainLimit));

    // Disposed with the map, the laboratory shows nothing more: the slots keep the plain limit.
    controller->Dispose();
    controller.reset();
    SwitchBag(true);
    ASSERT_NO_FATAL_FAILURE(ExpectShown(3, PlainLimit));
}

} // namespace
} // namespace Metagame::Laboratory
