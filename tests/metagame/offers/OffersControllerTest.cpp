/*
 * Runs the offers controller through whole map visits and checks what it picks, records, shows,
 * removes and reports. A test fills the tables with Offers, calls Visit to create and initialise a
 * controller, then moves the clock, taps a button or changes a record and reads the outcome from
 * the recorders, the events or the saved file. The controller and its start-steps chain are
 * replaced at each visit, while the records, models and views stay, which is how one visit affects
 * the next. The last test checks the report of an opened chest without a controller.
 */
#include "tests/metagame/offers/OffersTestSupport.h"

#include "metagame/offers/ChestsOffersAnalytics.h"
#include "metagame/offers/OffersButtonRecorder.h"
#include "metagame/offers/OffersController.h"
#include "metagame/offers/OffersWindowRecorder.h"
#include "metagame/offers/UserOffer.h"
#include "metagame/offers/WeightRandom.h"

#include "core/time/GameDateTime.h"
#include "data/inventory/Inventory.h"
#include "data/inventory/InventoryModel.h"
#include "data/models/GameProgressModel.h"
#include "data/models/GameTournamentModel.h"
#include "data/models/StoreStatisticsModel.h"
#include "data/tables/MetagameData.h"
#include "data/tables/PlayerHelperData.h"
#include "metagame/core/StartStepsController.h"
#include "platform/engine/SceneObject.h"
#include "tests/common/AnalyticsRecorder.h"
#include "tests/common/Scenario.h"
#include "tests/metagame/core/FakeStartStepsHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Metagame::Offers::OffersController;
using Metagame::Offers::RuntimeOffer;
using Metagame::Offers::WeightRandom;
using OffersTesting::Row;
using OffersTesting::RowSpec;
using Runtime::TimeSpan;

// The offers of one map scene on the scenario's game clock: the controller over tables the test fills, the
// window, carousel and both buttons as recorders, the player's records in the scenario's data folder and a
// start-steps chain on a recording host. Every visit makes a new controller, as a new map scene would.
class OffersControllerTest : public testing::Test {
protected:
    OffersControllerTest() {
        events = Halvo::Testing::RecordingBackEnd::Install();
        scenario.Tick();
        map = Engine::SceneObject::Create("offers");
        window = map->AddComponent<Metagame::Offers::OffersWindowRecorder>();
        // Lets the window stay open once shown, which the automatic offer test needs to see its
        // step wait for the close.
        window->SetHoldsOpen(true);
        left = Engine::SceneObject::Create("left", map)->AddComponent<Metagame::Offers::OffersButtonRecorder>();
        right = Engine::SceneObject::Create("right", map)->AddComponent<Metagame::Offers::OffersButtonRecorder>();
        // Each generator gets the next seed, 11, then 12 and so on, so a run is repeatable while
        // later draws are not copies of the first one.
        WeightRandom::SetFactory([this] { return std::make_unique<WeightRandom>(seed++); });
        inventory = std::make_unique<Metagame::Inventory::Inventory>(inventoryModel);
    }
    // The factory is static and its lambda holds this fixture's address, so it has to be reset
    // before the fixture goes away.
    ~OffersControllerTest() override { WeightRandom::SetFactory(nullptr); }

    // Replaces the rows rather than adding to them. The config object itself stays the same, and
    // its rows are read when a controller is initialised, so call this before Visit.
    void Offers(const std::vector<RowSpec>& rows) {
        config->data.clear();
        for (const RowSpec& spec : rows)
            config->data.push_back(Row(spec));
    }

    // The map's first frame: a new controller initialised.
    OffersController& Arrive() {
        // The former controller goes before the steps object it was given is replaced below. On
        // the first visit there is none to destroy.
        if (controller)
            Engine::Object::Destroy(&controller->sceneObject());
        steps = std::make_unique<Metagame::StartStepsController>(&host);
        controller = Engine::SceneObject::Create("controller", map)->AddComponent<OffersController>();
        // The same records object goes to each new controller, so picks, purchases and expiry
        // times carry over between visits.
        controller->SetConfigs(config.get(), itemsConfig.get(), records.get());
        // One recorder fills three of the view roles, which is why the tests read pages, shown
        // offers and closings from the same window.
        controller->SetViews(window, window, left, right, window);
        controller->SetMetagameData(&tables);
        controller->Init(nullptr, &progress, &store, &tournament, inventory.get(), steps.get());
        return *controller;
    }
    // Clears the events of the arrival after the extra frame has delivered them, so what a test
    // reads later comes from its own actions. Tests that look at the arrival's reports need Arrive
    // instead.
    OffersController& Visit() {
        Arrive();
        // The analytics back end receives a frame later.
        scenario.Tick();
        events->clear();
        return *controller;
    }

