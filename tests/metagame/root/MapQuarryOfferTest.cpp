/*
 * Buys the quarry offer on the sample map, once with the store accepting and once with it
 * declining the payment. OpenQuarryOffer must run first: it initialises the store, opens the offer
 * and sets the page, price view and button that Buy works on. Buy then taps the button and answers
 * whatever dialogs come up, noting them in counters and fields for the tests to check. Inventory,
 * paying status, current offers and reported events are read back to show that a purchase changes
 * all of them or none.
 */
#include "tests/metagame/root/MapRootTestSupport.h"

#include "core/connectivity/CheckInternetConfig.h"
#include "data/models/InventoryItem.h"
#include "data/models/PayingPlayerType.h"
#include "data/models/StoreStatisticsModel.h"
#include "game/presentation/Registration.h"
#include "metagame/offers/Buildings.h"
#include "metagame/offers/OfferIapPriceView.h"
#include "metagame/offers/OfferModel.h"
#include "metagame/offers/OffersController.h"
#include "metagame/offers/OffersSwitcher.h"
#include "metagame/offers/OffersWindow.h"
#include "metagame/offers/RewardBuildingDialog.h"
#include "metagame/offers/UserOffersConfig.h"
#include "platform/bundles/PackagedContent.h"
#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/runtime/Log.h"
#include "platform/sdk/billing/BillingCatalogue.h"
#include "platform/sdk/billing/BillingService.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedText.h"
#include "ui/metagame/SimpleDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using Engine::Sdk::Billing::BillingService;
using Engine::Sdk::Billing::PurchaseStatus;

constexpr const char* QuarryOffer = "Offer_Quarry";
constexpr const char* QuarryProduct = "com.halvo.game.quarry_level_2";

// The connectivity check answering online without a network.
class OnlineCheck final : public Halvo::Core::CheckInternetConfig {
public:
    using CheckInternetConfig::CheckInternet;
    // The using-declaration above keeps any other overloads of the base visible beside this
    // override.
    Engine::Task<bool> CheckInternet() override { return Engine::Task<bool>::FromResult(true); }
};

// The sample map scene over the packed content with its own offer pages, for an online free player who has
// finished the first story mission, the store stand-in pricing the shipped catalogue.
class MapQuarryOfferTest : public MetagameRootTesting::MapRootFixture {
protected:
    MapQuarryOfferTest() {
        PackedMapContent();
        // The billing service outlives a single test through its static Instance(), so statuses
        // and recorded calls from an earlier one are cleared first.
        BillingService::Reset();
        Data::GlobalData& data = Player({"01_001_Mission"});
        // The player's data must hold the check and the catalogue before the map opens, as the
        // store is priced from them during the visit.
        data._checkInternet = &online;
        data._billingCatalogue =
            Engine::Resources::Load<Engine::Sdk::Billing::BillingCatalogue>("Billing/BillingCatalogue");
        EXPECT_NE(data._billingCatalogue.Get(), nullptr);
        LoadingWindow();
    }

