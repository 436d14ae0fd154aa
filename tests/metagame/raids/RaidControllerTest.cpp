/*
 * Exercises the raid controller against sample tables, checking how a pool of raids is drawn,
 * kept, priced, sped up and pushed to the view. The fixture owns the tables, the saved model, the
 * random source and the event, and lends them to the controller by pointer, so tests steer it by
 * editing those objects before or after Create. Creating a controller already refreshes the pool,
 * which is why the tables, progress and any saved pool have to be in place first. Results are read
 * from the model, from the records collected in pushed and from the count of schedule restarts.
 */
#include "metagame/raids/RaidController.h"

#include "core/time/GameDateTime.h"
#include "data/inventory/Inventory.h"
#include "data/models/GameProgressModel.h"
#include "data/models/IncrementCounterInfo.h"
#include "data/models/ItemType.h"
#include "data/models/RaidsModel.h"
#include "data/tables/GameBuffLookup.h"
#include "data/views/RaidMissionsInfo.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "tests/common/SampleTables.h"
#include "tests/common/Scenario.h"
#include "ui/metagame/MetaGameUIEvents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Metagame::Raids {
namespace {

using MetagameTablesData::GameBuffType;
using MetagameTablesData::MetagameData;
using MetagameTablesData::RaidData;
using Reason = MetagameTablesData::InventoryItems::ChangeAmountReason;
using Runtime::TimeSpan;

constexpr std::int64_t TicksPerMinute = TimeSpan::TicksPerMinute;
// Refill times are kept in single precision: hours of ticks are good to about a millisecond.
constexpr std::int64_t SinglePrecision = TimeSpan::TicksPerMillisecond;

// A raid plan of `count` easy raids and the given bonus bag, for every player level.
void OnlyPlan(MetagameData& data, std::int32_t count, std::vector<std::int32_t> bonuses = {}, std::int32_t max = 0) {
    // The row replaces the whole raid table, so its numbers alone decide the pool. An entry's
    // index in bonuses gives its difficulty: {1, 1} puts one easy and one medium raid in the bag.
    // The table has five bonus columns, so a sixth entry would overwrite the fifth.
    RaidData plan;
    plan.SetPlayerLevel(1);
    plan.SetCountDifficulty_1(count);
    for (std::size_t d = 0; d < bonuses.size(); ++d) {
        const std::int32_t value = bonuses[d];
        switch (d) {
        case 0:
            plan.SetBonusDifficulty_1(value);
            break;
        case 1:
            plan.SetBonusDifficulty_2(value);
            break;
        case 2:
            plan.SetBonusDifficulty_3(value);
            break;
        case 3:
            plan.SetBonusDifficulty_4(value);
            break;
        default:
            plan.SetBonusDifficulty_5(value);
            break;
        }
    }
    plan.SetMaxBonuses(max);
    data.Raids = {plan};
}

// The raid controller over the sample tables: 240 min of cooldown, 0.5 emeralds a minute, FastRaids at Speed 2.
// The game clock starts at 10:00.
class RaidControllerTest : public testing::Test {
protected:
    // The collecting listener is persistent because a refresh of the view replaces the run-time
    // listeners; one added with AddListener would miss the pushes.
    RaidControllerTest()
        : scenario(Halvo::Testing::Scenario::Options{
              Runtime::DateTime(2026, 12, 30, 10, 0, 0, Runtime::DateTimeKind::Utc), TimeSpan::Zero()}) {
        fill.AddPersistentListener([this](std::shared_ptr<RaidMissionsInfo> info) { pushed.push_back(info); });
    }
    ~RaidControllerTest() override {
        // Some tests have already disposed and reset the controller, hence the null check.
        if (controller)
            controller->Dispose();
    }

