/*
 * Exercises a sensor that holds a roll target and tells its listeners when its state changes. One
 * test lets physics steps fire the trigger and times the delayed release. The other calls the
 * trigger handler directly, so the listener count depends on nothing but those calls.
 */
#include "tests/game/player/TestLevel.h"

#include "game/player/BaseChecker.h"

namespace Game::Player::Testing {
namespace {

using BaseCheckerTest = TestLevel;

// The right roll sensor reaches from 0.5 to 4.5 ahead of the feet; its release waits 0.2 s (10 steps).
TEST_F(BaseCheckerTest, TheRollSensorReleasesItsTargetAfterItsDelay) {
    Player* hero = SpawnHero({68.0f, 0.0f}, 0.0f, kKinematic);
    ASSERT_NE(hero, nullptr);
    PhysicsController& body = Body(*hero);
    int updates = 0;
    body.AddUpdateAction([&updates] { ++updates; });
    Step();
    EXPECT_TRUE(body.CheckRoll());
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(body.GetRollTarget(), &LevelCollider("Enemy")->transform());
    EXPECT_EQ(hero->GetRollTarget(), LevelCollider("Enemy"));

    // Out and back in within the delay: the flag never drops.
    Teleport(*hero, {60.0f, 0.0f});
    Step(3);
    Teleport(*hero, {68.0f, 0.0f});
    // Three steps outside and twelve back inside make 15, more than the 10 a release takes. A
    // timer left running after the return would have dropped the flag by now.
    Step(12);
    EXPECT_TRUE(body.CheckRoll());
    EXPECT_EQ(updates, 2) << "only the enter told the listeners";

    Teleport(*hero, {60.0f, 0.0f});
    Step(5);
    EXPECT_TRUE(body.CheckRoll()) << "within the delay";
    EXPECT_EQ(body.GetRollTarget(), nullptr) << "the target itself is gone at once";
    // With the five steps before, 12 have passed outside, beyond the delay of 10.
    Step(7);
    EXPECT_FALSE(body.CheckRoll());
    EXPECT_EQ(updates, 3);

    hero->IsFliped = true;
    EXPECT_FALSE(body.CheckRoll());
}

TEST_F(BaseCheckerTest, UpdateActionsAreAListOfListeners) {
    Player* hero = SpawnHero({0.0f, 5.0f}, 0.0f, kKinematic);
    ASSERT_NE(hero, nullptr);
    auto* roll = Sensor<BaseChecker>(*hero, "RollRight");
    int calls = 0;
    struct Counter {
        int* calls;
        void Count() { ++*calls; }
    } counter{&calls};
    const auto action = BaseChecker::UpdateAction::Bind(&counter, &Counter::Count);
    roll->AddUpdateAction(action);
    roll->AddUpdateAction(action);
    roll->OnTriggerEnter2D(*LevelCollider("Enemy"));
    EXPECT_EQ(calls, 2) << "twice added, twice called";
    // Takes off one of the two equal entries. The removal of an unknown action after it changes
    // nothing, so the next enter raises the count from 2 to 3.
    roll->RemoveUpdateAction(action);
    roll->RemoveUpdateAction(BaseChecker::UpdateAction([] {}));
    roll->OnTriggerEnter2D(*LevelCollider("Enemy"));
    EXPECT_EQ(calls, 3);
    roll->OnTriggerEnter2D(*LevelCollider("MovingPlatform"));
    EXPECT_EQ(calls, 3) << "a trigger is ignored";
}

} // namespace
} // namespace Game::Player::Testing
