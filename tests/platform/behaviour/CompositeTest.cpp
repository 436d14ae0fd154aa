/*
 * Checks how composite tasks pass on their children's answers, how many children they start in a
 * tick and which tasks they end. Tests build a tree from scripted probes, hand it to SetRoot, tick
 * a set number of quarter-second frames, then read the tree's status and the probes' counters.
 * References to tasks are taken while building and stay usable because the tree takes over the
 * same objects. The tables for the fallback and repeater cases hold the script together with the
 * expected status and start count.
 */
#include "BehaviourTestSupport.h"

#include "platform/behaviour/Parallel.h"
#include "platform/behaviour/Repeater.h"
#include "platform/behaviour/Selector.h"
#include "platform/behaviour/Sequence.h"
#include "platform/behaviour/Wait.h"
#include "platform/engine/Time.h"

namespace BehaviourTest {
namespace {

using Engine::Behaviour::Parallel;
using Engine::Behaviour::Repeater;
using Engine::Behaviour::Selector;
using Engine::Behaviour::Sequence;
using Engine::Behaviour::Wait;
constexpr auto S = TaskStatus::Success;
constexpr auto F = TaskStatus::Failure;
constexpr auto R = TaskStatus::Running;

// The enemy's usual shape: test, wait, act.
class GuardedWaitTest : public TreeTest {
protected:
    GuardedWaitTest() {
        // Both variables are added before SetRoot, since the links are bound by name when the root
        // is installed. A link whose variable is missing at that point stays unbound.
        targetVariable = tree->AddVariable<Engine::Behaviour::TransformRef>("target");
        countVariable = tree->AddVariable<int>("count", 0);
        auto root = std::make_unique<Sequence>();
        root->Add<HasTarget>().target.LinkTo("target");
        // The limit lies between one frame (0.25 s) and two (0.5 s), so the wait ends on the
        // second tick after the one that starts it, with no rounding in play.
        root->Add<Wait>().waitTime = 0.3f;
        auto& act = root->Add<SetIntValue>();
        act.variable.LinkTo("count");
        act.value = 7;
        tree->SetRoot(std::move(root));
    }

