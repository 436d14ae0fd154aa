/*
 * Opens the map's offers window on real offers and checks the pages they show, the question asked
 * on leaving the gift, and the rating page's store link. The fixture supplies an online check and
 * a billing catalogue before the map is loaded. Visit then loads the map and finds its offer
 * objects, and Open and Close move the window from page to page. Buttons are pressed by invoking
 * their click events, so the pages' own handlers run.
 */
#include "tests/metagame/root/MapRootTestSupport.h"

#include "core/connectivity/CheckInternetConfig.h"
#include "game/presentation/Registration.h"
#include "metagame/offers/CurrenciesSet1.h"
#include "metagame/offers/CurrenciesSet2.h"
#include "metagame/offers/CurrenciesSlots.h"
#include "metagame/offers/FastStartOffer.h"
#include "metagame/offers/HeroRenderTextureService.h"
#include "metagame/offers/HeroSet.h"
#include "metagame/offers/OfferIapPriceView.h"
#include "metagame/offers/OfferModel.h"
#include "metagame/offers/OfferPage.h"
#include "metagame/offers/OffersController.h"
#include "metagame/offers/OffersSwitcher.h"
#include "metagame/offers/OffersWindow.h"
#include "metagame/offers/RateUs.h"
#include "metagame/offers/UserOffer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/runtime/Log.h"
#include "platform/sdk/billing/BillingCatalogue.h"
#include "platform/sdk/billing/BillingService.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "ui/metagame/SimpleDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Metagame::Offers::OfferPage;

// The connectivity check answering online without a network.
class OnlineCheck final : public Halvo::Core::CheckInternetConfig {
public:
    using CheckInternetConfig::CheckInternet;
    // The task is already completed when it is returned, so code that waits for the check goes on
    // without a network.
    Engine::Task<bool> CheckInternet() override { return Engine::Task<bool>::FromResult(true); }
};

// The sample map scene over the packed content with its own page templates, for an online free player who has
// finished the first two story missions, the store stand-in pricing the shipped catalogue.
class MapOfferPagesTest : public MetagameRootTesting::MapRootFixture {
protected:
    MapOfferPagesTest() {
        PackedMapContent();
        // The service is reset through a static call, so each test starts without billing state
        // from the one before.
        Engine::Sdk::Billing::BillingService::Reset();
        Data::GlobalData& data = Player({"01_001_Mission", "01_002_Mission"});
        // The player data points into this fixture. Members are constructed before the constructor
        // body runs, so the object already exists here.
        data._checkInternet = &online;
        data._billingCatalogue =
            Engine::Resources::Load<Engine::Sdk::Billing::BillingCatalogue>("Billing/BillingCatalogue");
        LoadingWindow();
    }

    // Must come first in a test: the helpers below use the pointers it fills. Its assertions end
    // only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void Visit() {
        root = OpenMap(scenario);
        ASSERT_NE(root, nullptr);
        offers = root->offersController();
        ASSERT_NE(offers, nullptr);
        window = Engine::Object::FindObjectOfType<Metagame::Offers::OffersWindow>(true);
        switcher = Engine::Object::FindObjectOfType<Metagame::Offers::OffersSwitcher>(true);
        ASSERT_TRUE(window && switcher);
    }
    // The window opened on the offer's page, once shown.
    template <class TPage> TPage* Open(const std::string& offerId) {
        const auto& current = offers->actualOffers();
        const auto found = std::find_if(current.begin(), current.end(),
                                        [&](const auto& offer) { return offer->model->id() == offerId; });
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded here and the null return below ends the call.
        EXPECT_NE(found, current.end()) << offerId << " is among the current offers";
        if (found == current.end())
            return nullptr;
        offers->OpenOffer(*found);
        TPage* page = nullptr;
        // The page is looked up again on each poll. It counts only when it is the single child
        // under "Current", so a moment with two pages there, or none, is not taken for the result.
        // A page of another type gives null, and the wait runs on until it fails.
        EXPECT_TRUE(scenario.DrainUntil([&] {
            Engine::Transform* shown = switcher->transform().Find("Current");
            page = shown && shown->childCount() == 1 ? shown->GetChild(0)->GetComponent<TPage>() : nullptr;
            return page && window->isWindowOpened();
        })) << offerId
            << " opens on its page";
        return page;
    }
    // Closed from code, past any page's question.
    void Close() {
        window->Close();
        // Waits for the window to be both closed and no longer visible, so the next Open cannot
        // mistake the leaving window for its own.
        ASSERT_TRUE(scenario.DrainUntil([&] { return !window->isWindowOpened() && !window->isWindowVisible(); }));
    }
    // Collects the texts a player could see below the given path. Inactive ones are fetched too
    // and then dropped by the activeInHierarchy check, which also covers texts whose parent is
    // switched off. The path must exist on the page.
    static std::vector<std::string> Texts(const OfferPage& page, const std::string& under) {
        std::vector<std::string> texts;
        const Engine::Transform* parent = page.transform().Find(under);
        for (const Engine::UI::Text* text : parent->GetComponentsInChildren<Engine::UI::Text>(true))
            if (text->sceneObject().activeInHierarchy())
                texts.push_back(text->text());
        return texts;
    }
    // Reads the controller's list afresh on each call, so it reflects offers removed since the
    // window was opened.
    bool Current(const std::string& id) const {
        const auto& current = offers->actualOffers();
        return std::any_of(current.begin(), current.end(), [&](const auto& offer) { return offer->model->id() == id; });
    }

    // Declared first among the members, so it is already capturing when the constructor body sets
    // up the player and loads the catalogue.
    Runtime::LogCapture quiet;
    OnlineCheck online;
    Metagame::MetagameController* root = nullptr;
    Metagame::Offers::OffersController* offers = nullptr;
    Metagame::Offers::OffersWindow* window = nullptr;
    Metagame::Offers::OffersSwitcher* switcher = nullptr;
};

