/*
 * Drives the jump, wall-slide and roll states by hand: a state is built on the fixture's player,
 * entered, stepped with Frame() and usually Update(), then exited. Results are read from the
 * player's flags, its rigid body, and the collider scales and sounds recorded along the way.
 * Frame() has to come before Update() where elapsed time matters, since the states measure their
 * waits in game time. The beam-stop test works differently: it instantiates its own hero from JSON
 * and calls the probes' trigger callbacks directly.
 */
#include "game/player/BeamStopChecker.h"
#include "game/player/JumpState.h"
#include "game/player/RollState.h"
#include "game/player/SlideOnWallState.h"
#include "platform/engine/Time.h"
#include "tests/common/battle/SoundManagerDouble.h"
#include "tests/game/player/CombatTestScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace Game::Player::PlayerStateMachine {
namespace {

using Engine::Vector2;

// The states driven by hand on the combat scene's hero (its machine parked), with the jump sounds recorded.
class LocomotionStatesTest : public Testing::CombatTest {
protected:
    LocomotionStatesTest() {
        sounds = Engine::SceneObject::Create("Sounds")->AddComponent<Halvo::Testing::SoundManagerDouble>();
        // The two sound types get separate models, so a comparison by address can tell which one
        // was played and in what order.
        settings.SoundModelInfos() = {{PlayerSoundType::Jump, jumpSound, PlayType::PlayInstantly},
                                      {PlayerSoundType::Jump_Phrase, phraseSound, PlayType::PlayInstantly}};
        // Without gravity, a vertical speed set by a state stays as it was set, so the tests can
        // compare exact velocities even after frames have run.
        player->RigidBody->SetGravityScale(0.0f);
        // The upward impulses all differ (6 for the ground, 9 for the hook, 7 for the wall), so
        // the resulting vertical speed shows which entry ran.
        player->ImpulseJump = 6.0f;
        player->SetHookJumpImpulse(9.0f);
        player->WallForceJump = {4.0f, 7.0f};
        Frame(); // the body joins the physics world
    }