    // The edit goes to the sample's Start. The emeralds are held afterwards, since the inventory
    // belongs to the started sample. Hold sets an amount instead of adding to it: holding 10 after
    // this 100 leaves 10.
    void Tables(const std::function<void(MetagameData&)>& edit = {}) {
        sample->Start(edit);
        TablesTest::Hold(sample->inventory, "Currency_Emerald", 100);
    }
    // A new player, pool and controller over tables edited anew.
    void Fresh(const std::function<void(MetagameData&)>& edit = {}) {
        // The old controller goes before the sample, because it holds pointers to the tables,
        // inventory and progress inside it. The model, records and restart count are cleared too,
        // so that each case of a loop counts from zero.
        if (controller)
            controller->Dispose();
        controller.reset();
        sample = std::make_unique<TablesTest::SampleInventory>();
        model = {};
        pushed.clear();
        restarts = 0;
        Tables(edit);
    }
    // Builds a controller over the model as it stands. The model is deliberately not reset: a test
    // can prepare a saved pool, and one that wants a new draw assigns an empty model first. The
    // fixed default seed makes the draw repeatable.
    RaidController& Create(std::int32_t playerLevel = 1, std::uint32_t seed = 7) {
        // Disposing first ends the old controller's registrations and its use of the random
        // source, which is replaced below while the old object still exists.
        if (controller)
            controller->Dispose();
        if (!sample->tables)
            Tables();
        random = std::make_unique<Runtime::Random>(seed);
        controller = std::make_unique<RaidController>(sample->tables.get(), &sample->inventory, &sample->progress,
                                                      &model, &fill, nullptr, playerLevel, nullptr, random.get());
        // The callback is set after construction, so the draw made by the constructor is not
        // counted and restarts begins at 0 for each test.
        controller->SetScheduleRestart([this] { ++restarts; });
        return *controller;
    }
    std::int64_t Now() const { return Halvo::Core::TimeUtils::GameDateTime::Now().Ticks(); }
    std::int32_t Emeralds() const { return sample->inventory.GetCarrencyCount(CurrencyType::Emerald, -1); }
    // The row is looked up in the started tables and dereferenced, so Tables or Create must have
    // run. Its ActivationAction is how tests switch the perk on and off.
    const MetagameTablesData::GameBuffData& FastRaids() const {
        return *MetagameTablesData::FindGameBuff(sample->tables->GameBuffsData, GameBuffType::FastRaids);
    }
    // Lists the sites in the order the raids were drawn, which the site tests depend on. It needs
    // a pool in the model, as the optional is dereferenced.
    std::vector<std::int32_t> Positions() const {
        std::vector<std::int32_t> positions;
        for (const auto& entry : *model.RaidMissions)
            positions.push_back(entry.IndexPos);
        return positions;
    }