    // Gives the IDs in the controller's own order, which the tests compare as well as the content.
    std::vector<std::string> Current() const {
        std::vector<std::string> ids;
        for (const auto& offer : controller->actualOffers())
            ids.push_back(offer->model->id());
        return ids;
    }
    // What was reported until the frame after now.
    std::vector<std::string> Names() {
        // Reading the names runs a frame, in which the controller may act too, so check the state
        // of the current frame before calling this. The events are not cleared and can be looked
        // up by index afterwards.
        scenario.Tick();
        std::vector<std::string> names;
        for (const auto& event : *events)
            names.push_back(event.name);
        return names;
    }
    // The records the file holds, read afresh.
    Metagame::Offers::UserOffers Saved() const {
        // A separate config object loads the file, so a pick that was made in memory but not saved
        // would show up as missing.
        Metagame::Offers::UserOffersConfig file;
        file.Load();
        return file.data();
    }
    // Adds to the model behind the existing inventory, so a controller that is already running
    // sees the item without a new visit.
    void Give(const std::string& id, std::int32_t count) {
        inventoryModel.Items().push_back(
            std::make_shared<Metagame::MetagameTablesData::InventoryItems::InventoryItem>(id, count));
    }

    Halvo::Testing::Scenario scenario;
    std::shared_ptr<std::vector<Halvo::Testing::ReportedEvent>> events;
    std::uint32_t seed = 11;
    Engine::SceneObject* map = nullptr;
    Metagame::Offers::OffersWindowRecorder* window = nullptr;
    Metagame::Offers::OffersButtonRecorder* left = nullptr;
    Metagame::Offers::OffersButtonRecorder* right = nullptr;
    std::unique_ptr<Metagame::Offers::OffersConfig> config = std::make_unique<Metagame::Offers::OffersConfig>();
    std::unique_ptr<Metagame::Offers::OffersItemsConfig> itemsConfig =
        std::make_unique<Metagame::Offers::OffersItemsConfig>();
    std::unique_ptr<Metagame::Offers::UserOffersConfig> records =
        std::make_unique<Metagame::Offers::UserOffersConfig>();
    Metagame::MetagameTablesData::MetagameData tables;
    Metagame::Inventory::InventoryModel inventoryModel;
    // Built in the constructor from inventoryModel, which is declared before it and therefore
    // outlives it.
    std::unique_ptr<Metagame::Inventory::Inventory> inventory;
    Metagame::GameProgressModel progress;
    Metagame::StoreStatisticsModel store;
    Metagame::GameTournamentModel tournament;
    Halvo::Testing::FakeStartStepsHost host;
    std::unique_ptr<Metagame::StartStepsController> steps;
    // Not owned here: the component belongs to its scene object, and Arrive replaces both.
    OffersController* controller = nullptr;
};

