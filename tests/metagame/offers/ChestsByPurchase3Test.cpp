/*
 * Drives a purchase-progress offer page end to end: purchases relayed by a pack view add to a
 * saved counter, the counter turns chests Active one at a time, and a press on the chest or on the
 * reward button opens it. The fixture places the page from a JSON template and joins it to
 * recorders for the opening window, the chest preview and the offers window. A test calls
 * Configure first, then buys or presses, and reads the result from chest statuses, the progress
 * file or the recorded events. The helpers that configure, buy and press tick the scenario
 * afterwards, so the checks see a settled page. The last two tests need no page: they cover the
 * progress file and the skin and threshold text parts.
 */
#include "tests/metagame/offers/ChestsByAdsTestSupport.h"
#include "tests/metagame/offers/StoragePopupTestSupport.h"

#include "metagame/offers/ChestSkinMappingConfig.h"
#include "metagame/offers/ChestsByPurchase3.h"
#include "metagame/offers/ChestsByPurchase3UserOffersConfig.h"
#include "metagame/offers/ChestsByPurchaseChestSkin.h"
#include "metagame/offers/ChestsByPurchaseCurrencyView.h"
#include "metagame/offers/ChestsByPurchaseProgress.h"
#include "metagame/offers/CurrencyPackView.h"
#include "metagame/offers/CurrencyViewConfig.h"
#include "metagame/offers/OffersChestsByPurchaseChestView.h"
#include "metagame/offers/OffersItemsConfig.h"

#include "platform/animation/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Metagame::Offers;
using Metagame::Offers::Testing::ChestPreviewRecorder;

constexpr const char* OfferId = "Offer_Purchase";

