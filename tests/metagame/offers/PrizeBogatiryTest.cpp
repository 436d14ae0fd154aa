/*
 * Drives a four-step prize page from button tap to saved record. Show writes a chain of free,
 * advert, purchase and included steps into the offer row and configures the page, Tap presses the
 * current step and runs frames until its flow ends, and Display turns the buttons and locks into a
 * short text. The tests compare the inventory, the saved file, the reward window's calls and the
 * analytics after each action. Where a case needs a clean start, NewRecord and NewPage come before
 * Show, because the page reads the record when it is configured.
 */
#include "tests/metagame/offers/PurchaseTestSupport.h"
#include "tests/metagame/offers/ScriptedAdsController.h"

#include "metagame/offers/CurrencyOffersView.h"
#include "metagame/offers/OffersItemsConfig.h"
#include "metagame/offers/PrizeBogatiry.h"

#include "data/analytics/TarvexAnalytics.h"
#include "data/models/PayingPlayerType.h"
#include "data/tables/GameBuffType.h"
#include "platform/engine/Object.h"
#include "platform/engine/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::Sdk::Billing::PurchaseStatus;
using Halvo::Ads::AdsShowResult;
using Metagame::Offers::OfferItem;
using Metagame::Offers::OfferItemsModel;
using Metagame::Offers::PrizeBogatiry;
using Metagame::Offers::UserOffersConfig;
using namespace Metagame::Offers::Testing;

// The template, Show's chains and the Display texts all count on this number; a page past its last
// step has currentItem equal to it.
constexpr int Steps = 4;

// One step of a chain as the offer row's settings give it; an empty count leaves its key out.
struct Step {
    std::string kind;
    std::string item;
    // Kept as text so that a test can give a count that is missing or is no number.
    std::string count = "10";
};

