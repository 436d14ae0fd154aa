/*
 * Walks the first step of the prize chain on the sample map, from the tap through the reward
 * window to the saved record. The constructor prepares the player, the connectivity answer and the
 * billing catalogue, all of which must be in place before OpenPrizeOffer opens the map.
 * OpenPrizeOffer then brings the store up, opens the offer by id and leaves `page` pointing at the
 * chain's page, on which the step helpers depend.
 */
#include "tests/metagame/root/MapRootTestSupport.h"

#include "core/connectivity/CheckInternetConfig.h"
#include "data/models/InventoryItem.h"
#include "metagame/offers/OfferIapPriceView.h"
#include "metagame/offers/OfferModel.h"
#include "metagame/offers/OffersController.h"
#include "metagame/offers/OffersSwitcher.h"
#include "metagame/offers/PrizeBogatiry.h"
#include "metagame/offers/RewardController.h"
#include "metagame/offers/UserOffersConfig.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/runtime/Log.h"
#include "platform/sdk/billing/BillingCatalogue.h"
#include "platform/sdk/billing/BillingService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/common/windows/WindowDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::Sdk::Billing::BillingService;

constexpr const char* PrizeOffer = "Offer_PrizeChain";

// Stands in for the connectivity check and reports the player as online.
class OnlineCheck final : public Halvo::Core::CheckInternetConfig {
public:
    using CheckInternetConfig::CheckInternet;
    // Answers with a ready result, so no request is made. The using-declaration keeps any other
    // overloads of the base visible, which this override would otherwise hide.
    Engine::Task<bool> CheckInternet() override { return Engine::Task<bool>::FromResult(true); }
};

// The sample map scene over the packed content for an online player past the ninth story mission, whose offers
// include the sample prize chain, with the store stand-in pricing the shipped catalogue.
class MapPrizeOfferTest : public MetagameRootTesting::MapRootFixture {
protected:
    MapPrizeOfferTest() {
        PackedMapContent();
        // The service is reached through a static Instance(), so its state could carry over from
        // an earlier test; it is reset before the map can touch it.
        BillingService::Reset();
        std::vector<std::string> finished;
        // Builds "01_001_Mission" to "01_009_Mission". The fixed "01_00" prefix suits one-digit
        // numbers; a tenth mission would come out as "01_0010_Mission".
        for (int mission = 1; mission <= 9; ++mission)
            finished.push_back("01_00" + std::to_string(mission) + "_Mission");
        Data::GlobalData& data = Player(finished);
        // Points at a member of this fixture, so the check lives as long as the test body that
        // uses the map.
        data._checkInternet = &online;
        data._billingCatalogue =
            Engine::Resources::Load<Engine::Sdk::Billing::BillingCatalogue>("Billing/BillingCatalogue");
        // A non-fatal check, because GoogleTest's fatal assertions cannot be used in a
        // constructor.
        EXPECT_NE(data._billingCatalogue.Get(), nullptr);
        LoadingWindow();
    }

    // Opens the map and the prize chain's page, the store initialised and the window faded in.
    void OpenPrizeOffer() {
        root = OpenMap(scenario);
        ASSERT_NE(root, nullptr) << Logged();
        Metagame::Offers::OffersController* offers = root->offersController();
        ASSERT_NE(offers, nullptr);
        // Initialises the store just when nothing has begun to do so. If it is already under way,
        // the wait below is enough and a second call is avoided.
        if (BillingService::Instance().initStatus() == Engine::Sdk::Billing::BillingInitStatus::None) {
            auto init = BillingService::Instance().Initialize();
        }
        ASSERT_TRUE(scenario.DrainUntil([] {
            return BillingService::Instance().initStatus() == Engine::Sdk::Billing::BillingInitStatus::Success;
        }));
        std::shared_ptr<Metagame::Offers::RuntimeOffer> prize;
        for (const auto& offer : offers->actualOffers())
            if (offer->model->id() == PrizeOffer)
                prize = offer;
        // Asserted before the offer is forced open, so an absent offer is reported by this message
        // and not as a page that never appears.
        ASSERT_NE(prize, nullptr) << "the sample offers the prize chain after the ninth story mission";
        offers->ForceOpenOffer(prize);
        auto* switcher = Engine::Object::FindObjectOfType<Metagame::Offers::OffersSwitcher>(true);
        ASSERT_NE(switcher, nullptr);
        // The condition also sets `page` on each poll, so a page seen while the carousel is still
        // changing is looked up again. It ends when one child of the right type is on show and the
        // window is open.
        ASSERT_TRUE(scenario.DrainUntil([&] {
            Engine::Transform* shown = switcher->transform().Find("Current");
            page = shown && shown->childCount() == 1
                       ? shown->GetChild(0)->GetComponent<Metagame::Offers::PrizeBogatiry>()
                       : nullptr;
            return page != nullptr && offers->isWindowOpened();
        })) << "the prize chain opens on its own page";
        // Waits until the first step's button can take a tap, so that a test may click it at once.
        ASSERT_TRUE(scenario.DrainUntil([&] { return StepButton(0)->IsInteractable(); }));
    }
    // Needs `page` to be set and k to name an existing step; k = 2 looks up "Step2/Active/Button".
    Engine::UI::Button* StepButton(int k) const {
        return page->transform()
            .Find("Step" + std::to_string(k) + "/Active/Button")
            ->GetComponent<Engine::UI::Button>();
    }
    // Joins the captured log messages, one to a line, to explain a failed wait or a map that did
    // not open.
    std::string Logged() const {
        std::string text;
        for (const auto& message : quiet.Messages())
            text += message + "\n";
        return text;
    }
    static std::int32_t Count(const std::string& id) {
        // An item the player does not have counts as zero, so a balance can be read before its
        // first grant.
        const auto* item = Data::GlobalData::instance()->GetInventory()->GetItem(id);
        return item ? item->Count() : 0;
    }