    // Members are destroyed in reverse order, so the controller goes before the random source,
    // event, model and sample it points to. Keep it declared after them.
    Halvo::Testing::Scenario scenario;
    std::unique_ptr<TablesTest::SampleInventory> sample = std::make_unique<TablesTest::SampleInventory>();
    RaidsModel model;
    UI::Metagame::RefreshRaidInfoEvent fill;
    std::vector<std::shared_ptr<RaidMissionsInfo>> pushed;
    std::unique_ptr<Runtime::Random> random;
    std::unique_ptr<RaidController> controller;
    int restarts = 0;
};

TEST_F(RaidControllerTest, APoolWhoseTimeHasNotComeIsKeptAndAnExpiredOneIsRedrawn) {
    Tables();
    model.RaidMissions = std::vector<RaidModelInfo>{RaidModelInfo("Raid_D1_02")};
    (*model.RaidMissions)[0].IndexPos = 3;
    model.State = RaidState::Idle;
    // Five minutes ahead means the saved pool is still valid, so Create pushes it unchanged, with
    // its site 3, instead of drawing.
    model.NextRaidRefillTime = Now() + 5 * TicksPerMinute;
    Create();
    ASSERT_EQ(pushed.size(), 1u);
    ASSERT_EQ(pushed[0]->Missions.size(), 1u);
    EXPECT_EQ(pushed[0]->Missions[0]->MissionData->ID(), "Raid_D1_02");
    EXPECT_EQ(pushed[0]->Missions[0]->IndexPosition, 3);
    EXPECT_NE(pushed[0]->Missions[0]->LevelData, nullptr);
    EXPECT_NE(pushed[0]->Missions[0]->RewardData, nullptr);
    EXPECT_NE(pushed[0]->Missions[0]->HeroData, nullptr);
    EXPECT_EQ(pushed[0]->State, RaidState::Idle);
    EXPECT_EQ(pushed[0]->DateTime.Ticks(), model.NextRaidRefillTime);
    controller->Dispose();
    controller.reset();

    pushed.clear();
    // A refill time equal to the present already counts as expired. The finished story mission
    // unlocks the medium raids, without which the plan's bonus could not be drawn and the pool
    // would hold one raid, not two.
    model.NextRaidRefillTime = Now();
    sample->progress.StorylineFinishedMissions = {"01_006_Mission"};
    Create();
    ASSERT_EQ(pushed.size(), 1u);
    // The record keeps the state it had when pushed, so it still says Start although the model has
    // moved on to Idle.
    EXPECT_EQ(pushed[0]->State, RaidState::Start) << "the push is made while drawing";
    EXPECT_EQ(model.State, RaidState::Idle);
    EXPECT_NEAR(model.NextRaidRefillTime - Now(), 240 * TicksPerMinute, SinglePrecision);
    EXPECT_EQ(pushed[0]->Missions.size(), 2u) << "level 1's plan: one easy, one bonus";
}

TEST_F(RaidControllerTest, RefreshReplacesTheRunTimeListenersAndFinishPushesTheExpiredPool) {
    RaidController& raids = Create();
    int runtimeCalls = 0;
    // Added after Create's own push, this listener is dropped by the refresh inside Finish before
    // the event fires, so it counts nothing, while the fixture's persistent one receives its
    // second record.
    fill.AddListener([&](std::shared_ptr<RaidMissionsInfo>) { ++runtimeCalls; });
    raids.Finish();
    EXPECT_EQ(runtimeCalls, 0);
    ASSERT_EQ(pushed.size(), 2u);
    EXPECT_EQ(pushed.back()->State, RaidState::Finish);
    EXPECT_EQ(model.State, RaidState::Finish);
}

// The pool size is divided by three and the remainder handed out. Seven gives 2 each and one
// extra, which goes to Alesha or Dobrynya; eight gives 2 each and two extras, one for Ilya and one
// for either of the others; three leaves no extra.
TEST_F(RaidControllerTest, TheHeroesAreSpreadEvenlyAndIlyaNeverTakesTheSingleRemainder) {
    struct Case {
        std::int32_t size;
        int minEach;
        int ilya;
    };
    Tables();
    for (const Case c : {Case{7, 2, 2}, Case{8, 2, 3}, Case{3, 1, 1}}) {
        std::set<int> aleshaCounts;
        for (std::uint32_t seed = 1; seed <= 24; ++seed) {
            OnlyPlan(*sample->tables, c.size);
            // Without an empty model the next Create would find a pool that is not yet due and
            // keep it, and the new seed would have no effect.
            model = {};
            Create(1, seed);
            ASSERT_EQ(static_cast<std::int32_t>(model.RaidMissions->size()), c.size);
            std::map<HeroType, int> counts;
            for (const auto& entry : *model.RaidMissions)
                ++counts[entry.HeroType];
            EXPECT_EQ(counts[HeroType::Ilya], c.ilya) << c.size << " seed " << seed;
            EXPECT_GE(counts[HeroType::Alesha], c.minEach) << c.size << " seed " << seed;
            EXPECT_GE(counts[HeroType::Dobrynya], c.minEach) << c.size << " seed " << seed;
            aleshaCounts.insert(counts[HeroType::Alesha]);
        }
        // Over 24 seeds Alesha must be seen both with and without the extra place. A size
        // divisible by three has no extra, so the count cannot vary.
        if (c.size % 3 != 0) {
            EXPECT_EQ(aleshaCounts.size(), 2u) << c.size << ": either of the two takes the extra place";
        }
    }
}

TEST_F(RaidControllerTest, SitesFillFromTheLastBeforeTheRaidTutorialAndAtRandomAfterIt) {
    for (const bool tutorialDone : {false, true}) {
        Fresh([](MetagameData& data) { OnlyPlan(data, 10); });
        // The step has to be recorded before Create, because the sites are given out while the
        // pool is drawn.
        if (tutorialDone)
            sample->progress.TutorialStepsCompleted.push_back(TutorialStepType::Step_raid_1);
        Create(1, 3);
        const std::vector<std::int32_t> positions = Positions();
        ASSERT_EQ(positions.size(), 10u);
        // There are eight sites, 0 to 7, for ten raids. Only the first eight entries hold a real
        // site; the last two keep the default 0, which the eighth raid may also hold legitimately.
        std::vector<std::int32_t> placed(positions.begin(), positions.begin() + 8);
        if (!tutorialDone) {
            EXPECT_EQ(placed, (std::vector<std::int32_t>{7, 6, 5, 4, 3, 2, 1, 0}));
        }
        std::sort(placed.begin(), placed.end());
        EXPECT_EQ(placed, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7})) << tutorialDone;
        EXPECT_EQ(positions[8], 0) << "surplus entries keep 0";
        EXPECT_EQ(positions[9], 0);
        if (tutorialDone) {
            EXPECT_NE(Positions(), (std::vector<std::int32_t>{7, 6, 5, 4, 3, 2, 1, 0, 0, 0}));
        }
    }
}