TEST_F(OffersControllerTest, OneOfferPerCategoryIsPickedRecordedAndKeptWhileItsCategoryStaysUsed) {
    // Two rows compete for category A, B has a single untimed row, and the inactive row in C must
    // give neither an offer nor a record.
    Offers({{.id = "A1", .category = "A", .duration = 24},
            {.id = "A2", .category = "A", .duration = 24},
            {.id = "B", .category = "B"},
            {.id = "Off", .category = "C", .active = false}});
    Visit();
    const auto first = Current();
    ASSERT_EQ(first.size(), 2u);
    // Either row may be drawn, so the test keeps the actual pick in first and compares the later
    // visits with it instead of fixing a name.
    EXPECT_TRUE(first[0] == "A1" || first[0] == "A2");
    EXPECT_EQ(first[1], "B") << "the timed offer shows before the untimed one";
    const auto saved = Saved();
    ASSERT_EQ(saved.userOffers.size(), 2u);
    EXPECT_EQ(saved.categories, (std::vector<std::string>{"A", "B"}));
    // The exact comparison works because the frames run by Visit do not move the game clock. A
    // duration of 24 counts as hours.
    EXPECT_EQ(saved.userOffers[0]->expire(), Halvo::Core::TimeUtils::GameDateTime::Now() + TimeSpan::FromHours(24));
    EXPECT_EQ(saved.userOffers[1]->expire(), Halvo::Core::TimeUtils::GameDateTime::Now())
        << "an untimed row's record expires when it is made";
    EXPECT_EQ(left->offers(), first);
    EXPECT_EQ(window->pages(), first);
    EXPECT_FALSE(right->visible());

    // The next visits keep the same offers and record nothing new, whatever the draws.
    for (int visit = 0; visit < 3; ++visit) {
        // Each visit draws with new seeds, so a fresh choice between A1 and A2 could differ. The
        // stored record is what keeps the first pick.
        Visit();
        EXPECT_EQ(Current(), first);
        EXPECT_EQ(Saved().userOffers.size(), 2u);
    }

    // Once the timed one expires its category gives nothing: the other row of it never gets a record.
    scenario.Advance(TimeSpan::FromHours(24) + TimeSpan(1));
    Visit();
    // If A1 was picked, A2 does not take its place, since the expired record still uses up
    // category A. B stays although its own record expired when it was made: for a row without a
    // duration that time is not held against it.
    EXPECT_EQ(Current(), (std::vector<std::string>{"B"}));
    EXPECT_EQ(Saved().userOffers.size(), 2u);
}

TEST_F(OffersControllerTest, ABoughtOfferLeavesWithinAFrameAndTheWindowHidesWhenNoneIsLeft) {
    itemsConfig->data.push_back(OffersTesting::ItemsRow("Pack"));
    Offers({{.id = "Deal", .items = {"Pack"}}});
    Visit();
    ASSERT_EQ(Current(), (std::vector<std::string>{"Deal"}));

    // The purchase is entered straight into the records, with no call to the controller, which has
    // to notice it by itself in the next frame.
    records->Purchase("Deal", "Pack");
    scenario.Tick();
    EXPECT_TRUE(Current().empty());
    EXPECT_TRUE(left->offers().empty());
    EXPECT_TRUE(window->pages().empty());
    // The completed purchase is reported before the removal, and the exact list also shows that
    // neither is reported twice.
    EXPECT_EQ(Names(), (std::vector<std::string>{"offer_complete", "remove_offers"}));
    ASSERT_EQ(events->size(), 2u);
    EXPECT_EQ(events->at(1).Get<std::string>("Reason"), "Purchased");
    EXPECT_EQ(events->at(1).Get<std::string>("OfferID"), "Deal");
    // The removed offer was the last one, so the window is closed once. In the expiry test another
    // offer remains and the count stays 0.
    EXPECT_EQ(window->closeCount(), 1);

    // Not offered again on the next visit.
    Visit();
    // The purchase is kept in the records, so the new controller leaves the row out even though it
    // is still active in the table.
    EXPECT_TRUE(Current().empty());
}

TEST_F(OffersControllerTest, AnExpiredOfferLeavesButASlidingPageWaitsForItsSlideToEnd) {
    Offers({{.id = "Short", .category = "A", .duration = 1}, {.id = "Free", .category = "B"}});
    Visit();
    // Marks just this offer's page as sliding, to hold back a removal that would otherwise be due.
    window->SetInTransition("Short", true);
    scenario.Advance(TimeSpan::FromHours(1));
    scenario.Tick();
    EXPECT_EQ(Current().size(), 2u) << "at its expiry it is not expired yet";
    // One unit past the hour the offer has expired, so from here on the slide alone keeps it in
    // the list.
    scenario.Advance(TimeSpan(1));
    scenario.Tick();
    EXPECT_EQ(Current().size(), 2u) << "its page is sliding";
    // Expiry is tested again in later frames, so the delayed removal follows in the first frame
    // after the slide ends.
    window->SetInTransition("Short", false);
    scenario.Tick();
    EXPECT_EQ(Current(), (std::vector<std::string>{"Free"})) << "the untimed one never expires";
    ASSERT_EQ(Names(), (std::vector<std::string>{"remove_offers"}));
    EXPECT_EQ(events->at(0).Get<std::string>("Reason"), "Expired");
    EXPECT_EQ(window->closeCount(), 0);
}

