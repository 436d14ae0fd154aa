/*
 * Drives the chests-for-adverts offer on the sample map from the first watched advert to the
 * stored progress. The fixture's constructor prepares content, adverts and player, and
 * OpenChestsOffer then finds the page and its watch button, which the other helpers rely on. The
 * test measures a grant as the difference between two inventory snapshots. It then leaves the map
 * and opens it again, so the last checks look at the stored file and at a freshly loaded page.
 */
#include "tests/metagame/root/MapRootTestSupport.h"

#include "core/connectivity/CheckInternetConfig.h"
#include "data/inventory/Inventory.h"
#include "data/tables/MetagameData.h"
#include "metagame/offers/AdsController.h"
#include "metagame/offers/ChestsByAds.h"
#include "metagame/offers/ChestsByAdsUserOffersConfig.h"
#include "metagame/offers/OfferModel.h"
#include "metagame/offers/OffersChest.h"
#include "metagame/offers/OffersController.h"
#include "metagame/offers/OffersSwitcher.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "platform/sdk/ads/MediationSdk.h"
#include "platform/ui/Button.h"
#include "tests/common/ScriptedAds.h"
#include "tests/ui/metagame/ChestOpeningRecorder.h"
#include "ui/metagame/IChestOpeningWindow.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

constexpr const char* ChestsOffer = "Offer_ChestsByAds";

// The connectivity check answering online without a network.
class OnlineCheck final : public Halvo::Core::CheckInternetConfig {
public:
    using CheckInternetConfig::CheckInternet;
    // The task is already completed with true, so the advert flow never depends on the connection
    // of the machine running the test.
    Engine::Task<bool> CheckInternet() override { return Engine::Task<bool>::FromResult(true); }
};

// The sample map scene over the packed content for a player who has finished the first story mission, adverts
// shown by the scripted network (every one watched to the end) and a chest-opening window that records.
class MapChestsByAdsTest : public MetagameRootTesting::MapRootFixture {
protected:
    MapChestsByAdsTest() {
        // Mediation state is reached through static calls and so outlives a fixture. It is cleared
        // before the scripted network goes in, or a network left by an earlier test could still be
        // there.
        Engine::Sdk::Ads::Mediation::Reset();
        PackedMapContent();
        // Before the data root starts the adverts service, so the scripted network is the default one.
        Halvo::Testing::ScriptedAds::Install(journal, Halvo::Ads::AdsShowResult::Finished);
        Player({"01_001_Mission"});
        LoadingWindow();
    }
    // A destructor's body runs before the members are destroyed, so the scripted network is
    // dropped while the journal it writes to still exists.
    ~MapChestsByAdsTest() override { Engine::Sdk::Ads::Mediation::Reset(); }

    // Opens the map and the chests offer's page, ready for taps.
    void OpenChestsOffer() {
        // A failed ASSERT returns from this helper only, not from the test. Callers therefore wrap
        // it in ASSERT_NO_FATAL_FAILURE, or they would go on with a null page or watch button.
        root = OpenMap(scenario);
        ASSERT_NE(root, nullptr);
        Metagame::Offers::OffersController* offers = root->offersController();
        ASSERT_NE(offers, nullptr);
        std::shared_ptr<Metagame::Offers::RuntimeOffer> chests;
        for (const auto& offer : offers->actualOffers())
            if (offer->model->id() == ChestsOffer)
                chests = offer;
        ASSERT_NE(chests, nullptr) << "the sample offers chests for adverts";
        offers->OpenOffer(chests);
        auto* switcher = Engine::Object::FindObjectOfType<Metagame::Offers::OffersSwitcher>(true);
        ASSERT_NE(switcher, nullptr);
        // The condition sets page itself on every poll. While Current holds no child, or two
        // during a change of pages, page goes back to null and the wait continues.
        ASSERT_TRUE(scenario.DrainUntil([&] {
            Engine::Transform* shown = switcher->transform().Find("Current");
            page = shown && shown->childCount() == 1 ? shown->GetChild(0)->GetComponent<Metagame::Offers::ChestsByAds>()
                                                     : nullptr;
            return page != nullptr && offers->isWindowOpened();
        })) << "the offer opens on its chests page";
        // The cast names the interface that Inject takes. This has to happen before a chest is
        // tapped, or its contents would not reach opening->opened.
        page->Inject(static_cast<UI::Metagame::Windows::MainWindow::IChestOpeningWindow*>(opening));
        auto* runner = Engine::Object::FindObjectOfType<Metagame::Offers::AdsController>(true);
        ASSERT_NE(runner, nullptr) << "the map's offers UI holds the advert runner";
        // The runner borrows a pointer to a fixture member. A reopened map is searched afresh, so
        // the check is set again on each opening.
        runner->SetCheckInternet(&online);
        watch = page->transform().Find("Watch")->GetComponent<Engine::UI::Button>();
        auto* chest = page->transform().Find("Chest0/Button")->GetComponent<Engine::UI::Button>();
        // The wait is on the chest's button because the watch button can still be cooling down
        // when the page is opened a second time.
        ASSERT_TRUE(scenario.DrainUntil([&] { return chest->IsInteractable(); })) << "the window has faded in";
    }
    void Leave() {
        // Unloading takes frames, so the helper waits until no root is found; otherwise the next
        // opening could meet the old one.
        Engine::SceneManager::UnloadSceneAsync("Scenes/Map");
        ASSERT_TRUE(scenario.DrainUntil(
            [] { return Engine::Object::FindObjectsOfType<Metagame::MetagameController>().empty(); }));
    }
    // Taps the watch button; frames until the advert's flow has ended.
    void WatchAdvert() {
        // Without a successful click no flow starts, and the wait below could end at once without
        // an advert.
        ASSERT_TRUE(watch->Click());
        ASSERT_TRUE(scenario.DrainUntil([&] { return !page->flowRunning(); }));
        scenario.Tick();
    }
    static Metagame::Offers::ChestsByAdsUserOffers Stored() {
        // A config object of its own loads the file, so the result is what was saved and not what
        // the page holds in memory. EXPECT is used because ASSERT cannot stand in a function that
        // returns a value.
        Metagame::Offers::ChestsByAdsUserOffersConfig file;
        EXPECT_TRUE(file.Load());
        return file.data();
    }
    std::map<std::string, std::int32_t> Held() const {
        Data::GlobalData* data = Data::GlobalData::instance();
        // Items without an inventory entry are left out, so readers must treat a missing id as a
        // count of zero.
        std::map<std::string, std::int32_t> held;
        for (const auto& item : data->GetMetagameData()->GameItemsTable)
            if (const auto* entry = data->GetInventory()->GetItem(item.ID()))
                held[item.ID()] = entry->Count();
        return held;
    }

