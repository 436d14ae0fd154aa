/*
 * Steps the hit reaction and the stun by hand on a hero whose own machine is parked, so a test
 * must call Enter, then Update after frames have passed, then Exit. The outcome is read from the
 * shared player and from the HUD calls recorded in game.gui.
 */
#include "game/player/ReceiveDamageState.h"
#include "game/player/StunState.h"
#include "tests/game/player/CombatTestScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game::Player::PlayerStateMachine {
namespace {

using ConditionStatesTest = Testing::CombatTest;

TEST_F(ConditionStatesTest, AHitReactionKeepsTheControlsOffForMoreThanHalfASecond) {
    ReceiveDamageState receiveDamage(*player);
    // The list is compared whole at the end, so calls recorded by the set-up must go first.
    game.gui.calls.clear();
    receiveDamage.Enter();
    EXPECT_TRUE(player->IsKinematic());
    int frames = 0;
    for (; frames < 100 && !receiveDamage.Ready(); ++frames) {
        Frame();
        receiveDamage.Update();
    }
    // 25 frames (0.5 s) or 26 pass; 24 (0.48 s) are too early.
    EXPECT_GE(frames * Testing::kFrame, 0.5 - 1e-6) << "not before half a second (in float steps)";
    EXPECT_LE(frames * Testing::kFrame, 0.5 + Testing::kFrame + 1e-6);
    receiveDamage.Exit();
    EXPECT_EQ(game.gui.calls, (std::vector<std::string>{"controls off", "controls on"}));
}

TEST_F(ConditionStatesTest, AStunnedHeroFallsSettlesOnTheGroundAndStaysUntilTheStunEnds) {
    StunState stun(*player);
    player->SetKinematic(true);
    player->IsOnGround = false;
    player->LandedTime = 0.08f;
    player->StunTime = 1.0f;
    player->StartStun();
    stun.Enter();
    EXPECT_FALSE(player->IsKinematic()) << "the stunned hero falls";
    EXPECT_FALSE(player->CheckStamina(1.0f));
    Frame(3);
    stun.Update();
    EXPECT_FALSE(player->IsLanded);

    player->IsOnGround = true;
    int settled = 0;
    for (; settled < 20 && !player->IsLanded; ++settled) {
        Frame();
        stun.Update();
    }
    EXPECT_TRUE(player->IsKinematic());
    EXPECT_EQ(settled, 4) << "LandedTime 0.08 s in frames of 0.02 s";
    EXPECT_FALSE(stun.Ready());
    // With the 7 frames before, these reach 57, or 1.14 s, past the StunTime of 1 s.
    Frame(50);
    EXPECT_TRUE(stun.Ready());
    stun.Exit();
    EXPECT_TRUE(player->CanUseStaminaPoints);
}

} // namespace
} // namespace Game::Player::PlayerStateMachine
