#include "metagame/store/IAPStoreController.h"
#include "metagame/store/IAPStoreInfo.h"
#include "metagame/store/InAppStoreProductViewInfo.h"
#include "tests/data/root/GlobalDataTestSupport.h"
#include "tests/metagame/iap/IAPTestSupport.h"
#include "tests/ui/metagame/DialogTestSupport.h"

#include "data/inventory/Inventory.h"
#include "data/models/CurrencyType.h"
#include "data/models/StoreModel.h"
#include "data/models/StoreStatisticsModel.h"
#include "data/models/StorylineStatisticsModel.h"
#include "data/tables/MetagameData.h"
#include "platform/sdk/billing/BillingService.h"
#include "ui/metagame/GameTextSettings.h"
#include "ui/metagame/MetaGameUIController.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Metagame::Store {
namespace {

using Engine::Sdk::Billing::BillingProductType;
using Engine::Sdk::Billing::PurchaseStatus;
using States = std::vector<StoreControllerState>;

// Both products belong to one pack and share a slot: this one is offered until the pack has been
// bought, then the regular one takes its place.
constexpr const char* FirstSaleProduct = "com.halvo.game.gems_medium_first";
constexpr const char* RegularProduct = "com.halvo.game.gems_medium";

// The global data root over the sample tables, the map's UI controller with the shared dialog, the in-app store's
// window and its jeweller places as recorded refreshers, and the store stand-in listing the sample packs but the
// small one.
class IAPStoreControllerTest : public Data::Testing::GlobalDataFixture {
protected:
    IAPStoreControllerTest() {
        // The service is one shared instance, so without the reset the catalogue, call counts and
        // purchase answers of an earlier test could reach this one.
        Engine::Sdk::Billing::BillingService::Reset();
        Engine::Sdk::Billing::BillingCatalogue catalogue;
        catalogue._isoCurrencyCode = "USD";
        catalogue._products = {{FirstSaleProduct, BillingProductType::Consumable, "$0.99", "0.99"},
                               {RegularProduct, BillingProductType::Consumable, "$1.99", "1.99"},
                               {"com.halvo.game.gems_large", BillingProductType::Consumable, "$4.99", "4.99"}};
        store().AddProducts(catalogue);
        data = &Create();
        EXPECT_EQ(Data::GlobalData::instance(), data); // loads the fresh save
        texts->SetTextSettings(
            {{UI::Metagame::MetagameTextSettingType::UserCancelPurchase, "cancel_title", "cancel_text"}});
        ui->SetTextSettings(texts.get());
        ui->SetSimpleDialog(parts.dialog);
        // The refreshers are registered before a controller exists, because its first state,
        // Unknown, is pushed while it is being created. The shared pointers are kept, so tests can
        // call a record's callbacks after newer records have arrived.
        for (EntityType entity : {EntityType::IAPStoreWindow, EntityType::StoreJewelryPlace_1,
                                  EntityType::StoreJewelryPlace_2, EntityType::StoreJewelryPlace_3})
            ui->RegisterEntityRefresher(
                UI::Metagame::OperationType::Register, entity,
                [this, entity](const std::shared_ptr<BaseRefreshInfo>& info) { pushed[entity].push_back(info); });
        scenario.Tick();
    }
    ~IAPStoreControllerTest() override {
        // The pointer is null when a test made no controller or has reset it. Tests that dispose
        // the controller themselves but keep the pointer cause a second Dispose here, which it has
        // to tolerate.
        if (controller)
            controller->Dispose();
    }

    static Engine::Sdk::Billing::BillingService& store() { return Engine::Sdk::Billing::BillingService::Instance(); }