TEST_F(RaidControllerTest, ARaidWithoutItsLevelRowIsWarnedAboutAndTakesNoSite) {
    Runtime::LogCapture log;
    Tables([](MetagameData& data) {
        OnlyPlan(data, 2);
        for (auto& row : data.RaidMissions)
            if (row.Difficulty() == 1)
                row.SetLevelIndex(9999);
        // This follows the loop so that the blanket index cannot overwrite it.
        data.RaidMissions[1].SetLevelIndex(3);
    });
    Create();
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Warning, "Have not LevelData for LevelID: Level_01_004"));
    // Before the tutorial the first site handed out is 7. Raid_D1_02 must get it in whichever
    // order the two were drawn, which shows that the raid without a level uses up no site;
    // otherwise it could push the other down to 6.
    for (const auto& entry : *model.RaidMissions)
        EXPECT_EQ(entry.IndexPos, entry.RaidMissionID == "Raid_D1_02" ? 7 : 0) << entry.RaidMissionID;
}

TEST_F(RaidControllerTest, ALevelWithoutItsPlanTakesTheLastRowAndTheBonusBagIsDrawnWithoutReplacement) {
    Tables();
    // The higher difficulties are locked behind these missions, so they must be finished for the
    // last row to yield its full five raids and two bonuses. The progress also stays in force for
    // the bonus cases below.
    sample->progress.StorylineFinishedMissions = {"01_006_Mission", "01_009_Mission", "02_002_Mission",
                                                  "02_005_Mission"};
    Create(99);
    EXPECT_EQ(model.RaidMissions->size(), 7u) << "the last row: one of each difficulty and two bonuses";
    controller->Dispose();
    controller.reset();

    struct Case {
        std::int32_t max;
        std::size_t size;
    };
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{5, 2}}) {
        for (std::uint32_t seed = 1; seed <= 12; ++seed) {
            // With no regular raids, the pool consists of bonuses alone. The bag {1, 1} has two
            // entries, so a maximum of 1 cuts it short, 2 takes both and 5 still gives 2.
            OnlyPlan(*sample->tables, 0, {1, 1}, c.max);
            model = {};
            Create(1, seed);
            ASSERT_EQ(model.RaidMissions->size(), c.size) << c.max;
            // The model stores raid IDs, so each is matched to its row to learn the difficulty.
            // Fewer distinct difficulties than raids would mean that an entry was drawn twice.
            std::set<std::int32_t> difficulties;
            for (const auto& entry : *model.RaidMissions)
                for (const auto& row : sample->tables->RaidMissions)
                    if (row.ID() == entry.RaidMissionID)
                        difficulties.insert(row.Difficulty());
            EXPECT_EQ(difficulties.size(), c.size) << c.max << " seed " << seed << ": each bag entry once";
        }
    }
}

TEST_F(RaidControllerTest, ADifficultyRepeatsOnlyOnceEveryCandidateWasDrawnAndLockedRaidsWait) {
    // Two easy raids, none locked; the medium ones need the first story mission.
    Tables([](MetagameData& data) {
        OnlyPlan(data, 4);
        data.Raids[0].SetCountDifficulty_2(1);
    });
    Create();
    std::map<std::string, int> counts;
    for (const auto& entry : *model.RaidMissions)
        ++counts[entry.RaidMissionID];
    // Four draws from two candidates go round twice, hence exactly two of each. The medium raid is
    // left out while locked, giving 4 entries and not 5.
    EXPECT_EQ(counts, (std::map<std::string, int>{{"Raid_D1_01", 2}, {"Raid_D1_02", 2}}));

    sample->progress.StorylineFinishedMissions.push_back("01_006_Mission");
    // Refill draws at once although the refill time is still hours away, and now includes the
    // unlocked medium raid: 4 + 1 = 5.
    controller->Refill();
    EXPECT_EQ(model.RaidMissions->size(), 5u);
}

