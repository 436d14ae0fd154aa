/*
 * Checks which analytics events the end of a mission sends, in what order and with what
 * parameters. ReportedMission starts a mission, installs a recording back end and pins the clock.
 * Its Report sends one mission end and returns what a single battle frame dispatched. The tests
 * change the hand-over record, the statistics, the inventory or the progress between the two,
 * since these are read when the report is sent.
 */
#include "tests/game/mission/WinMission.h"

#include "data/models/GameProgressModel.h"
#include "data/models/ItemType.h"
#include "data/models/StoreStatisticsModel.h"
#include "data/models/StorylineStatisticsModel.h"
#include "platform/runtime/SystemClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game::Testing {
namespace {

using Halvo::Analytics::AnalyticsParameters;
using Metagame::CurrencyType;
using Metagame::MissionType;

// A mission about to be reported, the advert multiplier 0.5 and the clock pinned; reports go to `events` once the frame
// dispatches them.
struct ReportedMission {
    // The multiplier goes in through the root callback of Start, while the hero and the tournament
    // fields are written to the record afterwards. The tournament fields are filled for a story
    // mission too, because the second event carries them whatever the mission type. The closing
    // step and clear drop what the start had queued.
    explicit ReportedMission(MissionType type) {
        controller = &win.Start(type, [](Data::GlobalData& root) { WinMission::SetMultiplier(root, "0.5"); });
        win.world.mission->HeroType = Metagame::HeroType::Dobrynya;
        win.world.mission->MissionTournamentModel.MissionID = "tournament_mission";
        win.world.mission->MissionTournamentModel.ModeModifiersID = "mods";
        win.world.mission->MissionTournamentModel.MissionEndless = true;
        events = Halvo::Testing::RecordingBackEnd::Install();
        win.world.battle.Step();
        events->clear();
    }

    // Only the mission end's own events: what the set-up reported goes first.
    std::vector<Halvo::Testing::ReportedEvent> Report(Data::MissionCompleteType type) {
        // The first step flushes reports still queued by the test's own set-up, so that the clear
        // can drop them; without it they would come out with the mission end's events. The second
        // step dispatches the mission end itself. The result is a copy, so an earlier report stays
        // intact when a later call clears the shared list.
        win.world.battle.Step();
        events->clear();
        controller->SendMissionCompleteToAnalytics(type);
        win.world.battle.Step();
        return *events;
    }

