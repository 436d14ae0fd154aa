/*
 * Fires the animation events by hand and watches whether the weapon is enabled. An event passes
 * through the receiver to the player given to SetEvents, and start_attack switches the weapon on
 * only if CanEnableWeapon allows it; during a super attack the animator's current state counts
 * too.
 */
#include "game/player/HeroAnimationEventsReciever.h"

#include "tests/game/player/CombatTestScene.h"

#include <gtest/gtest.h>

namespace Game::Player {
namespace {

class HeroAnimationEventsRecieverTest : public Testing::CombatTest {
protected:
    HeroAnimationEventsRecieverTest() { receiver = player->sceneObject().AddComponent<HeroAnimationEventsReciever>(); }
    bool WeaponOn() const { return player->weaponDamager()->IsEnabled(); }

    HeroAnimationEventsReciever* receiver = nullptr;
};

TEST_F(HeroAnimationEventsRecieverTest, EventsBeforeSetEventsDoNothingAndAttackEventsSwitchTheWeaponWhenAllowed) {
    // Allowed from the start, so the absent SetEvents is what keeps the weapon off.
    player->CanEnableWeapon(true);
    receiver->start_attack();
    EXPECT_FALSE(WeaponOn());

    receiver->SetEvents(*player);
    player->CanEnableWeapon(false);
    receiver->start_attack();
    EXPECT_FALSE(WeaponOn()) << "only a state that allows it";
    player->CanEnableWeapon(true);
    receiver->start_attack();
    EXPECT_TRUE(WeaponOn());
    receiver->end_attack();
    EXPECT_FALSE(WeaponOn());
}

TEST_F(HeroAnimationEventsRecieverTest, DuringASuperAttackStartAttackWaitsUntilTheAnimatorPlaysItsState) {
    receiver->SetEvents(*player);
    player->IsSuperAttack = true;
    player->CanEnableWeapon(true);
    animator->SetInteger("index", 3);
    player->SetAnimationState(20);
    Frame(); // blending into the super attack
    ASSERT_TRUE(animator->GetNextAnimatorStateInfo(0).IsTag("SuperAttack"));
    receiver->start_attack();
    EXPECT_FALSE(WeaponOn()) << "an event of the clip blending out";

    // Ten frames (0.2 s) later the tagged state is the current one, no longer the next, and the
    // same call succeeds.
    Frame(10); // the blend is over
    receiver->start_attack();
    EXPECT_TRUE(WeaponOn());
    receiver->end_attack();

    // IsSuperAttack is left set here, so start_attack still depends on the animator's state.
    player->SetAnimationState(0); // leaves for another state
    Frame(10);
    receiver->start_attack();
    EXPECT_FALSE(WeaponOn());
}

} // namespace
} // namespace Game::Player
