/*
 * Tests the offers on the sample map scene along two paths: the start-step chain that opens an
 * offer by itself, and the left panel's button that a player taps. Visit loads the scene, puts the
 * test's page factories into the spawner and finds the objects that the helpers read through raw
 * pointers. Those pointers hold until Leave unloads the scene, so a test that leaves must call
 * Visit again before using them. The helpers compare several views of one state by offer id: the
 * controller's current offers, the page under the switcher and the saved records.
 */
#include "tests/metagame/root/MapRootTestSupport.h"

#include "game/presentation/Registration.h"
#include "metagame/core/StartStepsController.h"
#include "metagame/offers/OfferModel.h"
#include "metagame/offers/OffersButton.h"
#include "metagame/offers/OffersController.h"
#include "metagame/offers/OffersSpawner.h"
#include "metagame/offers/OffersSwitcher.h"
#include "metagame/offers/OffersSwitcherPage.h"
#include "metagame/offers/OffersWindow.h"
#include "metagame/offers/UserOffersConfig.h"
#include "platform/bundles/PackagedContent.h"
#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "tests/common/windows/WindowDriver.h"
#include "tests/metagame/offers/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Metagame::StartStepState;

using Metagame::Offers::Testing::TracePage;

// The sample map scene over the packed content and the sample offer sheets, for a free player who has finished
// the first story mission, with a loading window standing by. The sample offers' page templates are the test's
// own page, one factory per template name, handed to the window's spawner before the offers start. The side
// panels' buses are the scene's own.
class MapOffersTest : public MetagameRootTesting::MapRootFixture {
protected:
    // The page types are registered before any scene loads, because AddTestPages later names them
    // as strings in its template and reading that template has to resolve them.
    MapOffersTest() {
        PackedMapContent();
        Metagame::Offers::Testing::RegisterTestPages();
        Player({"01_001_Mission"});
        LoadingWindow();
    }

    // Opens the map; the root has started and initialised the offers, the chain has not run yet.
    void Visit() {
        // The offers start with the root, the frame after the scene is built: the factories go in before.
        auto loaded = Engine::SceneManager::sceneLoaded().Connect(
            [this](Engine::Scene, Engine::LoadSceneMode) { AddTestPages(); });
        // The connection above must be made before this call, since the handler runs on the
        // scene-loaded signal and the first Tick already starts the root.
        Engine::SceneManager::LoadScene("Scenes/Map", Engine::LoadSceneMode::Additive);
        scenario.Tick();
        const auto roots = Engine::Object::FindObjectsOfType<Metagame::MetagameController>();
        ASSERT_EQ(roots.size(), 1u);
        root = roots[0];
        // The offers are read after dataInited() turns true; asking the root for its controller
        // earlier could find it not yet set up.
        ASSERT_TRUE(scenario.DrainUntil([&] { return root->dataInited(); }));
        offers = root->offersController();
        ASSERT_NE(offers, nullptr) << "the map scene sets the root's offers controller";
        window = Engine::Object::FindObjectOfType<Metagame::Offers::OffersWindow>(true);
        ASSERT_NE(window, nullptr);
        switcher = Engine::Object::FindObjectOfType<Metagame::Offers::OffersSwitcher>(true);
        // Several buttons can share this type, so the left one is picked by its object name; the
        // search includes inactive objects, as a panel may start hidden.
        for (auto* button : Engine::Object::FindObjectsOfType<Metagame::Offers::OffersButton>(true))
            if (button->name() == "OffersButton")
                left = button;
        ASSERT_NE(left, nullptr);
    }
    // Runs inside the scene-loaded callback. A fatal assertion here returns from this method
    // alone, but it is still seen by the ASSERT_NO_FATAL_FAILURE that the tests put around Visit.
    void AddTestPages() {
        auto* spawner = Engine::Object::FindObjectOfType<Metagame::Offers::OffersSpawner>(true);
        ASSERT_NE(spawner, nullptr) << "the map's offers window has its spawner";
        std::string text = R"({"objects": [{"name": "TestPages", "active": false, "children": [)";
        const std::vector<std::string> prefabs{"SinglePurchaseOfferPage", "GemsOfferPage",      "BuildingOfferPage",
                                               "PlayerHelperOfferPage",   "FastStartOfferPage", "CurrencyPackOfferPage",
                                               "HeroSetOfferPage",        "RateUsOfferPage"};
        // Each template name becomes a child with three components, whose ids step by ten so that
        // references stay unique. For i = 0 the page is 10, its bus 11 and its factory 12, with
        // the page pointing at 11 and the factory at 10; for i = 7 they are 80, 81 and 82. The
        // comma goes in front of each entry but the first, which keeps the JSON valid.
        for (std::size_t i = 0; i < prefabs.size(); ++i)
            text += std::string(i ? "," : "") + R"({"name": ")" + prefabs[i] + R"(", "components": [
                {"type": "OffersTest.TracePage", "id": )" +
                    std::to_string(10 + i * 10) + R"(, "fields": {"_eventBus": {"ref": )" +
                    std::to_string(11 + i * 10) + R"(}}},
                {"type": "EventBusComponent", "id": )" +
                    std::to_string(11 + i * 10) + R"(},
                {"type": "OffersTest.TracePageFactory", "id": )" +
                    std::to_string(12 + i * 10) + R"(, "fields": {"_proto": {"ref": )" + std::to_string(10 + i * 10) +
                    "}}}]}";
        text += "]}]}";
        auto read = Engine::Template::Read(text, "TestPages.prefab.json");
        ASSERT_TRUE(read.Ok()) << read.message();
        pagesTemplate = std::move(read).value();
        // The template's root is inactive, so the instantiated pages are too; the search for
        // factories therefore has to pass true to include inactive objects.
        Engine::SceneObject* pages = Engine::Object::Instantiate(pagesTemplate.get());
        spawner->SetFactories(pages->GetComponentsInChildren<Metagame::Offers::OfferPageProtoFactory>(true));
    }
    // Unloading is asynchronous, so frames are run until no root is left. Otherwise the next Visit
    // could find two roots and fail its count of one.
    void Leave() {
        Engine::SceneManager::UnloadSceneAsync("Scenes/Map");
        ASSERT_TRUE(scenario.DrainUntil(
            [] { return Engine::Object::FindObjectsOfType<Metagame::MetagameController>().empty(); }));
    }
    // Keeps the controller's order, which lets the tests check both which offer comes first and
    // that a second visit gives the same sequence.
    std::vector<std::string> Current() const {
        std::vector<std::string> ids;
        for (const auto& offer : offers->actualOffers())
            ids.push_back(offer->model->id());
        return ids;
    }
    // Reads the records from the file through a fresh config, so it shows what was really written
    // and not what the controller holds in memory.
    static Metagame::Offers::UserOffers Saved() {
        Metagame::Offers::UserOffersConfig file;
        EXPECT_TRUE(file.Load());
        return file.data();
    }