    Halvo::Testing::SoundManagerDouble* sounds = nullptr;
    // Default member initialisers run before the constructor body, so both models already exist
    // when the body puts them into SoundModelInfos.
    std::shared_ptr<Sound::SoundModel> jumpSound = std::make_shared<Sound::SoundModel>();
    std::shared_ptr<Sound::SoundModel> phraseSound = std::make_shared<Sound::SoundModel>();
};

// Runs each way into JumpState through one enter-and-exit cycle. The scales column lists the
// collider scales recorded over the whole cycle: {0.2, 1} means squeezed and then restored, while
// {1} means the body was never squeezed but Exit still wrote the full scale.
TEST_F(LocomotionStatesTest, EachJumpEntryPushesItsOwnWayAndEveryExitRestoresTheBody) {
    struct Case {
        const char* what;
        std::function<void(JumpState&)> enter;
        Vector2 velocity;
        std::vector<float> scales;
        bool phrase;
    };
    // Each starts running right at 2 with 3 of vertical speed, facing right.
    const Case cases[] = {
        {"ground jump: the run speed stays, the rise is the impulse",
         [](JumpState& s) { s.Enter(); },
         {2.0f, 6.0f},
         {0.2f, 1.0f},
         true},
        {"hook jump", [](JumpState& s) { s.Enter(9.0f); }, {2.0f, 9.0f}, {0.2f, 1.0f}, false},
        {"wall jump: from rest, against the facing",
         [](JumpState& s) { s.EnterFromSlideOnWall(); },
         {-4.0f, 7.0f},
         {1.0f},
         false},
        {"fly: no push", [](JumpState& s) { s.FlyEnter(); }, {2.0f, 3.0f}, {1.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorders live in the fixture and outlast a case, so they are emptied here.
        // Otherwise the second case would also see the first one's scales and sounds.
        body->colliderScales.clear();
        sounds->played.clear();
        // Each case must start facing right: the wall jump pushes against the facing, so
        // WallForceJump.x of 4 becomes -4 only from this side.
        player->SetSkeletonFlip(false);
        // The body is made kinematic and TryJump is set so that the checks below prove the entry
        // changed them, rather than finding them already in the expected state.
        player->SetKinematic(true);
        player->RigidBody->SetVelocity({2.0f, 3.0f});
        player->TryJump = true;
        JumpState jump(*player);
        c.enter(jump);
        EXPECT_FALSE(player->IsKinematic());
        EXPECT_NEAR(player->RigidBody->velocity().x, c.velocity.x, 1e-4f);
        EXPECT_NEAR(player->RigidBody->velocity().y, c.velocity.y, 1e-4f);
        EXPECT_TRUE(player->IsJump);
        EXPECT_FALSE(player->TryJump);
        // The vectors are compared in order, so the jump sound must come first and the phrase,
        // where there is one, second.
        std::vector<const Sound::SoundModel*> expected{jumpSound.get()};
        if (c.phrase)
            expected.push_back(phraseSound.get());
        EXPECT_EQ(sounds->played, expected);
        jump.Exit();
        EXPECT_EQ(body->colliderScales, c.scales);
        EXPECT_FALSE(player->IsJump);
        EXPECT_EQ(player->RigidBody->interpolation(), Engine::Physics2D::RigidbodyInterpolation2D::Extrapolate);
    }
}

// Covers the two things a wall jump treats differently: held movement input is ignored in the air,
// and the delayed turn must not outlive the state.
TEST_F(LocomotionStatesTest, AWallJumpSteersNotAndItsPendingTurnIsDroppedOnExit) {
    // Right is held while the wall jump pushes left, so any steering would pull the speed away
    // from -4.
    player->TryMoveRight = true;
    player->Speed = 5.0f;
    JumpState jump(*player);
    jump.EnterFromSlideOnWall();
    Frame();
    jump.Update();
    EXPECT_NEAR(player->RigidBody->velocity().x, -4.0f, 1e-4f) << "no air steering";
    jump.Exit();
    // The wait runs after Exit on purpose: a turn still pending would fire within these frames and
    // set IsFliped.
    Frame(30); // past TimeoutChangeSideJump
    EXPECT_FALSE(player->IsFliped);

    // The same JumpState object is used again, so this also checks that Enter() clears the
    // no-steering mode left by the wall jump.
    jump.Enter();
    Frame();
    jump.Update();
    EXPECT_NEAR(player->RigidBody->velocity().x, 5.0f * player->FlyFactor, 1e-4f) << "a ground jump steers";
    jump.Exit();
}

TEST_F(LocomotionStatesTest, ThePausedGameFindsTheWallSlideReadyAtOnce) {
    SlideOnWallState slide(*player);
    slide.Enter();
    EXPECT_FALSE(slide.Ready());
    // At time scale zero game time stands still and a timed wait would never finish, so Ready()
    // has to answer true here without any frame passing.
    Engine::Time::SetTimeScale(0.0);
    EXPECT_TRUE(slide.Ready());
    // The time scale is global. It must return to 1 before the next frames, or they would not
    // count towards the wait, and later tests would inherit the pause.
    Engine::Time::SetTimeScale(1.0);
    Frame(5);
    EXPECT_TRUE(slide.Ready()) << "0.08 s after the start";
    slide.Exit();
}

// Intended as written: the turn-around that ends a blocked roll also runs on every blocked frame before
// MinRollTime, so the hero flips each of those frames.
TEST_F(LocomotionStatesTest, ARollBlockedBeforeItsMinimumTimeTurnsTheHeroEveryFrame) {
    // A target is needed for the roll to last: without one it ends in its first update, as the
    // next test shows.
    body->rollTargetRight = Enemy("Target");
    player->MinRollTime = 0.07f;
    // Both directions are blocked, so the roll is blocked on every frame even though each turn
    // reverses the hero.
    player->BlockMove(BlockMoveLayer::Roll, MoveType::Left, true);
    player->BlockMove(BlockMoveLayer::Roll, MoveType::Right, true);
    RollState roll(*player);
    roll.Enter();
    std::vector<bool> facing;
    // The limit of 10 keeps the loop finite if Ready() never turns true. Ready() is tested before
    // each frame, so the update that ends the roll is still recorded: four updates give four
    // turns, true, false, true, false.
    while (!roll.Ready() && facing.size() < 10) {
        Frame();
        roll.Update();
        facing.push_back(player->IsFliped);
    }
    EXPECT_EQ(facing, (std::vector<bool>{true, false, true, false})) << "ends in the first frame past 0.07 s";
    EXPECT_FLOAT_EQ(player->RigidBody->velocity().x, 0.0f);
    roll.Exit();
}

TEST_F(LocomotionStatesTest, ARollWithoutATargetEndsInItsFirstUpdate) {
    RollState roll(*player);
    roll.Enter();
    EXPECT_FALSE(roll.Ready());
    EXPECT_FALSE(player->TryRoll);
    // Both components start away from zero, so the checks below prove that ending the roll stops
    // the body vertically as well as horizontally.
    player->RigidBody->SetVelocity({5.0f, 1.0f});
    Frame();
    roll.Update();
    EXPECT_TRUE(roll.Ready());
    EXPECT_NEAR(player->RigidBody->velocity().x, 0.0f, 1e-6f);
    EXPECT_NEAR(player->RigidBody->velocity().y, 0.0f, 1e-6f);
    roll.Exit();
}

// A hero with a right beam-stop sensor of two probes.
constexpr const char* BeamStopHeroJson = R"({"objects": [{"name": "Hero", "components": [
  {"type": "Rigidbody2D", "id": 1, "fields": {"gravityScale": 0}},
  {"type": "Player", "id": 2, "fields": {"RigidBody": {"ref": 1}}},
  {"type": "BeamStopChecker", "fields": {"_player": {"ref": 2}, "_typeMove": 1,
                                         "_checkColliders": [{"ref": 3}, {"ref": 4}]}}],
  "children": [{"name": "Near", "components": [{"type": "BeamStopCollider", "id": 3}]},
               {"name": "Far", "components": [{"type": "BeamStopCollider", "id": 4}]}]}]})";