TEST_F(RaidControllerTest, APaidRefillCostsTheMinutesLeftRoundedUpAndRestartsTheSchedule) {
    struct Case {
        const char* name;
        double minutesLeft;
        const char* pricePerMinute;
        std::int32_t paid;
    };
    // Prices are written with a decimal comma, as the settings hold them. 90 minutes at 0.5 make
    // 45; one minute makes 0.5, charged as 1; and 0.05 minutes, three seconds, also cost 1. With
    // no time left or a zero price the refill is free but still happens.
    const Case cases[] = {
        {"90 min at 0.5", 90, "0,5", 45}, {"1 min at 0.5", 1, "0,5", 1},   {"a few seconds at 0.5", 0.05, "0,5", 1},
        {"no time left", 0, "0,5", 0},    {"past the time", -3, "0,5", 0}, {"nothing a minute", 90, "0", 0},
    };
    for (const Case& c : cases) {
        Fresh([&](MetagameData& data) {
            for (auto& setting : *data.Settings)
                if (setting.ParametrID() == "RaidSpeedupPerMinutePrice")
                    setting.SetValue(c.pricePerMinute);
        });
        Create();
        // Overrides the time set by Create's draw, so the price depends on the case and not on the
        // 240-minute cooldown.
        model.NextRaidRefillTime = Now() + static_cast<std::int64_t>(c.minutesLeft * TicksPerMinute);
        const std::size_t before = pushed.size();
        const std::int32_t emeralds = Emeralds();
        std::vector<Reason> charged;
        // The registration is held in a named variable so that it is in place during the purchase.
        // It records the reason of each removal of emeralds; a free refill must make no removal,
        // not one of zero.
        auto hook = sample->inventory.RegisterPreOperationActionByItemTypeScoped(
            Inventory::InventoryOperationType::Remove, MetagameTablesData::ItemType::CurrencyEmerald,
            [&charged](const BaseCounterInfo& info) {
                charged.push_back(dynamic_cast<const IncrementCounterInfo&>(info).Reason);
            });
        controller->Try_BuyRefill();
        EXPECT_EQ(emeralds - Emeralds(), c.paid) << c.name;
        EXPECT_EQ(charged, c.paid > 0 ? std::vector<Reason>{Reason::BuySpeedup} : std::vector<Reason>{}) << c.name;
        EXPECT_EQ(pushed.size(), before + 1) << c.name << ": a new pool";
        EXPECT_NEAR(model.NextRaidRefillTime - Now(), 240 * TicksPerMinute, SinglePrecision) << c.name;
        EXPECT_EQ(restarts, 1) << c.name;
    }
}

TEST_F(RaidControllerTest, ARefillThatCannotBePaidChangesNothing) {
    Create();
    // 90 minutes at 0.5 cost 45, more than the 10 held. The model is copied beforehand so that the
    // pool, state and refill time are compared together.
    TablesTest::Hold(sample->inventory, "Currency_Emerald", 10);
    model.NextRaidRefillTime = Now() + 90 * TicksPerMinute;
    const RaidsModel waiting = model;
    const std::size_t before = pushed.size();
    controller->Try_BuyRefill();
    EXPECT_EQ(model, waiting);
    EXPECT_EQ(pushed.size(), before);
    EXPECT_EQ(Emeralds(), 10);
    EXPECT_EQ(restarts, 0);
}