    // The carousel's page on show, by its offer's id.
    TracePage* ShownPage() const {
        // Exactly one child counts as a page on show. With none, or with two or more, the result
        // is null and Shown() gives an empty string, which the tests use as "no settled page yet".
        Engine::Transform* current = switcher->transform().Find("Current");
        return current && current->childCount() == 1 ? current->GetChild(0)->GetComponent<TracePage>() : nullptr;
    }
    std::string Shown() const {
        TracePage* page = ShownPage();
        return page ? page->name() : "";
    }
    // The panel is hidden by switching its canvas off, so the canvas flag is read here and not the
    // object's active state.
    bool LeftPanelShown() const { return left->GetComponent<Engine::UI::Canvas>()->enabled(); }
    void Tap(const std::string& path) {
        Halvo::Testing::WindowDriver driver(scenario);
        EXPECT_TRUE(driver.Click(path)) << path;
    }

    // Kept in the fixture so that the template outlives AddTestPages; a second Visit replaces it
    // with a new one.
    std::unique_ptr<Engine::Template> pagesTemplate;
    Metagame::MetagameController* root = nullptr;
    Metagame::Offers::OffersController* offers = nullptr;
    Metagame::Offers::OffersWindow* window = nullptr;
    Metagame::Offers::OffersSwitcher* switcher = nullptr;
    Metagame::Offers::OffersButton* left = nullptr;
};

