/*
 * Runs one scripted task, or a task that restarts its own tree, through pausing, disabling,
 * restarting and destruction, and checks which hooks ran. The fixture's constructor installs the
 * tree; a test then ticks whole frames and compares the task's counters with the tree's status.
 * Disabling the component keeps the current run alive, while DisableBehavior and Restart end it,
 * so the starts and ends counters tell the two apart.
 */
#include "BehaviourTestSupport.h"

#include "platform/behaviour/Sequence.h"
#include "platform/behaviour/TaskRegistry.h"
#include "platform/engine/Object.h"

namespace BehaviourTest {
namespace {

constexpr auto S = TaskStatus::Success;
constexpr auto R = TaskStatus::Running;

// One long-running probe under a sequence.
class LifecycleTest : public TreeTest {
protected:
    LifecycleTest() {
        auto root = std::make_unique<Engine::Behaviour::Sequence>();
        // Three updates answer Running and the fourth Success, so one run takes four ticks. The
        // pointer stays valid after the move below, because only the unique_ptr changes hands.
        probe = &root->Add<Probe>(std::vector{R, R, R, S});
        tree->SetRoot(std::move(root));
    }
    Probe* probe = nullptr;
};

TEST_F(LifecycleTest, DisablingTheComponentPausesTheRunningTasks) {
    Tick(2);
    tree->SetEnabled(false);
    Tick(5);
    EXPECT_EQ(probe->updates, 2);
    EXPECT_TRUE(probe->isRunning());
    tree->SetEnabled(true);
    // These are updates 3 and 4 of the script. A restarted probe would still be running after two
    // ticks.
    Tick(2);
    EXPECT_EQ(probe->starts, 1) << "resumed, not restarted";
    EXPECT_EQ(tree->executionStatus(), S);
}

TEST_F(LifecycleTest, DisableBehaviorStopsUntilEnabledThenStartsFromTheRoot) {
    Tick(2);
    tree->DisableBehavior();
    EXPECT_EQ(probe->ends, 1);
    EXPECT_FALSE(tree->behaviorEnabled());
    Tick(3);
    EXPECT_EQ(probe->updates, 2);
    tree->EnableBehavior();
    Tick();
    EXPECT_EQ(probe->starts, 2);
    EXPECT_EQ(tree->executionStatus(), R);
}

TEST_F(LifecycleTest, AFinishedTreeStaysFinishedUnlessItRestartsWhenComplete) {
    // Four ticks finish the run, and the two extra ones must not start another.
    Tick(6);
    EXPECT_EQ(tree->executionStatus(), S);
    EXPECT_EQ(probe->starts, 1);

    tree->SetRestartWhenComplete(true);
    Tick();
    EXPECT_EQ(probe->starts, 2);
    EXPECT_EQ(tree->executionStatus(), R);
}

TEST_F(LifecycleTest, RestartEndsTheRunAndBeginsAgain) {
    Tick(2);
    tree->Restart();
    EXPECT_EQ(probe->ends, 1);
    EXPECT_EQ(tree->executionStatus(), TaskStatus::Inactive);
    Tick();
    EXPECT_EQ(probe->starts, 2);
}

// Counts its ends where the test can still see them after the tree is gone; restarts its tree on request.
struct Sentinel : Engine::Behaviour::Action {
    static inline int ends = 0;
    bool restartFromTick = false;

protected:
    TaskStatus OnUpdate() override {
        if (restartFromTick)
            tree().Restart();
        return R;
    }
    void OnEnd() override { ++ends; }
};

TEST_F(TreeTest, DestroyingTheObjectEndsTheRunningTasks) {
    Engine::Behaviour::TaskRegistry::Register<Sentinel>("Sentinel");
    // The counter is static and outlives each test's tree, so it is cleared before use.
    Sentinel::ends = 0;
    tree->SetRoot(std::make_unique<Sentinel>());
    Tick();
    Engine::Object::DestroyImmediate(owner);
    EXPECT_EQ(Sentinel::ends, 1);
}

TEST_F(TreeTest, ATaskCannotRestartItsOwnTreeMidTick) {
    Engine::Behaviour::TaskRegistry::Register<Sentinel>("Sentinel");
    auto sentinel = std::make_unique<Sentinel>();
    sentinel->restartFromTick = true;
    tree->SetRoot(std::move(sentinel));
    Tick();
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Exception, "BehaviorTree::Restart: called from a task"));
}

} // namespace
} // namespace BehaviourTest