TEST_F(MapOfferPagesTest, TheSampleOffersOpenOnTheirPagesFilledFromTheirRows) {
    ASSERT_NO_FATAL_FAILURE(Visit());
    auto* preview = Engine::Object::FindObjectOfType<Metagame::Offers::HeroRenderTextureService>(true);
    ASSERT_NE(preview, nullptr);

    auto* slots = Open<Metagame::Offers::CurrenciesSlots>("Offer_FirstVictory");
    ASSERT_NE(slots, nullptr);
    // The whole list is compared, so a second visible text in the cell would fail the check just
    // as a wrong amount would.
    EXPECT_EQ(Texts(*slots, "Currency0"), std::vector<std::string>{"100"});
    EXPECT_EQ(Texts(*slots, "Currency1"), std::vector<std::string>{"5000"});
    EXPECT_FALSE(slots->transform().Find("Currency2")->sceneObject().activeSelf()) << "the chest has no currency cell";
    // The preview is shared by the pages and not part of any one of them; the hero set further
    // down has to switch it to another hero.
    EXPECT_EQ(preview->heroKey(), "Alesha");
    ASSERT_NO_FATAL_FAILURE(Close());

    auto* gems = Open<Metagame::Offers::CurrenciesSet2>("Offer_FreeGems");
    ASSERT_NE(gems, nullptr);
    EXPECT_TRUE(gems->transform().Find("Pack0")->sceneObject().activeSelf());
    EXPECT_FALSE(gems->transform().Find("Pack1")->sceneObject().activeSelf()) << "one items row, one pack";
    EXPECT_EQ(
        gems->transform().Find("Pack0/PriceButton")->GetComponent<Metagame::Offers::OfferIapPriceView>()->productId(),
        "com.halvo.game.gems_small");
    ASSERT_NO_FATAL_FAILURE(Close());

    auto* gold = Open<Metagame::Offers::CurrenciesSet1>("Offer_GoldPack");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(Texts(*gold, "Pack/Count0"), std::vector<std::string>{"20000"});
    EXPECT_EQ(Texts(*gold, "Pack/Count1"), std::vector<std::string>{"50"});
    ASSERT_NO_FATAL_FAILURE(Close());

    auto* set = Open<Metagame::Offers::HeroSet>("Offer_IlyaSet");
    ASSERT_NE(set, nullptr);
    EXPECT_TRUE(set->transform().Find("Hero")->sceneObject().activeSelf());
    EXPECT_EQ(preview->heroKey(), "Ilya");
    for (const char* cell : {"Equipment0/Icon", "Equipment1/Icon"})
        EXPECT_TRUE(set->transform().Find(cell)->sceneObject().activeSelf()) << cell;
    // The set fills two equipment cells, and the third must be hidden rather than left showing the
    // template's icon.
    EXPECT_FALSE(set->transform().Find("Equipment2/Icon")->sceneObject().activeSelf());
    ASSERT_NO_FATAL_FAILURE(Close());
    EXPECT_FALSE(set->transform().Find("Hero")->sceneObject().activeSelf()) << "the discarded set hides its hero";

    auto* gift = Open<Metagame::Offers::FastStartOffer>("Offer_FastStart");
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->transform().Find("Amount0")->GetComponent<Engine::UI::Text>()->text(), "50");
    EXPECT_EQ(gift->transform().Find("Amount1")->GetComponent<Engine::UI::Text>()->text(), "1500");
    // An exception that was logged and not thrown would leave the checks above passing, so the
    // captured log is searched for one at the end.
    for (const auto& entry : quiet.Entries())
        EXPECT_NE(entry.level, Runtime::LogLevel::Exception) << entry.message;
}