// A prize page of four steps made from a template (a cell, an active button with its button, an inactive button
// and a lock per step; every step button calls OnButtonClick), over the fixture's price button, store, dialog and
// reward window, with a scripted advert runner and perks, for the offer "Offer_Test" whose items row sells the
// fixture's product.
class PrizeBogatiryTest : public PurchaseFixture {
protected:
    // Writes the page's template as text, reads it once, then sets up the items row before the
    // first page is made.
    PrizeBogatiryTest() {
        std::string cells, active, inactive, locks, children;
        for (int k = 0; k < Steps; ++k) {
            // Each step owns a block of ten ids: cell +0, its text +1, active holder +2, its
            // button +3, inactive +4, lock +5. Step 2 thus uses 120 to 125, clear of id 1 for the
            // page and 2 for the timer.
            const std::string id = std::to_string(100 + 10 * k);
            const auto ref = [&](int offset) { return R"({"ref": )" + std::to_string(100 + 10 * k + offset) + "}"; };
            // Separates the entries of the four reference lists; the first entry has none before
            // it.
            const std::string comma = k ? ", " : "";
            cells += comma + ref(0);
            active += comma + ref(2);
            inactive += comma + ref(4);
            locks += comma + ref(5);
            // Begins with a comma for every step, the first too, because the timer comes before
            // the steps in the child list.
            children += R"(, {"name": "Step)" + std::to_string(k) + R"(", "children": [
                {"name": "Cell", "components": [{"type": "CurrencyOffersView", "id": )" +
                        id + R"(, "fields": {"_text": )" + ref(1) + R"(}}, {"type": "Text", "id": )" +
                        std::to_string(100 + 10 * k + 1) + R"(}]},
                {"name": "Active", "id": )" +
                        std::to_string(100 + 10 * k + 2) +
                        R"(, "children": [{"name": "Button", "components": [{"type": "Button", "id": )" +
                        std::to_string(100 + 10 * k + 3) +
                        R"(, "fields": {"onClick": [{"target": {"ref": 1}, "method": "OnButtonClick"}]}}]}]},
                {"name": "Inactive", "id": )" +
                        std::to_string(100 + 10 * k + 4) + R"(},
                {"name": "Lock", "id": )" +
                        std::to_string(100 + 10 * k + 5) + "}]}";
        }
        auto read = Engine::Template::Read(
            R"({"objects": [{"name": "Prize", "components": [{"type": "PrizeBogatiry", "id": 1, "fields": {
                "_userOffers": {"asset": "Offers/UserOffersConfig"},
                "_redirectConfig": {"asset": "Offers/RedirectConfig"},
                "_currencyViewConfig": {"asset": "Offers/CurrencyViewConfig"},
                "_messages": {"asset": "Offers/PurchaseMessages"}, "_timerView": {"ref": 2},
                "_currencies": [)" +
                cells + R"(], "_buttonsActive": [)" + active + R"(], "_buttonsInactive": [)" + inactive +
                R"(], "_lockIcon": [)" + locks + R"(]}}], "children": [
                {"name": "Timer", "components": [{"type": "TimerOfferView", "id": 2}]})" +
                children + "]}]}",
            "PrizePage.prefab.json");
        EXPECT_TRUE(read.Ok()) << read.message();
        pageTemplate = std::move(read).value();
        ads = Engine::SceneObject::Create("Ads")->AddComponent<OffersTesting::ScriptedAdsController>();
        perks = Engine::SceneObject::Create("Perks")->AddComponent<TablesTest::SamplePerks>();
        // The items row grants emeralds that no step names, so a test can tell a step's grant from
        // the row's own.
        itemsConfig.data = {OfferItemsModel(RowId, ProductId, 0, {{"Currency_Emerald", 500}})};
        NewPage();
        InitStore();
    }

    // A fresh copy of the template in place of the last one, as the carousel makes one per offer.
    void NewPage() {
        // Destroyed at once and not at the end of the frame, so two pages never answer for the
        // same offer.
        if (page)
            Engine::Object::DestroyImmediate(&page->sceneObject());
        Engine::SceneObject* object = Engine::Object::Instantiate(pageTemplate.get());
        page = object->GetComponent<PrizeBogatiry>();
        // A new copy knows none of the fixture's objects, so they are all handed over again,
        // before Show configures the page.
        page->SetUserOffers(records.get());
        page->SetTables(&itemsConfig, products.get());
        page->SetViews(view, ads);
        page->SetHost(host);
        page->SetSubscriptions(perks);
        // The cast picks the Inject overload for the controller's base type.
        page->Inject(static_cast<Metagame::Offers::RewardController*>(reward));
        page->Inject(dialog.dialog);
        page->Inject(&sample.progress);
        page->Inject(&statistics);
        page->Inject(&sample.inventory);
        // The old transforms went with the old page; a test must not keep any across this call.
        step.clear();
        for (int k = 0; k < Steps; ++k)
            step.push_back(object->transform().Find("Step" + std::to_string(k)));
    }

    // The offer row's settings for the chain, then a configure of the page.
    void Show(const std::vector<Step>& chain) {
        std::string config = "Redirect:Production_Quarry";
        for (std::size_t k = 0; k < chain.size(); ++k) {
            const std::string n = std::to_string(k);
            config += "\nIndex[" + n + "]:" + chain[k].kind + "\nItem[" + n + "]:" + chain[k].item;
            if (!chain[k].count.empty())
                config += "\nCount[" + n + "]:" + chain[k].count;
        }
        offerRow.SetConfigString(config);
        page->Configure(offer);
    }
    // Marks items as taken before the page sees the record. It saves even for an empty list, so
    // the file matches the live record from the start.
    void Record(const std::vector<std::string>& items) {
        for (const auto& item : items)
            offer->user->SetItemPurchased(item);
        records->Save();
    }

    // The name must be one of the step's direct parts, since the result of Find is not checked for
    // null.
    Engine::SceneObject* Part(int k, const char* name) const { return &step[k]->Find(name)->sceneObject(); }
    // The lookup includes inactive objects: the button of a hidden step is still found and can be
    // clicked.
    Engine::UI::Button* StepButton(int k) const {
        return Part(k, "Active")->GetComponentInChildren<Engine::UI::Button>(true);
    }
    // Per step: the active button shown and interactable "A", shown and not "a", hidden "-"; the inactive
    // button "I"; the lock "L".
    std::string Display() const {
        std::string shown;
        for (int k = 0; k < Steps; ++k) {
            shown += k ? " " : "";
            // The button is asked only when its holder is shown, so "a" means visible but locked,
            // as for a purchase whose turn has not come.
            shown += !Part(k, "Active")->activeSelf() ? '-' : StepButton(k)->interactable() ? 'A' : 'a';
            shown += Part(k, "Inactive")->activeSelf() ? 'I' : '-';
            shown += Part(k, "Lock")->activeSelf() ? 'L' : '-';
        }
        return shown;
    }
    bool PriceShown() const { return view->sceneObject().activeSelf(); }

    // A tap on the current step's button, then frames until its flow has ended, each message closed as it shows.
    std::vector<std::string> Tap() {
        std::vector<std::string> shown;
        const int current = page->currentItem();
        // After the last step there is no button to press, and Tap merely lets a running flow
        // finish.
        if (current < Steps)
            StepButton(current)->Click();
        EXPECT_TRUE(scenario.DrainUntil([&] {
            // The flow waits for an open message, so it is closed inside the condition; otherwise
            // the drain would never see the flow end.
            if (dialog.dialog->IsOpenedSelf()) {
                shown.push_back(dialog.text->term());
                dialog.dialog->Close();
            }
            return !page->flowRunning();
        }));
        // One more frame for work that follows the end of the flow.
        scenario.Tick();
        return shown;
    }
    // Loads a fresh copy from storage, so it shows what was saved and not what only the live
    // record knows.
    static std::unique_ptr<UserOffersConfig> Saved() {
        auto file = std::make_unique<UserOffersConfig>();
        file->Load();
        return file;
    }
    // The pointers lead into the fixture's event list and are good only until that list changes.
    std::vector<const Halvo::Testing::ReportedEvent*> Reported(std::string_view name) const {
        std::vector<const Halvo::Testing::ReportedEvent*> found;
        for (const auto& event : *events)
            if (event.name == name)
                found.push_back(&event);
        return found;
    }
    // Counts over the whole test, so tests with several rounds compare with an earlier value.
    std::size_t Purchases() const { return store().CountCalls(std::string("Purchase:") + ProductId); }

    std::unique_ptr<Engine::Template> pageTemplate;
    Metagame::Offers::OffersItemsConfig itemsConfig;
    PrizeBogatiry* page = nullptr;
    OffersTesting::ScriptedAdsController* ads = nullptr;
    TablesTest::SamplePerks* perks = nullptr;
    std::vector<Engine::Transform*> step;
};

// One step of each kind; only the last names a count, the others keep "10".
const std::vector<Step> Mixed = {{"Free", "Currency_Gold"},
                                 {"Ads", "Currency_Emerald"},
                                 {"Iap", "Currency_LotteryTickets"},
                                 {"IapInclude", "Currency_Helper_Wolf", "1"}};

// The current step is the first whose item is not recorded, counted from the start. With gold
// recorded, a gold, gold, emerald chain stands at step 2, while gold, emerald, gold stops at step
// 1 and the later gold step stays locked.
TEST_F(PrizeBogatiryTest, TheTakenStepsFromTheStartLeadToTheCurrentOne) {
    const struct {
        const char* name;
        std::vector<Step> chain;
        std::vector<std::string> recorded;
        // Marks the whole offer as bought instead of naming items.
        bool recordBought;
        int current;
        std::string display;
        // The price button shows while a purchase step of the chain is still to be taken, even
        // when another step is current.
        bool price;
    } cases[] = {
        {"none taken", Mixed, {}, false, 0, "AI- -IL aIL -IL", true},
        {"free and advert taken", Mixed, {"Currency_Gold", "Currency_Emerald"}, false, 2, "--- --- AI- -IL", true},
        {"the purchase taken",
         Mixed,
         {"Currency_Gold", "Currency_Emerald", "Currency_LotteryTickets"},
         false,
         3,
         "--- --- --- AI-",
         false},
        {"two steps, one item",
         {{"Free", "Currency_Gold"},
          {"Free", "Currency_Gold"},
          {"Free", "Currency_Emerald"},
          {"Free", "Currency_LotteryTickets"}},
         {"Currency_Gold"},
         false,
         2,
         "--- --- AI- -IL",
         false},
        {"a later step's item taken first",
         {{"Free", "Currency_Gold"},
          {"Free", "Currency_Emerald"},
          {"Free", "Currency_Gold"},
          {"Free", "Currency_LotteryTickets"}},
         {"Currency_Gold"},
         false,
         1,
         "--- AI- -IL -IL",
         false},
        // Neither offers a step button.
        {"every step taken", Mixed, {}, true, 4, "--- --- --- ---", false},
        {"an included step first",
         {{"IapInclude", "Currency_Gold"},
          {"Iap", "Currency_Emerald"},
          {"Free", "Currency_Gold"},
          {"Free", "Currency_LotteryTickets"}},
         {},
         false,
         0,
         "-IL aIL -IL -IL",
         true},
    };
    for (const auto& c : cases) {
        // The record comes before the page, and the recorded items before Show, since the page
        // works out its current step from them.
        NewRecord();
        NewPage();
        Record(c.recorded);
        if (c.recordBought)
            offer->user->SetPurchased();
        Show(c.chain);
        EXPECT_EQ(page->currentItem(), c.current) << c.name;
        // No purchase has been pressed on this page yet, whatever the record says.
        EXPECT_EQ(page->iapItem(), 0) << c.name;
        EXPECT_EQ(Display(), c.display) << c.name;
        EXPECT_EQ(PriceShown(), c.price) << c.name;
    }
}

// An included step with no purchase taken before it blocks the chain at step 0, and a finished
// chain has no current step. Neither may move, grant or report, even when the page's actions are
// called directly.
TEST_F(PrizeBogatiryTest, ABlockedOrFinishedChainChangesNothingOnAnyAction) {
    const std::vector<Step> included = {{"IapInclude", "Currency_Gold"},
                                        {"Free", "Currency_Emerald"},
                                        {"Free", "Currency_Gold"},
                                        {"Free", "Currency_LotteryTickets"}};
    for (const bool finished : {false, true}) {
        NewRecord();
        NewPage();
        if (finished)
            offer->user->SetPurchased();
        Show(finished ? Mixed : included);
        const std::string before = Display();
        const std::int32_t gold = Count("Currency_Gold");
        // In the blocked round this clicks a button that is hidden, which must have no effect
        // either.
        Tap();
        page->IapInclude();
        page->FreeItem();
        page->NextButton();
        scenario.Tick();
        EXPECT_EQ(Count("Currency_Gold"), gold) << finished;
        EXPECT_EQ(Display(), before) << finished;
        EXPECT_EQ(page->currentItem(), finished ? Steps : 0) << finished;
        EXPECT_TRUE(reward->calls.empty()) << finished;
        EXPECT_TRUE(Reported(Data::TarvexAnalytics::OfferTakeRewardEvent).empty()) << finished;
        // An offer bought as a whole counts every item as purchased, so gold reads as taken in the
        // finished round though no step gave it.
        EXPECT_EQ(Saved()->IsPurchased(OfferId, "Currency_Gold"), finished) << finished;
    }
}

// The cells are filled one after another with the steps that have a currency mapping. The hero has
// none, so the emeralds of step 2 land in cell 1, the tickets of step 3 in cell 2, and cell 3 is
// hidden.
TEST_F(PrizeBogatiryTest, CellsShowTheMappedStepsInOrderAndHideTheRest) {
    Show({{"Free", "Currency_Gold", "300"},
          {"Free", "Hero_Unmapped", "1"},
          {"Ads", "Currency_Emerald", "25"},
          {"Free", "Currency_LotteryTickets", "4"}});
    std::vector<std::string> shown;
    for (int k = 0; k < Steps; ++k) {
        Engine::SceneObject* cell = Part(k, "Cell");
        shown.push_back(cell->activeSelf() ? cell->GetComponent<Engine::UI::Text>()->text() : "hidden");
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"300", "25", "4", "hidden"}));
    // The page's item list keeps the unmapped step; only the display leaves it out.
    EXPECT_EQ(
        page->offerConfigItems(),
        (std::vector<OfferItem>{
            {"Currency_Gold", 300}, {"Hero_Unmapped", 1}, {"Currency_Emerald", 25}, {"Currency_LotteryTickets", 4}}));
}