    // Opens the map and the quarry offer's page, with the store initialised.
    void OpenQuarryOffer() {
        root = OpenMap(scenario);
        ASSERT_NE(root, nullptr) << Logged();
        offers = root->offersController();
        ASSERT_NE(offers, nullptr);
        // The in-app store initialises the store once it is made; a map without it yet does so here.
        if (store().initStatus() == Engine::Sdk::Billing::BillingInitStatus::None) {
            auto init = store().Initialize();
        }
        // Initialisation may have been started here or by the map itself; in both cases the page
        // is opened after it has succeeded.
        ASSERT_TRUE(scenario.DrainUntil(
            [] { return store().initStatus() == Engine::Sdk::Billing::BillingInitStatus::Success; }));
        // The sample shows it on the right-hand button.
        const std::shared_ptr<Metagame::Offers::RuntimeOffer> quarry = offers->forcedOffer();
        // The pointer is tested before its model is read, so a map with no forced offer fails with
        // the message and does not crash.
        ASSERT_TRUE(quarry && quarry->model->id() == QuarryOffer) << "the sample shows the quarry offer";
        offers->ForceOpenOffer(quarry);
        auto* switcher = Engine::Object::FindObjectOfType<Metagame::Offers::OffersSwitcher>(true);
        ASSERT_NE(switcher, nullptr);
        // Sets `page` afresh on each poll and accepts it when the carousel holds exactly one child
        // with the building page on it and the window is open.
        ASSERT_TRUE(scenario.DrainUntil([&] {
            Engine::Transform* shown = switcher->transform().Find("Current");
            page = shown && shown->childCount() == 1 ? shown->GetChild(0)->GetComponent<Metagame::Offers::Buildings>()
                                                     : nullptr;
            return page != nullptr && offers->isWindowOpened();
        })) << "the quarry offer opens on its building page";
        // Includes inactive children, so the price view is found even if it is hidden at this
        // moment.
        price = page->GetComponentInChildren<Metagame::Offers::OfferIapPriceView>(true);
        ASSERT_NE(price, nullptr);
        button = page->transform().Find("PriceButton")->GetComponent<Engine::UI::Button>();
        ASSERT_NE(button, nullptr);
        // The window takes taps once it has faded in.
        ASSERT_TRUE(scenario.DrainUntil([&] { return button->IsInteractable(); }))
            << "bought: " << !button->interactable();
    }
    // Taps the price button; frames until its purchase has ended, a message it shows dismissed and the building
    // dialog it shows taken with its ok button (the building view it showed kept in `shownBuilding`).
    void Buy() {
        ASSERT_TRUE(button->Click()) << "the price button takes the tap";
        auto* dialog = Engine::Object::FindObjectOfType<UI::Metagame::Windows::MainWindow::SimpleDialog>(true);
        auto* building = Engine::Object::FindObjectOfType<Metagame::Offers::RewardBuildingDialog>(true);
        ASSERT_NE(building, nullptr);
        // Dialogs are answered inside the poll, because the wait ends when the purchase is no
        // longer running and that can depend on them. They are handled before the return value is
        // worked out, so one that shows on the last poll is still counted.
        ASSERT_TRUE(scenario.DrainUntil([&] {
            if (dialog && dialog->IsOpenedSelf()) {
                ++messages;
                dialog->Close();
            }
            if (building->isPending()) {
                ++buildingDialogs;
                // More than one active view would leave the last name in `shownBuilding`; the
                // tests expect the one for the bought building.
                for (Engine::SceneObject* view : ActiveChildren(building->transform().Find("Buildings"))) {
                    shownBuilding = view->name();
                    // Keeps the localisation term and its arguments instead of the finished text,
                    // so the check does not depend on the language.
                    const auto* title = view->transform().Find("Title")->GetComponent<Engine::UI::LocalizedText>();
                    shownTitle = {title->term(), title->formatArguments()};
                }
                EXPECT_TRUE(building->transform().Find("OkButton")->GetComponent<Engine::UI::Button>()->Click());
            }
            return !price->purchasing();
        }));
    }
    // Looks at each child's own active flag, so the result does not depend on whether the parents
    // are shown. A null parent gives an empty list.
    static std::vector<Engine::SceneObject*> ActiveChildren(Engine::Transform* parent) {
        std::vector<Engine::SceneObject*> active;
        for (int i = 0; parent && i < parent->childCount(); ++i)
            if (Engine::SceneObject& child = parent->GetChild(i)->sceneObject(); child.activeSelf())
                active.push_back(&child);
        return active;
    }
    std::string Logged() const {
        std::string text;
        for (const auto& message : quiet.Messages())
            text += message + "\n";
        return text;
    }
    static BillingService& store() { return BillingService::Instance(); }
    // Needs the quarry to be in the inventory, since the result is dereferenced. It is looked up
    // on each call, so a test reads the state after a purchase by calling it again.
    const Metagame::MetagameTablesData::InventoryItems::InventoryItem& Quarry() const {
        return *Data::GlobalData::instance()->GetInventory()->GetItem("Building_Quarry");
    }
    // Among the carousel's current offers.
    bool Current(const std::string& id) const {
        const auto& current = offers->actualOffers();
        return std::any_of(current.begin(), current.end(), [&](const auto& offer) { return offer->model->id() == id; });
    }
    // Draining consumes the events, so a second call counts just those reported since the first.
    // The tests drain once before Buy, which limits the count to that purchase.
    std::size_t Completed() {
        std::size_t count = 0;
        for (const auto& event : Drain())
            if (event.name == "offer_complete" && event.Get<std::string>("OfferID") == QuarryOffer)
                ++count;
        return count;
    }
    bool Paid() const {
        return Data::GlobalData::instance()->GetStoreStatisticsModel()->GetPayingPlayerType() ==
               Metagame::PayingPlayerType::Paid;
    }