    IAPStoreController& Make() {
        // The new controller is constructed before the assignment destroys the old one. A test
        // that calls Make again therefore disposes the old one first, so that two are not active
        // at once. Both work on the same data, so purchases carry over.
        controller = std::make_unique<IAPStoreController>(
            data->GetMetagameData(), data->GetInventory(), data->GetGameProgress(), data->GetStorylineStatisticsModel(),
            data->GetStoreStatisticsModel(), &data->GetIAPProducts(), ui, data->GetStoreModel(), iap);
        Settle();
        return *controller;
    }
    // Frames until the connectivity check's and the store's answers are in.
    void Settle() {
        // A fixed number of frames instead of a wait for a result, so tests that expect nothing to
        // happen can use it too.
        for (int frame = 0; frame < 5; ++frame)
            scenario.Tick();
    }
    // The states come in push order since the last clear of the list, repeats included, so a
    // comparison checks the whole path and not just its end. A record pushed to the window has to
    // be an IAPStoreInfo, as the cast is not checked.
    States WindowStates() const {
        States states;
        if (const auto found = pushed.find(EntityType::IAPStoreWindow); found != pushed.end())
            for (const auto& info : found->second)
                states.push_back(std::dynamic_pointer_cast<IAPStoreInfo>(info)->StoreControllerState);
        return states;
    }
    std::shared_ptr<IAPStoreInfo> Window() const { return Last<IAPStoreInfo>(EntityType::IAPStoreWindow); }
    std::shared_ptr<InAppStoreProductViewInfo> Slot(EntityType slot) const {
        return Last<InAppStoreProductViewInfo>(slot);
    }
    // Gives null when nothing was pushed to the entity or its newest record has another type.
    template <class T> std::shared_ptr<T> Last(EntityType entity) const {
        const auto found = pushed.find(entity);
        return found == pushed.end() || found->second.empty() ? nullptr
                                                              : std::dynamic_pointer_cast<T>(found->second.back());
    }
    // An item missing from the inventory counts as 0, so a difference can be taken before the
    // first grant.
    std::int32_t Count(const std::string& id) const {
        const MetagameTablesData::InventoryItems::InventoryItem* item = data->GetInventory()->GetItem(id);
        return item ? item->Count() : 0;
    }
    const std::vector<std::string>& Bought() const { return data->GetStoreModel()->BoughtProductIDs; }