TEST_F(PrizeBogatiryTest, EachKindTakesTheCurrentStepItsOwnWay) {
    const struct {
        const char* name;
        Step first;
        // What the scripted runner answers; it matters only when an advert is really shown.
        std::optional<AdsShowResult> advert;
        bool stopAds;
        // Zero differs from -1: a step without a usable count is still taken, recorded and passed,
        // but grants nothing.
        std::int32_t granted; // -1: not taken
        std::size_t adverts;
    } cases[] = {
        {"free", {"Free", "Currency_Emerald", "7"}, AdsShowResult::Finished, false, 7, 0},
        {"advert finished", {"Ads", "Currency_Emerald", "7"}, AdsShowResult::Finished, false, 7, 1},
        {"advert skipped", {"Ads", "Currency_Emerald", "7"}, AdsShowResult::Skipped, false, -1, 1},
        {"advert failed", {"Ads", "Currency_Emerald", "7"}, AdsShowResult::Failed, false, -1, 1},
        {"advert perk", {"Ads", "Currency_Emerald", "7"}, AdsShowResult::Failed, true, 7, 0},
        {"no count", {"Free", "Currency_Emerald", ""}, AdsShowResult::Finished, false, 0, 0},
        {"a count that is no number", {"Free", "Currency_Emerald", "many"}, AdsShowResult::Finished, false, 0, 0},
        {"an unknown kind", {"free", "Currency_Emerald", "7"}, AdsShowResult::Finished, false, -1, 0},
    };
    for (const auto& c : cases) {
        // All the recorders are emptied along with the record and the page, so that each case
        // counts only its own calls.
        NewRecord();
        NewPage();
        events->clear();
        reward->calls.clear();
        ads->shown.clear();
        ads->SetResult(c.advert);
        perks->active.clear();
        // The perk's case is paired with a failing advert: the step can succeed only if no advert
        // is asked for.
        if (c.stopAds)
            perks->active.insert(Metagame::MetagameTablesData::GameBuffType::StopAdvertising);
        Show({c.first, {"Free", "Currency_Gold"}, {"Free", "Currency_Gold", "5"}, {"Free", "Currency_LotteryTickets"}});
        const std::int32_t before = Count("Currency_Emerald");
        EXPECT_TRUE(Tap().empty()) << c.name << ": the page shows no message of its own";
        const bool taken = c.granted >= 0;
        EXPECT_EQ(Count("Currency_Emerald"), before + (taken ? c.granted : 0)) << c.name;
        // The parentheses matter: they build `adverts` copies of AdsOffer, so zero gives an empty
        // list.
        EXPECT_EQ(ads->shown, std::vector<Data::AdvertisingType>(c.adverts, Data::AdvertisingType::AdsOffer)) << c.name;
        EXPECT_EQ(Saved()->IsPurchased(OfferId, "Currency_Emerald"), taken) << c.name << ": recorded and saved";
        EXPECT_EQ(page->currentItem(), taken ? 1 : 0) << c.name;
        // The first seven characters are steps 0 and 1 with the space between them. A taken step
        // turns blank and the next one opens.
        EXPECT_EQ(Display().substr(0, 7), taken ? "--- AI-" : "AI- -IL") << c.name;
        // Stops the test on a wrong count, since calls[0] and reports[0] are read below.
        ASSERT_EQ(reward->calls.size(), taken ? 1u : 0u) << c.name;
        const auto reports = Reported(Data::TarvexAnalytics::OfferTakeRewardEvent);
        ASSERT_EQ(reports.size(), taken ? 1u : 0u) << c.name;
        if (!taken)
            continue;
        EXPECT_EQ(reward->calls[0].items, (std::vector<OfferItem>{{"Currency_Emerald", c.granted}})) << c.name;
        ASSERT_TRUE(reward->calls[0].redirect.has_value()) << c.name;
        EXPECT_EQ(reward->calls[0].redirect->screenKey(), "Production_Quarry") << c.name;
        EXPECT_TRUE(reward->calls[0].owned.empty()) << c.name;
        EXPECT_EQ(reports[0]->Get<std::string>("OfferID"), OfferId) << c.name;
        EXPECT_EQ(reports[0]->Get<std::int32_t>("Level"), 0) << c.name;
        EXPECT_EQ(reports[0]->Get<std::string>("Version"), Data::TarvexAnalytics::AnalyticsVersion) << c.name;
        // With a grant of zero there are no gems to report, so this check is left out for those
        // cases.
        if (c.granted > 0) {
            const auto earned = Reported(Data::TarvexAnalytics::EarnGemsEvent);
            ASSERT_EQ(earned.size(), 1u) << c.name;
            EXPECT_EQ(earned[0]->Get<std::string>("Reason"), "PrizeBogatiryOffer") << c.name;
        }
    }
}

