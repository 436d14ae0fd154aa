/*
 * Runs the boss's attack choice as the only task of a tree and reads the state it writes.
 * Install() builds the task with one list for each side and puts the hero on the right; Choices()
 * restarts the tree for each pick and collects the states. The task remembers its last three picks
 * by list index across restarts, so a pick depends on those before it until Install() brings a new
 * task with an empty history.
 */
#include "TreeTaskTestSupport.h"

#include "game/units/enemies/EntBossAttack.h"
#include "platform/runtime/Random.h"

#include <algorithm>
#include <vector>

namespace EnemyTasksTest {
namespace {

using State = Game::Units::Enemies::EntBoss::AnimationState;
namespace Conditions = Game::Units::Enemies::Behaviors::Conditions;
using Engine::Behaviour::TransformRef;

// The boss's attack choice: the task restarted once per choice, the hero to the right of the boss unless moved.
class EntBossAttackTest : public TreeTaskTest {
protected:
    EntBossAttackTest() {
        needShowTutorial = tree->AddVariable<bool>("needShowTutorial", false);
        needReset = tree->AddVariable<bool>("needReset", false);
        // A fixed seed makes the random choices the same on every run.
        Runtime::Random::Shared().InitState(11);
    }

    static std::vector<Conditions::AttackInfo> Infos(std::vector<State> states) {
        std::vector<Conditions::AttackInfo> infos;
        for (State state : states) {
            Conditions::AttackInfo info;
            info.AttackState = state;
            // Only the scream asks for a reset, so the shared flag shows whether the scream or
            // another attack was chosen last.
            info.NeedReset = state == State::AttackScream;
            info.AttackTime = 30.0f;
            infos.push_back(info);
        }
        return infos;
    }

    void Install(std::vector<State> left, std::vector<State> right) {
        auto task = std::make_unique<Conditions::EntBossAttack>();
        task->_leftAttackInfos = Infos(std::move(left));
        task->_rightAttackInfos = Infos(std::move(right));
        task->_target = Link<TransformRef>("target");
        task->_stateId = Link<int>("stateId");
        task->_needReset = Link<bool>("needReset");
        task->_needShowTutorial = Link<bool>("needShowTutorial");
        // The name is qualified because this overload hides the one in the base fixture.
        TreeTaskTest::Install(std::move(task));
        PlaceHero(5.0f);
    }

    // The states of `count` choices in a row.
    std::vector<State> Choices(int count) {
        std::vector<State> chosen;
        for (int i = 0; i < count; ++i) {
            // Without the restart the next tick would only go on with the 30 s wait of the attack
            // already chosen.
            tree->Restart();
            Tick();
            chosen.push_back(static_cast<State>(stateId->Value()));
        }
        return chosen;
    }