// A page of three chests over three bar segments, with three pack views and the reward button, as its template
// builds it, over the sample tables for a new player. Chests count bought emeralds.
class ChestsByPurchase3Test : public ::testing::Test {
protected:
    // Everything the page depends on is handed over here, but the page is not configured yet:
    // offer->model stays unset until a test calls Configure with the settings it wants.
    ChestsByPurchase3Test() {
        FormatsTesting::ShippedContent::LoadShippedTerms();
        sample.Start();
        currencies.SetMappings({CurrencyViewMapping("Currency_Emerald", "{0} gems", nullptr)});
        page = placed.Find<ChestsByPurchase3>("");
        EXPECT_NE(page, nullptr);
        std::vector<OffersChestsByPurchaseChestView*> views;
        std::vector<ChestsByPurchaseProgress*> segments;
        std::vector<CurrencyPackView*> packs;
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i);
            views.push_back(placed.Find<OffersChestsByPurchaseChestView>("Chest" + n));
            // The template only links the text component; the currency mappings live in the
            // fixture, so the threshold view gets them by hand here.
            placed.Find<ChestsByPurchaseCurrencyView>("Chest" + n + "/Threshold")
                ->SetParts(placed.Find<Engine::UI::Text>("Chest" + n + "/Threshold"), &currencies);
            segments.push_back(placed.Find<ChestsByPurchaseProgress>("Bar" + n));
            packs.push_back(placed.Find<CurrencyPackView>("Pack" + n));
        }
        chests = views;
        bars = segments;
        // The local vector hides the member of the same name, so this-> is needed. Without it the
        // local would be assigned to itself and Bought would index an empty member.
        this->packs = packs;
        reward = placed.Find<Engine::UI::Button>("Reward");
        opening = Engine::SceneObject::Create("Opening")->AddComponent<DialogTest::ChestOpeningRecorder>();
        preview = Engine::SceneObject::Create("Preview")->AddComponent<ChestPreviewRecorder>();
        windowRecorder = Engine::SceneObject::Create("Window")->AddComponent<OffersWindowRecorder>();
        windowRecorder->SetHoldsOpen(true);
        controller = windowRecorder->sceneObject().AddComponent<OffersController>();
        controller->SetViews(windowRecorder, nullptr, nullptr, nullptr, nullptr);
        StoragePopup();
        // These two rows are the ones Configure names in the offer. With three pack views on the
        // page, one view is left without a row.
        itemsConfig.data = {OfferItemsModel("Items_GemsSmall", "", 0, {{"Currency_Emerald", 80}}),
                            OfferItemsModel("Items_GoldPack", "", 0, {{"Currency_Gold", 500}})};

        // The page gets plain pointers to the tables and the progress file. The fixture keeps
        // ownership, and the tests read the same progress object the page writes to.
        page->SetParts(placed.Find<TimerOfferView>("Expiry"), packs, &itemsConfig, views, segments, sample.tables.get(),
                       progress.get(), reward);
        page->SetUserOffers(records.get());
        page->Inject(&sample.inventory);
        // The cast hands the recorder over as the opening window interface, so a chest opened by
        // the page ends up in opening->opened.
        page->Inject(static_cast<UI::Metagame::Windows::MainWindow::IChestOpeningWindow*>(opening));
        page->SetChestInfoPopup(preview);
        page->Inject(storage);
        page->Inject(controller);
        // The record goes into the same collection the page was given, and it expires three days
        // ahead, so the offer is still running while a test plays out.
        offer->user =
            records->Add(OfferId, Halvo::Core::TimeUtils::GameDateTime::Now() + Runtime::TimeSpan::FromDays(3));
        scenario.Tick();
    }

    // Thresholds are running totals, not amounts per chest. With 100, 300 and 600, chest 1 is
    // reached at 300 bought overall, which is 200 after chest 0.
    void Configure(const std::string& config =
                       "Currency:Currency_Emerald\nChest[0]:Chest_Common\nChest[1]:Chest_Rare\nChest[2]:Chest_Epic\n"
                       "Progress[0]:100\nProgress[1]:300\nProgress[2]:600") {
        row = OffersTesting::Row(
            {.id = OfferId, .prefab = "ChestsByPurchase3Page", .items = {"Items_GemsSmall", "Items_GoldPack"}});
        row.SetConfigString(config);
        // The offer points at the fixture's own row, so a second Configure overwrites the row in
        // place and the pointer stays good.
        offer->model = &row;
        page->Configure(offer);
        scenario.Tick();
    }
    // A purchase relayed by a pack view, as its price button does.
    void Bought(std::vector<OfferItem> items) {
        // The items come from the test, not from a configured row, so amounts that no pack sells,
        // such as 350 emeralds, can be bought.
        packs[0]->donePurchase().Invoke(packs[0], DonePurchaseEventArs{std::move(items), {}});
        scenario.Tick();
    }
    // The result tells whether the button took the click, not whether a chest opened. A press on a
    // Complete chest also returns true, so tests count opening->opened as well.
    bool Press(int chest) {
        const bool taken = placed.Find<Engine::UI::Button>("Chest" + std::to_string(chest))->Click();
        scenario.Tick();
        return taken;
    }
    // Takes no chest index: the reward button opens whichever chest is Active at that moment. As
    // with Press, true means only that the click was taken.
    bool PressReward() {
        const bool taken = reward->Click();
        scenario.Tick();
        return taken;
    }
    // Joins the status names in chest order with single spaces, giving for example "Complete
    // Active Inactive", so one comparison covers the whole page.
    std::string Statuses() const {
        std::string text;
        for (const auto* chest : chests)
            text += std::string(text.empty() ? "" : " ") + std::string(Runtime::EnumName(chest->status()));
        return text;
    }
    // Loads the file into a fresh object, so the answer is what was really saved and not what the
    // page's progress object holds in memory.
    static ChestsByPurchase3UserOffers Stored() {
        ChestsByPurchase3UserOffersConfig file;
        EXPECT_TRUE(file.Load());
        return file.data();
    }
    // Ticks first so that events still pending are counted. The list keeps growing through a test,
    // so one that needs a fresh count calls events->clear() beforehand.
    std::vector<Halvo::Testing::ReportedEvent> Named(const std::string& name) {
        scenario.Tick();
        return Halvo::Testing::EventsNamed(*events, name);
    }

    // Members are built in this order before the constructor body runs and destroyed in reverse,
    // so the scenario is there before the rest and outlasts it. Keep it first when adding members.
    Halvo::Testing::Scenario scenario;
    std::shared_ptr<std::vector<Halvo::Testing::ReportedEvent>> events = Halvo::Testing::RecordingBackEnd::Install();
    FormatsTesting::ShippedContent content;
    TablesTest::SampleInventory sample;
    CurrencyViewConfig currencies;
    OffersItemsConfig itemsConfig;
    std::unique_ptr<UserOffersConfig> records = std::make_unique<UserOffersConfig>();
    std::unique_ptr<ChestsByPurchase3UserOffersConfig> progress = std::make_unique<ChestsByPurchase3UserOffersConfig>();
    OfferModel row;
    std::shared_ptr<RuntimeOffer> offer = std::make_shared<RuntimeOffer>();
    // Placed during member initialisation, so the constructor body can already look up the page
    // and its children by path.
    FormatsTesting::PlacedTemplate placed{PageText()};

    // The raw pointers from here on are borrowed: the constructor fills them in and the fixture
    // never deletes them.
    ChestsByPurchase3* page = nullptr;
    std::vector<OffersChestsByPurchaseChestView*> chests;
    std::vector<ChestsByPurchaseProgress*> bars;
    std::vector<CurrencyPackView*> packs;
    Engine::UI::Button* reward = nullptr;
    DialogTest::ChestOpeningRecorder* opening = nullptr;
    ChestPreviewRecorder* preview = nullptr;
    OffersWindowRecorder* windowRecorder = nullptr;
    OffersController* controller = nullptr;
    UI::Metagame::Windows::MainWindow::NoSpaceInStoragePopup* storage = nullptr;
    Engine::UI::Button* storageOk = nullptr;
    // The storage popup's OK button adds the screen it leads to here. The list is handed to the
    // popup helper when the popup is made.
    std::vector<Data::MapScreenState> upgrades;