TEST_F(OffersControllerTest, AnOwnedOfferStaysUntilTheNextOpeningButNeverLeavesAsOwnedInShowAll) {
    tables.GameItems.Add("Sword", "Sword", Metagame::MetagameTablesData::ItemType::AleshaWeaponItem);
    // The pack also lists "Unknown", which GameItems lacks and the player never receives. The
    // offer still counts as owned once the player has the sword, so an item missing from the table
    // does not hold that back.
    itemsConfig->data.push_back(OffersTesting::ItemsRow("SwordPack", {{"Sword", 1}, {"Unknown", 3}}));
    itemsConfig->data.push_back(OffersTesting::ItemsRow("Other"));
    Offers({{.id = "Sword", .category = "A", .items = {"SwordPack"}},
            {.id = "Gold", .category = "B", .items = {"Other"}}});
    Visit();
    ASSERT_EQ(Current().size(), 2u);

    Give("Sword", 1);
    scenario.Tick(Halvo::Testing::FrameTime, 3);
    EXPECT_EQ(Current().size(), 2u) << "frames do not test ownership";
    // Index 1 is Gold. Tapping it starts an opening, and that is when Sword is tested and dropped,
    // although it is not the offer being opened.
    ASSERT_TRUE(left->Tap(1)) << "open the other offer";
    EXPECT_EQ(Current(), (std::vector<std::string>{"Gold"}));
    // Gold is shown even though the removal of Sword has just moved it from index 1 to index 0.
    EXPECT_EQ(window->shown(), (std::vector<std::string>{"Gold"}));
    ASSERT_EQ(Names(), (std::vector<std::string>{"remove_offers"}));
    EXPECT_EQ(events->at(0).Get<std::string>("Reason"), "Owned");

    // The toggle's show-all, saved, then the initialisation again: every active row in table order, the records
    // made afresh, and owned offers kept on opening.
    records->SetShowAllOffers(true);
    records->Save();
    // Runs the initialisation again on the same controller. Sword returns despite being owned and
    // having been removed a moment ago.
    controller->ReInit();
    EXPECT_EQ(Current(), (std::vector<std::string>{"Sword", "Gold"}));
    EXPECT_TRUE(Saved().userOffers.size() == 2u) << "the records were dropped and made afresh";
    // The same kind of opening that removed Sword above leaves both offers in place now that
    // show-all is on.
    controller->OpenOffer(controller->actualOffers()[1]);
    EXPECT_EQ(Current().size(), 2u);
}

TEST_F(OffersControllerTest, OnlyTheLastForcedRowIsOnTheRightButtonAndNoneIsInTheCarousel) {
    Offers({{.id = "Plain", .category = "A"},
            {.id = "Right1", .category = "B", .right = true},
            {.id = "Right2", .category = "C", .right = true}});
    Visit();
    // All three rows are current, including Right1, which appears on neither button. Being current
    // therefore does not mean being visible.
    EXPECT_EQ(Current().size(), 3u);
    ASSERT_NE(controller->forcedOffer(), nullptr);
    EXPECT_EQ(controller->forcedOffer()->model->id(), "Right2");
    EXPECT_TRUE(right->visible());
    EXPECT_EQ(right->offers(), (std::vector<std::string>{"Right2"}));
    EXPECT_EQ(window->forcedPage(), "Right2");
    // The left button and the carousel leave out both right-side rows, not just the one that
    // became the forced offer.
    EXPECT_EQ(left->offers(), (std::vector<std::string>{"Plain"}));
    EXPECT_EQ(window->pages(), (std::vector<std::string>{"Plain"}));

    ASSERT_TRUE(right->Tap(0));
    EXPECT_EQ(window->shown(), (std::vector<std::string>{"Right2"}));
    EXPECT_EQ(window->shownForcedPages(), (std::vector<std::string>{"Right2"}));
    Visit();
    // The button recorder outlives the controllers, so its count covers both visits: one binding
    // for each gives 2.
    EXPECT_EQ(right->clickBindings(), 2) << "each visit binds the click once";
}

