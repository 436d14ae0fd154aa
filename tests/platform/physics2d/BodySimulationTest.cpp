/*
 * Checks how bodies move under gravity, impulses, drag, teleports, moving platforms and one-way
 * platforms. Most tests build a small scene in a fresh TestWorld, tick it in steps of 0.02 s and
 * compare the outcome with a value worked out by hand, within a tolerance for stepwise integration
 * and contact softness. Where several variants matter, a local table of cases is looped over, with
 * a new world for each so that no body or setting carries over. The last test asks the platform
 * effector directly which contact normals it accepts, without stepping.
 */
#include "PhysicsScene.h"

#include "platform/physics2d/EdgeCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/PlatformEffector2D.h"
#include "platform/physics2d/PolygonCollider2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

using namespace PhysicsTest;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Physics2D::ForceMode2D;
using Engine::Physics2D::Rigidbody2D;
using Engine::Physics2D::RigidbodyType2D;

namespace {

// World height of the object's origin, read from the transform, so it shows what the simulation
// has written back to the scene.
float Y(const SceneObject* object) {
    return object->transform().position().y;
}

TEST(BodySimulationTest, ABodyComesToRestOnEveryKindOfGround) {
    struct Case {
        const char* name;
        std::function<void(SceneObject*)> makeGround; // top surface at y = 0
    } cases[] = {
        {"edge",
         [](SceneObject* g) {
             g->AddComponent<Engine::Physics2D::EdgeCollider2D>()->SetPoints({{-5, 0}, {0, 0}, {5, 0}});
         }},
        {"box",
         [](SceneObject* g) {
             // The box is centred on its object, so an offset of half its height brings the top
             // down to y = 0.
             AddBox(g, {10.0f, 1.0f})->SetOffset({0.0f, -0.5f});
         }},
        {"concave polygon",
         [](SceneObject* g) {
             // A floor with a pit well away from the crate.
             g->AddComponent<Engine::Physics2D::PolygonCollider2D>()->SetPoints(
                 {{-5, 0}, {-5, -2}, {5, -2}, {5, 0}, {4, 0}, {4, -1}, {3, -1}, {3, 0}});
         }},
    };
    for (const Case& c : cases) {
        Halvo::Testing::TestWorld world;
        c.makeGround(SceneObject::Create("ground"));
        SceneObject* crate = Place("crate", {0.0f, 3.0f});
        Rigidbody2D* body = AddBody(crate);
        AddBox(crate, {1.0f, 1.0f});
        // 2.4 s in all. The crate's underside falls 2.5 units in about 0.7 s, which leaves the
        // remainder for coming to rest with its centre half a side, 0.5, above the ground.
        world.Tick(0.02, 120);
        EXPECT_NEAR(Y(crate), 0.5f, 0.03f) << c.name;
        EXPECT_NEAR(body->velocity().y, 0.0f, 0.05f) << c.name;
    }
}

TEST(BodySimulationTest, GravityScaleScalesTheFall) {
    Halvo::Testing::TestWorld world;
    SceneObject* objects[3];
    const float scales[3] = {0.0f, 1.0f, 2.0f};
    for (int i = 0; i < 3; ++i) {
        // Bodies 3 units apart with boxes 1 unit wide cannot touch, so each falls on its own.
        objects[i] = Place("body", {static_cast<float>(i) * 3.0f, 10.0f});
        AddBody(objects[i], RigidbodyType2D::Dynamic, scales[i]);
        AddBox(objects[i], {1.0f, 1.0f});
    }
    world.Tick(0.02, 25);
    float fall1 = 10.0f - Y(objects[1]);
    EXPECT_FLOAT_EQ(Y(objects[0]), 10.0f);
    // Half a second of free fall is 0.5 x 9.81 x 0.5², about 1.23 units. Adding up 25 discrete
    // steps can differ from that by about 0.05, hence the wide tolerance. The comparison with
    // scale 2 below can be strict, since both bodies go through the same steps.
    EXPECT_NEAR(fall1, 0.5f * 9.81f * 0.25f, 0.1f);
    EXPECT_NEAR(10.0f - Y(objects[2]), 2.0f * fall1, 1e-3f);
}

TEST(BodySimulationTest, ImpulsesChangeVelocityByImpulseOverMass) {
    struct Case {
        float mass;
        bool beforeFirstStep; // the body does not exist yet: the impulse waits for it
    } cases[] = {{1.0f, false}, {2.0f, false}, {4.0f, true}};
    for (const Case& c : cases) {
        Halvo::Testing::TestWorld world;
        SceneObject* object = Place("body", {0.0f, 0.0f});
        Rigidbody2D* body = AddBody(object, RigidbodyType2D::Dynamic, 0.0f);
        AddBox(object, {0.5f, 2.0f}); // the mass ignores the size
        body->SetMass(c.mass);
        if (!c.beforeFirstStep)
            world.Tick();
        // With gravity off, the impulse is the only source of velocity: 4 units give 4, 2 and 1
        // for masses 1, 2 and 4.
        body->AddForce({0.0f, 4.0f}, ForceMode2D::Impulse);
        world.Tick();
        EXPECT_NEAR(body->velocity().y, 4.0f / c.mass, 1e-4f) << c.mass;
    }
    Halvo::Testing::TestWorld world;
    Rigidbody2D* body = AddBody(Place("body", {0.0f, 0.0f}));
    // A mass of zero is refused at the call, as it would leave impulse over mass undefined.
    EXPECT_THROW(body->SetMass(0.0f), std::invalid_argument);
}

TEST(BodySimulationTest, DragSlowsTheBodyEachStep) {
    // (drag, set before the body exists): each 0.02 s step divides the velocity by 1 + 0.02 x drag.
    struct Case {
        float drag;
        bool beforeFirstStep;
    } cases[] = {{0.0f, false}, {2.0f, true}, {5.0f, false}};
    for (const Case& c : cases) {
        Halvo::Testing::TestWorld world;
        Rigidbody2D* body = AddBody(Place("body", {0.0f, 0.0f}), RigidbodyType2D::Dynamic, 0.0f);
        if (!c.beforeFirstStep)
            world.Tick();
        body->SetDrag(c.drag);
        body->SetVelocity({4.0f, 0.0f});
        world.Tick(0.02, 10);
        // After 10 steps, drag 2 leaves 4 / 1.04^10, about 2.70, and drag 5 leaves 4 / 1.1^10,
        // about 1.54. Without drag the speed stays 4.
        EXPECT_NEAR(body->velocity().x, 4.0f / std::pow(1.0f + 0.02f * c.drag, 10.0f), 0.02f) << c.drag;
        EXPECT_FLOAT_EQ(body->drag(), c.drag);
    }
    Halvo::Testing::TestWorld world;
    Rigidbody2D* body = AddBody(Place("body", {0.0f, 0.0f}));
    EXPECT_THROW(body->SetDrag(-1.0f), std::invalid_argument);
}

TEST(BodySimulationTest, FreezeRotationKeepsTheBodyUpright) {
    for (bool freeze : {false, true}) {
        Halvo::Testing::TestWorld world;
        SceneObject* object = Place("body", {0.0f, 0.0f});
        Rigidbody2D* body = AddBody(object, RigidbodyType2D::Dynamic, 0.0f);
        AddBox(object, {1.0f, 1.0f});
        body->SetFreezeRotation(freeze);
        world.Tick();
        body->AddTorque(1.0f, ForceMode2D::Impulse);
        world.Tick(0.02, 5);
        // Comparing each condition with the flag checks both directions: a frozen body must not
        // turn, and a free one must, which proves that the torque took effect.
        EXPECT_EQ(body->angularVelocity() == 0.0f, freeze);
        EXPECT_EQ(std::fabs(body->rotation()) < 1e-4f, freeze);
    }
}

TEST(BodySimulationTest, MovingTheTransformTeleportsTheBody) {
    Halvo::Testing::TestWorld world;
    SceneObject* object = Place("body", {0.0f, 0.0f});
    Rigidbody2D* body = AddBody(object, RigidbodyType2D::Dynamic, 0.0f);
    AddBox(object, {1.0f, 1.0f});
    body->SetVelocity({1.0f, 0.0f});
    world.Tick(0.02, 5);
    // 5 steps of 0.02 s at speed 1 cover 0.1 units.
    EXPECT_NEAR(body->position().x, 0.1f, 1e-4f);

    object->transform().SetPosition(Engine::Vector2{10.0f, 10.0f});
    world.Tick();
    // The body takes over the new position and then still makes its own step: 10 + 1 x 0.02 =
    // 10.02. The velocity survives the teleport.
    EXPECT_NEAR(body->position().x, 10.02f, 1e-4f);
    EXPECT_NEAR(body->position().y, 10.0f, 1e-4f);
    EXPECT_NEAR(body->velocity().x, 1.0f, 1e-4f);
}

TEST(BodySimulationTest, AnUnsimulatedBodyStaysPut) {
    Halvo::Testing::TestWorld world;
    SceneObject* object = Place("body", {0.0f, 5.0f});
    Rigidbody2D* body = AddBody(object);
    AddBox(object, {1.0f, 1.0f});
    body->SetSimulated(false);
    world.Tick(0.02, 10);
    EXPECT_FLOAT_EQ(Y(object), 5.0f);
    // Switching simulation back on lets the same body start to fall from where it was held.
    body->SetSimulated(true);
    world.Tick(0.02, 10);
    EXPECT_LT(Y(object), 5.0f);
}

TEST(BodySimulationTest, ChildCollidersMoveWithTheirAncestorsBody) {
    Halvo::Testing::TestWorld world;
    AddBox(Place("ground", {0.0f, -0.5f}), {10.0f, 1.0f});
    SceneObject* hero = Place("hero", {0.0f, 3.0f});
    Rigidbody2D* body = AddBody(hero);
    // Only the parent has a body. The child's box must attach to it and support it, so the feet
    // rest at 0.5 and the hero stays one unit higher, at 1.5.
    SceneObject* feet = Place("feet", {0.0f, 2.0f}, hero); // one below the root
    auto* feetBox = AddBox(feet, {1.0f, 1.0f});
    world.Tick(0.02, 120);
    EXPECT_EQ(feetBox->attachedRigidbody(), body);
    EXPECT_NEAR(Y(hero), 1.5f, 0.03f);
    EXPECT_NEAR(Y(feet), 0.5f, 0.03f);
}

// A kinematic platform moved by MovePosition in every fixed step, with a crate riding on it.
class PlatformMover : public Engine::Component {
public:
    explicit PlatformMover(Engine::Vector2 velocity)
        : _velocity(velocity) {}

protected:
    void FixedUpdate() override {
        // Needs a Rigidbody2D on the same object, as the result is used without a check.
        auto* body = GetComponent<Rigidbody2D>();
        // The factor 0.02 must equal the step length passed to Tick, otherwise the platform would
        // not travel at _velocity units per second.
        body->MovePosition(body->position() + _velocity * 0.02f);
    }

private:
    Engine::Vector2 _velocity;
};

TEST(BodySimulationTest, AKinematicPlatformCarriesItsRider) {
    struct Case {
        const char* name;
        Engine::Vector2 velocity;
    } cases[] = {{"sideways", {1.0f, 0.0f}}, {"up", {0.0f, 1.0f}}};
    for (const Case& c : cases) {
        Halvo::Testing::TestWorld world;
        SceneObject* platform = Place("platform", {0.0f, 0.0f});
        Rigidbody2D* platformBody = AddBody(platform, RigidbodyType2D::Kinematic);
        AddBox(platform, {4.0f, 0.5f});
        // 0.75 is half the platform's height plus half the crate's, 0.25 + 0.5, so the crate
        // starts out touching the platform.
        SceneObject* crate = Place("crate", {0.0f, 0.75f});
        AddBody(crate);
        AddBox(crate, {1.0f, 1.0f});
        world.Tick(0.02, 25); // settle

        Engine::Vector2 start = Engine::Vector2(crate->transform().position());
        // The mover is added only after settling, so the distances measured below come from the
        // ride alone. 50 steps of 0.02 s make one second, and each axis should move by its
        // velocity.
        platform->AddComponent<PlatformMover>(c.velocity);
        world.Tick(0.02, 50);
        // The platform started at the origin, so its position is also its displacement.
        Engine::Vector2 platformMoved = Engine::Vector2(platform->transform().position());
        Engine::Vector2 crateMoved = Engine::Vector2(crate->transform().position()) - start;
        EXPECT_NEAR(platformMoved.x, c.velocity.x, 1e-4f) << c.name;
        EXPECT_NEAR(platformMoved.y, c.velocity.y, 1e-4f) << c.name;
        // MovePosition must not leave a velocity behind on the kinematic body once the step is
        // over.
        EXPECT_EQ(platformBody->velocity(), Engine::Vector2::zero()) << c.name; // the game's velocity is back
        // Friction needs a moment to take the crate along; lifting is immediate.
        EXPECT_NEAR(crateMoved.x, c.velocity.x, 0.2f) << c.name;
        EXPECT_NEAR(crateMoved.y, c.velocity.y, 0.03f) << c.name;
    }
}

TEST(BodySimulationTest, AOneWayPlatformLetsABodyUpThroughAndHoldsItOnTop) {
    for (bool oneWay : {true, false}) {
        Halvo::Testing::TestWorld world;
        Journal journal;
        SceneObject* platform = Place("platform", {0.0f, 2.0f});
        AddBox(platform, {4.0f, 0.2f});
        if (oneWay)
            platform->AddComponent<Engine::Physics2D::PlatformEffector2D>();
        SceneObject* ball = Place("ball", {0.0f, 0.0f});
        Rigidbody2D* body = AddBody(ball);
        ball->AddComponent<Engine::Physics2D::CircleCollider2D>()->SetRadius(0.25f);
        ball->AddComponent<ContactLog>(journal);
        body->SetVelocity({0.0f, 9.0f}); // rises about 4 m
        // 3 s are enough for the whole flight: about 0.9 s up to the peak near 4.1, then about 0.6
        // s down to the platform.
        world.Tick(0.02, 150);
        if (oneWay) {
            // The platform's top is at 2 + 0.1 = 2.1, and the ball's radius of 0.25 puts its
            // centre at 2.35. A single enter shows that the passage upwards was not reported as a
            // collision.
            EXPECT_NEAR(Y(ball), 2.35f, 0.03f);
            EXPECT_EQ(With(journal, "collision-enter"), (Journal{"ball collision-enter platform"}));
        } else {
            EXPECT_LT(Y(ball), 1.9f); // bounced off the underside
        }
    }
}

TEST(PlatformEffectorTest, AcceptsContactsWithinTheSurfaceArcAroundItsUp) {
    Halvo::Testing::TestWorld world;
    SceneObject* platform = SceneObject::Create("platform");
    auto* effector = platform->AddComponent<Engine::Physics2D::PlatformEffector2D>();
    // A contact counts when its normal lies within half the arc of the platform's up. The diagonal
    // normal is 45 degrees off, so an arc of 180 accepts it and an arc of 60, with 30 degrees to
    // each side, does not. A sideways normal, exactly 90 degrees off, is refused at arc 180.
    // Turning the platform by 180 degrees turns its up as well, so the downward normal becomes the
    // accepted one.
    struct Case {
        float arc, rotation, nx, ny;
        bool solid;
    } cases[] = {
        {180, 0, 0, 1, true},       {180, 0, 0, -1, false},     {180, 0, 1, 0, false},
        {180, 0, 0.7f, 0.7f, true}, {60, 0, 0.7f, 0.7f, false}, {180, 180, 0, -1, true},
    };
    for (const Case& c : cases) {
        effector->SetSurfaceArc(c.arc);
        platform->transform().SetEulerAngles({0.0f, 0.0f, c.rotation});
        EXPECT_EQ(effector->AcceptsContact(c.nx, c.ny), c.solid) << c.arc << " " << c.rotation << " " << c.nx;
    }
    effector->SetUseOneWay(false);
    EXPECT_TRUE(effector->AcceptsContact(0.0f, -1.0f));
}

} // namespace