private:
    // Has to run before the page is given the popup, because storage is null until this sets it.
    void StoragePopup() {
        const OffersTesting::StoragePopupParts parts = OffersTesting::MakeStoragePopup(upgrades);
        storage = parts.popup;
        storageOk = parts.ok;
    }

    // Each chest with its animator, press area and threshold text; a slider per bar segment; three pack views.
    static std::string PageText() {
        std::string parts;
        for (int i = 0; i < 3; ++i) {
            // Gives each chest its own block of ids: chest 0 uses 100 to 109, chest 1 uses 200 to
            // 209 and chest 2 uses 300 to 309. The page, reward and expiry ids are all below 100,
            // so no two components share one.
            const int b = 100 * (i + 1);
            // Turns an offset within the block into the id text. For chest 1, id(5) is "205", its
            // threshold view.
            const auto id = [b](int k) { return std::to_string(b + k); };
            // The chest view refers to id(5), which is declared later in the Threshold child, so
            // links in a template may point forward. Each piece starts with a comma because it
            // follows another child in the list.
            parts += R"(,{"name": "Chest)" + std::to_string(i) + R"(", "components": [
              {"type": "Animator", "id": )" +
                     id(1) + R"(, "fields": {"controller": {"asset": "UI/Offers/OffersChestAnimator"}}},
              {"type": "IntAnimator", "id": )" +
                     id(2) + R"(, "fields": {"_animator": {"ref": )" + id(1) +
                     R"(}, "_stateFieldName": "Status"}},
              {"type": "ChestsByPurchaseAnimator", "id": )" +
                     id(3) + R"(, "fields": {"_intAnimator": {"ref": )" + id(2) + R"(}}},
              {"type": "Button", "id": )" +
                     id(4) + R"(},
              {"type": "OffersChestsByPurchaseChestView", "id": )" +
                     id(0) + R"(, "fields": {"_animator": {"ref": )" + id(3) + R"(}, "_button": {"ref": )" + id(4) +
                     R"(}, "_currencyView": {"ref": )" + id(5) + R"(}}}],
             "children": [{"name": "Threshold", "components": [{"type": "Text", "id": )" +
                     id(6) + R"(},
               {"type": "ChestsByPurchaseCurrencyView", "id": )" +
                     id(5) + R"(, "fields": {"_text": {"ref": )" + id(6) +
                     R"(}}}]}]},
            {"name": "Bar)" +
                     std::to_string(i) + R"(", "components": [{"type": "Slider", "id": )" + id(7) + R"(},
              {"type": "ChestsByPurchaseProgress", "id": )" +
                     id(8) + R"(, "fields": {"_slider": {"ref": )" + id(7) +
                     R"(}}}]},
            {"name": "Pack)" +
                     std::to_string(i) + R"(", "components": [{"type": "CurrencyPackView", "id": )" + id(9) + R"(}]})";
        }
        // Reward and Expiry come first and carry no trailing comma, since the first generated
        // piece brings its own.
        return R"({"objects": [{"name": "Page", "components": [{"type": "ChestsByPurchase3", "id": 1}], "children": [
          {"name": "Reward", "components": [{"type": "Button", "id": 11}]},
          {"name": "Expiry", "components": [{"type": "TimerOfferView", "id": 31}]})" +
               parts + "]}]}";
    }
};

// Walks one offer from nothing bought to all three chests opened, using the chest press and the
// reward button in turn to show that they lead to the same state.
TEST_F(ChestsByPurchase3Test, ChestsUnlockOneAtATimeInThresholdOrderAsTheCurrencyIsBought) {
    Configure();
    EXPECT_EQ(Statuses(), "Inactive Inactive Inactive");
    EXPECT_FALSE(reward->interactable());
    EXPECT_EQ(page->activeChestView(), nullptr);
    // The fixture's "{0} gems" mapping with chest 1's threshold filled in, so the text shows the
    // total to reach and not what is still to be bought.
    EXPECT_EQ(placed.Find<Engine::UI::Text>("Chest1/Threshold")->text(), "300 gems");
    EXPECT_TRUE(packs[0]->sceneObject().activeSelf());
    EXPECT_TRUE(packs[1]->sceneObject().activeSelf());
    EXPECT_FALSE(packs[2]->sceneObject().activeSelf()) << "two packs configured: the third view is hidden";

    // 350 passes both 100 and 300 but not 600. Chest 1 has to wait for chest 0 to be opened,
    // although its own threshold is met.
    Bought({{"Currency_Emerald", 350}});
    EXPECT_EQ(Statuses(), "Active Inactive Inactive") << "chest 1's threshold is reached, but one is Active at a time";
    EXPECT_EQ(page->activeChestView(), chests[0]);
    EXPECT_TRUE(reward->interactable());
    EXPECT_EQ(Stored().userOffers.at(0).progress(), 350) << "saved at once";
    // All bars are given the whole total, and each slider limits it to its range: the bars show
    // 100, 300 and 350, the last one lying within its 300 to 600.
    for (const auto* bar : bars)
        EXPECT_EQ(bar->slider()->value(), std::min(350.0f, bar->slider()->maxValue()));
    EXPECT_EQ(chests[0]->GetComponent<Engine::Animator>()->GetInteger("Status"), 2) << "the animator reads it";

    // Opening chest 0 turns chest 1 Active with no further purchase, because the stored 350
    // already covers its 300.
    ASSERT_TRUE(Press(0));
    EXPECT_EQ(opening->opened.size(), 1u);
    EXPECT_EQ(Statuses(), "Complete Active Inactive");
    ASSERT_TRUE(PressReward());
    EXPECT_EQ(opening->opened.size(), 2u);
    EXPECT_EQ(Statuses(), "Complete Complete Inactive");
    EXPECT_FALSE(reward->interactable());
    // Two entries and not three: the stored list reaches only as far as the last chest opened, so
    // a missing entry counts as not opened.
    EXPECT_EQ(Stored().userOffers.at(0).chestsStatus(),
              (std::vector<ChestsByPurchase3UserStatus>{ChestsByPurchase3UserStatus::Opened,
                                                        ChestsByPurchase3UserStatus::Opened}))
        << "both paths record the same state";

    // 350 plus 250 is exactly 600, which shows that meeting a threshold is enough and it need not
    // be passed.
    Bought({{"Currency_Emerald", 250}});
    ASSERT_TRUE(PressReward());
    EXPECT_EQ(Statuses(), "Complete Complete Complete");
    EXPECT_FALSE(reward->interactable()) << "the last chest opened: nothing waits";
    EXPECT_FALSE(offer->user->purchased()) << "the offer stays until its own time runs out";
}

// A chest without a usable threshold takes the one before it, and the first chest falls back to 0.
// In the last case "lots" gives 0, chest 1 has its own 50, and chest 2 has no key and repeats that
// 50.
TEST_F(ChestsByPurchase3Test, ThresholdsDefaultToTheOneBeforeAndBarSegmentsSpanTheirStretch) {
    const struct {
        const char* name;
        std::string progressKeys;
        std::vector<int> thresholds;
    } cases[] = {
        {"every key", "Progress[0]:100\nProgress[1]:300\nProgress[2]:600", {100, 300, 600}},
        {"no key for chest 1", "Progress[0]:100\nProgress[2]:600", {100, 100, 600}},
        {"no keys", "", {0, 0, 0}},
        {"a value that is no number", "Progress[0]:lots\nProgress[1]:50", {0, 50, 50}},
    };
    // The same page is configured for each case in turn, so a threshold left over from the case
    // before would also show up as a failure.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Configure("Currency:Currency_Emerald\n" + c.progressKeys);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(chests[static_cast<std::size_t>(i)]->max(), c.thresholds[static_cast<std::size_t>(i)]);
            const auto* slider = bars[static_cast<std::size_t>(i)]->slider();
            // A bar starts where the one before it ends: 100, 300 and 600 give 0 to 100, 100 to
            // 300 and 300 to 600. Without a key for chest 1, its bar runs from 100 to 100 and has
            // no length.
            EXPECT_EQ(slider->minValue(), i ? c.thresholds[static_cast<std::size_t>(i - 1)] : 0);
            EXPECT_EQ(slider->maxValue(), c.thresholds[static_cast<std::size_t>(i)]);
        }
    }
}

