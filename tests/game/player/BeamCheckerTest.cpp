/*
 * Places a kinematic hero at chosen points around the level's beam and checks, after each physics
 * step, whether the beam is caught, kept or let go. The flag and the path on the hero are checked
 * together, and the beam's closest point gives the slope. The last test watches the sensor's box
 * itself.
 */
#include "tests/game/player/TestLevel.h"

#include "platform/physics2d/BoxCollider2D.h"
#include "platform/terrain/TerrainPath.h"

namespace Game::Player::Testing {
namespace {

using BeamCheckerTest = TestLevel;

// The beam sensor is 1.9 above the feet; at x = 40.5 the beam's descending segment, from (39, 5) to (42, 3), is at
// y = 4.
TEST_F(BeamCheckerTest, AnAirborneHeroCatchesTheBeamAndReadsItsSlope) {
    Player* hero = SpawnHero({40.5f, 2.1f}, 0.0f, kKinematic);
    auto* beam = LevelObject<Engine::Terrain::TerrainPath>("Beam");
    ASSERT_TRUE(hero && beam);
    PhysicsController& body = Body(*hero);
    Step();
    EXPECT_TRUE(hero->IsInBeamTrigger);
    EXPECT_EQ(hero->GetBeamPath(), beam);
    const Engine::Terrain::TerrainHit hit = beam->GetClosestPoint(body.GetBeamPosition());
    EXPECT_EQ(hit.pathSegment, 1) << "on the descending segment";
    // The segment runs along (3, -2), so its upward normal is (2, 3) divided by its length, the
    // root of 13: about (0.555, 0.832).
    EXPECT_NEAR(hit.normal.x, 2.0f / std::sqrt(13.0f), 1e-4f) << "the normal leans with the slope";
    EXPECT_NEAR(hit.normal.y, 3.0f / std::sqrt(13.0f), 1e-4f);

    // The sensor is now at 3.1 + 1.9 = 5, the height at which the descending segment begins.
    Teleport(*hero, {37.5f, 3.1f});
    Step();
    EXPECT_EQ(hero->GetBeamPath(), beam) << "held along the level part";
    EXPECT_EQ(beam->GetClosestPoint(body.GetBeamPosition()).pathSegment, 0);

    Teleport(*hero, {47.0f, 3.1f});
    Step();
    EXPECT_FALSE(hero->IsInBeamTrigger);
    EXPECT_EQ(hero->GetBeamPath(), nullptr);
}

TEST_F(BeamCheckerTest, AGroundedOrJumpingHeroCatchesNoNewBeamButKeepsItsBeam) {
    Player* hero = SpawnHero({40.5f, 2.1f}, 0.0f, kKinematic);
    auto* beam = LevelObject<Engine::Terrain::TerrainPath>("Beam");
    ASSERT_TRUE(hero && beam);
    hero->IsJump = true;
    Step(2);
    EXPECT_FALSE(hero->IsInBeamTrigger);
    EXPECT_EQ(hero->GetBeamPath(), nullptr);
    // The hero has not moved since it spawned, so its sensor already overlaps the beam. Clearing
    // the flag must be enough; a catch made on first contact alone would miss it.
    hero->IsJump = false;
    Step();
    EXPECT_EQ(hero->GetBeamPath(), beam);
    hero->IsGrounded = true;
    Step();
    EXPECT_EQ(hero->GetBeamPath(), beam);
    EXPECT_TRUE(hero->IsInBeamTrigger);
}

TEST_F(BeamCheckerTest, AFastFallStretchesTheBoxForThatFrame) {
    Player* hero = SpawnHero({0.0f, 8.0f}, 0.0f, kKinematic);
    ASSERT_NE(hero, nullptr);
    auto* box = Sensor<Engine::Physics2D::BoxCollider2D>(*hero, "BeamSensor");
    Step();
    ASSERT_NEAR(box->size().y, 0.4f, 1e-6f);
    Teleport(*hero, {0.0f, 7.8f});
    Step();
    EXPECT_NEAR(box->size().y, 0.4f, 1e-6f) << "0.2 is within the box";
    // A fall of 1.2 in one step would carry a box 0.4 high clean past a thin beam, hence the
    // stretch to 1.32.
    Teleport(*hero, {0.0f, 6.6f});
    Step();
    EXPECT_NEAR(box->size().y, 1.2f * 1.1f, 1e-4f) << "1.2 fallen, with a 10 % margin";
    EXPECT_NEAR(box->size().x, 0.4f, 1e-6f);
    Step();
    EXPECT_NEAR(box->size().y, 0.4f, 1e-6f) << "back without a fall";
}

} // namespace
} // namespace Game::Player::Testing
