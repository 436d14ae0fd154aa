/*
 * Opens the chests-for-purchases offer on the sample map and checks what its page shows before
 * anything is bought. The test finds the offer by id among the current ones, forces it open and
 * waits until its page is the single child under Current. Every later check reads from that page,
 * and no button is tapped, so the values are the starting ones.
 */
#include "tests/metagame/root/MapRootTestSupport.h"

#include "metagame/offers/ChestsByPurchase3.h"
#include "metagame/offers/CurrencyPackView.h"
#include "metagame/offers/OfferModel.h"
#include "metagame/offers/OffersChestsByPurchaseChestView.h"
#include "metagame/offers/OffersController.h"
#include "metagame/offers/OffersSwitcher.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* PurchaseOffer = "Offer_ChestsByPurchase";

// The sample map scene over the packed content for a player past the ninth story mission, which the offer asks
// for.
class MapChestsByPurchaseTest : public MetagameRootTesting::MapRootFixture {
protected:
    MapChestsByPurchaseTest() {
        PackedMapContent();
        std::vector<std::string> finished;
        // Gives 01_001_Mission to 01_009_Mission. The fixed zeros leave room for one digit: a
        // tenth pass would give 01_0010_Mission.
        for (int mission = 1; mission <= 9; ++mission)
            finished.push_back("01_00" + std::to_string(mission) + "_Mission");
        Player(finished);
        LoadingWindow();
    }
};

TEST_F(MapChestsByPurchaseTest, TheSampleOfferOpensOnItsPageWithChestsThresholdsAndPacks) {
    Metagame::MetagameController* root = OpenMap(scenario);
    ASSERT_NE(root, nullptr);
    Metagame::Offers::OffersController* offers = root->offersController();
    ASSERT_NE(offers, nullptr);
    // Stays null when the offer is not current, so a player who lacks the needed missions fails at
    // the assertion below and not inside the controller.
    std::shared_ptr<Metagame::Offers::RuntimeOffer> found;
    for (const auto& offer : offers->actualOffers())
        if (offer->model->id() == PurchaseOffer)
            found = offer;
    ASSERT_NE(found, nullptr) << "the sample offers chests for purchases";
    offers->ForceOpenOffer(found);
    auto* switcher = Engine::Object::FindObjectOfType<Metagame::Offers::OffersSwitcher>(true);
    ASSERT_NE(switcher, nullptr);
    Metagame::Offers::ChestsByPurchase3* page = nullptr;
    // Both parts are needed: the page can already hang under Current while the window is not yet
    // reported open.
    ASSERT_TRUE(scenario.DrainUntil([&] {
        Engine::Transform* shown = switcher->transform().Find("Current");
        page = shown && shown->childCount() == 1
                   ? shown->GetChild(0)->GetComponent<Metagame::Offers::ChestsByPurchase3>()
                   : nullptr;
        return page != nullptr && offers->isWindowOpened();
    })) << "the offer opens on its page";

    EXPECT_EQ(page->currencyId(), "Currency_Emerald");
    const int thresholds[] = {100, 300, 600};
    // Index i ties the chest's name, its threshold and its label together: for 1, Chest1 must
    // report a maximum of 300 and its Threshold text must read 300.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Engine::Transform* chest = page->transform().Find("Chest" + std::to_string(i));
        ASSERT_NE(chest, nullptr);
        const auto* view = chest->GetComponent<Metagame::Offers::OffersChestsByPurchaseChestView>();
        EXPECT_EQ(view->max(), thresholds[i]);
        EXPECT_EQ(view->status(), Metagame::Offers::OffersChestStatus::Inactive);
        EXPECT_EQ(chest->Find("Threshold")->GetComponent<Engine::UI::Text>()->text(), std::to_string(thresholds[i]));
    }
    for (const char* pack : {"Pack0", "Pack1"})
        EXPECT_TRUE(page->transform().Find(pack)->sceneObject().activeSelf()) << pack;
    EXPECT_FALSE(page->transform().Find("Reward")->GetComponent<Engine::UI::Button>()->interactable())
        << "nothing bought yet";
}

} // namespace