TEST_F(ChestsByPurchase3Test, AChestWithoutItsOwnThresholdUnlocksAsSoonAsTheOneBeforeIsOpened) {
    // Leaves out Progress[1], so chest 1 takes over 100 from chest 0. The 100 bought below meets
    // both thresholds at once, yet chest 1 still waits its turn.
    Configure("Currency:Currency_Emerald\nChest[0]:Chest_Common\nChest[1]:Chest_Rare\nChest[2]:Chest_Epic\n"
              "Progress[0]:100\nProgress[2]:600");
    Bought({{"Currency_Emerald", 100}});
    EXPECT_EQ(Statuses(), "Active Inactive Inactive");
    ASSERT_TRUE(PressReward());
    EXPECT_EQ(Statuses(), "Complete Active Inactive");
}

TEST_F(ChestsByPurchase3Test, OnlyThePagesCurrencyCounts) {
    Configure();
    // The two emerald items add up to 60 + 40 = 100, just enough for chest 0. If gold counted, the
    // total would pass every threshold.
    Bought({{"Currency_Gold", 5000}, {"Currency_Emerald", 60}, {"Currency_Emerald", 40}});
    EXPECT_EQ(progress->GetProgress(OfferId), 100) << "each emerald item adds; gold does not";
    EXPECT_EQ(Statuses(), "Active Inactive Inactive");
    Bought({{"Currency_Gold", 5000}});
    EXPECT_EQ(progress->GetProgress(OfferId), 100);
}