    Halvo::Testing::AdsJournal journal;
    OnlineCheck online;
    // Member initializers run before the constructor's body, so the recorder exists before any
    // page is opened.
    DialogTest::ChestOpeningRecorder* opening =
        Engine::SceneObject::Create("Opening")->AddComponent<DialogTest::ChestOpeningRecorder>();
    // These three pointers are borrowed from the loaded map. They must not be used between Leave
    // and the next OpenChestsOffer.
    Metagame::MetagameController* root = nullptr;
    Metagame::Offers::ChestsByAds* page = nullptr;
    Engine::UI::Button* watch = nullptr;
};

TEST_F(MapChestsByAdsTest, TwoAdvertsEarnTheFirstChestWhoseContentsAreGrantedAndTheFileKeepsItAll) {
    ASSERT_NO_FATAL_FAILURE(OpenChestsOffer());
    auto* first = page->transform().Find("Chest0")->GetComponent<Metagame::Offers::OffersChest>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->status(), Metagame::Offers::OffersChestStatus::Inactive);

    ASSERT_NO_FATAL_FAILURE(WatchAdvert());
    ASSERT_NO_FATAL_FAILURE(WatchAdvert());
    EXPECT_EQ(journal, (Halvo::Testing::AdsJournal{"advert RewardedVideo", "advert RewardedVideo"}));
    EXPECT_EQ(first->status(), Metagame::Offers::OffersChestStatus::Active);
    EXPECT_FALSE(watch->IsInteractable()) << "the cool-down after the first share";

    // Taken after the adverts and just before the tap, so the difference holds only what the chest
    // grants.
    const auto before = Held();
    auto* press = page->transform().Find("Chest0/Button")->GetComponent<Engine::UI::Button>();
    ASSERT_TRUE(press->Click());
    ASSERT_TRUE(scenario.DrainUntil([&] { return !page->flowRunning(); }));
    ASSERT_EQ(opening->opened.size(), 1u) << "the chest-opening window shows the contents";
    ASSERT_FALSE(opening->opened[0]->inventoryItems.empty());
    // One item may stand on several lines, so counts are summed by id: lines of 5 and 3 give 8,
    // and the inventory must have grown by 8.
    std::map<std::string, std::int32_t> granted;
    for (const auto& line : opening->opened[0]->inventoryItems)
        granted[line.ItemID] += line.AdditionalCount;
    const auto after = Held();
    for (const auto& [id, count] : granted) {
        SCOPED_TRACE(id);
        const std::int32_t had = before.contains(id) ? before.at(id) : 0;
        EXPECT_EQ(after.at(id), had + count) << "in the inventory";
    }
    EXPECT_EQ(first->status(), Metagame::Offers::OffersChestStatus::Complete);

    ASSERT_NO_FATAL_FAILURE(Leave());
    ASSERT_NO_FATAL_FAILURE(OpenChestsOffer());
    const auto stored = Stored();
    ASSERT_EQ(stored.userOffers.size(), 1u);
    EXPECT_EQ(stored.userOffers[0].id(), ChestsOffer);
    // Opening the chest does not use up the adverts: the count stays at 2 and the chest is marked
    // by its index instead.
    EXPECT_EQ(stored.userOffers[0].watchedAdsCount(), 2);
    EXPECT_TRUE(stored.userOffers[0].IsChestOpened(0));
    EXPECT_FALSE(stored.userOffers[0].IsChestOpened(1));
    // The old pointer belonged to the unloaded scene, so the chest is looked up again on the new
    // page.
    first = page->transform().Find("Chest0")->GetComponent<Metagame::Offers::OffersChest>();
    EXPECT_EQ(first->status(), Metagame::Offers::OffersChestStatus::Complete) << "the page reads the file again";
}

} // namespace
