/*
 * Loads animators from inline JSON controllers and checks which callbacks reach the behaviours on
 * their states, in what order and with which state info. A recording behaviour appends one line
 * per callback to a shared journal, and the tests compare that journal with an expected list.
 * Behaviour types must be registered by name before a controller that names them is loaded, so the
 * fixture registers the common ones once for the suite. Failures inside a behaviour are looked for
 * in the captured log.
 */
#include "AnimatorTestSupport.h"

#include "platform/animation/StateMachineBehaviour.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using AnimationTest::AddAnimator;
using AnimationTest::Frame;
using Halvo::Testing::TestWorld;
using Runtime::LogCapture;
using Runtime::LogLevel;

namespace {

// One list for the whole process, so recorders of different states and animators write in a single
// order. Its entries outlive a test, which is why the fixture clears it before each one.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Finds the name by asking the info about each state name used here. A state added to a controller
// must join this list, or its journal lines read "?".
std::string StateName(const AnimatorStateInfo& info) {
    for (const char* name : {"Idle", "Attack", "Spawn"})
        if (info.IsName(name))
            return name;
    return "?";
}

// Writes every callback, and whether the info it got is the layer's current state, field for field.
struct Recorder : StateMachineBehaviour {
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override {
        Journal().push_back("enter " + StateName(info));
    }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int layer) override {
        // While a blend runs, the state being entered already gets updates although the layer's
        // current state is still the one being left. The comparison fails for it then, and its
        // line ends in "next".
        bool current = animator.GetCurrentAnimatorStateInfo(layer) == info;
        Journal().push_back("update " + StateName(info) + (current ? " current" : " next"));
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override {
        Journal().push_back("exit " + StateName(info));
    }
};

// Takes its fields from the state's settings.
struct Delayed : StateMachineBehaviour {
    void Configure(const Runtime::Json& settings) override {
        // Settings without a delay give -1, which differs from the 0 an instance holds before it
        // is configured.
        delay = settings.value("delay", -1.0);
        // Throwing refuses the settings: 0.4 in the shared controller passes, 99 in a later test
        // does not.
        if (delay > 10)
            throw std::invalid_argument("delay too long");
    }
    double delay = 0;
};

// Sends the layer elsewhere as soon as its state starts.
struct Redirect : StateMachineBehaviour {
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int layer) override {
        // Moves the layer while the enter callbacks of its state are still being handed out. Idle
        // has no redirect of its own, so the nested call ends there.
        animator.Play("Idle", layer);
    }
};

class StateMachineBehaviourTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The registry is shared by the tests of the suite, so once is enough; registering the
        // same type again under its name is accepted.
        StateMachineBehaviour::Register<Recorder>("Recorder");
        StateMachineBehaviour::Register<Delayed>("Delayed");
        StateMachineBehaviour::Register<Redirect>("Redirect");
    }
    void SetUp() override { Journal().clear(); }
    TestWorld world;
};

// Idle loops, so it lasts until something moves the layer. In Spawn the redirect must stay ahead
// of the recorder, because one test relies on the layer having moved before the recorder's turn.
const char* const Recorded = R"({
  "parameters": [{"name": "attack", "type": "trigger"}],
  "layers": [{"states": [
      {"name": "Idle", "loop": true, "behaviours": ["Recorder"]},
      {"name": "Attack", "behaviours": ["Recorder", {"type": "Delayed", "settings": {"delay": 0.4}}]},
      {"name": "Spawn", "behaviours": ["Redirect", "Recorder"]}],
    "transitions": [{"from": "Idle", "to": "Attack", "duration": 0.25,
                     "conditions": [{"parameter": "attack", "mode": "If"}]}]}]
})";

