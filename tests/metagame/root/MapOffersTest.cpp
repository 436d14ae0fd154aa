#include "tests/metagame/root/MapRootTestSupport.h"

#include "game/presentation/Registration.h"
#include "metagame/core/StartStepsController.h"
#include "metagame/offers/OfferModel.h"
#include "metagame/offers/OffersController.h"
#include "metagame/offers/OffersWindowRecorder.h"
#include "metagame/offers/UserOffersConfig.h"
#include "platform/bundles/PackagedContent.h"
#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Metagame::StartStepState;

// The sample map scene over the packed content and the sample offer sheets, for a free player who has finished
// the first story mission, with a loading window standing by.
class MapOffersTest : public MetagameRootTesting::MapRootFixture {
protected:
    MapOffersTest() {
        Game::Presentation::RegisterTypes();
        Engine::Application::SetContentPath(std::filesystem::path(BuildPaths::SourceDir) / "content");
        Engine::PackagedContent::InstallSceneLoader();
        Engine::PackagedContent::InstallAssetResolver();
        Engine::Screen::SetSize(960, 540);
        Player({"01_001_Mission"});
        LoadingWindow();
    }

    // Opens the map; the root has started and initialised the offers, the chain has not run yet.
    void Visit() {
        Engine::SceneManager::LoadScene("Scenes/Map", Engine::LoadSceneMode::Additive);
        scenario.Tick();
        const auto roots = Engine::Object::FindObjectsOfType<Metagame::MetagameController>();
        ASSERT_EQ(roots.size(), 1u);
        root = roots[0];
        ASSERT_TRUE(scenario.DrainUntil([&] { return root->dataInited(); }));
        offers = root->offersController();
        ASSERT_NE(offers, nullptr) << "the map scene sets the root's offers controller";
        const auto windows = Engine::Object::FindObjectsOfType<Metagame::Offers::OffersWindowRecorder>();
        ASSERT_EQ(windows.size(), 1u);
        window = windows[0];
        // Kept open until the test closes it, as a player would.
        window->SetHoldsOpen(true);
    }
    void Leave() {
        Engine::SceneManager::UnloadSceneAsync("Scenes/Map");
        ASSERT_TRUE(scenario.DrainUntil(
            [] { return Engine::Object::FindObjectsOfType<Metagame::MetagameController>().empty(); }));
    }
    std::vector<std::string> Current() const {
        std::vector<std::string> ids;
        for (const auto& offer : offers->actualOffers())
            ids.push_back(offer->model->id());
        return ids;
    }
    static Metagame::Offers::UserOffers Saved() {
        Metagame::Offers::UserOffersConfig file;
        EXPECT_TRUE(file.Load());
        return file.data();
    }

    Metagame::MetagameController* root = nullptr;
    Metagame::Offers::OffersController* offers = nullptr;
    Metagame::Offers::OffersWindowRecorder* window = nullptr;
};

TEST_F(MapOffersTest, TheFirstVisitPicksRecordsAndOpensTheAutomaticOfferInItsStepAndTheNextKeepsThem) {
    ASSERT_NO_FATAL_FAILURE(Visit());
    const auto first = Current();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front(), "Offer_FirstVictory") << "the story-gated timed offer, before the untimed ones";
    EXPECT_NE(std::find(first.begin(), first.end(), "Offer_FreeGems"), first.end()) << "the free player's gems";
    for (const char* blocked : {"Offer_GemsMedium", "Offer_GemsLarge", "Offer_Helper", "Offer_Retired"})
        EXPECT_EQ(std::find(first.begin(), first.end(), blocked), first.end()) << blocked;

    const auto saved = Saved();
    ASSERT_EQ(saved.userOffers.size(), first.size()) << "a record for each picked offer, in the file";
    for (const auto& record : saved.userOffers)
        EXPECT_NE(std::find(first.begin(), first.end(), record->id), first.end()) << record->id;

    const auto& queued = root->GetStartStepsController()->processSteps();
    EXPECT_NE(std::find(queued.begin(), queued.end(), StartStepState::AutoOffer), queued.end());
    EXPECT_TRUE(window->shown().empty()) << "nothing opens before the chain reaches the step";

    root->MapStart();
    ASSERT_TRUE(scenario.DrainUntil([&] { return !window->shown().empty(); }));
    EXPECT_EQ(window->shown(), (std::vector<std::string>{"Offer_FirstVictory"}));
    EXPECT_TRUE(offers->IsShownAutoOffer());
    EXPECT_EQ(root->GetStartStepsController()->currentState(), StartStepState::AutoOffer);
    window->Close();
    ASSERT_TRUE(scenario.DrainUntil(
        [&] { return root->GetStartStepsController()->currentState() == StartStepState::AllStateCompleted; }));
    EXPECT_EQ(window->shown().size(), 1u) << "the end of the chain does not open the first offer again";

    ASSERT_NO_FATAL_FAILURE(Leave());
    ASSERT_NO_FATAL_FAILURE(Visit());
    EXPECT_EQ(Current(), first);
    EXPECT_EQ(Saved().userOffers.size(), first.size()) << "no new records";
}

} // namespace
