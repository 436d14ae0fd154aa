/*
 * Puts one movement task at a time into the enemy's tree, ticks it and reads back the status, the
 * body's velocity, the state id and the flip. The table tests share Run(), which builds and
 * configures a new task for each row, resets the shared variables and leaves the tick and the
 * comparison to Check(). The bunny's dash has a fixture of its own, because it lasts for a set
 * time and can be held by a helper component on the enemy.
 */
#include "TreeTaskTestSupport.h"

#include "game/units/enemies/BehaviorActions.h"
#include "game/units/enemies/BehaviorConditions.h"

#include "platform/engine/Object.h"

#include <optional>
#include <vector>

namespace EnemyTasksTest {
namespace {

using Game::Units::Enemies::AnimationState;
namespace Actions = Game::Units::Enemies::Behaviors::Actions;
namespace Conditions = Game::Units::Enemies::Behaviors::Conditions;

// The sides are bits, 1 for left and 2 for right, so both together make 3.
constexpr int LeftFree = 1, RightFree = 2, BothFree = 3, NoneFree = 0;
constexpr int NoState = 0;

// One tick of a moving task: where the hero is (none: no target), which sides are free, and what follows.
struct MotionCase {
    const char* name;
    // The offset from the enemy along x; negative is to its left.
    std::optional<float> heroDx;
    int canMove;
    TaskStatus status;
    // Check() starts the body at 7, so an expected 7 means the task did not touch the velocity,
    // and 0 means it stopped the body.
    float velocityX;
    int stateId;
    std::optional<bool> flip; // unset: unchanged from false
};

class MotionTasksTest : public TreeTaskTest {
protected:
    void Check(const MotionCase& c) {
        SCOPED_TRACE(c.name);
        if (c.heroDx)
            PlaceHero(*c.heroDx);
        canMove->SetValue(c.canMove);
        body->SetVelocity(Engine::Vector2(7.0f, 0.0f));
        Tick();
        EXPECT_EQ(Status(), c.status);
        EXPECT_FLOAT_EQ(VelocityX(), c.velocityX);
        EXPECT_EQ(stateId->Value(), c.stateId);
        EXPECT_EQ(flip->Value(), c.flip.value_or(false));
    }
    // The setup is a plain function pointer, so the lambdas given to it cannot capture the fixture
    // and may use only what needs no instance, such as Link(). The plus sign before them makes the
    // conversion explicit.
    template <class T> void Run(const std::vector<MotionCase>& cases, void (*configure)(T&)) {
        for (const MotionCase& c : cases) {
            auto task = std::make_unique<T>();
            configure(*task);
            Install(std::move(task));
            stateId->SetValue(NoState);
            flip->SetValue(false);
            // Clears the hero of the row before; without this a row with no target would still
            // find one.
            target->SetValue(nullptr);
            Check(c);
        }
    }
};

// The reach of 1 includes its edge, so a hero at -1 already counts as reached. A blocked side
// stops the body and fails, while a missing target fails before the velocity is touched.
TEST_F(MotionTasksTest, MoveToTargetStopsWithinReachAndFailsOnABlockedSide) {
    Run<Conditions::MoveToTarget>(
        {
            {"within the distance", 0.5f, BothFree, Success, 0.0f, NoState, {}},
            {"within the distance on the left", -1.0f, BothFree, Success, 0.0f, NoState, {}},
            {"toward the right", 5.0f, BothFree, Running, 4.0f, 20, true},
            {"toward the left", -5.0f, BothFree, Running, -4.0f, 20, false},
            {"left blocked", -5.0f, RightFree, Failure, 0.0f, NoState, {}},
            {"right blocked", 5.0f, LeftFree, Failure, 0.0f, NoState, {}},
            {"no target", std::nullopt, BothFree, Failure, 7.0f, NoState, {}},
        },
        +[](Conditions::MoveToTarget& task) {
            task._distance = 1.0f;
            task._velocity = 4.0f;
            task._state = AnimationState::Run;
            task._stateId = Link<int>("stateId");
            task._canMove = Link<int>("canMove");
            task._flip = Link<bool>("flip");
            task._target = Link<Engine::Behaviour::TransformRef>("target");
        });
}

// The side that must be free is the one away from the hero. When it is blocked the enemy stands
// idle, in state 1, and the task keeps running instead of failing, so it can run again once the
// side opens.
TEST_F(MotionTasksTest, MoveFromTargetRunsAwayWhileTheFarSideIsFree) {
    Run<Actions::MoveFromTarget>(
        {
            {"hero on the left: runs right", -3.0f, BothFree, Running, 6.0f, 20, true},
            {"hero on the right: runs left", 3.0f, BothFree, Running, -6.0f, 20, false},
            {"hero on the left, right blocked: idle", -3.0f, LeftFree, Running, 0.0f, 1, {}},
            {"hero on the right, left blocked: idle", 3.0f, RightFree, Running, 0.0f, 1, {}},
            {"no target", std::nullopt, BothFree, Failure, 7.0f, NoState, {}},
        },
        +[](Actions::MoveFromTarget& task) {
            task._velocity = 6.0f;
            task._stateId = Link<int>("stateId");
            task._canMove = Link<int>("canMove");
            task._flip = Link<bool>("flip");
            task._target = Link<Engine::Behaviour::TransformRef>("target");
        });
}

TEST_F(MotionTasksTest, MoveWalksToItsSideUntilBlocked) {
    // This task takes no target; its direction comes from the move type alone. A blocked side is
    // the normal end of the walk and gives success, where the chase above fails.
    auto right = +[](Conditions::Move& task) {
        task._moveType = Game::Player::MoveType::Right;
        task._velocity = 2.0f;
        task._state = AnimationState::Walk;
        task._stateId = Link<int>("stateId");
        task._canMove = Link<int>("canMove");
        task._flip = Link<bool>("flip");
    };
    // The flip turns to the right even when the side is blocked, though no state is sent then.
    Run<Conditions::Move>({{"right free", std::nullopt, RightFree, Running, 2.0f, 10, true},
                           {"right blocked", std::nullopt, LeftFree, Success, 0.0f, NoState, true}},
                          right);
    auto left = +[](Conditions::Move& task) {
        task._moveType = Game::Player::MoveType::Left;
        task._velocity = 2.0f;
        task._state = AnimationState::Walk;
        task._stateId = Link<int>("stateId");
        task._canMove = Link<int>("canMove");
        task._flip = Link<bool>("flip");
    };
    Run<Conditions::Move>({{"left free", std::nullopt, LeftFree, Running, -2.0f, 10, false},
                           {"left blocked", std::nullopt, NoneFree, Success, 0.0f, NoState, false}},
                          left);
}

TEST_F(MotionTasksTest, MoveFailsWithoutABody) {
    // The body is destroyed at once, so its velocity cannot be read afterwards and only the status
    // is checked.
    Engine::Object::DestroyImmediate(body);
    auto task = std::make_unique<Conditions::Move>();
    Install(std::move(task));
    Tick();
    EXPECT_EQ(Status(), Failure);
}

// The dash of the bunny's super attack (a wait of 1 s): toward the target beyond the distance, then the anger reset.
class BunnySuperAttackTest : public TreeTaskTest {
protected:
    // Stands in for the controller, which the dash asks for permission to move. The first test
    // adds no helper, which shows that the dash runs without one.
    struct Helper : Engine::Component, Actions::IBunnySuperAttackHelper {
        bool canMove = true;
        bool CanMove() override { return canMove; }
    };

