/*
 * Runs physics on scenes written as JSON text, so the file loader, the component fields and the
 * simulation are checked together. Each test writes a level or template through the fixture, finds
 * or clones the resulting objects, then ticks the fixture's world and compares positions or the
 * journal of contacts. Objects must be loaded before the ticks that are meant to move them. The
 * platform test is parameterised: one level text is completed with different effector fields, and
 * the expected end position follows from them.
 */
#include "PhysicsContent.h"
#include "PhysicsScene.h"

#include "platform/engine/Object.h"
#include "platform/engine/Template.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"

#include <cmath>
#include <string>

using namespace PhysicsTest;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

namespace {

using AuthoredPhysicsTest = PhysicsContentTest;

// A wide static ground whose top is at y = 0 only with its size and offset applied, and a small ball above it
// at x = 3, where a default 1 x 1 ground would not reach.
const char* const kGroundLevel = R"(
  {"name": "Ground", "components": [
    {"type": "Rigidbody2D", "fields": {"bodyType": 2}},
    {"type": "BoxCollider2D", "fields": {"size": [10, 1], "offset": [0, -0.5]}}]},
  {"name": "Ball", "transform": {"localPosition": [3, 2]}, "components": [
    {"type": "Rigidbody2D", "fields": {"gravityScale": 2, "mass": 3}},
    {"type": "CircleCollider2D", "fields": {"radius": 0.25}}]})";

TEST_F(AuthoredPhysicsTest, ABallFromALevelFileComesToRestOnItsGround) {
    LoadLevel("Levels/Ground", kGroundLevel);
    SceneObject* ball = SceneObject::Find("Ball");
    SceneObject* ground = SceneObject::Find("Ground");
    ASSERT_TRUE(ball && ground) << ::testing::PrintToString(log.Messages());

    // 100 steps of 0.02 s make 2 s. At gravity scale 2 the ball needs only about 0.42 s to fall
    // the 1.75 units from y = 2 to y = 0.25, so the rest of the time lets it settle.
    world.Tick(0.02, 100);
    Engine::Vector3 rest = ball->transform().position();
    EXPECT_NEAR(rest.x, 3.0f, 1e-3f);
    EXPECT_NEAR(rest.y, 0.25f, 0.02f) << "resting on the ground's top with its own radius";
    EXPECT_NEAR(ball->GetComponent<Engine::Physics2D::Rigidbody2D>()->velocity().magnitude(), 0.0f, 0.05f);
    EXPECT_EQ(ground->transform().position(), Engine::Vector3(0, 0, 0)) << "the static ground does not move";
}

// A pickup whose only collider is a trigger.
const char* const kCoinTemplate = R"({"objects": [
  {"name": "Coin", "components": [{"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [1, 1]}}]}]})";

TEST_F(AuthoredPhysicsTest, TwoClonesOfATriggerTemplateAreIndependentTriggers) {
    Write("Pickups/Coin.prefab.json", kCoinTemplate);
    // The load path leaves out the ".prefab.json" ending under which the template was written.
    auto* coin = Engine::Resources::Load<Engine::Template>("Pickups/Coin");
    ASSERT_NE(coin, nullptr) << ::testing::PrintToString(log.Messages());
    Journal journal;
    SceneObject* clones[2] = {};
    const char* names[2] = {"coinA", "coinB"};
    // The clones stand at x = 0 and x = 10, far enough apart for the small player box to touch one
    // at a time. Distinct names tell them apart in the journal they share.
    for (int i = 0; i < 2; ++i) {
        clones[i] = Engine::Object::Instantiate(coin, Engine::Vector3(10.0f * static_cast<float>(i), 0, 0),
                                                Engine::Quaternion::identity());
        ASSERT_NE(clones[i], nullptr);
        clones[i]->SetName(names[i]);
        clones[i]->AddComponent<ContactLog>(journal);
    }
    ASSERT_NE(clones[0]->GetComponent<Engine::Physics2D::BoxCollider2D>(),
              clones[1]->GetComponent<Engine::Physics2D::BoxCollider2D>());

    SceneObject* player = Place("player", {0.0f, 0.0f});
    AddBody(player, Engine::Physics2D::RigidbodyType2D::Kinematic);
    AddBox(player, {0.5f, 0.5f});
    world.Tick();
    EXPECT_EQ(journal, (Journal{"coinA trigger-enter player"}));

    journal.clear();
    // Jumping from one coin to the other must end the first overlap and begin the second within a
    // single step, with the exit reported before the enter.
    player->transform().SetPosition(Engine::Vector2{10.0f, 0.0f});
    world.Tick();
    EXPECT_EQ(journal, (Journal{"coinA trigger-exit player", "coinB trigger-enter player"}));
}

struct PlatformCase {
    const char* name;
    // A complete JSON object, spliced into the level text as the value of "fields".
    const char* effectorFields;
    bool passes; // the body rising from below ends above the platform
};

class AuthoredPlatformTest : public PhysicsContentTest, public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(AuthoredPlatformTest, ABodyRisingFromBelowPassesOnlyAOneWayPlatform) {
    const PlatformCase& platform = GetParam();
    // The platform covers y from -0.25 to 0.25. The jumper starts at y = -2 without gravity, so
    // nothing but a contact can change its upward speed.
    LoadLevel("Levels/Platform", std::string(R"(
      {"name": "Platform", "components": [
        {"type": "BoxCollider2D", "fields": {"size": [4, 0.5]}},
        {"type": "PlatformEffector2D", "fields": )") +
                                     platform.effectorFields + R"(}]},
      {"name": "Jumper", "transform": {"localPosition": [0, -2]}, "components": [
        {"type": "Rigidbody2D", "fields": {"gravityScale": 0}},
        {"type": "CircleCollider2D", "fields": {"radius": 0.25}}]})");
    SceneObject* jumper = SceneObject::Find("Jumper");
    ASSERT_NE(jumper, nullptr) << ::testing::PrintToString(log.Messages());
    jumper->GetComponent<Engine::Physics2D::Rigidbody2D>()->SetVelocity({0.0f, 5.0f});

    world.Tick(0.02, 50); // a second: 5 units of rise unhindered
    float y = jumper->transform().position().y;
    // Unhindered, the jumper goes from -2 to about 3, well over 2. Under a solid platform its
    // centre stops near -0.25 - 0.25 = -0.5, which is below the limit of -0.4.
    if (platform.passes)
        EXPECT_GT(y, 2.0f);
    else
        EXPECT_LT(y, -0.4f) << "stopped under the platform's bottom at -0.25";
}

INSTANTIATE_TEST_SUITE_P(Physics, AuthoredPlatformTest,
                         ::testing::Values(PlatformCase{"OneWay", R"({"useOneWay": true, "surfaceArc": 180})", true},
                                           PlatformCase{"Solid", R"({"useOneWay": false})", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