TEST_F(OffersControllerTest, ARefusedHelperOfferIsNotShownButKeepsItsRecord) {
    Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperData fox;
    fox.SetID("PH_Fox");
    fox.SetOfferIcon("fox_offer");
    tables.PlayerHelpers.push_back(fox);
    Offers({{.id = "Helper", .category = "A", .creator = 1}});

    // The table holds just PH_Fox, so this week's helper cannot be found and the row that depends
    // on it is refused.
    tournament.PlayerHelperID = "PH_Wolf";
    Visit();
    EXPECT_TRUE(Current().empty());
    // The row was picked and recorded before it was refused, so the record exists while the
    // current list is empty.
    ASSERT_EQ(Saved().userOffers.size(), 1u);
    EXPECT_EQ(Saved().userOffers[0]->id, "Helper");
    EXPECT_FALSE(controller->HasOffers());
    EXPECT_EQ(steps->processSteps(), (std::vector<Metagame::StartStepState>{})) << "no offer, no start step";

    // The same row comes back from its kept record once the helper is known, and its special icon
    // is taken from the helper's data.
    tournament.PlayerHelperID = "PH_Fox";
    Visit();
    ASSERT_EQ(Current(), (std::vector<std::string>{"Helper"}));
    EXPECT_EQ(controller->actualOffers()[0]->model->specialIcon(), "fox_offer");
}

TEST_F(OffersControllerTest, TheAutomaticOfferOpensANewRecordOnceAndTheStepEndsWhenItsWindowCloses) {
    Offers({{.id = "Plain", .category = "A"}, {.id = "Auto", .category = "B", .autoOpen = true}});
    // Has to be set before the steps are started; with it, the automatic offer is the one step
    // expected in the chain.
    host.canShowStoryDialog = false;
    Visit();
    ASSERT_EQ(steps->processSteps(), (std::vector<Metagame::StartStepState>{Metagame::StartStepState::AutoOffer}));
    // Visit only adds the step. The offer opens once the chain is started and has had some frames
    // to run.
    steps->Start();
    scenario.Tick(Halvo::Testing::FrameTime, 3);
    EXPECT_EQ(window->shown(), (std::vector<std::string>{"Auto"}));
    EXPECT_TRUE(controller->IsShownAutoOffer());
    EXPECT_EQ(steps->currentState(), Metagame::StartStepState::AutoOffer) << "the window is still open";
    // The reward is made visible before the window closes, so no frame sees both gone. The step
    // ends only when the window is closed and the reward is hidden.
    window->SetRewardVisible(true);
    window->Close();
    scenario.Tick(Halvo::Testing::FrameTime, 3);
    EXPECT_EQ(steps->currentState(), Metagame::StartStepState::AutoOffer) << "the reward is still shown";
    window->SetRewardVisible(false);
    scenario.Tick(Halvo::Testing::FrameTime, 3);
    EXPECT_EQ(steps->currentState(), Metagame::StartStepState::AllStateCompleted);

    // Its page was shown: the record is no longer new and the next visit opens nothing by itself.
    (*records)["Auto"]->isNew = false;
    records->Save();
    Visit();
    steps->Start();
    scenario.Tick(Halvo::Testing::FrameTime, 3);
    // The recorder keeps its list across visits, so the single entry is still the Auto opening of
    // the first visit.
    EXPECT_EQ(window->shown().size(), 1u);
    EXPECT_FALSE(controller->IsShownAutoOffer());
    // With no new automatic offer to open, the chain runs to its end without waiting for a window.
    EXPECT_EQ(steps->currentState(), Metagame::StartStepState::AllStateCompleted);

    // The end of the chain's own opening: the first current offer unless it is a right-side one.
    controller->ForceOpenFirstOffer();
    // Neither row is a right-side one, so the exception does not apply and the front of the
    // current list is opened.
    EXPECT_EQ(window->shown().back(), Current().front());
}

// Needs no controller or tables: the shared analytics instance is called directly and the
// recording back end receives the event.
TEST(ChestsOffersAnalytics, AChestOpeningIsReportedAsAnAddedOfferWithTheChestsIndex) {
    Halvo::Testing::Scenario scenario;
    const auto events = Halvo::Testing::RecordingBackEnd::Install();
    // Runs a first frame before the report; the one after it delivers the event, as reports reach
    // the back end a frame later.
    scenario.Tick();
    Metagame::Offers::ChestsOffersAnalytics::instance().ReportChestOpened("Chests", 2);
    scenario.Tick();
    ASSERT_EQ(events->size(), 1u);
    EXPECT_EQ(events->at(0).name, "offer_added");
    EXPECT_EQ(events->at(0).Get<std::string>("OfferID"), "Chests");
    EXPECT_EQ(events->at(0).Get<std::int32_t>("ChestIndex"), 2);
    EXPECT_EQ(events->at(0).Get<std::string>("Version"), "0.0.8");
}

} // namespace
