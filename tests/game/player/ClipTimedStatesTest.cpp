/*
 * Drives the hero's attack, run-attack, super-attack and revive states by hand and checks when
 * each ends against a clip of known length. A test enters a state, runs frames until it reports
 * ready, then exits it; the flags, animator index and recorded calls show what each stage did. The
 * hero is shared within a test, so what one state leaves on it is seen by the next.
 */
#include "game/player/AttackState.h"
#include "game/player/ReviveState.h"
#include "game/player/RunAttackState.h"
#include "game/player/SuperAttackState.h"
#include "platform/runtime/Log.h"
#include "tests/game/player/CombatTestScene.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace Game::Player::PlayerStateMachine {
namespace {

// Each frame: the hero's update and the animator's, then the state's step, as the machine would run it.
class ClipTimedStatesTest : public Testing::CombatTest {
protected:
    // Steps `state` until it is ready (at most 3 s) and answers the game time of that, relative to the clip's start
    // (TargetTime - clip length). `pressAt` presses attack that long after the clip's start.
    double RunUntilReady(BaseSelfFinishedState& state, std::optional<double> pressAt = std::nullopt) {
        // The press is made once: repeating it each frame would put a new press inside the combo
        // window even when the case asks for an earlier one.
        bool pressed = false;
        for (int frame = 0; frame < 150 && !state.Ready(); ++frame) {
            Frame();
            const double clipStart = state.TargetTime - Testing::kClip;
            // The clip's start is worked out from TargetTime, so it means nothing until that is
            // set. The small tolerance keeps rounding from delaying the press by a frame.
            if (pressAt && !pressed && state.TargetTime > 0.0f && Now() >= clipStart + *pressAt - 1e-6) {
                // Pressed before the state's update, so the state can react in this same frame.
                player->Attack();
                pressed = true;
            }
            state.Update();
        }
        EXPECT_TRUE(state.Ready());
        return Now() - (state.TargetTime - Testing::kClip);
    }

    int Index() const { return animator->GetInteger("index"); }
};

// A press at 0.65 s waits for the skip time and ends the swing at 0.8 s; one at 0.9 s is already
// past it and ends the swing at once. The end is noticed on a frame, so it may come up to one
// frame late.
TEST_F(ClipTimedStatesTest, ASwingEndsWithItsClipOrAtTheSkipTimeWhenAttackIsPressedInTheComboWindow) {
    struct Case {
        const char* what;
        std::optional<double> pressAt;
        double endsAt;
        bool pressKept;
    };
    // Clip 1 s, skip fraction 0.8: the window opens at 0.6 s.
    const Case cases[] = {
        {"no press", std::nullopt, 1.0, false},
        {"press at 0.5 s: dropped when the window opens", 0.5, 1.0, false},
        {"press at 0.65 s", 0.65, 0.8, true},
        {"press at 0.9 s", 0.9, 0.9, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AttackState attack(*player);
        attack.Enter();
        EXPECT_FALSE(attack.Ready());
        const double endedAt = RunUntilReady(attack, c.pressAt);
        EXPECT_NEAR(attack.SkipTime - (attack.TargetTime - Testing::kClip), 0.8, 1e-4);
        EXPECT_GE(endedAt, c.endsAt - 1e-4);
        EXPECT_LT(endedAt, c.endsAt + Testing::kFrame + 1e-4);
        EXPECT_EQ(player->TryAttack, c.pressKept) << "the press is left for the next swing";
        attack.Exit();
        // A kept press would otherwise carry over into the next case, which uses the same hero.
        player->TryAttack = false;
    }
}

TEST_F(ClipTimedStatesTest, PressesInRhythmRunTheThreeHitComboAndANewAttackStartsAtTheFirstHit) {
    AttackState attack(*player);
    attack.Enter();
    std::vector<int> indexes{Index()};
    EXPECT_TRUE(player->StateAutoAttack);
    EXPECT_TRUE(player->superAttackInfo().ReadyAttack);
    EXPECT_TRUE(player->IsKinematic());
    for (int hit = 0; hit < 3; ++hit) {
        // 0.7 s lies between the window's opening at 0.6 s and the skip time at 0.8 s, so each
        // press counts.
        RunUntilReady(attack, 0.7);
        attack.Exit(); // Attack -> Attack
        attack.EnterFromAttack();
        indexes.push_back(Index());
    }
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, 0}));

    attack.Exit();
    EXPECT_FALSE(player->superAttackInfo().ReadyAttack);
    // The combo last stood at index 0, so going on with it would give 1; Enter has to reset the
    // count, unlike EnterFromAttack.
    attack.Enter();
    EXPECT_EQ(Index(), 0) << "a new attack from another state starts again";
}