// Walks the chain to its end. Each tap must move the page by exactly one step, and only the fourth
// marks the offer itself as bought.
TEST_F(PrizeBogatiryTest, TheLastStepBuysTheWholeOfferAndTheNextShowStartsPastIt) {
    Show({{"Free", "Currency_Gold", "1"},
          {"Free", "Currency_Gold", "2"},
          {"Free", "Currency_Emerald", "3"},
          {"Free", "Currency_LotteryTickets", "4"}});
    // The second step shares the first's item: taken with it, the page itself still walks through it.
    const std::int32_t gold = Count("Currency_Gold");
    for (int k = 0; k < Steps; ++k) {
        // An item that no step names reads as purchased only once the whole offer is, which makes
        // it a probe for that state.
        EXPECT_FALSE(Saved()->IsPurchased(OfferId, "any other item")) << k << ": not bought before the last step";
        Tap();
        EXPECT_EQ(page->currentItem(), k + 1);
    }
    // Steps 0 and 1 both grant gold: 1 + 2 = 3.
    EXPECT_EQ(Count("Currency_Gold"), gold + 3);
    EXPECT_EQ(reward->calls.size(), 4u);
    EXPECT_TRUE(offer->user->purchased());
    EXPECT_TRUE(Saved()->IsPurchased(OfferId, "any other item"));
    EXPECT_EQ(Display(), "--- --- --- ---");
    std::vector<std::int32_t> levels;
    for (const auto* report : Reported(Data::TarvexAnalytics::OfferTakeRewardEvent))
        levels.push_back(report->Get<std::int32_t>("Level"));
    // The reported level is the index of the step taken, counted from zero, not the one that
    // follows it.
    EXPECT_EQ(levels, (std::vector<std::int32_t>{0, 1, 2, 3}));
    // A page configured from the finished record must arrive at the same state as the page that
    // walked there.
    page->Configure(offer);
    EXPECT_EQ(page->currentItem(), Steps);
    EXPECT_EQ(Display(), "--- --- --- ---");
}