    std::shared_ptr<Engine::Behaviour::SharedVariable<bool>> needShowTutorial, needReset;
};

// The order matters, since the tutorial picks by position: indexes 0 to 3 here and 0 to 4 on the
// right.
const std::vector<State> Left = {State::AttackLeft_1, State::AttackLeft_2, State::AttackLeft_3, State::AttackLeft};
const std::vector<State> Right = {State::AttackScream, State::AttackRight_1, State::AttackRight_2, State::AttackRight_3,
                                  State::AttackRight};

TEST_F(EntBossAttackTest, DuringTheTutorialEachChoiceIsTheFirstAttackNotAmongTheLastThree) {
    Install(Left, Right);
    needShowTutorial->SetValue(true);
    // Indexes 0, 1, 2 and 3 are taken in turn. At the fifth choice the last three are 1, 2 and 3,
    // so index 0 is the first one free.
    EXPECT_EQ(Choices(5), (std::vector<State>{State::AttackScream, State::AttackRight_1, State::AttackRight_2,
                                              State::AttackRight_3, State::AttackScream}))
        << "the first is free again once three others came after it";
    EXPECT_TRUE(needReset->Value()) << "the scream's reset flag goes with it";
    // The last three are now 2, 3 and 0, which leaves index 1 as the first free.
    EXPECT_EQ(Choices(1), (std::vector<State>{State::AttackRight_1}));
    PlaceHero(-5.0f);
    // On the left, index 2 is the first outside 3, 0 and 1. After it the last three are 0, 1 and
    // 2, so index 3 follows.
    EXPECT_EQ(Choices(2), (std::vector<State>{State::AttackLeft_3, State::AttackLeft}))
        << "one history for both sides: indexes 0, 1 and 3 were the last three";
    EXPECT_FALSE(needReset->Value());
    EXPECT_EQ(Status(), Running) << "waiting the attack's 30 s";
}

TEST_F(EntBossAttackTest, AfterTheTutorialChoicesAreRandomAndNeverRepeatAnyOfTheLastThree) {
    Install(Left, Right);
    // With five attacks and three of them barred, two are left to draw from once the history is
    // full.
    const std::vector<State> chosen = Choices(60);
    std::vector<int> seen(Right.size(), 0);
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const auto at = std::find(Right.begin(), Right.end(), chosen[i]);
        ASSERT_NE(at, Right.end()) << "the hero is on the right";
        ++seen[static_cast<std::size_t>(at - Right.begin())];
        // The second bound keeps the first picks from looking back past the start of the list.
        for (std::size_t back = 1; back <= 3 && back <= i; ++back)
            EXPECT_NE(chosen[i], chosen[i - back]) << "choice " << i << " repeats the one " << back << " before";
    }
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int n) { return n > 0; })) << "every attack comes up";
}

// A list of three or fewer could be barred completely by a history of three. The expected rows
// show that only as many past picks count as leave one attack free: none for a list of one, one
// for two, two for three.
TEST_F(EntBossAttackTest, AShortListStillHasAnAttackToChoose) {
    struct Case {
        std::vector<State> right;
        bool tutorial;
        std::vector<State> expected;
    } cases[] = {
        {{State::AttackScream}, false, {State::AttackScream, State::AttackScream, State::AttackScream}},
        {{State::AttackRight_1, State::AttackRight_2},
         true,
         {State::AttackRight_1, State::AttackRight_2, State::AttackRight_1, State::AttackRight_2}},
        {{State::AttackRight_1, State::AttackRight_2, State::AttackRight_3},
         true,
         {State::AttackRight_1, State::AttackRight_2, State::AttackRight_3, State::AttackRight_1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right.size());
        // A new task for each case, so no case inherits the picks of the one before.
        Install(Left, c.right);
        needShowTutorial->SetValue(c.tutorial);
        EXPECT_EQ(Choices(static_cast<int>(c.expected.size())), c.expected);
    }
    Install(Left, {State::AttackRight_1, State::AttackRight_2});
    needShowTutorial->SetValue(false);
    // Of two attacks the previous one is barred, so even the random choice has a single candidate
    // after the first pick.
    const std::vector<State> random = Choices(20);
    EXPECT_EQ(std::adjacent_find(random.begin(), random.end()), random.end()) << "two attacks alternate";
}

TEST_F(EntBossAttackTest, WithoutATargetOrAnAttackOnItsSideNothingIsSent) {
    Install(Left, {});
    // A value is planted first, so the check does not rest on what the variable started with.
    stateId->SetValue(2);
    EXPECT_EQ(Choices(1), (std::vector<State>{State::Idle})) << "the right list is empty";
    target->SetValue(nullptr);
    // The left list has attacks in it, so Idle here comes from the missing target and not from an
    // empty list.
    PlaceHero(-5.0f, 0.0f, false);
    EXPECT_EQ(Choices(1), (std::vector<State>{State::Idle}));
    PlaceHero(-5.0f);
    needShowTutorial->SetValue(true);
    // Index 0 comes first, which shows that the two choices without an attack added nothing to the
    // history.
    EXPECT_EQ(Choices(1), (std::vector<State>{State::AttackLeft_1})) << "the history is still empty";
}

} // namespace
} // namespace EnemyTasksTest
