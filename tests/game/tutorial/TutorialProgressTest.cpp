/*
 * Drives a tutorial manager built from a scene spec and checks what it writes into the shared
 * progress object, what it reports to analytics and when it calls the tutorial complete or
 * finished. The fixture builds the scene, the progress is handed over, and a checker is then fired
 * in place of the game condition that would start or skip a step. Expectations read three places:
 * the progress object, the recorded call list and the reports. Calls() accumulates until it is
 * cleared, whereas a read of Reports() yields what has arrived since the previous read, so the
 * order of clears and reads matters. The last part checks the helper interface on a manager
 * instantiated from a prefab template.
 */
#include "tests/game/tutorial/TutorialTestSupport.h"

#include "game/tutorial/ILotteryWindow.h"
#include "game/tutorial/ISceneLoadingStateRespondent.h"
#include "game/tutorial/ITutorialCheckers.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Template.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace Game::Tutorial::Testing {
namespace {

using T = TutorialStepType;
using Lines = std::vector<std::string>;

// Model order matters here, because the fill walks backwards through this list. Step_jump comes
// after Step_roll_3, so it lies outside the opening when that is the last fixed step.
const Types kOpening = {T::Step_show_stick, T::Step_roll_1, T::Step_roll_2, T::Step_roll_3, T::Step_jump};

class TutorialProgressTest : public TutorialFixture {
protected:
    // Builds one step object per model entry and hands over the fixture's progress last, so a test
    // must put recorded steps into that progress before calling this. Passing T::Unknown leaves
    // the model without an opening, and a skipped step is then recorded alone.
    TutorialManager& BuildOpening(T lastFixedStep) {
        SceneSpec spec{.model = kOpening, .lastFixedStep = lastFixedStep};
        for (T type : kOpening)
            spec.steps.push_back({type});
        TutorialManager& manager = Build(spec);
        manager.SetGameProgressModel(&progress);
        return manager;
    }
};

// Within the opening, ending a step also records the unrecorded steps before it, going back to the
// nearest recorded one, and writes them in model order ahead of the step itself.
TEST_F(TutorialProgressTest, FinishingAStepOfTheOpeningRecordsTheEarlierMissingStepsFirst) {
    struct Case {
        const char* name;
        T lastFixedStep;
        Types completedBefore;
        T finished;
        Types completedAfter;
        Lines reports;
    };
    // In the first case Step_roll_3 ends while Step_show_stick is recorded: the fill covers
    // Step_roll_1 and Step_roll_2, giving reports 1, 2 and 3. In the second, Step_roll_1 is
    // already recorded and stops the walk, so Step_show_stick stays missing although it is earlier
    // in the model.
    const Case cases[] = {
        {"back to the first recorded step, each reported",
         T::Step_roll_3,
         {T::Step_show_stick},
         T::Step_roll_3,
         {T::Step_show_stick, T::Step_roll_1, T::Step_roll_2, T::Step_roll_3},
         {"tutorial_end_step Step_roll_1 1", "tutorial_end_step Step_roll_2 2", "tutorial_end_step Step_roll_3 3"}},
        {"a recorded step stops the fill",
         T::Step_roll_3,
         {T::Step_roll_1},
         T::Step_roll_3,
         {T::Step_roll_1, T::Step_roll_2, T::Step_roll_3},
         {"tutorial_end_step Step_roll_2 2", "tutorial_end_step Step_roll_3 3"}},
        {"a step past the opening is recorded alone",
         T::Step_roll_3,
         {T::Step_show_stick},
         T::Step_jump,
         {T::Step_show_stick, T::Step_jump},
         {"tutorial_end_step Step_jump 4"}},
        {"the first entry has nothing before it",
         T::Step_roll_3,
         {},
         T::Step_show_stick,
         {T::Step_show_stick},
         {"tutorial_end_step Step_show_stick 0"}},
        {"no opening when its last step is the model's first",
         T::Step_show_stick,
         {},
         T::Step_roll_2,
         {T::Step_roll_2},
         {"tutorial_end_step Step_roll_2 2"}},
        {"no opening when its last step is not in the model",
         T::Step_attack,
         {},
         T::Step_roll_2,
         {T::Step_roll_2},
         {"tutorial_end_step Step_roll_2 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        progress.TutorialStepsCompleted = c.completedBefore;
        BuildOpening(c.lastFixedStep);
        // The exact comparison further down must see the calls of the skip alone, without those of
        // the build.
        Calls().clear();
        Checker(c.finished, "Skip").Fire();
        EXPECT_EQ(progress.TutorialStepsCompleted, c.completedAfter);
        EXPECT_EQ(Reports(), c.reports);
        const std::string finished = Runtime::EnumName(c.finished);
        // Filled steps leave no trace in the call list: neither their views nor their finish
        // events run.
        EXPECT_EQ(Calls(), (Lines{"view forced " + finished, "view ended " + finished, "event " + finished}));
        for (T type : c.completedAfter) {
            // A type counts as filled when it is recorded now, was not before, and is not the step
            // that was skipped. For the first case that is Step_roll_1 and Step_roll_2, whose
            // objects must still stand armed.
            const bool filled = type != c.finished && std::find(c.completedBefore.begin(), c.completedBefore.end(),
                                                                type) == c.completedBefore.end();
            if (filled) {
                EXPECT_EQ(State(type), "step start skip - -") << "the fill only records: " << Runtime::EnumName(type);
            }
        }
        // The scene goes before the next case builds its own, and its entry leaves the list with
        // it so that the fixture keeps no destroyed root.
        Engine::Object::DestroyImmediate(roots.back());
        roots.pop_back();
    }
}

TEST_F(TutorialProgressTest, AReportCarriesTheStepsNumberNameAndTheAnalyticsVersion) {
    BuildOpening(T::Unknown);
    Checker(T::Step_roll_2, "Skip").Fire();
    // The event is looked up after a frame has passed, since this test reads the analytics list
    // directly and not through Reports().
    world.Tick();
    ASSERT_EQ(analytics->size(), 1u);
    const Halvo::Testing::ReportedEvent& event = analytics->front();
    EXPECT_EQ(event.name, "tutorial_end_step");
    // The number belongs to the step type and is sent as text. It is not the index in the model:
    // Step_map_1 is reported as 16 from a model of two entries.
    EXPECT_EQ(event.Get<std::string>("ItemCount"), "2");
    EXPECT_EQ(event.Get<std::string>("ItemID"), "Step_roll_2");
    EXPECT_EQ(event.Get<std::string>("Version"), "0.0.8");
    EXPECT_EQ(event.parameters.size(), 3u);
}

TEST_F(TutorialProgressTest, TheTutorialIsCompleteWhenEveryStepOfTheModelIsRecordedNotWhenTheCountsMatch) {
    // A type the model no longer lists is recorded from an older tutorial.
    progress.TutorialStepsCompleted = {T::Step_show_stick, T::Step_Library};
    BuildOpening(T::Unknown);
    for (T type : {T::Step_roll_1, T::Step_roll_2, T::Step_roll_3})
        Checker(type, "Skip").Fire();
    // Two recorded types plus three skips make five, the size of the model, but one of the five is
    // Step_Library. A completion test by count would wrongly pass at this point.
    ASSERT_EQ(progress.TutorialStepsCompleted.size(), kOpening.size());
    EXPECT_FALSE(progress.TutorialCompleted) << "Step_jump is still missing";
    Checker(T::Step_jump, "Skip").Fire();
    EXPECT_TRUE(progress.TutorialCompleted);
}

TEST_F(TutorialProgressTest, ResettingForgetsTheRecordedStepsAndTheCompletion) {
    progress.TutorialStepsCompleted = kOpening;
    progress.TutorialCompleted = true;
    TutorialManager& manager = BuildOpening(T::Unknown);
    // The reset must reach the progress object that was handed in, not just the manager's own
    // state, so the expectations look at both.
    manager.ResetTutorial();
    EXPECT_TRUE(progress.TutorialStepsCompleted.empty());
    EXPECT_FALSE(progress.TutorialCompleted);
    EXPECT_FALSE(manager.IsStepFinished(T::Step_jump));
}

TEST_F(TutorialProgressTest, OnceCompleteEveryManagerEndsItsRemainingStepsOnTheNextFrame) {
    // With Step_map_2 recorded in advance, the single skip of Step_map_1 completes the two-entry
    // model.
    progress.TutorialStepsCompleted = {T::Step_map_2};
    TutorialManager& first = Build({.model = {T::Step_map_1, T::Step_map_2}, .steps = {{T::Step_map_1}}});
    first.SetGameProgressModel(&progress);
    // The same step running in a second manager, and a step that manager never arms, enabled as placed.
    TutorialManager& second = Build({.model = {T::Step_map_1, T::Step_map_2},
                                     .steps = {{T::Step_map_1}, {.type = T::Step_map_3, .enabled = true}}});
    second.SetGameProgressModel(&progress);
    // Leaves the second manager with a running step, so that the sweep has something to end
    // besides the placed one.
    Checker(T::Step_map_1, "Start", &second).Fire();
    EXPECT_EQ(Reports(), (Lines{"tutorial_start_step Step_map_1 16"}));
    EXPECT_EQ(State(T::Step_map_3, &second), "step - - - -") << "no sweep before the tutorial is complete";
    Calls().clear();

    Checker(T::Step_map_1, "Skip", &first).Fire();
    EXPECT_TRUE(progress.TutorialCompleted);
    // This has to be read before Reports(), which lets a frame pass; after that frame the sweep
    // has already ended the step.
    EXPECT_EQ(State(T::Step_map_1, &second), "step - skip reset finish") << "nothing else ends before the next frame";
    EXPECT_EQ(Reports(), (Lines{"tutorial_end_step Step_map_1 16", "tutorial_end_step Step_map_1 16"}))
        << "the running step of the second manager ended forced and was reported again";
    for (T type : {T::Step_map_1, T::Step_map_3})
        EXPECT_EQ(State(type, &second), "- - - - -") << Runtime::EnumName(type);
    // Three calls come from the skip in the first manager and three from the forced end in the
    // second. Step_map_3 adds two and no event, because it was never armed.
    EXPECT_EQ(Calls(),
              (Lines{"view forced Step_map_1", "view ended Step_map_1", "event Step_map_1", "view forced Step_map_1",
                     "view ended Step_map_1", "event Step_map_1", "view forced Step_map_3", "view ended Step_map_3"}));
    // Step_map_1 ended in both managers and was reported twice, yet it appears in the record once.
    EXPECT_EQ(progress.TutorialStepsCompleted, (Types{T::Step_map_2, T::Step_map_1}));
    world.Tick();
    EXPECT_EQ(Calls().size(), 8u) << "ended steps stop the sweep at once";
}

TEST_F(TutorialProgressTest, TheTutorialIsFinishedByTheRuleOfTheLastFinishedStoryMission) {
    // A rule pairs a story mission with the step that must be recorded once that mission is the
    // last finished one.
    const std::vector<std::pair<std::string, T>> rules = {{"Mission_1", T::Step_roll_1}, {"Mission_2", T::Step_jump}};
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, T>> rules;
        bool withProgress;
        std::vector<std::string> finishedMissions;
        Types completed;
        bool finished;
    };
    // Only the final entry of the mission list selects the rule. With Mission_2 then Mission_1
    // finished, Step_roll_1 is required, so the recorded Step_jump does not help. A last mission
    // without a rule counts as finished, while missing progress or an empty mission list does not,
    // provided there are rules.
    const Case cases[] = {
        {"no rules", {}, false, {}, {}, true},
        {"rules, no progress", rules, false, {}, {}, false},
        {"rules, no finished mission", rules, true, {}, {}, false},
        {"no rule names the last mission", rules, true, {"Mission_1", "Mission_3"}, {}, true},
        {"the last mission's step is recorded", rules, true, {"Mission_1", "Mission_2"}, {T::Step_jump}, true},
        {"the last mission's step is missing", rules, true, {"Mission_2", "Mission_1"}, {T::Step_jump}, false},
        {"ids compare exactly", rules, true, {"mission_1"}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialManager& manager = Build({.finishRules = c.rules});
        progress.StorylineFinishedMissions = c.finishedMissions;
        progress.TutorialStepsCompleted = c.completed;
        // The progress fields are filled in either way; a null pointer here is what makes the case
        // one without progress.
        manager.SetGameProgress(c.withProgress ? &progress : nullptr);
        EXPECT_EQ(manager.IsTutorialFinished(), c.finished);
        Engine::Object::DestroyImmediate(roots.back());
        roots.pop_back();
    }
}

// The map scene root, as the tutorial asks it.
class MapRootDouble : public Engine::Component, public ITutorialCheckers, public ISceneLoadingStateRespondent {
public:
    bool IsContentUnlocked(Metagame::EntityType) const override { return true; }
    bool IsStorylineMissionFinishedCount(std::int32_t count) const override { return count <= 2; }
    bool HasPlayerHelper() const override { return false; }
    bool CheckOperationItem(const std::string&, OperationItemType) const override { return false; }
    std::string GetItemIDByItemType(Metagame::MetagameTablesData::ItemType) const override { return "Sword_1"; }
    bool HasCurrency(const Metagame::Price&) const override { return true; }
    // True for the states ordered before Tutorial, which lets the test tell this answer from a
    // plain false.
    bool IsGameLoadingStateFinish(Metagame::StartStepState state) const override {
        return state < Metagame::StartStepState::Tutorial;
    }
};

class LotteryDouble : public Engine::Component, public ILotteryWindow {
public:
    bool IsLotteryIdelState() const override { return idle; }
    // Starts as true because a helper without a lottery window answers false.
    bool idle = true;
};

TEST_F(TutorialProgressTest, TheHelperAnswersFromTheObjectsItWasGivenAndNothingWithoutThem) {
    // The template below names both doubles by these strings, so they must be registered before it
    // is read.
    Engine::ComponentRegistry::Register<MapRootDouble>("MapRootDouble");
    Engine::ComponentRegistry::Register<LotteryDouble>("LotteryDouble");
    // Instantiates a map object whose component ids 2, 3 and 4 are the targets for references in
    // the given manager fields.
    const auto manager = [&](const std::string& fields) {
        auto read = Engine::Template::Read(R"({"objects": [{"name": "Map", "components": [
            {"type": "MapRootDouble", "id": 2}, {"type": "LotteryDouble", "id": 3}, {"type": "StoryDialog", "id": 4},
            {"type": "TutorialManager", "fields": )" +
                                               fields + R"(}]}]})",
                                           "Map.prefab.json");
        EXPECT_TRUE(read.Ok()) << read.message();
        return Engine::Object::Instantiate(read.value().get())->GetComponent<TutorialManager>();
    };
    // Component 2 fills two fields. The loading state respondent has no field of its own here and
    // is still found, since that component implements its interface as well.
    const ITutorialHelper& wired = *manager(R"({"_tutorialChecker": {"ref": 2}, "_lotteryWindow": {"ref": 3},
                                                "_uiController": {"ref": 2}, "_storyDialog": {"ref": 4}})");
    ASSERT_NE(wired.GetTutorialCheckers(), nullptr);
    EXPECT_EQ(wired.GetTutorialCheckers()->GetItemIDByItemType({}), "Sword_1");
    ASSERT_NE(wired.GetSceneLoadingStateRespondent(), nullptr);
    EXPECT_TRUE(wired.GetSceneLoadingStateRespondent()->IsGameLoadingStateFinish(Metagame::StartStepState::AutoOffer));
    EXPECT_NE(wired.GetUIController(), nullptr);
    EXPECT_TRUE(wired.IsLotteryIdelState());
    EXPECT_NE(wired.GetStoryDialog(), nullptr);

    // The same components sit on this object too, but nothing refers to them. The null answers
    // show that the helper does not search its object for them.
    const ITutorialHelper& bare = *manager("{}");
    EXPECT_EQ(bare.GetTutorialCheckers(), nullptr);
    EXPECT_EQ(bare.GetSceneLoadingStateRespondent(), nullptr);
    EXPECT_EQ(bare.GetUIController(), nullptr);
    EXPECT_EQ(bare.GetStoryDialog(), nullptr);
    EXPECT_FALSE(bare.IsLotteryIdelState());
}

} // namespace
} // namespace Game::Tutorial::Testing