    Data::GlobalData* data = nullptr;
    // Declared before the UI controller and the dialog parts, whose initialisers use it; members
    // are initialised in order of declaration.
    Engine::SceneObject* root = Engine::SceneObject::Create("ui");
    UI::Metagame::MetaGameUIController* ui = root->AddComponent<UI::Metagame::MetaGameUIController>();
    DialogTest::DialogParts parts{root};
    std::shared_ptr<UI::Metagame::GameTextSettings> texts = std::make_shared<UI::Metagame::GameTextSettings>();
    std::shared_ptr<IAP::Testing::TestHost> iap = std::make_shared<IAP::Testing::TestHost>();
    std::map<EntityType, std::vector<std::shared_ptr<BaseRefreshInfo>>> pushed;
    // Declared last and so destroyed first, while the UI, the host and the recorded lists still
    // exist.
    std::unique_ptr<IAPStoreController> controller;
};

TEST_F(IAPStoreControllerTest, TheWindowHearsTheLoadingStatesFromCreationOn) {
    struct Case {
        const char* name;
        bool online;
        bool failInit;
        States states;
    };
    // The loaded list stays for the run: the load that succeeds comes last.
    const std::vector<Case> cases = {
        {"offline", false, false, {StoreControllerState::Unknown, StoreControllerState::NoInternetAccess}},
        {"the store fails to start",
         true,
         true,
         {StoreControllerState::Unknown, StoreControllerState::WaitLoadingStore,
          StoreControllerState::FillProductError}},
        {"online",
         true,
         false,
         {StoreControllerState::Unknown, StoreControllerState::WaitLoadingStore, StoreControllerState::Valid}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        pushed.clear();
        // The connection and the store's answer have to be set before Make, which creates the
        // controller and runs the whole load.
        iap->online = test.online;
        store().FailInit(test.failInit);
        Make();
        EXPECT_EQ(WindowStates(), test.states);
        ASSERT_TRUE(Window());
        // The callbacks must be there in the failed states too, since a retry goes through the
        // window's newest record.
        EXPECT_TRUE(Window()->ProductsRefresh && Window()->SetOpenedFrom);
        // Prices come only from a loaded list.
        ASSERT_TRUE(Slot(EntityType::StoreJewelryPlace_3));
        // The slot is filled even without a loaded list, but then its price text is empty.
        EXPECT_EQ(Slot(EntityType::StoreJewelryPlace_3)->LocalizedPrice,
                  test.states.back() == StoreControllerState::Valid ? "$4.99" : "");
        // Disposed before the next pass calls Make, so this controller adds no states to the next
        // case.
        controller->Dispose();
    }
}

TEST_F(IAPStoreControllerTest, OfflineTheWindowsRetryLoadsTheStoreOnceOnline) {
    iap->online = false;
    Make();
    ASSERT_EQ(WindowStates().back(), StoreControllerState::NoInternetAccess);

    iap->online = true;
    Window()->ProductsRefresh();
    Settle();
    // The retry goes from NoInternetAccess straight to Valid, without the WaitLoadingStore that a
    // controller created online passes through.
    EXPECT_EQ(WindowStates(), (States{StoreControllerState::Unknown, StoreControllerState::NoInternetAccess,
                                      StoreControllerState::Valid}));
    const auto pack = Slot(EntityType::StoreJewelryPlace_2);
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->LocalizedPrice, "$0.99");
    EXPECT_EQ(pack->IsoCurrencyCode, "USD");
    EXPECT_EQ(pack->FirstSale, 50);

    // Once loaded, a refresh only checks the connection.
    const int inits = store().CountCalls("Initialize");
    Window()->ProductsRefresh();
    Settle();
    EXPECT_EQ(store().CountCalls("Initialize"), inits);
    EXPECT_EQ(WindowStates().back(), StoreControllerState::Valid);
}

TEST_F(IAPStoreControllerTest, TheFirstSalePackGrantsItsWholePackThenGivesWayToTheRegularPack) {
    Make();
    const auto firstSale = Slot(EntityType::StoreJewelryPlace_2);
    ASSERT_TRUE(firstSale);
    EXPECT_EQ(firstSale->ProductID, FirstSaleProduct);
    EXPECT_EQ(firstSale->BaseProductID, RegularProduct);
    EXPECT_EQ(firstSale->BadgeType, BadgeType::FirstSale);
    EXPECT_EQ(firstSale->Count, 450);
    // This is the regular product's price of 1.99, while the first-sale product is listed at 0.99.
    EXPECT_EQ(firstSale->SalePrice, *Runtime::Decimal::Parse("1.99"));
    ASSERT_TRUE(Slot(EntityType::StoreJewelryPlace_3)) << "a pack without a first sale is on sale at once";
    EXPECT_EQ(Slot(EntityType::StoreJewelryPlace_3)->BadgeType, BadgeType::Profitably);

    const std::int32_t emeralds = Count("Currency_Emerald");
    const std::int32_t chests = Count("Chest_Rare");
    // Set before the purchase, as the event checked below has to name the screen from which the
    // store was opened.
    Window()->SetOpenedFrom(Data::FromScreen::ShortOfMoney);
    bool called = false;
    // The checks run inside the callback to prove that the items and the purchase record are in
    // place before it is called. It then throws, and the expectations after Settle show that
    // neither the grant nor the return to Valid depends on it succeeding.
    firstSale->BuyItem([&] {
        called = true;
        EXPECT_EQ(Count("Currency_Emerald"), emeralds + 450) << "granted before the window hears of it";
        EXPECT_EQ(Bought(), std::vector<std::string>{"Store_Gems_Medium"});
        throw std::runtime_error("the window's callback fails");
    });
    // No frame has run since the tap, so StartBuy is pushed within BuyItem itself. Its record has
    // no refresh callback, so the window cannot ask for a reload through it during the purchase.
    EXPECT_EQ(WindowStates().back(), StoreControllerState::StartBuy);
    EXPECT_FALSE(Window()->ProductsRefresh);
    Settle();

    EXPECT_TRUE(called);
    EXPECT_EQ(Count("Currency_Emerald"), emeralds + 450);
    EXPECT_EQ(Count("Chest_Rare"), chests + 1) << "every item of the pack";
    // The purchase is recorded under the pack's store ID, not under the billing product, so buying
    // the first-sale product also counts for the regular one.
    EXPECT_EQ(Bought(), std::vector<std::string>{"Store_Gems_Medium"});
    EXPECT_EQ(data->GetStoreStatisticsModel()->GetPayingPlayerType(), PayingPlayerType::Paid);
    // The pack brings two kinds of item but leaves one statistics entry, under the billing
    // product.
    EXPECT_EQ(data->GetStorylineStatisticsModel()->ChangeStats,
              (std::vector<ChangeStatistics>{{ChangeType::Earn, FirstSaleProduct, 1,
                                              MetagameTablesData::InventoryItems::ChangeAmountReason::BuyIAPInStore}}));
    EXPECT_EQ(WindowStates().back(), StoreControllerState::Valid);

    // Read again because the earlier record still describes the first-sale product; the slot's
    // newest one has the regular product.
    const auto regular = Slot(EntityType::StoreJewelryPlace_2);
    ASSERT_TRUE(regular);
    EXPECT_EQ(regular->ProductID, RegularProduct);
    EXPECT_EQ(regular->BadgeType, BadgeType::Popularly);
    EXPECT_EQ(regular->FirstSale, 0);

    ASSERT_EQ(iap->recorded.events.size(), 1u);
    const auto& parameters = iap->recorded.events[0]->parameters;
    const auto param = [&](const std::string& name) {
        for (const auto& [key, value] : parameters)
            if (key == name)
                return std::get<std::string>(value);
        // A missing parameter gives this text, so the comparison fails with a readable value.
        return std::string("<none>");
    };
    EXPECT_EQ(param("ItemID"), FirstSaleProduct);
    EXPECT_EQ(param("BaseItemID"), RegularProduct);
    EXPECT_EQ(param("FromScreen"), "ShortOfMoney");

    // The regular pack again and again: recorded once, granted each time.
    regular->BuyItem(nullptr);
    Settle();
    // Two purchases of 450 make 900. The chest count stays at one more than at the start, as the
    // regular pack brings none.
    EXPECT_EQ(Count("Currency_Emerald"), emeralds + 900);
    EXPECT_EQ(Count("Chest_Rare"), chests + 1);
    EXPECT_EQ(Bought(), std::vector<std::string>{"Store_Gems_Medium"});
}

TEST_F(IAPStoreControllerTest, AFailedOrCancelledPurchaseGrantsNothingAndTheWindowGetsTheStateBack) {
    struct Case {
        const char* name;
        PurchaseStatus status;
        States after;
        bool popup;
    };
    // A failed payment shows the error state before Valid and leaves the dialog alone; a cancelled
    // one goes straight back to Valid and opens the dialog.
    const std::vector<Case> cases = {
        {"failed",
         PurchaseStatus::FailPaymentDeclined,
         {StoreControllerState::StartBuy, StoreControllerState::FillProductError, StoreControllerState::Valid},
         false},
        {"cancelled",
         PurchaseStatus::FailUserCancelled,
         {StoreControllerState::StartBuy, StoreControllerState::Valid},
         true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        store().SetPurchaseStatus(FirstSaleProduct, test.status);
        // Cleared so that the dialog check below sees just a text set in this case.
        parts.text->SetTerm("");
        Make();
        const std::int32_t emeralds = Count("Currency_Emerald");
        const auto pack = Slot(EntityType::StoreJewelryPlace_2);
        ASSERT_TRUE(pack);
        // Cleared after loading, so the states begin with StartBuy. The pack stays usable through
        // its own pointer, and the slot check at the end then proves that the slot was pushed
        // again.
        pushed.clear();
        bool called = false;
        pack->BuyItem([&] { called = true; });
        Settle();
        EXPECT_EQ(WindowStates(), test.after);
        EXPECT_FALSE(called);
        EXPECT_EQ(Count("Currency_Emerald"), emeralds);
        EXPECT_TRUE(Bought().empty());
        EXPECT_EQ(data->GetStoreStatisticsModel()->GetPayingPlayerType(), PayingPlayerType::Free);
        // Checks both directions: the text must be there after a cancellation and must be absent
        // after a failed payment.
        EXPECT_EQ(parts.text->term() == "cancel_text", test.popup);
        ASSERT_TRUE(Slot(EntityType::StoreJewelryPlace_2));
        EXPECT_EQ(Slot(EntityType::StoreJewelryPlace_2)->ProductID, FirstSaleProduct) << "still on sale";
        controller->Dispose();
    }
}

TEST_F(IAPStoreControllerTest, ASecondTapWhileThePurchaseWaitsAndAnUnlistedPackBuyNothing) {
    Make();
    const std::int32_t emeralds = Count("Currency_Emerald");
    // With answers held, the purchase stays open through the frames below, so the later taps meet
    // one that is still waiting.
    store().HoldAnswers(true);
    const auto pack = Slot(EntityType::StoreJewelryPlace_3);
    pack->BuyItem(nullptr);
    Settle();
    pack->BuyItem(nullptr);
    // The first-sale pack is listed and could be bought by itself; here it is refused because
    // another purchase is waiting.
    Slot(EntityType::StoreJewelryPlace_2)->BuyItem(nullptr);
    store().HoldAnswers(false);
    store().ReleaseAnswers();
    Settle();
    EXPECT_EQ(store().CountCalls("Purchase:com.halvo.game.gems_large"), 1);
    EXPECT_EQ(store().CountCalls(std::string("Purchase:") + FirstSaleProduct), 0);
    // One large pack brings 1000. A second one would make it 2000, and the medium pack on top
    // would make it 1450.
    EXPECT_EQ(Count("Currency_Emerald"), emeralds + 1000);

    // The store does not list the small pack: no price, and buying it asks nothing and leaves the window as is.
    const auto unlisted = Slot(EntityType::StoreJewelryPlace_1);
    ASSERT_TRUE(unlisted);
    EXPECT_EQ(unlisted->LocalizedPrice, "");
    // Counted before the tap, so even a brief StartBuy would show up as a larger number.
    const std::size_t windowPushes = WindowStates().size();
    unlisted->BuyItem(nullptr);
    Settle();
    EXPECT_EQ(WindowStates().size(), windowPushes);
    EXPECT_EQ(store().CountCalls("Purchase:com.halvo.game.gems_small"), 0);
}

TEST_F(IAPStoreControllerTest, AfterDisposeTheKeptRecordsDoNothing) {
    Make();
    const auto pack = Slot(EntityType::StoreJewelryPlace_3);
    const auto window = Window();
    controller->Dispose();
    // The controller is destroyed while the test still holds its records, so their callbacks must
    // not touch it any more.
    controller.reset();
    // Cleared after Dispose, so a push found at the end must come from the kept callbacks or the
    // frames after them.
    pushed.clear();
    pack->BuyItem(nullptr);
    window->ProductsRefresh();
    window->SetOpenedFrom(Data::FromScreen::FromGame);
    Settle();
    EXPECT_TRUE(pushed.empty());
    EXPECT_EQ(store().CountCalls("Purchase:com.halvo.game.gems_large"), 0);
}

} // namespace
} // namespace Metagame::Store
