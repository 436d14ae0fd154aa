/*
 * Checks when an event starts, what happens to saved progress between events and across a save,
 * how large the extra mission reward is, and that a disposed controller stays silent. The choice
 * cases differ in tables, clock and player, so a whole fixture is built for each of them. The
 * TEST_F tests change the world of one fixture and call Make, some of them several times. Results
 * are read from the controller, the saved model and the records pushed to the UI.
 */
#include "tests/metagame/events/EventsTestSupport.h"

#include <algorithm>

namespace Metagame::Events::Testing {
namespace {

using MetagameTablesData::MetagameData;

class GameEventsControllerTest : public EventsFixture {};

// The order of rows matters, because an earlier row wins over a later one. An empty running means
// that no event is expected.
struct ChoiceCase {
    const char* name;
    Runtime::DateTime now;
    std::vector<MetagameTablesData::Events::GameEventsData> rows;
    bool missionFinished = true;
    bool settingRow = true;
    std::optional<GameEventType> running;
};

// One case's world: its rows and settings in the tables, its clock, its player.
class ChoiceRun final : public EventsFixture {
public:
    // The case's rows replace the fixture's default row. The case is captured by reference, which
    // is enough because the edit is used while the base class is being constructed.
    explicit ChoiceRun(const ChoiceCase& c)
        : EventsFixture(
              [&c](MetagameData& tables) {
                  tables.GameEventsData = c.rows;
                  if (!c.settingRow)
                      std::erase_if(*tables.Settings, [](const auto& row) {
                          // Removes the setting altogether instead of emptying it, so the case
                          // covers a lookup that finds no row.
                          return row.ParametrID() == MetagameData::EventsRequirements;
                      });
              },
              c.now) {
        // The base constructor has already finished the required mission, so it is taken back
        // here. That is early enough, because no controller exists until Check calls Make.
        if (!c.missionFinished)
            sample.progress.StorylineFinishedMissions.clear();
    }