// The mark and the offer_seen event go together: both wait until no chest is left to open, whether
// that is already so at Configure or only after a press.
TEST_F(ChestsByPurchase3Test, TheNewMarkStaysWhileAChestWaitsToBeOpened) {
    offer->user->isNew = true;
    Configure();
    EXPECT_FALSE(offer->user->isNew) << "nothing waits: the page clears the mark";
    EXPECT_EQ(Named("offer_seen").size(), 1u);

    events->clear();
    offer->user->isNew = true;
    // Raises the counter without a purchase on the page, so the next Configure finds chest 0
    // already waiting at 100.
    progress->IncrementProgress(OfferId, 100);
    Configure();
    EXPECT_TRUE(offer->user->isNew) << "a chest waits";
    EXPECT_TRUE(Named("offer_seen").empty());
    // With chest 0 opened and 100 below chest 1's 300, no other chest turns Active, so the page
    // clears the mark at this point and reports it once.
    ASSERT_TRUE(PressReward());
    EXPECT_FALSE(offer->user->isNew) << "opened: nothing waits any more";
    EXPECT_EQ(Named("offer_seen").size(), 1u);
}

TEST_F(ChestsByPurchase3Test, OnlyThePressOnTheChestReportsTheChestAdded) {
    Configure();
    // 300 reaches the first two thresholds, so each way of opening gets a chest: the reward button
    // takes chest 0, which makes chest 1 Active for the direct press.
    Bought({{"Currency_Emerald", 300}});
    events->clear();
    ASSERT_TRUE(PressReward());
    EXPECT_TRUE(Named("offer_added").empty()) << "the reward button sends nothing";
    ASSERT_TRUE(Press(1));
    const auto added = Named("offer_added");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].Get<std::string>("OfferID"), OfferId);
    // Chest indexes count from 0, so this is the page's second chest.
    EXPECT_EQ(added[0].Get<int>("ChestIndex"), 1);
    EXPECT_EQ(added[0].Get<std::string>("Version"), "0.0.8");
}