    std::shared_ptr<Engine::Behaviour::SharedVariable<Engine::Behaviour::TransformRef>> targetVariable;
    std::shared_ptr<Engine::Behaviour::SharedVariable<int>> countVariable;
};

TEST_F(GuardedWaitTest, FailsAtTheConditionWithoutATargetAndActsOnlyAfterTheWait) {
    Tick();
    EXPECT_EQ(tree->executionStatus(), F);
    EXPECT_EQ(countVariable->Value(), 0);

    targetVariable->SetValue(&owner->transform());
    // The first run has finished with Failure, and a finished tree does not run again by itself.
    // Without this call the new target would go unnoticed.
    tree->Restart();
    Tick(2); // the wait started on the first frame; 0.25 s later it is not over yet
    EXPECT_EQ(tree->executionStatus(), R);
    EXPECT_EQ(countVariable->Value(), 0);
    Tick(); // 0.5 s after its start: over, and the action runs in the same tick
    EXPECT_EQ(tree->executionStatus(), S);
    EXPECT_EQ(countVariable->Value(), 7);
}

TEST_F(GuardedWaitTest, WaitRunsOnScaledTime) {
    targetVariable->SetValue(&owner->transform());
    // A quarter-second frame now counts as 0.125 s, so the 0.3 s wait that ended on the third tick
    // in the test above needs a fourth.
    Engine::Time::SetTimeScale(0.5);
    Tick(3); // 0.25 scaled seconds after the start
    EXPECT_EQ(tree->executionStatus(), R);
    Tick(); // 0.375
    EXPECT_EQ(tree->executionStatus(), S);
}

struct FallbackCase {
    const char* name;
    std::vector<TaskStatus> children; // each child's one answer
    TaskStatus sequence, selector;
    int sequenceStarted, selectorStarted; // children started in the first tick
};

class CompositeFallbackTest : public TreeTest, public ::testing::WithParamInterface<FallbackCase> {
protected:
    // Builds a T with one single-answer probe per listed child, ticks once and returns the tree's
    // status with the number of children started. Each probe starts at most once in that tick, so
    // the sum of starts is a count of children. The probe pointers are read before a later call
    // installs another root.
    template <class T> std::pair<TaskStatus, int> RunOnce() {
        auto root = std::make_unique<T>();
        std::vector<Probe*> probes;
        for (TaskStatus answer : GetParam().children)
            probes.push_back(&root->template Add<Probe>(std::vector<TaskStatus>{answer}));
        tree->SetRoot(std::move(root));
        Tick();
        int started = 0;
        for (Probe* probe : probes)
            started += probe->starts;
        return {tree->executionStatus(), started};
    }
};

TEST_P(CompositeFallbackTest, SequenceStopsAtFailureSelectorAtSuccess) {
    const FallbackCase& c = GetParam();
    // Both composites run on the same tree, one after the other; the second SetRoot replaces the
    // first root, and its probes count from zero.
    EXPECT_EQ(RunOnce<Sequence>(), std::make_pair(c.sequence, c.sequenceStarted));
    EXPECT_EQ(RunOnce<Selector>(), std::make_pair(c.selector, c.selectorStarted));
}

// With no children a sequence succeeds and a selector fails. For {F, S, S} the sequence stops at
// the first child with Failure, one started, while the selector moves on and succeeds at the
// second, two started. A Running child holds either kind, so the child after it is not started.
INSTANTIATE_TEST_SUITE_P(Cases, CompositeFallbackTest,
                         ::testing::Values(FallbackCase{"Empty", {}, S, F, 0, 0},
                                           FallbackCase{"FailThenSucceed", {F, S, S}, F, S, 1, 2},
                                           FallbackCase{"AllSucceed", {S, S, S}, S, S, 3, 1},
                                           FallbackCase{"AllFail", {F, F}, F, F, 1, 2},
                                           FallbackCase{"RunningHoldsBoth", {R, S}, R, R, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TreeTest, SelectorResumesAtTheRunningChildWithoutRestartingEarlierOnes) {
    auto root = std::make_unique<Selector>();
    auto& first = root->Add<Probe>(std::vector{F});
    // This child needs three ticks. If the selector began from the top on each of them, the first
    // probe would count three starts instead of one.
    auto& second = root->Add<Probe>(std::vector{R, R, S});
    tree->SetRoot(std::move(root));
    Tick(3);
    EXPECT_EQ(tree->executionStatus(), S);
    EXPECT_EQ(first.starts, 1);
    EXPECT_EQ(second.starts, 1);
    EXPECT_EQ(second.updates, 3);
}

TEST_F(TreeTest, ParallelSucceedsWhenAllHaveAndTicksFinishedChildrenNoMore) {
    auto root = std::make_unique<Parallel>();
    auto& quick = root->Add<Probe>(std::vector{S});
    // The slow child sets the length of the run: Running on ticks 1 and 2, Success on tick 3. The
    // quick one has its answer after tick 1 and must keep its single update.
    auto& slow = root->Add<Probe>(std::vector{R, R, S});
    tree->SetRoot(std::move(root));
    Tick(2);
    EXPECT_EQ(tree->executionStatus(), R);
    Tick();
    EXPECT_EQ(tree->executionStatus(), S);
    EXPECT_EQ(quick.updates, 1);
    EXPECT_EQ(slow.updates, 3);
}

TEST_F(TreeTest, ParallelFailsAsSoonAsOneFailsAndEndsTheOthers) {
    auto root = std::make_unique<Parallel>();
    auto& runner = root->Add<Probe>(std::vector{R});
    // It fails on the second tick and stands between two running siblings, so one of them has
    // already been ticked when the failure comes and the other has not.
    auto& failing = root->Add<Probe>(std::vector{R, F});
    auto& later = root->Add<Probe>(std::vector{R});
    tree->SetRoot(std::move(root));
    Tick(2);
    EXPECT_EQ(tree->executionStatus(), F);
    EXPECT_EQ(failing.ends, 1);
    for (Probe* other : {&runner, &later}) {
        EXPECT_EQ(other->ends, 1);
        EXPECT_FALSE(other->isRunning());
        EXPECT_EQ(other->status(), TaskStatus::Inactive);
    }
    EXPECT_EQ(later.updates, 1) << "children after the failing one are not ticked in that tick";
}

// One row sets up the repeater and its child's script, the ticks to run, and the status and child
// starts expected after them.
struct RepeatCase {
    const char* name;
    int count;
    bool repeatForever, endOnFailure;
    std::vector<TaskStatus> childScript;
    int frames;
    TaskStatus expected;
    int childStarts;
};

class RepeaterTest : public TreeTest, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(RepeaterTest, RunsItsChildTheGivenNumberOfTimes) {
    const RepeatCase& c = GetParam();
    auto root = std::make_unique<Repeater>();
    root->count = c.count;
    root->repeatForever = c.repeatForever;
    root->endOnFailure = c.endOnFailure;
    auto& child = root->Add<Probe>(c.childScript);
    tree->SetRoot(std::move(root));
    Tick(c.frames);
    EXPECT_EQ(tree->executionStatus(), c.expected);
    EXPECT_EQ(child.starts, c.childStarts);
}

// The child is run at most once per tick, so three runs of {S} need three frames. With the script
// {R, S} and a count of 2, frames 1 and 2 make up the first run and frame 3 starts the second,
// which gives two starts and a tree still Running.
INSTANTIATE_TEST_SUITE_P(
    Cases, RepeaterTest,
    ::testing::Values(RepeatCase{"ThreeRunsOneTickEach", 3, false, false, {S}, 3, S, 3},
                      RepeatCase{"NotDoneBeforeTheLastRun", 3, false, false, {S}, 2, R, 2},
                      RepeatCase{"NothingMoreAfterwards", 3, false, false, {S}, 6, S, 3},
                      RepeatCase{"AnswersTheLastResult", 2, false, false, {F}, 2, F, 2},
                      RepeatCase{"EndOnFailureStopsAtOnce", 5, false, true, {F}, 4, F, 1},
                      RepeatCase{"FailureWithoutEndOnFailureRepeats", 5, false, false, {F}, 4, R, 4},
                      RepeatCase{"ForeverNeverEnds", 1, true, false, {S}, 10, R, 10},
                      RepeatCase{"RunningChildCountsOnceFinished", 2, false, false, {R, S}, 3, R, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TreeTest, StoppingEndsEveryRunningTaskDownTheTree) {
    auto root = std::make_unique<Sequence>();
    auto& done = root->Add<Probe>(std::vector{S});
    auto& inner = root->Add<Sequence>();
    auto& leaf = inner.Add<Probe>(std::vector{R});
    tree->SetRoot(std::move(root));
    Tick();
    // The nested sequence must be running first, or the checks for it having stopped would prove
    // nothing.
    ASSERT_TRUE(inner.isRunning());
    tree->DisableBehavior();
    EXPECT_FALSE(inner.isRunning());
    EXPECT_FALSE(tree->root()->isRunning());
    EXPECT_EQ(leaf.ends, 1);
    EXPECT_EQ(done.ends, 1) << "a finished task is not ended twice";
    EXPECT_EQ(tree->executionStatus(), TaskStatus::Inactive);
}

} // namespace
} // namespace BehaviourTest