    Actions::BunnySuperAttack& InstallDash() {
        auto task = std::make_unique<Actions::BunnySuperAttack>();
        task->waitTime = 1.0f;
        task->_distance = 2.0f;
        task->_velocity = 12.0f;
        task->_stateId = Link<int>("stateId");
        task->_resetAgressiveValue = Link<bool>("resetAgressiveValue");
        task->_canMove = Link<int>("canMove");
        task->_flip = Link<bool>("flip");
        task->_target = Link<Engine::Behaviour::TransformRef>("target");
        return Install(std::move(task));
    }
};

TEST_F(BunnySuperAttackTest, DashesTowardTheTargetUntilTheWaitEndsThenResetsTheAnger) {
    PlaceHero(5.0f);
    InstallDash();
    Tick();
    EXPECT_EQ(Status(), Running);
    EXPECT_EQ(stateId->Value(), 70);
    EXPECT_FLOAT_EQ(VelocityX(), 12.0f);
    EXPECT_TRUE(flip->Value());
    EXPECT_FALSE(resetAgressiveValue->Value());

    // Long enough for the wait of 1 s to run out. The anger is reset only at that point, which is
    // why the flag is checked as false after the first tick.
    Tick(5);
    EXPECT_EQ(Status(), Success);
    EXPECT_TRUE(resetAgressiveValue->Value());
}

TEST_F(BunnySuperAttackTest, HoldsStillWhenCloseBlockedOrHeldByTheController) {
    auto* helper = enemy->AddComponent<Helper>();
    // Only the time ends the dash: in the rows that hold the enemy still, the velocity goes from 7
    // to 0 but the task keeps running.
    struct Case {
        const char* name;
        float heroDx;
        int canMove;
        bool helperLetsMove;
        float velocityX;
    } cases[] = {
        {"beyond the distance on the left", -5.0f, BothFree, true, -12.0f},
        {"within the distance", 1.5f, BothFree, true, 0.0f},
        {"the side toward it blocked", -5.0f, RightFree, true, 0.0f},
        {"the controller holds it", 5.0f, BothFree, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceHero(c.heroDx);
        canMove->SetValue(c.canMove);
        helper->canMove = c.helperLetsMove;
        body->SetVelocity(Engine::Vector2(7.0f, 0.0f));
        // A new task for each row, so its wait starts from zero.
        InstallDash();
        Tick();
        EXPECT_EQ(Status(), Running);
        EXPECT_FLOAT_EQ(VelocityX(), c.velocityX);
    }
}

TEST_F(BunnySuperAttackTest, FailsWithoutATarget) {
    // No hero has been placed, so the target is null and the dash fails on its first tick instead
    // of waiting out its time.
    InstallDash();
    Tick();
    EXPECT_EQ(Status(), Failure);
}

} // namespace
} // namespace EnemyTasksTest