// The first two cases stop before the store is asked and leave no report; the other three reach it
// and report its answer, whether it is good or bad.
TEST_F(PrizeBogatiryTest, APurchaseGrantsItsStepOnlyOnSuccessAndReportsEveryAnswer) {
    // The purchase report is expected to carry the last of these as its mission.
    sample.progress.StorylineFinishedMissions = {"01_001_Mission", "01_002_Mission"};
    const struct {
        const char* name;
        bool online;
        const char* product;
        PurchaseStatus status;
        std::vector<std::string> messages;
        // The reported reason, or null when the store is not asked and nothing may be reported.
        const char* result;
    } cases[] = {
        {"offline", false, ProductId, PurchaseStatus::Success, {"Popups/NoInternet"}, nullptr},
        {"no product", true, "com.test.unlisted", PurchaseStatus::Success, {"Offers/PurchaseError"}, nullptr},
        {"cancelled",
         true,
         ProductId,
         PurchaseStatus::FailUserCancelled,
         {"Offers/PurchaseError"},
         "FailUserCancelled"},
        {"declined",
         true,
         ProductId,
         PurchaseStatus::FailPaymentDeclined,
         {"Offers/PurchaseError"},
         "FailPaymentDeclined"},
        {"success", true, ProductId, PurchaseStatus::Success, {"Offers/SuccessPurchase"}, "Success"},
    };
    for (const auto& c : cases) {
        NewRecord();
        NewPage();
        // Gold is recorded as taken, so the purchase at step 1 is the current one.
        Record({"Currency_Gold"});
        host->online = c.online;
        host->recorded.events.clear();
        reward->calls.clear();
        // Set for the fixture's product even when the row names an unlisted one, so that case
        // fails at the product lookup and not through the store's answer.
        store().SetPurchaseStatus(ProductId, c.status);
        itemsConfig.data = {OfferItemsModel(RowId, c.product, 0, {{"Currency_Emerald", 500}})};
        Show({{"Free", "Currency_Gold"},
              {"Iap", "Currency_LotteryTickets", "6"},
              {"Free", "Currency_Emerald"},
              {"Free", "Currency_Helper_Wolf"}});
        const std::size_t purchases = Purchases();
        const std::int32_t tickets = Count("Currency_LotteryTickets");
        const std::int32_t emeralds = Count("Currency_Emerald");
        EXPECT_EQ(Tap(), c.messages) << c.name;
        // The pointer test comes first because the offline and unlisted cases have no result to
        // build a string from.
        const bool success = c.result && std::string(c.result) == "Success";
        // Remembered as soon as the purchase is pressed, even when it then fails.
        EXPECT_EQ(page->iapItem(), 1) << c.name;
        EXPECT_EQ(Purchases(), purchases + (c.result ? 1 : 0)) << c.name << ": the store is asked only with a product";
        EXPECT_EQ(Count("Currency_LotteryTickets"), tickets + (success ? 6 : 0)) << c.name;
        EXPECT_EQ(Count("Currency_Emerald"), emeralds) << c.name << ": the items row itself is not granted";
        EXPECT_EQ(Saved()->IsPurchased(OfferId, "Currency_LotteryTickets"), success) << c.name;
        EXPECT_EQ(page->currentItem(), success ? 2 : 1) << c.name;
        EXPECT_EQ(PriceShown(), !success) << c.name;
        EXPECT_EQ(reward->calls.size(), success ? 1u : 0u) << c.name;
        // A success placed before a failing case could leave the player Paid, so the order of the
        // cases matters here.
        EXPECT_EQ(statistics.GetPayingPlayerType() == Metagame::PayingPlayerType::Paid, success) << c.name;
        // Purchase reports are read from the host's recorder, not from the `events` list that
        // Reported searches.
        const Metagame::IAP::Testing::RecordingAnalytics::Event* report = nullptr;
        for (const auto& event : host->recorded.events)
            if (event->name == Data::TarvexAnalytics::BuyItemInOffersEvent)
                report = event.get();
        // Compares presence on both sides: a missing report fails as much as an unexpected one.
        ASSERT_EQ(report != nullptr, c.result != nullptr) << c.name;
        if (!report)
            continue;
        // Copied into pairs so that one comparison checks the names, the values and their order.
        // std::get would throw for a parameter that is not a string.
        std::vector<std::pair<std::string, std::string>> parameters;
        for (const auto& [param, value] : report->parameters)
            parameters.emplace_back(param, std::get<std::string>(value));
        EXPECT_EQ(parameters, (std::vector<std::pair<std::string, std::string>>{
                                  {"Reason", "BuyIAPInStore"},
                                  {"OfferID", OfferId},
                                  {"Result", success ? "True" : "False"},
                                  {"ResultReason", c.result},
                                  {"MissionID", "01_002_Mission"},
                                  {"Version", std::string(Data::TarvexAnalytics::AnalyticsVersion)}}))
            << c.name;
    }
}