    Runtime::LogCapture quiet;
    OnlineCheck online;
    Metagame::MetagameController* root = nullptr;
    Metagame::Offers::OffersController* offers = nullptr;
    Metagame::Offers::Buildings* page = nullptr;
    Metagame::Offers::OfferIapPriceView* price = nullptr;
    Engine::UI::Button* button = nullptr;
    // Buy adds to these counters and never resets them, so their values are totals for the whole
    // test.
    int messages = 0;
    int buildingDialogs = 0;
    std::string shownBuilding;
    // The title's term and its arguments.
    std::pair<std::string, std::vector<std::string>> shownTitle;
};

TEST_F(MapQuarryOfferTest, BuyingTheQuarryOfferGrantsTheQuarrysLevelAndTheOfferLeavesTheCarousel) {
    ASSERT_NO_FATAL_FAILURE(OpenQuarryOffer());
    EXPECT_EQ(price->productId(), QuarryProduct);
    EXPECT_EQ(price->discount(), 20);
    // The count is a level index starting at 0: the product and the title speak of level 2, which
    // is stored as 1. A quarry already at 1 would make the grant invisible, hence the check below.
    const std::int32_t before = Quarry().Count();
    EXPECT_LT(before, 1) << "the player's quarry is below its second level";
    Drain();
    ASSERT_NO_FATAL_FAILURE(Buy());
    EXPECT_EQ(messages, 0) << "no message after a successful purchase";
    EXPECT_EQ(buildingDialogs, 1) << "the reward is shown in the building dialog";
    EXPECT_EQ(shownBuilding, "Building_Quarry");
    EXPECT_EQ(shownTitle.first, "Offers/QuarryOfferTitle");
    EXPECT_EQ(shownTitle.second, std::vector<std::string>{"2"}) << "the title shows the bought level";
    // The store notes each call under its name and product id, so this shows that one tap led to
    // one purchase.
    EXPECT_EQ(store().CountCalls(std::string("Purchase:") + QuarryProduct), 1);
    EXPECT_EQ(Quarry().Count(), 1) << "level 2 is the quarry's second level row";
    EXPECT_TRUE(Quarry().Opened());
    EXPECT_TRUE(Paid());
    // The carousel's offers are refreshed as frames run, so one frame passes before the bought
    // offer is looked for.
    scenario.Tick();
    EXPECT_FALSE(Current(QuarryOffer)) << "a bought offer leaves the current offers within a frame";
    EXPECT_EQ(Completed(), 1u);
}

TEST_F(MapQuarryOfferTest, APurchaseTheStoreFailsChargesAndGrantsNothing) {
    ASSERT_NO_FATAL_FAILURE(OpenQuarryOffer());
    // Set after the store is up and before the tap, for this product alone.
    store().SetPurchaseStatus(QuarryProduct, PurchaseStatus::FailPaymentDeclined);
    const std::int32_t before = Quarry().Count();
    // The opened flag is kept along with the count, since a grant could change either of them.
    const bool opened = Quarry().Opened();
    Drain();
    ASSERT_NO_FATAL_FAILURE(Buy());
    EXPECT_EQ(messages, 1) << "the purchase error";
    EXPECT_EQ(buildingDialogs, 0);
    // Shows that the store was really asked, so the unchanged quarry comes from the declined
    // payment and not from a tap that did nothing.
    EXPECT_EQ(store().CountCalls(std::string("Purchase:") + QuarryProduct), 1);
    EXPECT_EQ(Quarry().Count(), before);
    EXPECT_EQ(Quarry().Opened(), opened);
    EXPECT_FALSE(Paid());
    // The same single frame as after a successful purchase, so an offer that wrongly left would be
    // gone by now.
    scenario.Tick();
    EXPECT_TRUE(Current(QuarryOffer));
    EXPECT_EQ(Completed(), 0u);
    EXPECT_TRUE(button->interactable()) << "the offer can be bought again";
}

} // namespace
