/*
 * Checks the big racing event through the view data its controller pushes: the reward track, the
 * mission panel and the premium offer. A test prepares the saved model and the store, calls Make()
 * to build the controller, then acts through the callbacks in the pushed infos and compares the
 * model, the inventory, the pop-up and the next push. Changes to the saved model come before
 * Make(), which works from them. Loops over cases replace the model each time, while inventory and
 * store carry over and are restored by hand where a case alters them.
 */
#include "tests/metagame/events/EventsTestSupport.h"

#include "data/inventory/InventoryItemSet.h"
#include "data/tables/BigRacingEventData.h"
#include "data/tables/BigRacingRewardData.h"
#include "data/tables/GameEventMissionData.h"

#include <string>
#include <utility>
#include <vector>

namespace Metagame::Events::Testing {
namespace {

using Engine::Sdk::Billing::PurchaseStatus;
using MetagameTablesData::MetagameData;
using MetagameTablesData::Events::BigRacingEventData;
using MetagameTablesData::Events::BigRacingRewardData;
using MetagameTablesData::Events::GameEventMissionData;

// Builds a reward row from JSON text. The arguments are pasted in unescaped, so a quote or
// backslash in one would break the row. `amount` is what this level alone costs, not a running
// total.
BigRacingRewardData Level(int level, int amount, const std::string& common, const std::string& premium) {
    return RowFrom<BigRacingRewardData>(R"({"_level":)" + std::to_string(level) + R"(,"_amountEventCurrency":)" +
                                        std::to_string(amount) + R"(,"_commonReward":")" + common +
                                        R"(","_premiumReward":")" + premium + R"("})");
}

// The name fills both the chapter key and its title; `pool` is what links the chapter to its
// missions.
BigRacingEventData Chapter(const std::string& name, const std::string& pool) {
    return RowFrom<BigRacingEventData>(R"({"_chapter":")" + name + R"(","_chapterName":")" + name +
                                       R"(","_powerRequirement":250,"_poolMissionEventID":")" + pool +
                                       R"(","_currencyType":30})");
}

// Missions differ in id, name and pool and share the remaining values. The tests read back 15
// event currency, 80 experience, 2 helper charges and difficulty 3.
GameEventMissionData Mission(const std::string& id, const std::string& pool) {
    return RowFrom<GameEventMissionData>(
        R"({"_id":")" + id + R"(","_number":1,"_poolMissionEventID":")" + pool + R"(","_name":"name_)" + id +
        R"(","_description":"d","_levelIndex":2,"_missionIDRequirement":"","_hero":1,"_playerHelperChargeCount":2,)"
        R"("_eventCurrencyReward":15,"_rewardGold":190,"_rewardExp":80,"_rewardIndex":21,"_powerRequirement":0,)"
        R"("_difficulty":3})");
}

// The track of 10, 20 and 30 wheels: gold and emeralds, metal and a chest, experience and herbage; chapters of 3
// and 4 missions.
void TrackTables(MetagameData& tables) {
    // A reference, so the assignments below change the tables that were passed in.
    auto& bigRacing = tables.GameEventDataInfo[0];
    bigRacing.BigRacingRewardData = {Level(1, 10, "Gold:100", "Emerald:5"), Level(2, 20, "Metal:50", "Chest_Common"),
                                     Level(3, 30, "PlayerExperience:40", "Herbage:30")};
    bigRacing.BigRacingEventData = {Chapter("chapter_1", "pool_1"), Chapter("chapter_2", "pool_2")};
    // The pools are interleaved: the fourth row is m3, but the fourth mission to play is n1, since
    // pool_1 with m1, m2 and m3 comes first. Counting by table row would give a different mission.
    bigRacing.GameEventMissionsData = {Mission("m1", "pool_1"), Mission("m2", "pool_1"), Mission("n1", "pool_2"),
                                       Mission("m3", "pool_1"), Mission("n2", "pool_2"), Mission("n3", "pool_2"),
                                       Mission("n4", "pool_2")};
}