// Looks at the moment between payment and confirmation. The grant and the saved record must be
// there while the message is still open, so that leaving the game at that point loses nothing paid
// for.
TEST_F(PrizeBogatiryTest, APaidStepIsSavedBeforeTheSuccessMessageCloses) {
    Show({{"Iap", "Currency_Emerald", "40"},
          {"Free", "Currency_Gold"},
          {"Free", "Currency_Gold"},
          {"Free", "Currency_LotteryTickets"}});
    const std::int32_t before = Count("Currency_Emerald");
    // Clicks directly, because Tap would close the message before it could be looked at.
    StepButton(0)->Click();
    ASSERT_TRUE(scenario.DrainUntil([&] { return dialog.dialog->IsOpenedSelf(); }));
    EXPECT_EQ(dialog.text->term(), "Offers/SuccessPurchase");
    EXPECT_EQ(Count("Currency_Emerald"), before + 40);
    EXPECT_TRUE(Saved()->IsPurchased(OfferId, "Currency_Emerald")) << "the paid step is in the file already";
    EXPECT_TRUE(reward->calls.empty()) << "the reward window follows the message";
    // The flow still runs while the message is open, so this second press has to be ignored.
    StepButton(0)->Click();
    scenario.Tick();
    EXPECT_EQ(Purchases(), 1u) << "a tap during the message buys nothing more";
    dialog.dialog->Close();
    ASSERT_TRUE(scenario.DrainUntil([&] { return !page->flowRunning(); }));
    EXPECT_EQ(reward->calls.size(), 1u);
    // Closing the message opens the reward window but must not grant the forty emeralds again.
    EXPECT_EQ(Count("Currency_Emerald"), before + 40);
    EXPECT_EQ(page->currentItem(), 1);
}