// Checks that the block has memory: it changes only when both probes agree, and with a single
// probe on the beam the previous answer stands.
TEST_F(LocomotionStatesTest, TheBeamStopBlocksWhenBothProbesLoseTheBeamAndReleasesWhenBothFindIt) {
    auto hero = Testing::ReadTemplate(BeamStopHeroJson, "BeamStopHero.prefab.json");
    ASSERT_NE(hero, nullptr);
    Engine::SceneObject* object = Engine::Object::Instantiate(hero.get());
    ASSERT_NE(object, nullptr);
    auto* walker = object->GetComponent<Player>();
    walker->IsInBeamTrigger = true;
    walker->TryMoveRight = true;
    // The probes are looked up on the instantiated object, not the template, because the checker
    // under test watches the instance's own children.
    auto* nearProbe = object->transform().Find("Near")->GetComponent<Game::Level::BeamStopCollider>();
    auto* farProbe = object->transform().Find("Far")->GetComponent<Game::Level::BeamStopCollider>();
    Engine::Physics2D::Collider2D* beam = Enemy("Beam");
    // The checker takes its first reading when it starts, so a frame has to run before the initial
    // block can be seen.
    Frame();
    EXPECT_FALSE(walker->CanBeamMove()) << "no probe on a beam when it starts";

    struct Change {
        const char* what;
        Game::Level::BeamStopCollider* probe;
        bool enters;
        bool canMove;
    };
    // The rows build on one another and must stay in this order. The number of probes on the beam
    // goes 1, 2, 1, 0, 1, and the count of 1 gives blocked, free and blocked again, depending on
    // what came before.
    const Change changes[] = {
        {"one probe finds the beam: still blocked", nearProbe, true, false},
        {"both: released", farProbe, true, true},
        {"one loses it: still free", nearProbe, false, true},
        {"both lost: blocked", farProbe, false, false},
        {"one again: still blocked", farProbe, true, false},
    };
    for (const Change& s : changes) {
        if (s.enters)
            s.probe->OnTriggerEnter2D(*beam);
        else
            s.probe->OnTriggerExit2D(*beam);
        EXPECT_EQ(walker->CanBeamMove(), s.canMove) << s.what;
    }
    // The last row leaves the right side blocked, so a true answer here comes from the changed
    // direction alone.
    walker->TryMoveRight = false;
    walker->TryMoveLeft = true;
    EXPECT_TRUE(walker->CanBeamMove()) << "the other side is not guarded";
}

} // namespace
} // namespace Game::Player::PlayerStateMachine