class BigRacingEventControllerTest : public EventsFixture {
protected:
    BigRacingEventControllerTest()
        : EventsFixture(TrackTables) {}

    // The slots as (filled part, unlocked).
    std::vector<std::pair<std::int32_t, bool>> Slots() {
        std::vector<std::pair<std::int32_t, bool>> slots;
        for (const auto& slot : Track()->RewardSlotInfos)
            slots.emplace_back(slot->CurrentCurrencyAmount, slot->Unlock);
        return slots;
    }
    // `level` is a zero-based index, so Slot(0) is the row with level 1, and at() throws for an
    // index past the track. The slot is fetched through Track() on each call, so a check made
    // after a take sees the newly pushed slot.
    std::shared_ptr<RewardSlotInfo> Slot(std::size_t level) { return Track()->RewardSlotInfos.at(level); }
};

TEST_F(BigRacingEventControllerTest, MovedCurrencyFillsTheLevelsInOrderAndReportsThePlaceReached) {
    struct Case {
        std::int32_t held;
        std::vector<std::pair<std::int32_t, bool>> slots;
        std::vector<std::int32_t> places;
    };
    // Levels are filled in turn from the total. With 25, the first takes its 10 and unlocks, the
    // second holds the remaining 15 of 20 and stays locked, the third shows -1, and place 1 is
    // reported. With 60 the costs 10 + 20 + 30 are met exactly and no place is reported. With 75
    // the slots look the same as with 60.
    const Case cases[] = {
        {25, {{10, true}, {15, false}, {-1, false}}, {1}},
        {60, {{10, true}, {20, true}, {30, true}}, {}},
        {75, {{10, true}, {20, true}, {30, true}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        // The model and the recorded places are cleared, so a case does not start from the
        // previous total.
        model = GameEventsModel();
        places.clear();
        Make();
        Hold(CurrencyType::BigRacingWheels, c.held);

        EXPECT_TRUE(Track()->TakeoutEventCurrencyFunc());

        EXPECT_EQ(Held(CurrencyType::BigRacingWheels), 0);
        // The saved total keeps the whole amount, so 75 stays 75 although the three levels take
        // 60.
        EXPECT_EQ(progress().CurrencyAmount, c.held);
        // The amount from before the move, 0 on a fresh model, is pushed beside the new total.
        EXPECT_EQ(Track()->LastCurrencyAmount, 0);
        EXPECT_EQ(Track()->CurrencyAmount, c.held);
        EXPECT_EQ(Track()->CurrencyItemType, MetagameTablesData::ItemType::CurrencyBigRacingWheels);
        EXPECT_EQ(Slots(), c.slots);
        EXPECT_EQ(places, c.places);
    }
}

TEST_F(BigRacingEventControllerTest, MovingWithNothingHeldShowsThePopupAndChangesNothing) {
    Make();
    Hold(CurrencyType::BigRacingWheels, 0);
    // Counted after the set-up, so pushes made by Make() are not taken for a reaction to the move.
    const std::size_t pushes = pushed[EntityType::BigRacingWheelsRewards].size();

    EXPECT_FALSE(Track()->TakeoutEventCurrencyFunc());

    EXPECT_EQ(Popup(), "short_text");
    EXPECT_EQ(progress().CurrencyAmount, 0);
    EXPECT_EQ(pushed[EntityType::BigRacingWheelsRewards].size(), pushes);
    EXPECT_TRUE(places.empty());
}

TEST_F(BigRacingEventControllerTest, TheRewardModelsFollowTheLevelsAndKeepTheFirstLevelsFlags) {
    // The table has three levels; a saved list of one must grow and a list of five must shrink to
    // match, as flags and levels are paired by index.
    for (const std::size_t saved : {std::size_t{1}, std::size_t{5}}) {
        SCOPED_TRACE(saved);
        model = GameEventsModel();
        model.BigRacingEventModel.emplace().RewardModels.assign(saved, RewardModel{});
        // `saved` is at least 1, so front() exists. Both flags are set to tell a kept entry from a
        // new default one.
        progress().RewardModels.front() = RewardModel{true, true};
        Make();
        ASSERT_EQ(progress().RewardModels.size(), 3u);
        EXPECT_EQ(progress().RewardModels.front(), (RewardModel{true, true}));
        EXPECT_EQ(progress().RewardModels[1], RewardModel{});
        EXPECT_EQ(Track()->RewardSlotInfos.size(), 3u);
    }
}

TEST_F(BigRacingEventControllerTest, WonMissionsCountThroughTheChaptersToTheCurrentMission) {
    struct Case {
        std::size_t won;
        std::string chapter;
        std::int32_t count;
        std::int32_t done;
        std::string mission;
    };
    // Wins are used up chapter by chapter. Of five wins, three complete chapter_1 and two count in
    // chapter_2, so its third mission, n3, is next. Exactly three wins already move on to
    // chapter_2 with 0 done, and seven leave no mission.
    const Case cases[] = {
        {0, "chapter_1", 3, 0, "m1"},
        {3, "chapter_2", 4, 0, "n1"},
        {5, "chapter_2", 4, 2, "n3"},
        {7, "", 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.won);
        model = GameEventsModel();
        // The ids match no row and repeat, so the position comes from the number of entries and
        // not from which missions they name.
        model.BigRacingEventModel.emplace().CompleteMissionIDs.assign(c.won, "won");
        started.clear();
        Make();
        const auto info = Missions();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->ChapterName, c.chapter);
        EXPECT_EQ(info->ChapterMissionCount, c.count);
        EXPECT_EQ(info->CompletedChapterMissionCount, c.done);
        EXPECT_EQ(info->GameEventUrl, "https://event");
        EXPECT_EQ(info->FinishEventDateTime, Runtime::DateTime(2024, 3, 11));
        // With the chapters used up the panel is still pushed, but without a battle or a start
        // action, so a reader must test both before use.
        if (c.mission.empty()) {
            EXPECT_EQ(info->BattleMissionInfo, nullptr);
            EXPECT_FALSE(info->MissionStartAction);
            continue;
        }
        ASSERT_NE(info->BattleMissionInfo, nullptr);
        const BattleMissionInfo& battle = *info->BattleMissionInfo;
        EXPECT_EQ(battle.ID, c.mission);
        EXPECT_EQ(battle.MissionType, MissionType::BigRacingEvent);
        // The row's _number is 1, yet -1 is expected: event missions do not carry the row's number
        // over.
        EXPECT_EQ(battle.MissionNumber, -1);
        EXPECT_EQ(battle.PlayerLevelRequirement(), -1);
        EXPECT_EQ(battle.PlayerHelperChargeCount, 2);
        EXPECT_EQ(battle.Difficulty, 3);
        ASSERT_NE(battle.RewardInfo, nullptr);
        EXPECT_EQ(battle.RewardInfo->TotalExp, 80);
        // The row's 15 event currency arrives as wheels, in addition to the experience.
        EXPECT_EQ(battle.RewardInfo->AdditionalCurrenciesReward,
                  Price(PriceCurrency(CurrencyType::BigRacingWheels, 15)));
        EXPECT_FALSE(info->RewardRequirements) << "the required story mission is finished";
        // Starting passes on the same battle info that the panel shows.
        info->MissionStartAction();
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started.front(), info->BattleMissionInfo);
    }
}