// An included step is free once its purchase is taken. The page checks the purchase it remembers
// in iapItem, or step 0 when none was pressed since the last configure.
TEST_F(PrizeBogatiryTest, AnIncludedStepFollowsItsPurchase) {
    const std::vector<Step> chain = {{"Free", "Currency_Gold"},
                                     {"Iap", "Currency_Emerald", "40"},
                                     {"IapInclude", "Currency_LotteryTickets", "3"},
                                     {"Free", "Currency_Helper_Wolf"}};
    const std::int32_t before = Count("Currency_LotteryTickets");
    // On the page that bought the purchase, and on a page shown afresh after it.
    for (const bool again : {false, true}) {
        NewRecord();
        NewPage();
        Show(chain);
        // Takes the free gold step; the next Tap buys step 1, so the page then stands at the
        // included step 2.
        Tap();
        EXPECT_EQ(Tap(), std::vector<std::string>{"Offers/SuccessPurchase"}) << again;
        EXPECT_EQ(page->iapItem(), 1) << again;
        if (again) {
            // Configuring again sets iapItem back to 0. Step 0 is taken by then, so the included
            // step can still be given.
            Show(chain);
            EXPECT_EQ(page->iapItem(), 0) << again;
        }
        EXPECT_EQ(page->currentItem(), 2) << again;
        EXPECT_EQ(Display(), "--- --- AI- -IL") << again;
        EXPECT_TRUE(Tap().empty()) << again;
        EXPECT_EQ(page->currentItem(), 3) << again;
        EXPECT_TRUE(Saved()->IsPurchased(OfferId, "Currency_LotteryTickets")) << again;
    }
    // Each of the two rounds gives three tickets and makes one purchase.
    EXPECT_EQ(Count("Currency_LotteryTickets"), before + 6);
    EXPECT_EQ(Purchases(), 2u);
}