TEST_F(ChestsByPurchase3Test, AnInactiveChestShowsItsPreviewAndACompleteOneDoesNothing) {
    Configure();
    Bought({{"Currency_Emerald", 100}});
    ASSERT_TRUE(Press(1));
    // Chest 1 is configured as Chest_Rare, and its picture is what the preview receives. No chest
    // is opened by this press.
    EXPECT_EQ(preview->filled, std::vector<std::string>{"chest_full_rare"});
    EXPECT_EQ(preview->fades, std::vector<float>{0.15f});
    ASSERT_TRUE(Press(0));
    ASSERT_EQ(opening->opened.size(), 1u);
    // The click is taken but changes nothing: the opened count stays at 1, and no second preview
    // is filled either.
    ASSERT_TRUE(Press(0));
    EXPECT_EQ(opening->opened.size(), 1u);
    EXPECT_EQ(preview->filled.size(), 1u);
}

// Covers both ways out of the full storage popup, closing it and pressing OK. Either way the chest
// stays Active and can be opened once there is room.
TEST_F(ChestsByPurchase3Test, AFullStorageKeepsTheChestAndADoubleTapGrantsOnce) {
    Configure();
    Bought({{"Currency_Emerald", 100}});
    // With the first limit at 0 the chest's contents do not fit, so a press brings up the popup
    // instead of opening the chest.
    sample.inventory.SetStorageLimits(0, 1000);
    ASSERT_TRUE(Press(0));
    ASSERT_TRUE(storage->IsOpenedSelf());
    EXPECT_TRUE(page->flowRunning());
    // Both clicks land while the popup is still waiting for an answer. The buttons take them, but
    // the running flow keeps them from starting another opening.
    EXPECT_TRUE(Press(0));
    EXPECT_TRUE(PressReward());
    storage->Close();
    scenario.Tick();
    EXPECT_FALSE(page->flowRunning());
    EXPECT_TRUE(opening->opened.empty());
    EXPECT_EQ(Statuses(), "Active Inactive Inactive");
    // Nothing is recorded for a chest that was not granted, so the status list has not even a
    // first entry.
    EXPECT_TRUE(progress->GetOrAdd(OfferId).chestsStatus().empty());

    // Starts the flow again from the reward button, which meets the same storage check as the
    // chest press.
    ASSERT_TRUE(PressReward());
    ASSERT_TRUE(storageOk->Click());
    scenario.Tick();
    EXPECT_EQ(upgrades, std::vector<Data::MapScreenState>{Data::MapScreenState::Production_Storage});
    EXPECT_EQ(windowRecorder->closeCount(), 1) << "the offers window closes";
    EXPECT_EQ(Statuses(), "Active Inactive Inactive");

    sample.inventory.SetStorageLimits(100000, 100000);
    ASSERT_TRUE(Press(0));
    // The first tap has already made the chest Complete, so this one finds nothing to grant.
    EXPECT_TRUE(Press(0)) << "the second tap lands on the opened chest";
    EXPECT_EQ(opening->opened.size(), 1u) << "granted once";
    EXPECT_EQ(Statuses(), "Complete Inactive Inactive");
}

TEST_F(ChestsByPurchase3Test, ConfiguringAgainBindsEveryHandlerOnce) {
    Configure();
    Configure();
    // A handler bound on each Configure would count this purchase twice and give 200, and the
    // press below would open the chest twice.
    Bought({{"Currency_Emerald", 100}});
    EXPECT_EQ(progress->GetProgress(OfferId), 100);
    ASSERT_TRUE(Press(0));
    EXPECT_EQ(opening->opened.size(), 1u);
}