TEST_F(BigRacingEventControllerTest, ATakeGrantsOnlyAnUnlockedUntakenRewardAndPremiumOnlyWithTheAccess) {
    struct Case {
        const char* name;
        std::size_t level;
        bool premium;
        bool bought;
        bool takenBefore;
        CurrencyType currency;
        std::int32_t granted;
    };
    // With 25 wheels saved, level 0 is unlocked, while level 1 holds 15 of its 20 and is locked.
    const Case cases[] = {
        {"the first level's common reward", 0, false, false, false, CurrencyType::Gold, 100},
        {"its premium reward with the access", 0, true, true, false, CurrencyType::Emerald, 5},
        {"its premium reward without the access", 0, true, false, false, CurrencyType::Emerald, 0},
        {"a reward already taken", 0, false, false, true, CurrencyType::Gold, 0},
        {"a locked level", 1, false, false, false, CurrencyType::Metal, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model = GameEventsModel();
        auto& saved = model.BigRacingEventModel.emplace();
        saved.CurrencyAmount = 25;
        saved.PremiumBought = c.bought;
        // One entry per level, so Make() has nothing to resize; a case marks both rewards as taken
        // or neither.
        saved.RewardModels.assign(3, RewardModel{c.takenBefore, c.takenBefore});
        Make();
        // Grants are measured as a difference, because the inventory keeps what earlier cases
        // added.
        const std::int32_t before = Held(c.currency);
        int finished = 0;

        // 1000 matches none of the track's amounts, so a grant taken from the argument would show
        // up at once.
        Slot(c.level)->TakeCurrencyReward(Price(PriceCurrency(c.currency, 1000)), c.premium, [&] { ++finished; });

        EXPECT_EQ(Held(c.currency) - before, c.granted) << "the level's own reward, never the view's price";
        const RewardModel& flags = progress().RewardModels[c.level];
        // Either the flag was set before or this take set it; a refused take leaves it as it was.
        EXPECT_EQ(c.premium ? flags.TakenPremiumReward : flags.TakenCommonReward, c.takenBefore || c.granted > 0);
        // A refused take does not run the callback, so the caller hears nothing through it.
        EXPECT_EQ(finished, c.granted > 0 ? 1 : 0);
        if (c.granted > 0) {
            EXPECT_TRUE(c.premium ? Slot(c.level)->RewardModel->TakenPremiumReward
                                  : Slot(c.level)->RewardModel->TakenCommonReward)
                << "the track is pushed again";
        }
    }
}

TEST_F(BigRacingEventControllerTest, FullStorageStopsATakeAndTopLevelExperienceCountsAsTakenWithoutAGrant) {
    struct Case {
        const char* name;
        std::size_t level;
        bool premium;
        std::int32_t playerLevel;
        CurrencyType currency;
        std::int32_t granted;
        bool taken;
        const char* popup;
    };
    // A full storage refuses the take and leaves the flag clear, so the reward is not lost.
    // Experience at player level 10, the top level here, is marked as taken with a grant of 0; at
    // level 9 the 40 arrives.
    const Case cases[] = {
        {"metal into a full metal storage", 1, false, 1, CurrencyType::Metal, 0, false, "full_text"},
        {"herbage into a full herbage storage", 2, true, 1, CurrencyType::Herbage, 0, false, "full_text"},
        {"experience below the top level", 2, false, 9, CurrencyType::PlayerExperience, 40, true, ""},
        {"experience at the top level", 2, false, 10, CurrencyType::PlayerExperience, 0, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model = GameEventsModel();
        auto& saved = model.BigRacingEventModel.emplace();
        // 10 + 20 + 30, so the three levels are unlocked and the lock plays no part in the
        // outcome.
        saved.CurrencyAmount = 60;
        saved.PremiumBought = true;
        Make();
        Hold(CurrencyType::PlayerLevel, c.playerLevel);
        // Limits equal to the amounts held leave no room for even one unit. Herbage comes first,
        // metal second.
        sample.inventory.SetStorageLimits(Held(CurrencyType::Herbage), Held(CurrencyType::Metal));
        // Closes a pop-up that may be left from earlier, so Popup() below tells what this take
        // opened.
        parts.dialog->Close();
        const std::int32_t before = Held(c.currency);

        // No callback is given, and the experience cases do succeed, so a successful take must
        // cope with a null one.
        Slot(c.level)->TakeCurrencyReward(Price(), c.premium, nullptr);

        EXPECT_EQ(Held(c.currency) - before, c.granted);
        const RewardModel& flags = progress().RewardModels[c.level];
        EXPECT_EQ(c.premium ? flags.TakenPremiumReward : flags.TakenCommonReward, c.taken);
        EXPECT_EQ(Popup(), c.popup);
        // The inventory outlives the case, so the limits are raised again for the next one.
        sample.inventory.SetStorageLimits(100000, 100000);
    }
}

TEST_F(BigRacingEventControllerTest, AChestTakeAsksFirstWhenTheStorageIsShortAndOpensTheChestOnlyOnce) {
    auto& saved = model.BigRacingEventModel.emplace();
    // 10 + 20, so the chest's level is just unlocked.
    saved.CurrencyAmount = 30;
    saved.PremiumBought = true;
    Make();
    sample.inventory.SetStorageLimits(Held(CurrencyType::Herbage), Held(CurrencyType::Metal));
    std::vector<std::shared_ptr<Inventory::InventoryItemSet>> opened;

    Slot(1)->TakeChestReward("Chest_Common", true, [&](const auto& set) { opened.push_back(set); });

    ASSERT_EQ(storage->shown, std::vector<EntityType>{EntityType::Mine}) << "both storages full: the metal text";
    EXPECT_TRUE(opened.empty());
    // Asking marks nothing; the flag is set once the answer is to proceed.
    EXPECT_FALSE(progress().RewardModels[1].TakenPremiumReward);

    ASSERT_TRUE(storage->proceed);
    storage->proceed();
    // A snapshot of item counts by id, taken after the first answer and compared after the second,
    // so a repeated grant of any item in it would show.
    const auto held = [this] {
        std::map<std::string, std::int32_t> counts;
        for (const auto& entry : sample.inventory.Items())
            counts[entry->ID()] = entry->Count();
        return counts;
    };
    const auto afterFirst = held();
    storage->proceed();
    EXPECT_EQ(held(), afterFirst) << "the chest's contents are granted once";
    ASSERT_EQ(opened.size(), 1u) << "a second answer of the pop-up grants nothing more";
    ASSERT_NE(opened.front(), nullptr);
    EXPECT_TRUE(progress().RewardModels[1].TakenPremiumReward);

    // With room again the storage no longer stands in the way, so the taken flag is what stops
    // this take.
    sample.inventory.SetStorageLimits(100000, 100000);
    Slot(1)->TakeChestReward("Chest_Common", true, [&](const auto& set) { opened.push_back(set); });
    EXPECT_EQ(opened.size(), 1u) << "taken once";
}

TEST_F(BigRacingEventControllerTest, HavingSeenTheEventIsSavedReportedAndShown) {
    Make();
    // Set before the action, since the report carries the player's level at that moment.
    Hold(CurrencyType::PlayerLevel, 4);
    Missions()->DoHaveSeenAction();
    Settle();

    EXPECT_TRUE(progress().HaveSeen);
    EXPECT_TRUE(Missions()->HaveSeen);
    const auto event = std::find_if(reported->begin(), reported->end(),
                                    [](const auto& e) { return e.name == "have_seen_big_racing_event"; });
    // An ASSERT, because the iterator is dereferenced next.
    ASSERT_NE(event, reported->end());
    EXPECT_EQ(event->template Get<std::int32_t>("PlayerLevel"), 4);
    EXPECT_EQ(event->template Get<std::string>("Version"), "0.0.8");
}

class PremiumAccessTest : public EventsFixture {};

TEST_F(PremiumAccessTest, ThePremiumOfferShowsTheListedProductOrNoneOfflineAndARetryFindsIt) {
    // Offline, the offer is still pushed but has no product, so a reader must check Product for
    // null.
    iap->online = false;
    Make();
    ASSERT_NE(Premium(), nullptr);
    EXPECT_EQ(Premium()->Product, nullptr);
    EXPECT_EQ(Premium()->Date, "10.03.2024");

    iap->online = true;
    Premium()->Refresh();
    EXPECT_EQ(Popup(), "check_text") << "the check is shown while it runs";
    // Counted after Refresh(), so that only later pushes show. Two ticks of 0.5 s reach 1.0 s,
    // below the 1.5 s minimum, and must add none; four more reach 3.0 s, by which time the offer
    // with its product has been pushed.
    const std::size_t pushes = pushed[EntityType::PremiumAccessEvents].size();
    scenario.Tick(0.5, 2);
    EXPECT_EQ(pushed[EntityType::PremiumAccessEvents].size(), pushes) << "at least 1.5 s";
    scenario.Tick(0.5, 4);
    Settle();
    ASSERT_NE(Premium()->Product, nullptr);
    EXPECT_EQ(Premium()->Product->definitionId(), PremiumID);
}

TEST_F(PremiumAccessTest, APurchaseMarksTheAccessBoughtOnlyOnSuccessAndADoubleTapBuysOnce) {
    struct Case {
        const char* name;
        PurchaseStatus status;
        bool bought;
        const char* popup;
    };
    const Case cases[] = {
        {"success", PurchaseStatus::Success, true, ""},
        {"cancelled", PurchaseStatus::FailUserCancelled, false, "cancel_text"},
        {"failed: the error, then the connectivity check again", PurchaseStatus::FailPaymentDeclined, false,
         "check_text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model = GameEventsModel();
        storeStatistics = StoreStatisticsModel();
        store().SetPurchaseStatus(PremiumID, c.status);
        Make();
        ASSERT_NE(Premium()->Product, nullptr);
        // Read after the set-up, so the comparison below needs a further check, made because of
        // the failed purchase.
        const int checks = iap->checks;
        int succeeded = 0;

        // Answers are held so that the second TryBuy() arrives while the first is still pending;
        // otherwise the first could finish before it and the double tap would not be tested.
        store().HoldAnswers(true);
        Premium()->TryBuy([&] { ++succeeded; });
        Premium()->TryBuy([&] { ++succeeded; });
        Settle();
        store().HoldAnswers(false);
        store().ReleaseAnswers();
        Settle();

        EXPECT_EQ(store().CountCalls(std::string("Purchase:") + PremiumID), 1) << "one purchase per tap while waiting";
        EXPECT_EQ(progress().PremiumBought, c.bought);
        // The second tap's callback is dropped along with its purchase, so two taps count one
        // success.
        EXPECT_EQ(succeeded, c.bought ? 1 : 0);
        EXPECT_EQ(storeStatistics == StoreStatisticsModel(), !c.bought) << "a buyer counts as paying";
        // Track() may be null, which then reads as not bought.
        EXPECT_EQ(Track() != nullptr && Track()->PremiumBought, c.bought);
        EXPECT_EQ(Popup(), c.popup);
        if (c.status == PurchaseStatus::FailPaymentDeclined) {
            EXPECT_GT(iap->checks, checks);
        }
        // The controller goes first, so that none is left using the store while it is emptied. The
        // call counts start again from zero for the next case, and the product is listed anew so
        // that the next Make() finds it.
        controller.reset();
        store().Reset();
        Engine::Sdk::Billing::BillingCatalogue catalogue;
        catalogue._products = {
            {PremiumID, Engine::Sdk::Billing::BillingProductType::NonConsumable, "229,00 ₽", "229.00"}};
        store().AddProducts(catalogue);
    }
}

TEST_F(PremiumAccessTest, WithTheAccessBoughtNoProductIsLookedUp) {
    model.BigRacingEventModel.emplace().PremiumBought = true;
    Make();
    // With the access saved as bought, neither the connectivity check nor the store's start-up
    // takes place. Premium() is null here, unlike the offline case, where an offer without a
    // product is pushed.
    EXPECT_EQ(iap->checks, 0);
    EXPECT_EQ(store().CountCalls("Initialize"), 0);
    EXPECT_EQ(Premium(), nullptr);
}

} // namespace
} // namespace Metagame::Events::Testing