TEST_F(MapOfferPagesTest, ClosingTheGiftAsksFirstAndOkRemovesTheOfferForGood) {
    ASSERT_NO_FATAL_FAILURE(Visit());
    auto* gift = Open<Metagame::Offers::FastStartOffer>("Offer_FastStart");
    ASSERT_NE(gift, nullptr);
    // Shared ownership keeps the offer readable after the window has closed and the controller has
    // dropped it from its list.
    const std::shared_ptr<Metagame::Offers::RuntimeOffer> offer = gift->runtimeOffer();
    auto* dialog = Engine::Object::FindObjectOfType<UI::Metagame::Windows::MainWindow::SimpleDialog>(true);
    ASSERT_NE(dialog, nullptr);

    // The click path asks the page first, unlike Close on the window, which the other test uses to
    // get past the question.
    window->CloseOnClick();
    scenario.Tick();
    ASSERT_TRUE(dialog->IsOpenedSelf()) << "the last-chance question";
    EXPECT_TRUE(window->isWindowOpened()) << "the window waits for the answer";
    // Dismissing the dialog without pressing a button leaves the offer and the window as they
    // were, so the question can be asked again.
    dialog->Close();
    scenario.Tick();
    EXPECT_TRUE(window->isWindowOpened()) << "no answer, no leave";

    window->CloseOnClick();
    scenario.Tick();
    ASSERT_TRUE(dialog->IsOpenedSelf());
    auto* ok = dialog->transform().Find("Buttons/Ok");
    ASSERT_NE(ok, nullptr);
    ok->GetComponent<Engine::UI::Button>()->onClick().Invoke();
    // OK both answers the question and finishes the close requested before it; the test does not
    // close the window a second time.
    ASSERT_TRUE(scenario.DrainUntil([&] { return !window->isWindowOpened(); })) << "the leave that was asked for";
    // No purchase takes place here: the same flag also marks an offer that was given up.
    EXPECT_TRUE(offer->user->purchased());
    // The list is checked one tick later, after the controller has had a frame to drop the offer.
    scenario.Tick();
    EXPECT_FALSE(Current("Offer_FastStart")) << "given up for good";
}

TEST_F(MapOfferPagesTest, AStarOfTheRatingPageOpensTheStorePageAndRemovesTheOffer) {
    ASSERT_NO_FATAL_FAILURE(Visit());
    auto* rate = Open<Metagame::Offers::RateUs>("Offer_RateUs");
    ASSERT_NE(rate, nullptr);
    const std::shared_ptr<Metagame::Offers::RuntimeOffer> offer = rate->runtimeOffer();
    // The record of opened addresses belongs to the application and may hold earlier entries, so
    // the test counts from what is already there.
    const std::size_t opened = Engine::Application::OpenedUrls().size();
    rate->transform().Find("Star4")->GetComponent<Engine::UI::Button>()->onClick().Invoke();
    const auto urls = Engine::Application::OpenedUrls();
    // Fatal, because the next line reads the last element and needs a list that is not empty.
    ASSERT_EQ(urls.size(), opened + 1);
    EXPECT_EQ(urls.back(), "https://play.google.com/store/apps/details?id=ru.quarnel.game_id");
    // Choosing a star is enough to use up the offer; nothing has to come back from the store page.
    EXPECT_TRUE(offer->user->purchased());
    scenario.Tick();
    EXPECT_FALSE(Current("Offer_RateUs"));
}

} // namespace
