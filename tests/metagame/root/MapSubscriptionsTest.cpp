/*
 * Checks two things the map root sets up while it lives: the start steps' hold on the daily-gift
 * perk row, and the controller that appears once subscriptions are unlocked. The first test fires
 * the row's actions itself, before and after the map is destroyed, and compares the emeralds. The
 * second builds a new player and scene for each case and listens for the record pushed to the UI.
 */
#include "tests/metagame/root/MapSceneTestSupport.h"

#include "metagame/store/SubscribeInfo.h"

#include "data/inventory/Inventory.h"
#include "data/models/CurrencyType.h"
#include "data/tables/MetagameData.h"
#include "platform/engine/Object.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Metagame::EntityType;
using Metagame::MetagameTablesData::GameBuffData;
using Metagame::MetagameTablesData::GameBuffType;
using MetagameRootTesting::MapSceneFixture;

class MapSubscriptionsTest : public MapSceneFixture {
protected:
    // Returns the row inside the player's tables, not a copy: the subscribers are attached to that
    // very row, and the reference is good only while the tables live.
    const GameBuffData& DailyGiftRow(Data::GlobalData& data) {
        for (const GameBuffData& row : data.GetMetagameData()->GameBuffsData)
            if (row.GetGameBuffType() == GameBuffType::DailyGift)
                return row;
        throw std::logic_error("the sample tables have a daily-gift perk row");
    }
    static std::int32_t Emeralds(Data::GlobalData& data) {
        return data.GetInventory()->GetCarrencyCount(Metagame::CurrencyType::Emerald, 0);
    }
};

TEST_F(MapSubscriptionsTest, TheStartStepsHoldTheDailyGiftRowWhileTheMapLivesAndAPerkChangeAfterItReachesNothing) {
    Data::GlobalData& data = Player({});
    StartedScene(false);
    const GameBuffData& row = DailyGiftRow(data);
    ASSERT_EQ(row.actions().activationCount(), 1u);
    ASSERT_EQ(row.actions().dailyCount(), 1u);

    const std::int32_t before = Emeralds(data);
    row.ActivationAction(true);
    scenario.Tick();
    EXPECT_EQ(Emeralds(data), before + 30) << "the sample row's gift";
    EXPECT_TRUE(ui->IsOpenedDailyGiftPopup());

    Engine::Object::Destroy(map);
    scenario.Tick();
    // The counts are checked as well as the emeralds, since a handler left behind would show here
    // even if it granted nothing.
    EXPECT_EQ(row.actions().activationCount(), 0u);
    EXPECT_EQ(row.actions().dailyCount(), 0u);
    // The row belongs to the player's tables and outlives the map, so it can still be fired when
    // the start steps are gone.
    row.ActivationAction(true);
    row.DailyAction();
    scenario.Tick();
    EXPECT_EQ(Emeralds(data), before + 30);
}

TEST_F(MapSubscriptionsTest, TheRootCreatesTheSubscriptionControllerOnceSubscriptionsUnlock) {
    struct Case {
        const char* name;
        std::vector<std::string> finished;
        bool created;
    };
    const std::vector<Case> cases = {
        {"locked", {"01_001_Mission"}, false},
        {"unlocked by its story mission", {"01_001_Mission", "01_008_Mission"}, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Data::GlobalData& data = Player(test.finished);
        Metagame::MetagameController& root = Scene();
        std::vector<std::shared_ptr<Metagame::Store::SubscribeInfo>> pushed;
        // Registered before the first tick, so that a record pushed while the root starts is not
        // missed.
        ui->RegisterEntityRefresher(UI::Metagame::OperationType::Register, EntityType::StoreSubscriptionSlot_1,
                                    [&pushed](const std::shared_ptr<Metagame::BaseRefreshInfo>& info) {
                                        // The cast gives null for a record of another type, which
                                        // the ASSERT_TRUE below would catch.
                                        pushed.push_back(
                                            std::dynamic_pointer_cast<Metagame::Store::SubscribeInfo>(info));
                                    });
        scenario.Tick(0.05, 3);
        EXPECT_EQ(root.subscriptionsControllerUnlocked(), test.created);
        EXPECT_EQ(!pushed.empty(), test.created);
        if (!pushed.empty()) {
            ASSERT_TRUE(pushed.back());
            EXPECT_EQ(pushed.back()->SubscriptionName, "subscription_bogatyr");
        }
        // Done inside the case, while `pushed` still exists, because the refresher holds a
        // reference to it. The player's root goes too, as the next case brings its own finished
        // missions.
        Engine::Object::Destroy(map);
        Engine::Object::Destroy(&data.sceneObject());
        scenario.Tick();
    }
}

} // namespace
