/*
 * Buys a real-money pack through the store window's records in the running game, once with a
 * declined payment and once with success. OpenMap makes two online start-ups with a saved mission
 * between them and waits until the store is ready. BuyShownPack then starts a purchase from the
 * pack on show and plays until the billing service and the window have both answered. The test
 * compares the inventory, the store model and the shown pack before and after each purchase.
 */
#include "tests/app/OnlineGameBoot.h"

#include "data/inventory/Inventory.h"
#include "data/models/CurrencyType.h"
#include "data/models/GameProgressModel.h"
#include "data/models/StoreModel.h"
#include "data/root/GlobalData.h"
#include "metagame/store/IAPStoreInfo.h"
#include "metagame/store/InAppStoreProductViewInfo.h"
#include "metagame/store/StoreWindowStandIn.h"
#include "platform/engine/Object.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/sdk/billing/BillingService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Metagame::EntityType;
using Metagame::Store::IAPStoreInfo;
using Metagame::Store::InAppStoreProductViewInfo;
using Metagame::Store::StoreControllerState;

constexpr const char* FirstSaleProduct = "com.halvo.game.gems_medium_first";
constexpr const char* RegularProduct = "com.halvo.game.gems_medium";

// The packed game on the map, online, for a player who has finished the first story mission, with the store
// stand-in selling the sample catalogue.
class InAppStoreBootTest : public AppTesting::OnlineGameBoot {
protected:
    // The billing service is one object for the whole process. Resetting it before any boot keeps
    // another test's catalogue and calls out of this one.
    InAppStoreBootTest() { Engine::Sdk::Billing::BillingService::Reset(); }

    void OpenMap() {
        Engine::Preferences::SetInt("IntroShowed", 1);
        ASSERT_EQ(BootOnline(), "Scenes/Levels/Level_01_001") << Errors();
        Data::GlobalData* first = Data::GlobalData::instance();
        first->GetGameProgress()->AddFinishedMission("01_001_Mission");
        first->SaveGame();
        NewRun();
        ASSERT_EQ(BootOnline(), "Scenes/Map") << Errors();
        // The map's own run from here: the second start-up's package loading is the boot suite's concern.
        quiet.Clear();
        // `first` was taken in the run that NewRun ended, so the instance is fetched again for the
        // second run.
        data = Data::GlobalData::instance();
        ASSERT_NE(data, nullptr);
        // The window is checked first because State and Pack both read through it without a check
        // of their own. Valid together with a pack means that a purchase can start.
        ASSERT_TRUE(PlayUntil([this] {
            window = Engine::Object::FindObjectOfType<Metagame::Store::StoreWindowStandIn>();
            return window && State() == StoreControllerState::Valid && Pack();
        })) << Errors();
    }

    StoreControllerState State() const {
        // Before the first record arrives the answer is Unknown, which keeps the waits going.
        const auto info = window->Last<IAPStoreInfo>(EntityType::IAPStoreWindow);
        return info ? info->StoreControllerState : StoreControllerState::Unknown;
    }
    // The pack the second jeweller place shows.
    std::shared_ptr<InAppStoreProductViewInfo> Pack() const {
        return window->Last<InAppStoreProductViewInfo>(EntityType::StoreJewelryPlace_2);
    }
    std::int32_t Emeralds() const { return data->GetInventory()->GetCarrencyCount(Metagame::CurrencyType::Emerald, 0); }
    std::int32_t RareChests() const {
        // The inventory may have no entry for a chest that was never owned, and that counts as
        // zero.
        const auto* item = data->GetInventory()->GetItem("Chest_Rare");
        return item ? item->Count() : 0;
    }
    // Buys the shown pack and plays until the store has answered and the window has its state back.
    void BuyShownPack() {
        const std::string call = "Purchase:" + Pack()->ProductID;
        // The service keeps its earlier calls, so the wait compares with a count taken before the
        // purchase. When the same product is bought again after one call, it waits for the second.
        const int calls = store().CountCalls(call);
        // The purchase pushes StartBuy first and its result later. From 4 pushes, StartBuy makes
        // 5, and only 6 or more shows that the answer has come back.
        const int pushes = window->PushCount(EntityType::IAPStoreWindow);
        Pack()->BuyItem(nullptr);
        // No frame runs in between, so BuyItem itself has to put the window into StartBuy.
        ASSERT_EQ(State(), StoreControllerState::StartBuy);
        ASSERT_TRUE(PlayUntil([&] {
            return store().CountCalls(call) == calls + 1 &&
                   window->PushCount(EntityType::IAPStoreWindow) > pushes + 1 && State() == StoreControllerState::Valid;
        })) << Errors();
    }
    static Engine::Sdk::Billing::BillingService& store() { return Engine::Sdk::Billing::BillingService::Instance(); }

    Data::GlobalData* data = nullptr;
    Metagame::Store::StoreWindowStandIn* window = nullptr;
};

TEST_F(InAppStoreBootTest, TheFirstSalePackBoughtThroughTheStoreWindowFillsTheInventoryAndGivesWay) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    ASSERT_EQ(Pack()->ProductID, FirstSaleProduct);
    EXPECT_EQ(Pack()->FirstSale, 50);
    const std::int32_t emeralds = Emeralds();
    const std::int32_t chests = RareChests();

    // A declined payment changes nothing.
    store().SetPurchaseStatus(FirstSaleProduct, Engine::Sdk::Billing::PurchaseStatus::FailPaymentDeclined);
    // The state returns to Valid after a refusal too, so BuyShownPack succeeds here although
    // nothing was bought. The checks below tell the two outcomes apart.
    ASSERT_NO_FATAL_FAILURE(BuyShownPack());
    EXPECT_EQ(Emeralds(), emeralds);
    EXPECT_EQ(RareChests(), chests);
    EXPECT_TRUE(data->GetStoreModel()->BoughtProductIDs.empty());
    EXPECT_EQ(Pack()->ProductID, FirstSaleProduct);

    store().SetPurchaseStatus(FirstSaleProduct, Engine::Sdk::Billing::PurchaseStatus::Success);
    ASSERT_NO_FATAL_FAILURE(BuyShownPack());
    // The gains are measured from the counts taken at the start, so they do not depend on what the
    // sample player owns.
    EXPECT_EQ(Emeralds(), emeralds + 450);
    EXPECT_EQ(RareChests(), chests + 1);
    // The model keeps the ID of the store row, not the billing product's ID. With that row bought,
    // the same place shows the regular pack.
    EXPECT_EQ(data->GetStoreModel()->BoughtProductIDs, std::vector<std::string>{"Store_Gems_Medium"});
    EXPECT_EQ(Pack()->ProductID, RegularProduct);
    // The log was last cleared in OpenMap, so the declined payment must not have left a warning
    // either.
    EXPECT_EQ(Errors(), "");
}

} // namespace