TEST_F(MapOffersTest, TheFirstVisitPicksRecordsAndOpensTheAutomaticOfferInItsStepAndTheNextKeepsThem) {
    // A fatal assertion inside Visit ends Visit but not the test, so the wrapper stops the test
    // before it uses pointers that were never set.
    ASSERT_NO_FATAL_FAILURE(Visit());
    const auto first = Current();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front(), "Offer_FirstVictory") << "the story-gated timed offer, before the untimed ones";
    EXPECT_NE(std::find(first.begin(), first.end(), "Offer_FreeGems"), first.end()) << "the free player's gems";
    EXPECT_NE(std::find(first.begin(), first.end(), "Offer_FastStart"), first.end()) << "the gift after the first win";
    for (const char* blocked : {"Offer_GemsMedium", "Offer_GemsLarge", "Offer_Helper", "Offer_Retired", "Offer_RateUs"})
        EXPECT_EQ(std::find(first.begin(), first.end(), blocked), first.end()) << blocked;

    // Equal sizes alone would let a wrong record pass, so each saved id is also looked up among
    // the picked offers.
    const auto saved = Saved();
    ASSERT_EQ(saved.userOffers.size(), first.size()) << "a record for each picked offer, in the file";
    for (const auto& record : saved.userOffers)
        EXPECT_NE(std::find(first.begin(), first.end(), record->id), first.end()) << record->id;

    const auto& queued = root->GetStartStepsController()->processSteps();
    EXPECT_NE(std::find(queued.begin(), queued.end(), StartStepState::AutoOffer), queued.end());
    EXPECT_FALSE(window->isWindowVisible()) << "nothing opens before the chain reaches the step";

    root->MapStart();
    // Both conditions are needed: the window can count as opened before its page has settled under
    // the switcher.
    ASSERT_TRUE(scenario.DrainUntil([&] { return window->isWindowOpened() && !Shown().empty(); }));
    EXPECT_EQ(Shown(), "Offer_FirstVictory");
    EXPECT_TRUE(offers->IsShownAutoOffer());
    EXPECT_EQ(root->GetStartStepsController()->currentState(), StartStepState::AutoOffer);
    window->Close();
    // The chain stays on the automatic offer's step while the window is open, so it is closed
    // first and the remaining steps are then run to their end.
    ASSERT_TRUE(scenario.DrainUntil(
        [&] { return root->GetStartStepsController()->currentState() == StartStepState::AllStateCompleted; }));
    // Ten more frames leave time for an unwanted second opening; a check straight after the last
    // step could pass too early.
    scenario.Tick(Halvo::Testing::FrameTime, 10);
    EXPECT_FALSE(window->isWindowVisible()) << "the end of the chain does not open the first offer again";

    ASSERT_NO_FATAL_FAILURE(Leave());
    ASSERT_NO_FATAL_FAILURE(Visit());
    // The vectors are compared whole, so the same offers in another order would fail as well.
    EXPECT_EQ(Current(), first);
    EXPECT_EQ(Saved().userOffers.size(), first.size()) << "no new records";
}

TEST_F(MapOffersTest, TheLeftButtonOpensItsOfferWhoseCarouselSlidesAndTheCloseButtonClosesIt) {
    ASSERT_NO_FATAL_FAILURE(Visit());
    const auto current = Current();
    // With a single page the next index would wrap round to the same page, and the slide below
    // would prove nothing.
    ASSERT_GE(current.size(), 2u) << "the sample shows at least two offers on the left";
    ASSERT_TRUE(left->sceneObject().activeSelf());
    ASSERT_NE(left->currentIcon(), nullptr);
    const std::string tapped = left->currentIcon()->runtimeOffer->model->id();
    EXPECT_NE(left->currentIcon()->icon, nullptr) << "the offer's icon from the content package";

    Tap("Offers/OffersButton/Button");
    ASSERT_TRUE(scenario.DrainUntil([&] { return window->isWindowOpened() && !Shown().empty(); }));
    EXPECT_EQ(Shown(), tapped) << "the window opens on that offer's page";
    EXPECT_EQ(switcher->currentOfferId(), tapped);
    EXPECT_FALSE(LeftPanelShown()) << "the left panel is hidden while a page is open";
    ASSERT_TRUE(window->IsVisible());

    // Wraps an index into the page list in both directions. With three pages, index 3 gives 0, and
    // index -1 gives (-1 + 3) % 3 = 2, where a bare remainder would stay negative.
    const auto at = [&](int index) {
        const int count = static_cast<int>(switcher->pages().size());
        return switcher->pages()[static_cast<std::size_t>((index % count + count) % count)]
            ->runtimeOffer()
            ->model->id();
    };
    const int opened = switcher->actualIndex();
    Tap("Offers/OffersWindow/Carousel/NextButton");
    // Thirty frames let the slide finish, so that one page is left under the switcher and Shown()
    // has an id to give.
    scenario.Tick(Halvo::Testing::FrameTime, 30);
    EXPECT_EQ(Shown(), at(opened + 1));
    ASSERT_NE(ShownPage(), nullptr);
    EXPECT_EQ(ShownPage()->trace.back(), "show") << "the slide's animation made it the current page";
    Tap("Offers/OffersWindow/Carousel/PrevButton");
    scenario.Tick(Halvo::Testing::FrameTime, 30);
    EXPECT_EQ(Shown(), tapped);

    // Throws away the events reported so far, so the single close_offers counted below belongs to
    // the close button.
    Drain();
    Tap("Offers/OffersWindow/CloseButton");
    ASSERT_TRUE(scenario.DrainUntil([&] { return !window->isWindowOpened(); }));
    EXPECT_FALSE(window->isWindowVisible());
    EXPECT_TRUE(LeftPanelShown()) << "the left panel is shown again";
    EXPECT_EQ(Shown(), "") << "the page is parked";
    const auto closed = Named(Drain(), "close_offers");
    // The size is asserted fatally because the next lines index the first event.
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].Get<std::string>("OfferID"), tapped);
    EXPECT_EQ(closed[0].Get<std::string>("Version"), "0.0.8");
}

} // namespace