TEST_F(ClipTimedStatesTest, AHitThatFinishesAnEnemyUsesTheFinishingIndexAndKeepsTheCount) {
    AttackState attack(*player);
    attack.Enter();
    RunUntilReady(attack, 0.7);
    attack.Exit();
    ASSERT_EQ(Index(), 0);

    // A weak enemy touches the weapon: the next swing would kill it.
    Engine::Physics2D::Collider2D* weak = Enemy("Weak", nullptr, 5.0f);
    // The contact has to be in place before the swing is entered, because the index is read
    // straight after that.
    player->weaponDamager()->OnTriggerEnter2D(*weak);
    attack.EnterFromAttack();
    EXPECT_EQ(Index(), AttackState::FinishAttackIndex);
    RunUntilReady(attack, 0.7);
    attack.Exit();

    // With the contact gone the next swing is an ordinary one. The last ordinary index was 0, so 1
    // shows that the finishing swing did not advance the count.
    player->weaponDamager()->OnTriggerExit2D(*weak);
    attack.EnterFromAttack();
    EXPECT_EQ(Index(), 1) << "the count goes on where it was";
}

TEST_F(ClipTimedStatesTest, AStateWhoseClipNeverStartsEndsAfterABoundedWaitWithAWarning) {
    Runtime::LogCapture log;
    // Content without a tagged clip for the run attack: the animator plays an untagged state instead.
    RunAttackState runAttack(*player);
    player->TryRunAttack = true;
    runAttack.Enter();
    EXPECT_FALSE(player->TryRunAttack);
    int frames = 0;
    for (; frames < 200 && !runAttack.Ready(); ++frames) {
        Frame();
        // Comes after the frame and before the state's update, so the state finds the untagged
        // clip each time it looks. The limit of 200 frames only keeps a failing test from running
        // on forever.
        animator->Play("Other");
        runAttack.Update();
    }
    EXPECT_TRUE(runAttack.Ready()) << "the hero must not stay in a state without its animation";
    EXPECT_NEAR(frames * Testing::kFrame, BaseSelfFinishedState::MaxWaitForClip, Testing::kFrame + 1e-6);
    EXPECT_EQ(log.Count(Runtime::LogLevel::Warning), 1u) << ::testing::PrintToString(log.Messages());
    runAttack.Exit();
}

TEST_F(ClipTimedStatesTest, TheRunAttackPlaysItsWholeClipWhateverIsPressed) {
    RunAttackState runAttack(*player);
    runAttack.Enter();
    EXPECT_TRUE(player->superAttackInfo().ReadyAttack);
    // The same press would end an ordinary swing at 0.8 s.
    const double endedAt = RunUntilReady(runAttack, 0.7);
    EXPECT_GE(endedAt, 1.0 - 1e-4);
    runAttack.Exit();
    EXPECT_FALSE(player->superAttackInfo().ReadyAttack);
}

TEST_F(ClipTimedStatesTest, TheSuperAttackSpendsAChargeBlocksDamageAndEndsOnlyWithItsClip) {
    player->ChangeSuperAttackCount(2);
    int used = 0;
    player->SetSuperAttackUsedAction([&used] { ++used; });
    SuperAttackState superAttack(*player);
    player->SuperAttack();
    superAttack.Enter();
    EXPECT_EQ(Index(), 3) << "the settings' super-attack index";
    EXPECT_EQ(player->superAttackInfo().Count, 1);
    EXPECT_TRUE(player->IsSuperAttack);
    // The scene gives the hero 100 stamina, so a request for 1 is not refused for want of points.
    EXPECT_FALSE(player->CheckStamina(1.0f)) << "no stamina is spent during a super attack";
    Units::ChangeHPInfo hit(nullptr, Units::ReasonChangeHP::Enemy, Units::TypeChangeHP::Decrease, 30.0f, 1.0f,
                            Units::FlyDamageSideType::Left);
    EXPECT_EQ(health->ReciveChangerHP(hit, nullptr), Units::RecieveDamageType::Block);

    const double endedAt = RunUntilReady(superAttack, 0.1); // a press cannot cut it short
    EXPECT_GE(endedAt, 1.0 - 1e-4);
    superAttack.Exit();
    EXPECT_FALSE(player->IsSuperAttack);
    EXPECT_TRUE(player->CanUseStaminaPoints);
    EXPECT_EQ(used, 1);
    EXPECT_EQ(health->ReciveChangerHP(hit, nullptr), Units::RecieveDamageType::Block)
        << "the block outlasts the super attack a little";
    // 30 frames of 0.02 s are 0.6 s. The same hit that was blocked before must now get through.
    Frame(30); // past GodModeAfterSuperAttack (0.5 s)
    EXPECT_NE(health->ReciveChangerHP(hit, nullptr), Units::RecieveDamageType::Block);
}

TEST_F(ClipTimedStatesTest, ReviveKeepsTheControlsOffUntilItsClipEnds) {
    ReviveState revive(*player);
    // Drops calls recorded before the revive, so the comparison at the end covers this state alone
    // and also proves the order: off first, then on.
    game.gui.calls.clear();
    revive.Enter();
    EXPECT_FALSE(player->CanUseStaminaPoints);
    RunUntilReady(revive);
    revive.Exit();
    EXPECT_TRUE(player->CanUseStaminaPoints);
    EXPECT_EQ(game.gui.calls, (std::vector<std::string>{"controls off", "controls on"}));
}

} // namespace
} // namespace Game::Player::PlayerStateMachine