// A page shown afresh checks step 0 for the included step until one of its purchases is pressed, so an
// included step placed before its purchase is given once the first step is taken.
TEST_F(PrizeBogatiryTest, AnIncludedStepBeforeItsPurchaseIsJudgedByTheFirstStep) {
    Show({{"Free", "Currency_Gold"},
          {"IapInclude", "Currency_LotteryTickets", "3"},
          {"Iap", "Currency_Emerald", "40"},
          {"Free", "Currency_Helper_Wolf"}});
    const std::int32_t tickets = Count("Currency_LotteryTickets");
    // Taking step 0 is enough to satisfy the check, as iapItem is still 0.
    Tap();
    // No message appears because the included step does not go through the store.
    EXPECT_TRUE(Tap().empty());
    EXPECT_EQ(Count("Currency_LotteryTickets"), tickets + 3);
    EXPECT_EQ(Purchases(), 0u);
    EXPECT_EQ(page->currentItem(), 2);
    EXPECT_EQ(Display(), "--- --- AI- -IL");
    // The purchase is still ahead, so its price stays on show.
    EXPECT_TRUE(PriceShown());
}

// One flow at a time: further clicks and direct calls to the page's actions are dropped, not
// queued for later.
TEST_F(PrizeBogatiryTest, TapsWhileAStepRunsAreIgnored) {
    // Without a result the scripted advert stays open until Answer is called, which holds the flow
    // at a known point.
    ads->SetResult(std::nullopt);
    Show({{"Ads", "Currency_Emerald", "9"},
          {"Free", "Currency_Gold"},
          {"Free", "Currency_Gold"},
          {"Free", "Currency_LotteryTickets"}});
    const std::int32_t before = Count("Currency_Emerald");
    StepButton(0)->Click();
    StepButton(0)->Click();
    // Calls the actions themselves, so the refusal cannot depend on the button being disabled.
    page->AdsWatch();
    page->FreeItem();
    scenario.Tick();
    EXPECT_TRUE(page->flowRunning());
    EXPECT_EQ(ads->shown.size(), 1u);
    // One waiting advert takes the answer; a second one would mean that a repeated tap had got
    // through.
    EXPECT_EQ(ads->Answer(AdsShowResult::Finished), 1);
    ASSERT_TRUE(scenario.DrainUntil([&] { return !page->flowRunning(); }));
    EXPECT_EQ(Count("Currency_Emerald"), before + 9);
    EXPECT_EQ(reward->calls.size(), 1u);
    EXPECT_EQ(page->currentItem(), 1);
    // The next step answers again once the flow has ended.
    Tap();
    EXPECT_EQ(page->currentItem(), 2);
}

} // namespace