TEST_F(StateMachineBehaviourTest, EnterUpdateExitFollowTheTransition) {
    auto* animator = AddAnimator(Recorded);
    world.Tick(Frame);
    animator->SetTrigger("attack");
    // The first frame starts the 0.25 s blend and updates both states. The second ends it, so Idle
    // exits before Attack gets its update as the current state.
    world.Tick(Frame, 2);
    EXPECT_EQ(Journal(), (std::vector<std::string>{
                             "enter Idle", "update Idle current",                         // first update
                             "enter Attack", "update Idle current", "update Attack next", // blend starts
                             "exit Idle", "update Attack current",                        // blend ends
                         }));
}

TEST_F(StateMachineBehaviourTest, PlayExitsAndEntersAtOnce) {
    auto* animator = AddAnimator(Recorded);
    world.Tick(Frame);
    // Drops the enter and update of the first frame, leaving just what Play causes.
    Journal().clear();
    // No tick follows, so both callbacks have to come from within Play itself.
    animator->Play("Attack");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"exit Idle", "enter Attack"}));
}

TEST_F(StateMachineBehaviourTest, ABehaviourMayMoveTheLayerFromItsCallback) {
    auto* animator = AddAnimator(Recorded);
    world.Tick(Frame);
    Journal().clear();
    // Play leaves Idle and enters Spawn, whose redirect calls Play again: that exits Spawn and
    // enters Idle before the outer call returns.
    animator->Play("Spawn");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // Spawn's recorder comes after the redirect: it hears Spawn being left, not the entry that is over.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"exit Idle", "exit Spawn", "enter Idle"}));
}

TEST_F(StateMachineBehaviourTest, EachAnimatorOwnsConfiguredInstances) {
    auto* first = AddAnimator(Recorded, "bunny 1");
    auto* second = AddAnimator(Recorded, "bunny 2");
    auto* delayed = first->GetBehaviour<Delayed>();
    ASSERT_NE(delayed, nullptr);
    EXPECT_DOUBLE_EQ(delayed->delay, 0.4);
    EXPECT_NE(delayed, second->GetBehaviour<Delayed>());
    // Idle, Attack and Spawn each list a recorder, so the animator holds one instance per state
    // rather than one per type.
    EXPECT_EQ(first->GetBehaviours<Recorder>().size(), 3u);
}

TEST_F(StateMachineBehaviourTest, UnknownTypesAndRefusedSettingsAreLoggedAndLeftOut) {
    LogCapture log;
    // The two bad entries stand before the recorder, so its journal lines prove that loading goes
    // on past each failure.
    auto* animator = AddAnimator(R"({"layers": [{"states": [{"name": "Idle", "behaviours": [
        "Nobody", {"type": "Delayed", "settings": {"delay": 99}}, "Recorder"]}]}]})");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Nobody', which is not registered"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "delay too long"));
    // An instance whose Configure threw is not kept on the animator.
    EXPECT_EQ(animator->GetBehaviour<Delayed>(), nullptr);
    world.Tick(Frame);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"enter Idle", "update Idle current"}));
}

TEST_F(StateMachineBehaviourTest, RegisteringAnotherTypeUnderATakenNameThrows) {
    EXPECT_NO_THROW(StateMachineBehaviour::Register<Recorder>("Recorder"));
    // A name stays bound to its first type; a second type is refused and the name remains
    // registered.
    EXPECT_THROW(StateMachineBehaviour::Register<Delayed>("Recorder"), std::logic_error);
    EXPECT_TRUE(StateMachineBehaviour::IsRegistered("Recorder"));
}

TEST_F(StateMachineBehaviourTest, ControllerCannotChangeFromInsideACallback) {
    struct Swapper : StateMachineBehaviour {
        void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
            // Would take the controller away while one of its states is being entered. The refusal
            // ends up in the log as an exception, so the tick below returns normally and the
            // controller stays.
            animator.SetController(nullptr);
        }
    };
    StateMachineBehaviour::Register<Swapper>("Swapper");
    LogCapture log;
    auto* animator = AddAnimator(R"({"layers": [{"states": [{"name": "Idle", "behaviours": ["Swapper"]}]}]})");
    world.Tick(Frame);
    EXPECT_NE(animator->controller(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "outside the animator's update"));
}

} // namespace
