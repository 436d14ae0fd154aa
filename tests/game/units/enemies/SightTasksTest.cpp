/*
 * Runs the sight tasks in a behaviour tree, one installed at a time, and checks the task status
 * together with the variables it writes. Tests place the hero relative to the enemy, tick the tree
 * and read back target and seeTarget, which have to change together. SeeTarget spends one tick on
 * finding the hero by tag, so its verdict on sight comes with the second. Normal sight succeeds on
 * gaining a target, inverse sight on losing it, and peace makes each of the tasks drop it.
 */
#include "TreeTaskTestSupport.h"

#include "game/units/enemies/BehaviorConditions.h"
#include "platform/engine/Object.h"

namespace EnemyTasksTest {
namespace {

namespace Conditions = Game::Units::Enemies::Behaviors::Conditions;
using Engine::Behaviour::TransformRef;

// The enemy faces left ("flip" false) unless a case turns it; the hero is tagged "Player", sight reaches 10 units
// and an unseen target is forgotten after 1 s (four frames).
class SightTasksTest : public TreeTaskTest {
protected:
    // Links the task's fields to tree variables by name, so values a test sets beforehand reach
    // the task and its results are read from the same variables.
    Conditions::SeeTarget& InstallSeeTarget(bool inverse) {
        auto task = std::make_unique<Conditions::SeeTarget>();
        task->_inverse = inverse;
        task->_targetType = Link<TargetType>("targetType");
        task->_target = Link<TransformRef>("target");
        task->_seeTarget = Link<bool>("seeTarget");
        task->_flip = Link<bool>("flip");
        task->_targetTag = "Player";
        task->_forgetTime = 1.0f;
        return Install(std::move(task));
    }
    void ExpectTarget(bool seen) {
        EXPECT_EQ(target->Value().Get(), seen ? &hero->transform() : nullptr);
        EXPECT_EQ(seeTarget->Value(), seen);
    }
};

TEST_F(SightTasksTest, SeeTargetTakesTheTaggedHeroOnlyInFrontWithinReachAndAlive) {
    // Reach is a true distance, not a horizontal one: at (-8, 6.1) the hero is 8 units to the
    // side, but sqrt(64 + 37.21) is about 10.06, just past 10.
    struct Case {
        const char* name;
        float heroDx, heroDy;
        bool flip;
        float health;
        TaskStatus status;
    } cases[] = {
        {"in front on the left", -6.0f, 0.0f, false, 100.0f, Success},
        {"in front on the right, facing right", 6.0f, 0.0f, true, 100.0f, Success},
        {"behind", 6.0f, 0.0f, false, 100.0f, Running},
        {"beyond the radius in three dimensions", -8.0f, 6.1f, false, 100.0f, Running},
        {"dead", -6.0f, 0.0f, false, 0.0f, Running},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceHero(c.heroDx, c.heroDy, false);
        flip->SetValue(c.flip);
        heroHealth->SetHealthPoints(c.health);
        // The cases share one tree, so a target gained in the case before would still show if it
        // were not cleared.
        target->SetValue(nullptr);
        seeTarget->SetValue(false);
        InstallSeeTarget(false);
        Tick(); // finds the hero by its tag
        EXPECT_EQ(Status(), Running);
        Tick();
        EXPECT_EQ(Status(), c.status);
        ExpectTarget(c.status == Success);
    }
}

TEST_F(SightTasksTest, NormalSightNeverDropsATargetThatWalksAway) {
    PlaceHero(-6.0f, 0.0f, false);
    InstallSeeTarget(false);
    Tick(2);
    ExpectTarget(true);
    // The task has ended with success; the restart makes it run again with the target already
    // held. The ten ticks that follow last 2.5 s, well past the forget time.
    tree->Restart();
    PlaceHero(-30.0f, 0.0f, false);
    Tick(10);
    EXPECT_EQ(Status(), Running);
    ExpectTarget(true);
}

TEST_F(SightTasksTest, InverseSightDropsTheTargetAfterTheForgetTime) {
    PlaceHero(-6.0f);
    seeTarget->SetValue(true);
    InstallSeeTarget(true);
    Tick(3);
    EXPECT_EQ(Status(), Running) << "seen: the countdown is wound up";
    PlaceHero(-30.0f);
    // Four unseen ticks use up the 1 s exactly and the target is still held; the fifth drops it.
    Tick(4);
    EXPECT_EQ(Status(), Running);
    ExpectTarget(true);
    Tick();
    EXPECT_EQ(Status(), Success);
    ExpectTarget(false);
}

TEST_F(SightTasksTest, InverseSightDropsATargetNeverSeenOnTheFirstUnseenTick) {
    PlaceHero(-30.0f);
    seeTarget->SetValue(true);
    InstallSeeTarget(true);
    // The first tick finds the hero, the second finds it out of sight. No sighting has wound up
    // the countdown, so there is no second of grace.
    Tick(2);
    EXPECT_EQ(Status(), Success);
    ExpectTarget(false);
}

TEST_F(SightTasksTest, APeaceTargetTypeDropsTheTargetInEverySightTask) {
    for (bool inverse : {false, true}) {
        SCOPED_TRACE(inverse ? "inverse" : "normal");
        // The hero stands within sight, so only the target type can be the reason for the drop.
        PlaceHero(-6.0f);
        seeTarget->SetValue(true);
        targetType->SetValue(TargetType::Peace);
        InstallSeeTarget(inverse);
        Tick(2);
        EXPECT_EQ(Status(), Success);
        ExpectTarget(false);
    }
}

TEST_F(SightTasksTest, DoubleSideSightSeesBehindAndForgetsOrDropsInPeaceMode) {
    auto peaceMode = tree->AddVariable<bool>("peaceMode", false);
    auto task = std::make_unique<Conditions::SeeDoubleSideTarget>();
    task->_peaceMode = Link<bool>("peaceMode");
    task->_target = Link<TransformRef>("target");
    task->_seeTarget = Link<bool>("seeTarget");
    task->_targetTag = "Player";
    task->_forgetTime = 1.0f;
    Install(std::move(task));
    // Lets one installed task go through all the phases below: after each success the tree starts
    // it over.
    tree->SetRestartWhenComplete(true);

    PlaceHero(6.0f, 0.0f, false);
    Tick(2);
    EXPECT_EQ(Status(), Success) << "behind the enemy, still seen";
    ExpectTarget(true);

    PlaceHero(30.0f, 0.0f, false);
    Tick(4);
    EXPECT_EQ(Status(), Running);
    ExpectTarget(true);
    Tick();
    EXPECT_EQ(Status(), Success);
    ExpectTarget(false);

    PlaceHero(6.0f, 0.0f, false);
    peaceMode->SetValue(true);
    Tick();
    EXPECT_EQ(Status(), Success);
    ExpectTarget(false);
}

TEST_F(SightTasksTest, LookAtDamagerTurnsToTheHeroOnceHit) {
    auto task = std::make_unique<Conditions::LookAtDamager>();
    task->_target = Link<TransformRef>("target");
    task->_targetType = Link<TargetType>("targetType");
    task->_seeTarget = Link<bool>("seeTarget");
    task->_targetTag = "Player";
    task->_hasDamage = Link<bool>("hasDamage");
    Install(std::move(task));
    tree->SetRestartWhenComplete(true);
    // At 30 units the hero is far outside the sight radius, so only the hit can make it the
    // target.
    PlaceHero(30.0f, 0.0f, false);

    Tick(3);
    EXPECT_EQ(Status(), Running) << "not hit";
    hasDamage->SetValue(true);
    Tick();
    EXPECT_EQ(Status(), Success);
    ExpectTarget(true);
    // hasDamage is still true, yet no second success follows, because seeTarget is already set.
    Tick();
    EXPECT_EQ(Status(), Running) << "already seeing it";
    targetType->SetValue(TargetType::Peace);
    Tick();
    EXPECT_EQ(Status(), Success);
    ExpectTarget(false);
}

TEST_F(SightTasksTest, SightWaitsForATaggedObjectAndFindsItLater) {
    hero->SetTag("Untagged");
    PlaceHero(-6.0f, 0.0f, false);
    InstallSeeTarget(false);
    Tick(3);
    EXPECT_EQ(Status(), Running);
    hero->SetTag("Player");
    // One tick to find the newly tagged hero, one to see it.
    Tick(2);
    EXPECT_EQ(Status(), Success);
    ExpectTarget(true);
}

} // namespace
} // namespace EnemyTasksTest
