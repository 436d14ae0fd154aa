/*
 * Ticks single behaviour-tree tasks against the fixture's shared variables and checks the status
 * they end a tick with and the values they write. A test builds a task, fills in its fields, links
 * it to variables by name and gives it up to the tree; from then on only the status and the
 * variables tell what it did. Conditions are judged after one tick, waits after enough ticks to
 * see both sides of their end. The variables outlive each task, so the loops rewrite the ones a
 * row depends on before ticking.
 */
#include "TreeTaskTestSupport.h"

#include "game/units/enemies/BehaviorActions.h"
#include "game/units/enemies/BehaviorConditions.h"

#include <optional>
#include <vector>

namespace EnemyTasksTest {
namespace {

using Game::Units::Enemies::AnimationState;
using Game::Units::Enemies::CompareOperator;
namespace Actions = Game::Units::Enemies::Behaviors::Actions;
namespace Conditions = Game::Units::Enemies::Behaviors::Conditions;
using Engine::Behaviour::TransformRef;

class ConditionTasksTest : public TreeTaskTest {
protected:
    // Takes ownership of the task, so its fields must be set before the call and its effects are
    // read from the variables afterwards.
    template <class T> TaskStatus TickOnce(std::unique_ptr<T> task) {
        Install(std::move(task));
        Tick();
        return Status();
    }
};

// Success needs a hit with the other three flags down; the other combinations here keep the task
// Running, not failed. The last three rows each add one blocking flag to the first row, so each
// flag is shown to block on its own.
TEST_F(ConditionTasksTest, CheckHasDamageWaitsForAHitOutsideAnAttackOrHitAnimation) {
    struct Case {
        bool readyAttack, readySuperAttack, hasDamage, playHit;
        TaskStatus status;
    } cases[] = {
        {false, false, true, false, Success}, {false, false, false, false, Running},
        {true, false, true, false, Running},  {false, true, true, false, Running},
        {false, false, true, true, Running},
    };
    for (const Case& c : cases) {
        // The rows have no names, so the flags identify them; Message writes a bool as a word, and
        // the first row reads falsefalsetruefalse.
        SCOPED_TRACE(::testing::Message() << c.readyAttack << c.readySuperAttack << c.hasDamage << c.playHit);
        auto task = std::make_unique<Conditions::CheckHasDamage>();
        task->_readyAttack = c.readyAttack;
        task->_readySuperAttack = c.readySuperAttack;
        task->_hasDamage = c.hasDamage;
        task->_playHit = c.playHit;
        EXPECT_EQ(TickOnce(std::move(task)), c.status);
    }
}

// The three tasks share one truth table: Success when holds and invert differ, Failure when they
// are equal. With both true, for example, all three fail.
TEST_F(ConditionTasksTest, ValueTargetTypeAndTargetTestsAnswerByTheirInvertFlag) {
    struct Case {
        const char* name;
        bool holds, invert;
        TaskStatus status;
    } cases[] = {
        {"holds", true, false, Success},
        {"does not hold", false, false, Failure},
        {"holds, inverted", true, true, Failure},
        {"does not hold, inverted", false, true, Success},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto value = std::make_unique<Conditions::CheckValue>();
        value->_value = Link<bool>("seeTarget");
        value->_invert = c.invert;
        seeTarget->SetValue(c.holds);
        EXPECT_EQ(TickOnce(std::move(value)), c.status) << "CheckValue";

        auto types = std::make_unique<Conditions::CheckTargetType>();
        types->_variable1 = Link<TargetType>("targetType");
        types->_variable2 = TargetType::Peace;
        types->_invert = c.invert;
        // The linked variable is compared with the fixed Peace, so Peace makes the condition hold
        // and Fear does not.
        targetType->SetValue(c.holds ? TargetType::Peace : TargetType::Fear);
        EXPECT_EQ(TickOnce(std::move(types)), c.status) << "CheckTargetType";

        auto hasTarget = std::make_unique<Conditions::HasTarget>();
        hasTarget->_target = Link<TransformRef>("target");
        hasTarget->_invert = c.invert;
        target->SetValue(c.holds ? TransformRef(&hero->transform()) : TransformRef());
        EXPECT_EQ(TickOnce(std::move(hasTarget)), c.status) << "HasTarget";
    }
}

// Only the horizontal distance counts, and without its sign: the hero is placed 20 up, yet 2 to
// the left is still less than 3, and 4 to the left is greater. At exactly 3 both Greater and Less
// fail, and Equals fails even there.
TEST_F(ConditionTasksTest, DistanceToTargetComparesStrictlyAndFailsForEquals) {
    struct Case {
        const char* name;
        CompareOperator compare;
        std::optional<float> heroDx;
        TaskStatus status;
    } cases[] = {
        {"greater, farther", CompareOperator::Greater, -4.0f, Success},
        {"greater, at the distance", CompareOperator::Greater, 3.0f, Failure},
        {"less, nearer", CompareOperator::Less, -2.0f, Success},
        {"less, at the distance", CompareOperator::Less, 3.0f, Failure},
        {"equals, at the distance", CompareOperator::Equals, 3.0f, Failure},
        {"equals, anywhere", CompareOperator::Equals, 10.0f, Failure},
        {"no target", CompareOperator::Greater, std::nullopt, Failure},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the hero a previous row left in the target, so that the row without heroDx really
        // runs with none.
        target->SetValue(nullptr);
        if (c.heroDx)
            PlaceHero(*c.heroDx, 20.0f);
        auto task = std::make_unique<Conditions::DistanceToTarget>();
        task->_distance = 3.0f;
        task->_target = Link<TransformRef>("target");
        task->_compareOperator = c.compare;
        EXPECT_EQ(TickOnce(std::move(task)), c.status);
    }
}

// CanAttack looks at height, not at distance across: 0.5 is under its limit of 1, 1.0 is not, and
// 6 across does no harm. WaitAttack lets full anger decide first: at 1 it succeeds even with no
// target. Below that it fails without a target, at 6 across (limit 5) or at 3 below (limit 2), and
// otherwise keeps Running.
TEST_F(ConditionTasksTest, CanAttackAndWaitAttackLookAtTheTargetsReach) {
    struct Case {
        const char* name;
        // Both are given or both are empty: the loop tests heroDx alone before it reads heroDy.
        std::optional<float> heroDx, heroDy;
        float anger;
        TaskStatus canAttack, waitAttack;
    } cases[] = {
        {"close and level", 2.0f, 0.5f, 0.5f, Success, Running},
        {"too high to hit", 2.0f, 1.0f, 0.5f, Failure, Running},
        {"beyond the height to wait", 2.0f, -3.0f, 0.5f, Failure, Failure},
        {"beyond the distance to wait", -6.0f, 0.0f, 0.5f, Success, Failure},
        {"fully angry, far away", -6.0f, 0.0f, 1.0f, Success, Success},
        {"no target", std::nullopt, std::nullopt, 0.5f, Failure, Failure},
        {"no target, fully angry", std::nullopt, std::nullopt, 1.0f, Failure, Success},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        target->SetValue(nullptr);
        if (c.heroDx)
            PlaceHero(*c.heroDx, *c.heroDy);
        agressiveValue->SetValue(c.anger);

        auto canAttack = std::make_unique<Conditions::CanAttack>();
        canAttack->_target = Link<TransformRef>("target");
        canAttack->_height = 1.0f;
        EXPECT_EQ(TickOnce(std::move(canAttack)), c.canAttack) << "CanAttack";

        // Cleared so that the 40 expected below must come from this row's task and not from the
        // row before.
        stateId->SetValue(0);
        auto waitAttack = std::make_unique<Conditions::WaitAttack>();
        waitAttack->_target = Link<TransformRef>("target");
        waitAttack->_distanceToTarget = 5.0f;
        waitAttack->_deltaHeightToTarget = 2.0f;
        waitAttack->_agressiveValue = Link<float>("agressiveValue");
        waitAttack->_state = AnimationState::AgressiveIdle;
        waitAttack->_stateId = Link<int>("stateId");
        EXPECT_EQ(TickOnce(std::move(waitAttack)), c.waitAttack) << "WaitAttack";
        // Checked for every row, so the state has to be written even when the task fails or
        // succeeds in its first tick.
        EXPECT_EQ(stateId->Value(), 40) << "sent on start";
    }
}

// The task stays Running whatever it decides, so its answer is read from flip, where true means
// turned to the right. An anger equal to the skip level of 0.9 already stops the turning.
TEST_F(ConditionTasksTest, LookAtTargetTurnsUnlessTheStateIsIgnoredOrTheAngerPassedTheSkipLevel) {
    struct Case {
        const char* name;
        float heroDx;
        AnimationState state;
        float anger;
        bool flip;
    } cases[] = {
        {"hero on the right", 3.0f, AnimationState::Idle, 0.2f, true},
        {"hero on the left", -3.0f, AnimationState::Idle, 0.2f, false},
        {"in an ignored state", 3.0f, AnimationState::Attack, 0.2f, false},
        {"anger at the skip level", 3.0f, AnimationState::Idle, 0.9f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceHero(c.heroDx);
        // Starts from false so that true can only come from this row's task. The ignored-state and
        // skip-level rows put the hero on the right, where an unwanted turn would show.
        flip->SetValue(false);
        stateId->SetValue(static_cast<int>(c.state));
        agressiveValue->SetValue(c.anger);
        auto task = std::make_unique<Conditions::LookAtTarget>();
        task->_target = Link<TransformRef>("target");
        task->_flip = Link<bool>("flip");
        task->_stateId = Link<int>("stateId");
        task->_angerValue = Link<float>("agressiveValue");
        task->_angerLevelSkip = 0.9f;
        task->_ignoreState = {AnimationState::Attack, AnimationState::Hitted};
        EXPECT_EQ(TickOnce(std::move(task)), Running);
        EXPECT_EQ(flip->Value(), c.flip);
    }
}

// Both tasks finish in the tick that starts them, and the new value is visible at once through the
// fixture's own variables.
TEST_F(ConditionTasksTest, SetTasksWriteTheirVariableOnStart) {
    auto setInt = std::make_unique<Actions::SetIntValue>();
    setInt->_variable = Link<int>("stateId");
    setInt->_value = 50;
    EXPECT_EQ(TickOnce(std::move(setInt)), Success);
    EXPECT_EQ(stateId->Value(), 50);

    auto setBool = std::make_unique<Actions::SetValue>();
    setBool->_variable = Link<bool>("hasDamage");
    setBool->_value = true;
    EXPECT_EQ(TickOnce(std::move(setBool)), Success);
    EXPECT_TRUE(hasDamage->Value());
}

// Waits of one second at quarter-second frames: started on frame 1 (at 0.25 s), Running through frame 5, done
// on the sixth, the first frame past 1.25 s.
class WaitTasksTest : public TreeTaskTest {};

// The two attacks raise the reset flag in the same tick in which they succeed; Idle is given no
// such link, and the flag stays down.
TEST_F(WaitTasksTest, AttacksSendTheirStateAndAskForTheAngerResetOnlyWhenTheWaitEnds) {
    struct Case {
        const char* name;
        // A factory lets tasks of different types share one loop, each being built only when its
        // row runs.
        std::function<std::unique_ptr<Engine::Behaviour::Task>()> make;
        int state;
        bool resets;
    } cases[] = {
        {"Attack",
         [] {
             auto task = std::make_unique<Conditions::Attack>();
             task->_state = AnimationState::Attack;
             task->_stateId = Link<int>("stateId");
             task->_resetAgressiveValue = Link<bool>("resetAgressiveValue");
             return task;
         },
         30, true},
        {"RangeAttack",
         [] {
             // No state is set on this one: the 60 comes from the task itself.
             auto task = std::make_unique<Conditions::RangeAttack>();
             task->_stateId = Link<int>("stateId");
             task->_resetAgressiveValue = Link<bool>("resetAgressiveValue");
             return task;
         },
         60, true},
        {"Idle",
         [] {
             auto task = std::make_unique<Conditions::Idle>();
             task->_state = AnimationState::AgressiveIdle;
             task->_stateId = Link<int>("stateId");
             return task;
         },
         40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both variables still hold the previous row's results; a leftover true in the flag would
        // fail the check made during the wait.
        stateId->SetValue(0);
        resetAgressiveValue->SetValue(false);
        tree->SetRoot(c.make());
        Tick(5);
        EXPECT_EQ(Status(), Running);
        EXPECT_EQ(stateId->Value(), c.state);
        EXPECT_FALSE(resetAgressiveValue->Value()) << "not while waiting";
        Tick();
        EXPECT_EQ(Status(), Success);
        EXPECT_EQ(resetAgressiveValue->Value(), c.resets);
    }
}

// The wait's length comes from the linked variable. Started at 0.25 s, the task has waited exactly
// 0.5 s on the third tick and is still Running; the fourth makes it 0.75 s and ends it.
TEST_F(WaitTasksTest, TheTutorialBossAttackSendsItsAttackAndWaitsItsTime) {
    auto attackTime = tree->AddVariable<float>("attackTime", 0.5f);
    auto task = std::make_unique<Conditions::TutorialEntBossAttack>();
    task->_attackInfo.AttackState = Game::Units::Enemies::EntBoss::AnimationState::AttackRight_2;
    task->_attackInfo.AttackTime = Link<float>("attackTime");
    task->_stateId = Link<int>("stateId");
    Install(std::move(task));
    Tick(3);
    EXPECT_EQ(Status(), Running);
    EXPECT_EQ(stateId->Value(), 50);
    Tick();
    EXPECT_EQ(Status(), Success) << "0.5 s, not the wait's own 1 s";
}

} // namespace
} // namespace EnemyTasksTest