    void Check(const ChoiceCase& c) {
        Make();
        IGameEvent* event = controller->GetCurrentGameEvent();
        const auto switched = Last<SwitchRefreshInfo>(EntityType::EnableEnents);
        if (c.running) {
            // A failed ASSERT leaves Check but not the caller's loop, so the remaining cases still
            // run.
            ASSERT_NE(event, nullptr);
            ASSERT_NE(switched, nullptr);
            EXPECT_TRUE(switched->HasEvent);
            EXPECT_EQ(switched->GameEventType, *c.running);
            EXPECT_EQ(Missions()->GameEventType, *c.running);
            EXPECT_TRUE(model.BigRacingEventModel.has_value());
        } else {
            // Without an event nothing may leak out: no switch or mission record, no extra reward,
            // and no progress object created in the saved model.
            EXPECT_EQ(event, nullptr);
            EXPECT_EQ(switched, nullptr) << "no switch record without an event";
            EXPECT_TRUE(pushed[EntityType::BigRacingWheelsEvent].empty());
            EXPECT_TRUE(controller->GetAdditinalReward().IsEmpty());
            EXPECT_FALSE(model.BigRacingEventModel.has_value());
        }
    }
    // Needed because TestBody is pure virtual in the gtest base class and this class is
    // constructed directly instead of through a TEST macro.
    void TestBody() override {}
};

TEST(GameEventsChoiceTest, TheFirstRowWhoseDaysHoldTheDeviceClockRunsOnceTheRequiredMissionIsFinished) {
    const auto march = [] { return EventRow(0, "01.03.2024", "10.03.2024"); };
    // Both dates count as whole days: with an end of 10 March, 23:59 on that day still runs the
    // event and 00:00 on the 11th does not. In the overlapping case 6 March lies in both rows, and
    // type 3 wins because it is listed first.
    const ChoiceCase cases[] = {
        {"the evening before the first day", Utc(2024, 2, 29, 23, 59), {march()}, true, true, std::nullopt},
        {"the first minute of the first day", Utc(2024, 3, 1), {march()}, true, true, GameEventType::BigRacing},
        {"the last minute of the last day", Utc(2024, 3, 10, 23, 59), {march()}, true, true, GameEventType::BigRacing},
        {"midnight after the last day", Utc(2024, 3, 11), {march()}, true, true, std::nullopt},
        {"two overlapping rows: the earlier row wins",
         Utc(2024, 3, 6),
         {EventRow(3, "05.03.2024", "20.03.2024"), march()},
         true,
         true,
         GameEventType::LookingForYouth},
        {"a row outside the seven kinds starts nothing",
         Utc(2024, 3, 6),
         {EventRow(7, "01.03.2024", "10.03.2024")},
         true,
         true,
         std::nullopt},
        {"the required mission unfinished", Utc(2024, 3, 5), {march()}, false, true, std::nullopt},
        {"no setting row", Utc(2024, 3, 5), {march()}, true, false, std::nullopt},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary is destroyed at the end of this statement, so the next case starts from a
        // fresh world.
        ChoiceRun(c).Check(c);
    }
}

TEST_F(GameEventsControllerTest, ProgressOfAnEarlierEventIsResetByTheNextEventAndKeptByTheSameOne) {
    struct Case {
        const char* name;
        Runtime::DateTime enter;
        bool kept;
    };
    // The progress is stamped on 5 March. Entering on 6 March stays within the row of 1 to 10
    // March, so the amount of 45 survives. On 20 March the row of 20 to 30 March runs, which does
    // not contain the stamp, and the amount drops to 0.
    const Case cases[] = {
        {"the same event a day later", Utc(2024, 3, 6, 9), true},
        {"a later event on its first day", Utc(2024, 3, 20), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stamped on 5 March, during the first event.
        scenario.gameClock().Set(Utc(2024, 3, 5, 12));
        // A fresh model keeps the second pass free of what the first left behind. It is created
        // after the clock has gone back to 5 March, so that its stamp falls within the first
        // event.
        model = GameEventsModel();
        model.BigRacingEventModel.emplace();
        progress().CompleteMissionIDs = {"BR_01_01"};
        progress().CurrencyAmount = 45;
        progress().PremiumBought = true;
        progress().RewardModels = {RewardModel{true, true}};
        sample.tables->GameEventsData = {EventRow(0, "01.03.2024", "10.03.2024"),
                                         EventRow(1, "20.03.2024", "30.03.2024")};
        scenario.gameClock().Set(c.enter);
        Make();

        EXPECT_EQ(progress().CompleteMissionIDs.empty(), !c.kept);
        EXPECT_EQ(progress().CurrencyAmount, c.kept ? 45 : 0);
        EXPECT_EQ(progress().PremiumBought, c.kept);
        ASSERT_FALSE(progress().RewardModels.empty()) << "the models stay, reset";
        EXPECT_EQ(progress().RewardModels.front().TakenCommonReward, c.kept);
        EXPECT_EQ(model.LastEnterTime() == Runtime::DateTime::Now(), !c.kept) << "a reset stamps now";
        // The controller works on model, so it goes away before the next pass replaces the model
        // and moves the clock.
        controller->Dispose();
        controller.reset();
    }
}

TEST(GameEventsModelTest, AnOlderSaveKeepsItsProgressAndTheKeysThisBuildDoesNotList) {
    // The saved text and the expected value both come from this one object, so the time is not
    // spelled out twice.
    const Runtime::DateTime stamped(2024, 3, 5, 8, 30, 0, Runtime::DateTimeKind::Local);
    const Runtime::Json saved = Runtime::Json::parse(
        R"({"BigRacingEventModel":{"CurrentChapter":0,"CompleteMissionIDs":["BR_01_01","BR_01_02"],)"
        R"("CompleteDialogIDs":["dialog_event_bigracing_start"],"PremiumBought":true,)"
        R"("RewardModels":[{"TakenCommonReward":true,"TakenPremiumReward":false}],"CurrencyAmount":70,)"
        R"("HaveSeen":true},"_lastEnterTime":)" +
        std::to_string(stamped.ToBinary()) + R"(,"FutureKey":{"a":1}})");

    GameEventsModel model;
    std::string error;
    ASSERT_TRUE(Runtime::ReadValue(saved, model, error)) << error;
    ASSERT_TRUE(model.BigRacingEventModel.has_value());
    const BigRacingEventModel& progress = *model.BigRacingEventModel;
    EXPECT_EQ(progress.CompleteMissionIDs, (std::vector<std::string>{"BR_01_01", "BR_01_02"}));
    EXPECT_EQ(progress.CompleteDialogIDs, (std::vector<std::string>{"dialog_event_bigracing_start"}));
    EXPECT_TRUE(progress.PremiumBought);
    EXPECT_TRUE(progress.HaveSeen);
    EXPECT_EQ(progress.CurrencyAmount, 70);
    EXPECT_EQ(progress.RewardModels, (std::vector<RewardModel>{{true, false}}));
    EXPECT_EQ(model.LastEnterTime(), stamped);

    // FutureKey has no matching check above, so this comparison is what shows that an unknown key
    // is carried through reading and writing.
    Runtime::Json written;
    Runtime::WriteValue(written, model);
    EXPECT_EQ(written, saved) << "read and written back, nothing is lost";
}

TEST_F(GameEventsControllerTest, TheExtraMissionRewardIsTheSettingsAmountOfTheEventCurrency) {
    for (const auto& [setting, expected] : std::vector<std::pair<std::string, Price>>{
             {"5", Price(PriceCurrency(CurrencyType::BigRacingWheels, 5))}, {"0", Price()}, {"-3", Price()}}) {
        SCOPED_TRACE(setting);
        // The setting is stored as text and is changed before Make, so the new controller starts
        // with it. A value of "5" gives five wheels, while "0" and "-3" both give an empty price
        // instead of a zero or negative one.
        for (auto& row : *sample.tables->Settings)
            if (row.ParametrID() == MetagameData::AdditinalCurrencyEventsReward)
                row.SetValue(setting);
        Make();
        EXPECT_EQ(controller->GetAdditinalReward(), expected);
    }
}

TEST_F(GameEventsControllerTest, AfterDisposeTheEventsCallbacksAndRefreshersReachNothing) {
    Make();
    // With 40 wheels held, a takeout that still worked would have something to move. At zero the
    // unchanged amounts below would prove little.
    Hold(CurrencyType::BigRacingWheels, 40);
    const auto track = Track();
    const auto missions = Missions();
    ASSERT_NE(track, nullptr);
    ASSERT_NE(missions, nullptr);
    // Counted after Hold, so pushes caused by that change are not mistaken for pushes after
    // Dispose.
    const std::size_t trackPushes = pushed[EntityType::BigRacingWheelsRewards].size();
    const std::size_t missionPushes = pushed[EntityType::BigRacingWheelsEvent].size();

    controller->Dispose();
    EXPECT_FALSE(track->TakeoutEventCurrencyFunc());
    track->RewardSlotInfos.front()->TakeCurrencyReward(Price(), false, nullptr);
    missions->DoHaveSeenAction();
    missions->MissionStartAction();
    sample.inventory.RefreshItemsByType(MetagameTablesData::ItemType::AleshaWeaponItem);
    // Lets some frames pass, so that a push put off to a later frame would show up in the counts
    // as well.
    Settle();

    EXPECT_EQ(Held(CurrencyType::BigRacingWheels), 40);
    EXPECT_EQ(progress().CurrencyAmount, 0);
    EXPECT_FALSE(progress().HaveSeen);
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(pushed[EntityType::BigRacingWheelsRewards].size(), trackPushes);
    EXPECT_EQ(pushed[EntityType::BigRacingWheelsEvent].size(), missionPushes);
    EXPECT_TRUE(controller->GetAdditinalReward().IsEmpty());
}

} // namespace
} // namespace Metagame::Events::Testing