    // Declared before the mission, so the time is already fixed while the mission is built and
    // stays fixed until it has been destroyed.
    Runtime::SystemClock::Fixed clock{Runtime::DateTime(2026, 3, 1, 12, 0, 0, Runtime::DateTimeKind::Utc)};
    WinMission win;
    GameController* controller = nullptr;
    std::shared_ptr<std::vector<Halvo::Testing::ReportedEvent>> events;
};

TEST(GameControllerAnalyticsTest, AMissionEndReportsItsFourEventsWithEveryParameter) {
    ReportedMission mission(MissionType::Story);
    WinMission& win = mission.win;
    MissionRewardInfo& reward = win.world.mission->MissionRewardModel;
    reward.ChestCount = 2;
    // The 80 comes back as GoldMax 80 + 40, the 40 being half of 80 by the pinned multiplier of
    // 0.5. The reported Gold of 65 is the bag's 10, the enemies' 20, the destructibles' 30 and the
    // 5 of BonusGold set below.
    win.SetRewardInfo(0, 80);
    GameController& controller = *mission.controller;
    Statistics::PlayerStatistics& stats = controller.GetPlayerStatistics();
    // The counts and damages differ from one another, so two parameters swapped in the report
    // would show up as a mismatch.
    stats.BonusGold = 5;
    stats.RevertItems = true;
    stats.UseBombCount = 1;
    stats.UseHealCount = 2;
    stats.UseReviveCount = 3;
    stats.UseAutoAttack = true;
    stats.PickSuperAttackCount = 4;
    stats.UseSuperAttackCount = 5;
    stats.UsePlayerHelperCount = 6;
    stats.PickRollCount = 7;
    stats.UseRollCount = 8;
    stats.EnemyDamage = 1.5f;
    stats.FallDamage = 2.5f;
    stats.TrapDamage = 3.5f;
    stats.HelperDamage = 4.5f;
    // Ninety seconds before the pinned present. As the clock does not move, PlayTime can be
    // compared with exactly 90.0f.
    stats.StartDateTime = Halvo::Core::TimeUtils::GameDateTime::Now().AddTicks(-90 * Runtime::TimeSpan::TicksPerSecond);
    // Two registrations are what TotalSuperAttackCount reports as 2; the picked and used counts
    // are separate statistics.
    controller.RegistrationAltar({});
    controller.RegistrationAltar({});
    win.SetCount(CurrencyType::PlayerLevel, 3);
    // A single payment makes PayingPlyerType 1 in the first two events.
    win.world.root->GetStoreStatisticsModel()->PlayerPay();
    Metagame::StorylineStatisticsModel& storyline = *win.world.root->GetStorylineStatisticsModel();
    // Starts from an empty record, so the spending event describes just the two entries added
    // next. The 25 gems spent become its Gems and give it its Reason, while the pack earned
    // through BuyIAPInStore shows up as HasIAPPurchase 1.
    storyline.Clear();
    storyline.AddStatistics(Metagame::ChangeType::Spend, "gems", 25, Reason::BuyChestInStore);
    storyline.AddStatistics(Metagame::ChangeType::Earn, "pack", 1, Reason::BuyIAPInStore);
    auto& progress = *win.world.root->GetGameProgress();
    // Two finished missions stay within the range where the step event is still sent, which is why
    // a fourth event is expected.
    progress.StorylineFinishedMissions = {"m1", "m2"};
    // Read from the inventory instead of written as a literal, so the expectation follows the
    // sample tables. It must be asked for the hero that ReportedMission put into the record.
    const float heroPower = win.inventory().GetHeroPower(Metagame::HeroType::Dobrynya);

    const auto events = mission.Report(Data::MissionCompleteType::Fail);

    // Fatal, because the checks below index up to events[3].
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].name, "mission_complete");
    // Whole parameter sets are compared, so a missing, extra or differently spelled key fails just
    // as a wrong value does. The key spellings are part of what is checked.
    EXPECT_EQ(events[0].parameters,
              (AnalyticsParameters{{"MissionCompleteType", std::string("Fail")},
                                   {"MissionID", std::string("mission_test")},
                                   {"MissionType", std::string("Story")},
                                   {"PlayerLevel", 3},
                                   {"PayingPlyerType", 1},
                                   {"Gold", 65},
                                   {"GoldMax", 80 + 40},
                                   {"GoldBag", 10},
                                   {"GoldEnemy", 20},
                                   {"GoldDestructible", 30},
                                   {"BonusGold", 5},
                                   {"RevertItems", 1},
                                   {"ChestCount", 2},
                                   {"MissionWhitChestCount", 0},
                                   {"MissionWhitChestItemID", std::string()},
                                   {"UseBombCount", 1},
                                   {"UseHealCount", 2},
                                   {"UseReviveCount", 3},
                                   {"PlayTime", 90.0f},
                                   {"UseAutoAttack", 1},
                                   {"HeroPower", heroPower},
                                   {"HeroIndex", static_cast<std::int32_t>(Metagame::HeroType::Dobrynya)},
                                   {"Version", std::string("0.0.8")}}));
    EXPECT_EQ(events[1].name, "mission_complete_2");
    // UsePlayerHelper is filled in from the event itself, so this comparison pins the key's
    // presence but not its value; the next test covers the value. TournamentMissionEndless and
    // ModifiersID come from the tournament part of the record even though this is a story mission.
    EXPECT_EQ(events[1].parameters,
              (AnalyticsParameters{{"MissionCompleteType", std::string("Fail")},
                                   {"MissionID", std::string("mission_test")},
                                   {"MissionType", std::string("Story")},
                                   {"PlayerLevel", 3},
                                   {"PayingPlyerType", 1},
                                   {"TotalSuperAttackCount", 2},
                                   {"PickSuperAttackCount", 4},
                                   {"UseSuperAttackCount", 5},
                                   {"UsePlayerHelperCount", 6},
                                   {"PickRollCount", 7},
                                   {"UseRollCount", 8},
                                   {"EnemyDamage", 1.5f},
                                   {"FallDamage", 2.5f},
                                   {"TrapDamage", 3.5f},
                                   {"HelperDamage", 4.5f},
                                   {"TournamentMissionEndless", 1},
                                   {"Difficulty", 0},
                                   {"ModifiersID", std::string("mods")},
                                   {"UsePlayerHelper", events[1].Get<std::string>("UsePlayerHelper")},
                                   {"Version", std::string("0.0.8")}}));
    EXPECT_EQ(events[2].name, "spend_resources_before_mission");
    EXPECT_EQ(events[2].parameters, (AnalyticsParameters{{"MissionID", std::string("mission_test")},
                                                         {"MissionType", std::string("Story")},
                                                         {"Reason", std::string("BuyChestInStore")},
                                                         {"Gems", 25},
                                                         {"HasIAPPurchase", 1},
                                                         {"Version", std::string("0.0.8")}}));
    EXPECT_TRUE(storyline.ChangeStats.empty()) << "reported once";
    // The item ID is the prefix "Step_end_mission_" followed by the mission's ID, "mission_test".
    EXPECT_EQ(events[3].name, "tutorial_end_step");
    EXPECT_EQ(events[3].parameters, (AnalyticsParameters{{"ItemCount", std::string()},
                                                         {"ItemID", std::string("Step_end_mission_mission_test")},
                                                         {"Version", std::string("0.0.8")}}));
}

