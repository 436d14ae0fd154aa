/*
 * Checks the player's progress record: its start time, the flag that tells of changes, what
 * clearing resets, and the exact saved text. The start time exists twice, as an in-memory field
 * and as a saved number, and reading it reconciles the two, so the order of reads and writes
 * matters in these tests. Time and zone are fixed by the fixture, and tests move the clock forward
 * when they must tell a new timestamp from an old one.
 */
#include "data/models/GameProgressModel.h"

#include "core/time/GameDateTime.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SystemClock.h"
#include "platform/runtime/TimeZone.h"

#include <gtest/gtest.h>

#include <string>

namespace Metagame {
namespace {

using Runtime::DateTime;
using Runtime::DateTimeKind;
using Runtime::TimeSpan;

// The game clock pinned three hours east of UTC: 2024-01-02 00:30 local.
class GameProgressModelTest : public testing::Test {
protected:
    // The order of these members matters: now is computed from the zone and the clock, so both
    // must be declared before it. 21:30 UTC plus three hours gives 00:30 on the next day.
    Runtime::TimeZone::FixedScope zone{TimeSpan::FromHours(3)};
    Runtime::SystemClock::Fixed clock{DateTime(2024, 1, 1, 21, 30, 0, DateTimeKind::Utc)};
    // Read once, so it stays put when a test advances the clock and can serve as the old time.
    const DateTime now = Halvo::Core::TimeUtils::GameDateTime::Now();
};

TEST_F(GameProgressModelTest, StartsAtTheGameClocksNow) {
    GameProgressModel progress;
    EXPECT_EQ(progress.startedGameTime(), now);
    EXPECT_EQ(progress.startedGameTime().Kind(), DateTimeKind::Local);
    EXPECT_FALSE(progress.GetAutoAttack());
    EXPECT_FALSE(progress.CheckDirty());
    // No modifier has been stored yet, so a lookup gives the neutral 1.
    EXPECT_FLOAT_EQ(progress.GetAdaptiveModifiersModel().GetModifier(1), 1.0f);
}

TEST_F(GameProgressModelTest, TheStartedTimeIsTheLaterOfTheInMemoryAndTheSavedOne) {
    GameProgressModel progress;
    // The saved form holds now from construction, so an in-memory time one day earlier loses.
    progress.StartGameTime = now - TimeSpan::FromDays(1);
    EXPECT_EQ(progress.startedGameTime(), now);

    progress.StartGameTime = now + TimeSpan::FromDays(2);
    EXPECT_EQ(progress.startedGameTime(), now + TimeSpan::FromDays(2));
    // Moved forward in the saved form too.
    progress.StartGameTime = DateTime();
    EXPECT_EQ(progress.startedGameTime(), now + TimeSpan::FromDays(2));

    // The setter can move the start backwards, which the later-of-two rule on its own would
    // refuse.
    progress.SetStartedGameTime(now - TimeSpan::FromHours(5));
    EXPECT_EQ(progress.startedGameTime(), now - TimeSpan::FromHours(5));
}

TEST_F(GameProgressModelTest, ASavedStartThatHoldsNoDateGivesWayToTheInMemoryOne) {
    auto progress = Runtime::FromJson<GameProgressModel>(R"({"_startGameTime":4611686018427387903})");
    ASSERT_TRUE(progress.has_value());
    progress->StartGameTime = now;
    // Capturing starts after the parse, so the warning counted below comes from reading the time.
    // Two reads give one warning: the bad number is not reported again.
    Runtime::LogCapture log;
    EXPECT_EQ(progress->startedGameTime(), now);
    EXPECT_EQ(progress->startedGameTime(), now);
    EXPECT_EQ(log.Count(Runtime::LogLevel::Warning), 1u);
}

TEST_F(GameProgressModelTest, MarksChangesTheMapMustSee) {
    GameProgressModel progress;
    progress.Init();
    EXPECT_TRUE(progress.CheckDirty());
    // Asking also resets the flag, so the second call in a row gives false. Each check below
    // therefore covers just the changes made since the previous one.
    EXPECT_FALSE(progress.CheckDirty());

    progress.AddHaveSeenContent(EntityType::Lottery);
    EXPECT_TRUE(progress.CheckDirty());
    // Adding content that is already listed neither stores it twice nor marks a change.
    progress.AddHaveSeenContent(EntityType::Lottery);
    EXPECT_FALSE(progress.CheckDirty());
    EXPECT_EQ(progress.HaveSeenContent, std::vector<EntityType>{EntityType::Lottery});

    progress.RemoveHaveSeenContent(EntityType::Lottery);
    EXPECT_TRUE(progress.CheckDirty());
    EXPECT_TRUE(progress.HaveSeenContent.empty());
    // Removing is not symmetrical with adding: it marks a change even when the entry was already
    // gone.
    progress.RemoveHaveSeenContent(EntityType::Lottery);
    EXPECT_TRUE(progress.CheckDirty());

    progress.AddFinishedMission("01_001_Mission");
    // Finished missions are a plain list that keeps repeats, unlike the seen content above.
    progress.AddFinishedMission("01_001_Mission");
    EXPECT_TRUE(progress.CheckDirty());
    EXPECT_EQ(progress.StorylineFinishedMissions, (std::vector<std::string>{"01_001_Mission", "01_001_Mission"}));
}

TEST_F(GameProgressModelTest, ClearRestartsTheGameButKeepsTheWarningFlags) {
    GameProgressModel progress;
    progress.AddFinishedMission("01_001_Mission");
    progress.AddHaveSeenContent(EntityType::StoreUnlock);
    progress.StorylineDialogCompleted = {"intro"};
    progress.TutorialStepsCompleted = {TutorialStepType::Step_roll_1};
    progress.GetAdaptiveModifiersModel().SetModifier(2, 1.4f);
    progress.SetAutoAttack(true);
    progress.TutorialCompleted = true;
    progress.AdditionContentLoaded = true;
    progress.ShownWarningPowerPopup = true;
    progress.ShownWarningEquipmentPopup = true;
    progress.SessionCount = 4;
    // Moves the clock away from the construction time, so a start of now plus three days can only
    // come from the clearing.
    clock.Advance(TimeSpan::FromDays(3));

    progress.Clear();
    EXPECT_EQ(progress.startedGameTime(), now + TimeSpan::FromDays(3));
    EXPECT_TRUE(progress.StorylineFinishedMissions.empty());
    EXPECT_TRUE(progress.HaveSeenContent.empty());
    EXPECT_TRUE(progress.StorylineDialogCompleted.empty());
    EXPECT_TRUE(progress.TutorialStepsCompleted.empty());
    EXPECT_TRUE(progress.GetAdaptiveModifiersModel().DifficultyModifierModels.empty());
    EXPECT_FALSE(progress.GetAutoAttack());
    EXPECT_FALSE(progress.TutorialCompleted);
    EXPECT_FALSE(progress.AdditionContentLoaded);
    EXPECT_EQ(progress.SessionCount, 0);
    EXPECT_TRUE(progress.ShownWarningPowerPopup);
    EXPECT_TRUE(progress.ShownWarningEquipmentPopup);
}

TEST_F(GameProgressModelTest, SavesTheSavedFieldsUnderTheirNamesInOrder) {
    GameProgressModel progress;
    progress.StartGameTime = now + TimeSpan::FromDays(1); // not saved
    progress.AddHaveSeenContent(EntityType::CurrencyLotteryTikets);
    progress.AddFinishedMission("01_001_Mission");
    progress.StorylineDialogCompleted = {"d1"};
    progress.TutorialStepsCompleted = {TutorialStepType::Unknown, TutorialStepType::Step_Library};
    progress.ShownWarningEquipmentPopup = true;
    progress.GetAdaptiveModifiersModel().SetModifier(4, 0.75f);
    progress.AdditionContentLoaded = true;
    progress.SetAutoAttack(true);
    progress.SessionCount = 3;

    // The start time has not been read before this write. Reading it would move the saved form up
    // to the in-memory time, a day later, and the text would no longer hold now.
    const std::string json = Runtime::ToJson(progress);
    // Compared as a whole, so renaming, reordering or adding a saved field fails here. Enum values
    // are written as numbers, for example -1 for Unknown and 108 for Step_Library, so renumbering
    // one would change the meaning of existing saves.
    EXPECT_EQ(json,
              "{\"_startGameTime\":" + std::to_string(now.ToBinary()) +
                  R"(,"HaveSeenContent":[11501],"StorylineFinishedMissions":["01_001_Mission"],)"
                  R"("StorylineDialogCompleted":["d1"],"TutorialStepsCompleted":[-1,108],)"
                  R"("ShownWarningPowerPopup":false,"ShownWarningEquipmentPopup":true,)"
                  R"("_adaptiveModifiersModel":{"DifficultyModifierModels":[{"DifficultyID":4,"Modifier":0.75}]},)"
                  R"("TutorialCompleted":false,"AdditionContentLoaded":true,"_isAutoAttack":true,"SessionCount":3})");
    EXPECT_LT(now.ToBinary(), 0) << "a local time is saved negative";

    // The second model is constructed ten days later, so getting now back shows that loading
    // replaced the start time it was born with.
    clock.Advance(TimeSpan::FromDays(10));
    GameProgressModel read;
    ASSERT_TRUE(Runtime::FromJsonOverwrite(json, read).Ok());
    // Written out again before the start time is read, since that read may change the saved form.
    EXPECT_EQ(Runtime::ToJson(read), json);
    EXPECT_EQ(read.startedGameTime(), now);
    EXPECT_TRUE(read.GetAutoAttack());
    EXPECT_FLOAT_EQ(read.GetAdaptiveModifiersModel().GetModifier(4), 0.75f);
}

} // namespace
} // namespace Metagame