    // Members are built before the constructor body runs, so the capture already exists while the
    // content is being loaded.
    Runtime::LogCapture quiet;
    OnlineCheck online;
    Metagame::MetagameController* root = nullptr;
    Metagame::Offers::PrizeBogatiry* page = nullptr;
};

TEST_F(MapPrizeOfferTest, TheFreeStepGrantsItsGoldAndRecordsItThenTheAdvertStepIsCurrent) {
    ASSERT_NO_FATAL_FAILURE(OpenPrizeOffer());
    EXPECT_EQ(page->currentItem(), 0);
    auto* price = page->GetComponentInChildren<Metagame::Offers::OfferIapPriceView>(true);
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->productId(), "com.halvo.game.gems_small");
    EXPECT_TRUE(price->sceneObject().activeSelf()) << "the chain has a purchase step to come";
    EXPECT_FALSE(StepButton(2)->interactable()) << "the purchase waits for the steps before it";
    std::vector<std::string> cells;
    // Collects the amount shown by each of the four cells, or "hidden" if a cell is inactive
    // anywhere up its hierarchy. One comparison then reports the whole row.
    for (int k = 0; k < 4; ++k) {
        Engine::Transform* cell = page->transform().Find("Step" + std::to_string(k) + "/Cell");
        cells.push_back(cell->sceneObject().activeInHierarchy()
                            ? cell->Find("Count")->GetComponent<Engine::UI::Text>()->text()
                            : "hidden");
    }
    EXPECT_EQ(cells, (std::vector<std::string>{"1000", "2", "300", "3"}));
    // Taken before the tap, since the player may already own gold; the grant is checked as a
    // difference of 1000.
    const std::int32_t gold = Count("Currency_Gold");

    auto* reward = Engine::Object::FindObjectOfType<Metagame::Offers::RewardController>(true);
    ASSERT_NE(reward, nullptr);
    Halvo::Testing::WindowDriver driver(scenario);
    ASSERT_TRUE(driver.Click(StepButton(0)->sceneObject()));
    // The gold is expected as soon as the reward window shows, before its button is pressed, so
    // the grant does not depend on the player confirming it.
    ASSERT_TRUE(scenario.DrainUntil([&] { return reward->isWindowVisible(); })) << Logged();
    EXPECT_EQ(Count("Currency_Gold"), gold + 1000);
    ASSERT_TRUE(driver.Click(reward->transform().parent()->Find("RewardWindow/OkButton")->sceneObject()));
    // The step's flow goes on after the reward is confirmed; the current step is read once that
    // flow has ended.
    ASSERT_TRUE(scenario.DrainUntil([&] { return !page->flowRunning(); }));
    EXPECT_EQ(page->currentItem(), 1);
    EXPECT_FALSE(page->transform().Find("Step0/Active")->sceneObject().activeSelf());
    EXPECT_TRUE(page->transform().Find("Step1/Active")->sceneObject().activeSelf());
    EXPECT_FALSE(page->transform().Find("Step1/Lock")->sceneObject().activeSelf());

    // A new config is loaded from the file, so this checks what was saved. Purchases are recorded
    // by offer and item together: the gold is marked, while the lottery tickets of the same offer
    // are not.
    Metagame::Offers::UserOffersConfig saved;
    ASSERT_TRUE(saved.Load());
    EXPECT_TRUE(saved.IsPurchased(PrizeOffer, "Currency_Gold"));
    EXPECT_FALSE(saved.IsPurchased(PrizeOffer, "Currency_LotteryTickets"));
}

} // namespace