TEST(ChestsByPurchase3UserOffersTest, TheFileKeepsProgressAndOpenedChestsPerOffer) {
    Halvo::Testing::Scenario scenario;
    ChestsByPurchase3UserOffersConfig file;
    EXPECT_EQ(file.GetProgress("A"), 0);
    EXPECT_FALSE(file.IsChestOpened("A", 0));
    file.IncrementProgress("A", 70);
    file.IncrementProgress("A", 30);
    // Offer B has no record yet, so this creates one. Chests 0 and 1 are filled in as None so that
    // chest 2 lands at its own index.
    file.ReportChestOpened("B", 2);

    // A second object reads the file back. No save is called above, so each change must have been
    // written as it was made.
    ChestsByPurchase3UserOffersConfig read;
    ASSERT_TRUE(read.Load());
    ASSERT_EQ(read.data().userOffers.size(), 2u);
    EXPECT_EQ(read.data().userOffers[0].id(), "A") << "in creation order";
    EXPECT_EQ(read.GetProgress("A"), 100);
    EXPECT_EQ(read.GetProgress("B"), 0);
    EXPECT_EQ(read["B"]->chestsStatus(), (std::vector<ChestsByPurchase3UserStatus>{
                                             ChestsByPurchase3UserStatus::None, ChestsByPurchase3UserStatus::None,
                                             ChestsByPurchase3UserStatus::Opened}));
    EXPECT_FALSE(read.IsChestOpened("B", 1));
    EXPECT_TRUE(read.IsChestOpened("B", 2));
    // Index 3 lies past the end of the three stored entries and is answered with false.
    EXPECT_FALSE(read.IsChestOpened("B", 3));
    EXPECT_EQ(read.fileName(), "ChestsByPurchase3UserOffers");
}

TEST(ChestsByPurchasePartsTest, SkinsAndThresholdTextsFallBackWhenUnmapped) {
    Halvo::Testing::Scenario scenario;
    // Makes a small sprite without a texture; the checks compare only its name.
    auto sprite = [](const std::string& name) {
        auto made = Engine::Render::Sprite::Create(nullptr, Engine::Rect{0, 0, 4, 4});
        made->SetName(name);
        return Engine::UI::SpriteRef(made);
    };
    ChestSkinMappingConfig mapping;
    // Chest_Rare is mapped twice on purpose: the first entry wins, so "second" must never appear.
    mapping.SetMappings({{"Chest_Rare", sprite("rare")}, {"Chest_Rare", sprite("second")}}, sprite("default"));
    auto* object = Engine::SceneObject::Create("Chest");
    object->AddComponent<Engine::UI::Image>();
    // A second image on a child object, to show that a skin is applied to every image it was given
    // and not just to one.
    Engine::SceneObject::Create("Glow", object)->AddComponent<Engine::UI::Image>();
    auto* skin = object->AddComponent<ChestsByPurchaseChestSkin>();
    skin->SetParts(object->GetComponentsInChildren<Engine::UI::Image>(true), &mapping);
    // Ids compare with case, so "Chest_rare" misses the mapping and takes the default sprite.
    const struct {
        const char* chestId;
        const char* icon;
    } skins[] = {{"Chest_Rare", "rare"}, {"Chest_rare", "default"}, {"", "default"}};
    for (const auto& c : skins) {
        skin->SetSkin(c.chestId);
        for (const auto* image : object->GetComponentsInChildren<Engine::UI::Image>(true))
            EXPECT_EQ(image->sprite()->name(), c.icon) << c.chestId;
    }

    CurrencyViewConfig currencies;
    currencies.SetMappings({CurrencyViewMapping("Currency_Gold", "{0:N0} gold", nullptr)});
    auto* text = Engine::SceneObject::Create("Threshold")->AddComponent<Engine::UI::Text>();
    auto* view = text->sceneObject().AddComponent<ChestsByPurchaseCurrencyView>();
    view->SetParts(text, &currencies);
    // N0 writes the number with thousands separators and no decimals, so 1500 becomes "1,500".
    view->SetValue("Currency_Gold", 1500);
    EXPECT_EQ(text->text(), "1,500 gold");
    // The text still holds the gold amount from the call before, so this also shows that an
    // unmapped currency clears it.
    view->SetValue("Currency_Emerald", 1500);
    EXPECT_EQ(text->text(), "") << "a currency without a mapping shows nothing";
}

} // namespace