TEST(GameControllerAnalyticsTest, TheHelperReportedIsTheFirstEquippedOneOrNone) {
    ReportedMission mission(MissionType::Raid);
    auto helpers = mission.win.inventory().GetItemsByType(Metagame::MetagameTablesData::ItemType::PlayerHelperItem);
    // Unequips whatever the sample inventory had equipped, so the first report has no helper to
    // name and must say "None".
    for (auto* helper : helpers)
        helper->SetEquiped(false);
    EXPECT_EQ(mission.Report(Data::MissionCompleteType::Exit)[1].Get<std::string>("UsePlayerHelper"), "None");
    ASSERT_GE(helpers.size(), 2u);
    // The second helper is equipped and the first left alone, so the report has to go by the
    // equipped flag and not by the position in the list. Index 1 of the report is
    // mission_complete_2, the event that carries the helper.
    helpers[1]->SetEquiped(true);
    EXPECT_EQ(mission.Report(Data::MissionCompleteType::Exit)[1].Get<std::string>("UsePlayerHelper"), helpers[1]->ID());
}

TEST(GameControllerAnalyticsTest, ATournamentBattleReportsItsTournamentMissionAndItsDifficulty) {
    ReportedMission mission(MissionType::Tournament_Mode_Destroy);
    const auto& rows = mission.win.world.root->GetMetagameData()->GameTournamentMissions;
    ASSERT_FALSE(rows.empty());
    // The ID has to belong to a row of the tables, as the reported Difficulty is compared with
    // that row's. It replaces the placeholder ID that ReportedMission wrote, which the first two
    // events would otherwise carry.
    mission.win.world.mission->MissionTournamentModel.MissionID = rows.back().Id();

    const auto events = mission.Report(Data::MissionCompleteType::Success);

    ASSERT_EQ(events.size(), 3u) << "no tutorial step outside the story";
    EXPECT_EQ(events[0].Get<std::string>("MissionID"), rows.back().Id());
    EXPECT_EQ(events[1].Get<std::string>("MissionID"), rows.back().Id());
    EXPECT_EQ(events[1].Get<std::int32_t>("Difficulty"), rows.back().Difficulty());
    EXPECT_EQ(events[2].Get<std::string>("MissionID"), "mission_test") << "the hand-over record's own id";
}

TEST(GameControllerAnalyticsTest, TheTutorialCompletesOnceAtTheStoryWinThatReachesFiveAndTenFinishedMissions) {
    struct Case {
        std::size_t finishedBefore;
        const char* completeEvent;
    };
    // The win itself adds one finished mission. 4 becomes 5 and completes the light tutorial, 9
    // becomes 10 and completes the full one, and 10 becomes 11, past the tutorial, where not even
    // the step event is sent.
    const Case cases[] = {{4, "tutorial_complete_lite"}, {9, "tutorial_complete"}, {10, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finishedBefore);
        ReportedMission mission(MissionType::Story);
        auto& finished = mission.win.world.root->GetGameProgress()->StorylineFinishedMissions;
        // The same name repeated is enough here, since it is the number of entries that decides.
        finished.assign(c.finishedBefore, "earlier");
        // Must come before the report: it records the win, and the report then looks at the new
        // count.
        mission.controller->PreMissionFinish();

        // Keeps the events whose name starts with "tutorial_", in the order sent, so the
        // mission_complete and spending events do not enter the comparison.
        const auto names = [](const std::vector<Halvo::Testing::ReportedEvent>& events) {
            std::vector<std::string> result;
            for (const auto& event : events)
                if (event.name.rfind("tutorial_", 0) == 0)
                    result.push_back(event.name);
            return result;
        };
        std::vector<std::string> won;
        // The order matters: the step event is expected ahead of the completion event.
        if (c.finishedBefore < 10)
            won.push_back("tutorial_end_step");
        if (c.completeEvent)
            won.push_back(c.completeEvent);
        EXPECT_EQ(names(mission.Report(Data::MissionCompleteType::Success)), won);
        // A later end at the same count reports the step only.
        won.resize(c.finishedBefore < 10 ? 1 : 0);
        EXPECT_EQ(names(mission.Report(Data::MissionCompleteType::Fail)), won);
    }
}

} // namespace
} // namespace Game::Testing