TEST_F(RaidControllerTest, ThePerkHalvesTheTimeLeftWhileIdleAndDoublesItWhenItEnds) {
    RaidController& raids = Create();
    model.NextRaidRefillTime = Now() + 60 * TicksPerMinute;
    // Recomputed from the model and the game clock at each call, so it follows both the perk and
    // the clock being advanced.
    const auto minutesLeft = [&] { return static_cast<double>(model.NextRaidRefillTime - Now()) / TicksPerMinute; };

    FastRaids().ActivationAction(true);
    EXPECT_TRUE(model.FastRaidBuff);
    EXPECT_NEAR(minutesLeft(), 30.0, 1e-6);
    // This is the price per minute, not the total. Speed 2 turns 60 minutes at 0.5 into 30 minutes
    // at 1, and both come to 30 emeralds.
    EXPECT_FLOAT_EQ(raids.GetRefreshPrice(), 1.0f) << "the same total for the shorter wait";
    EXPECT_NEAR(raids.GetRefillTime(), 120 * TicksPerMinute, SinglePrecision);
    EXPECT_EQ(restarts, 1);

    scenario.gameClock().Advance(TimeSpan::FromMinutes(10));
    FastRaids().ActivationAction(false);
    EXPECT_FALSE(model.FastRaidBuff);
    // Ten of the 30 minutes have passed, and the remaining 20 are doubled to 40 when the perk
    // ends.
    EXPECT_NEAR(minutesLeft(), 40.0, 1e-6);
    EXPECT_FLOAT_EQ(raids.GetRefreshPrice(), 0.5f);
    EXPECT_EQ(restarts, 2);

    FastRaids().ActivationAction(false);
    EXPECT_EQ(restarts, 2) << "no change, nothing to do";
}

TEST_F(RaidControllerTest, ThePerkOutsideIdleOnlyStoresTheFlagAndEndsWithDispose) {
    RaidController& raids = Create();
    // Finish takes the model out of Idle, so there is no running wait to shorten: the flag
    // changes, but the refill time stays and the schedule is not restarted.
    raids.Finish();
    const std::int64_t refill = model.NextRaidRefillTime;
    FastRaids().ActivationAction(true);
    EXPECT_TRUE(model.FastRaidBuff);
    EXPECT_EQ(model.NextRaidRefillTime, refill);
    EXPECT_EQ(restarts, 0);

    controller->Dispose();
    const std::size_t pushes = pushed.size();
    FastRaids().ActivationAction(false);
    // The flag stays true although the perk was just ended, because a disposed controller no
    // longer writes to the model.
    EXPECT_TRUE(model.FastRaidBuff) << "the released registration reaches no controller";
    EXPECT_EQ(pushed.size(), pushes);
    controller.reset();
}

TEST_F(RaidControllerTest, ASavedRaidWhoseRowIsGoneIsSkippedAndLoggedOnce) {
    Runtime::LogCapture log;
    Tables();
    model.RaidMissions = std::vector<RaidModelInfo>{RaidModelInfo("Raid_Gone"), RaidModelInfo("Raid_D1_01")};
    model.State = RaidState::Idle;
    // The time lies ahead so that the saved list is kept; an expired one would be redrawn and the
    // unknown ID lost before it could be looked up.
    model.NextRaidRefillTime = Now() + TicksPerMinute;
    Create();
    controller->Refresh();
    ASSERT_EQ(pushed.size(), 2u);
    for (const auto& info : pushed) {
        ASSERT_EQ(info->Missions.size(), 1u);
        EXPECT_EQ(info->Missions[0]->MissionData->ID(), "Raid_D1_01");
    }
    // Create and Refresh each go through the saved list, so a warning on every pass would give 2
    // here.
    std::size_t warnings = 0;
    for (const auto& message : log.Messages())
        warnings += message.find("Raid_Gone") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1u);
}

TEST_F(RaidControllerTest, TheRecordsActionsDoNothingOnceTheControllerIsDisposed) {
    Create();
    // The shared pointer keeps the record alive beyond the controller, as a view still showing it
    // would.
    const auto info = pushed.back();
    // With 90 minutes left a purchase would cost 45 emeralds, so one that still went through would
    // show in the balance.
    model.NextRaidRefillTime = Now() + 90 * TicksPerMinute;
    EXPECT_FLOAT_EQ(info->GetRefreshPrice(), 0.5f);
    controller->Dispose();
    const std::int32_t emeralds = Emeralds();
    info->RestartRaids();
    EXPECT_EQ(Emeralds(), emeralds);
    EXPECT_FLOAT_EQ(info->GetRefreshPrice(), 0.0f);
    controller.reset();
}

} // namespace
} // namespace Metagame::Raids
