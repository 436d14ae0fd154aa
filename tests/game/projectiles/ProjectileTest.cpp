/*
 * Follows a projectile from launch to release: aim, speed and layer at Fire, what stops it, the
 * damage it deals, the explosion, and the return to the pool. The tests spawn from the fixture's
 * pools, fire, and let DrainUntil run frames until the projectile has landed or is pooled.
 * Expected distances and times come from a speed of 40 units a second and frames of 0.02 s, or 0.8
 * units a frame, and most tolerances are about one or two frames wide.
 */
#include "ProjectileScene.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace Game::Projectiles::Testing {
namespace {

constexpr Engine::Vector3 kRight{1.0f, 0.0f, 0.0f};

TEST_F(ProjectileScene, AnUnspentProjectileSwitchesLayerThenDiesAfterItsLifetimeWithoutExploding) {
    Projectile* arrow = Spawn();
    arrow->Fire({0.0f, 0.0f, 0.0f}, kRight);
    EXPECT_EQ(arrow->sceneObject().layer(), PhysicsUtils::GetLayer(GameLayer::ThrowTraps));
    world.Tick(0.02, 8);
    EXPECT_EQ(arrow->sceneObject().layer(), PhysicsUtils::GetLayer(GameLayer::ThrowTraps)) << "0.16 s of 0.175";
    // The ninth frame brings the flight to 0.18 s, past the 0.175 s at which the layer changes.
    world.Tick();
    EXPECT_EQ(arrow->sceneObject().layer(), PhysicsUtils::GetLayer(GameLayer::EnemyWeapon));
    // After 0.18 s the arrow should be near 7.2; the limit of 6 leaves room for one frame's step
    // of 0.8.
    EXPECT_GT(arrow->transform().position().x, 6.0f) << "it flies at 40 units a second";

    // 300 frames are 6 s, enough for the 4 s that a launch without a given lifetime lasts.
    ASSERT_TRUE(Halvo::Testing::DrainUntil([&] { return Pooled(*arrow); }, Within(300)));
    // The arrow was fired before the first frame, so the world's clock also shows how long it has
    // lived.
    EXPECT_NEAR(Engine::Time::time(), 4.0, 0.05) << "released as soon as its lifetime ends";
    EXPECT_FALSE(Explosion(*arrow)->isPlaying());
    EXPECT_EQ(Explosion(*arrow)->particleCount(), 0);
}

TEST_F(ProjectileScene, AHitDealsTheRecordExplodesAndReleasesAfterTheExplosionEvenWhenBlocked) {
    for (bool blocked : {false, true}) {
        SCOPED_TRACE(blocked ? "blocked" : "applied");
        hits.clear();
        HealthController* hero = Unit("hero", 5.0f);
        hero->SetDamageBlock(blocked);
        Projectile* arrow = Spawn();
        arrow->Fire({0.0f, 0.0f, 0.0f}, kRight);
        // The hero's near side is at 4.5 and the arrow's radius is 0.25, so they meet after 4.25
        // units, about 0.11 s or six frames. The limit of 30 is there to end a miss.
        ASSERT_TRUE(Halvo::Testing::DrainUntil([&] { return !Flying(*arrow); }, Within(30)));
        const double hitAt = Engine::Time::time();
        EXPECT_EQ(hero->GetCurrentHealthPoint(), blocked ? 1000.0f : 990.0f);
        EXPECT_EQ(hits.size(), blocked ? 0u : 1u);
        EXPECT_TRUE(Explosion(*arrow)->isPlaying());
        // The hit stops the body at once but leaves the object active, because the explosion is
        // its child and has to play out.
        EXPECT_EQ(arrow->GetComponent<Engine::Physics2D::Rigidbody2D>()->velocity(), Engine::Vector2::zero());
        EXPECT_FALSE(Pooled(*arrow));

        ASSERT_TRUE(Halvo::Testing::DrainUntil([&] { return Pooled(*arrow); }, Within(60)));
        // The tolerance of 0.03 s lets the release come one frame early or late.
        EXPECT_NEAR(Engine::Time::time() - hitAt, 0.5, 0.03) << "the explosion's duration";
        EXPECT_FALSE(Explosion(*arrow)->isPlaying());
        // A hero left over from the first round would stand in the same place as the second one,
        // and the arrow could hit either of them.
        Engine::Object::DestroyImmediate(&hero->sceneObject());
    }
}

TEST_F(ProjectileScene, TriggersIgnoredLayersAndUnlistedCollidersAreFlownThroughButAnySolidStops) {
    // _ignoreLayers is a bit mask with one bit for each layer index. Destructibles has index 1, so
    // the value is 1 << 1, which is 2.
    Projectile* ghost =
        Template("Ghost", R"({"UseRandom": false, "ChangeHP": 10})",
                 R"(, "_ignoreLayers": )" + std::to_string(1 << PhysicsUtils::GetLayer(GameLayer::Destructibles)));
    // The obstacles stand in the order the shot meets them: a trigger at 3, an ignored layer at 5,
    // the decoy at 7 and the wall at 10.
    Box("sensor", 3.0f, true);
    Box("crate", 5.0f, false, GameLayer::Destructibles);
    HealthController* decoy = Unit("decoy", 7.0f);
    // The decoy's own box, the one its health lists, is destroyed below. That leaves the cloak at
    // x = 7: solid and part of a unit, but not listed, so the shot must neither stop there nor
    // deal damage.
    Engine::SceneObject* cloak = Engine::SceneObject::Create("Cloak", &decoy->sceneObject());
    cloak->AddComponent<Engine::Physics2D::BoxCollider2D>()->SetSize({1.0f, 1.0f}); // not a hittable part
    Engine::Object::DestroyImmediate(decoy->sceneObject().GetComponent<Engine::Physics2D::BoxCollider2D>());
    Box("wall", 10.0f);
    Projectile* arrow = Spawn(ghost);
    arrow->Fire({0.0f, 0.0f, 0.0f}, kRight);
    ASSERT_TRUE(Halvo::Testing::DrainUntil([&] { return !Flying(*arrow); }, Within(30)));
    EXPECT_TRUE(hits.empty());
    // The wall's near side is at 9.5 and the radius is 0.25, so contact comes at 9.25. The
    // tolerance is just over one frame's step of 0.8, and even its lower end, 8.4, lies beyond the
    // decoy.
    EXPECT_NEAR(arrow->transform().position().x, 9.25f, 0.85f) << "stopped at the wall";
}

TEST_F(ProjectileScene, ARandomRecordDealsAFreshUnroundedAmountAtEachHit) {
    // A fixed seed gives the same draws on each run, so the check for six different amounts cannot
    // fail by chance.
    Runtime::Random::Shared().InitState(5);
    Projectile* fire = Template("Fire", R"({"UseRandom": true, "MinChangeHP": 10, "MaxChangeHP": 20})");
    Unit("hero", 3.0f);
    for (int i = 0; i < 6; ++i) {
        Projectile* ball = Spawn(fire);
        ball->Fire({0.0f, 0.0f, 0.0f}, kRight);
        // Waiting for the release lets the next Spawn hand out the same copy. Different amounts
        // then show that the draw happens at the hit and is not kept with the copy.
        ASSERT_TRUE(Halvo::Testing::DrainUntil([&] { return Pooled(*ball); }, Within(60)));
    }
    ASSERT_EQ(hits.size(), 6u);
    std::set<float> amounts;
    // A rounded amount equals its own floor, so a single hit with a fraction is enough to show
    // that no rounding takes place.
    bool fraction = false;
    for (const Hit& hit : hits) {
        EXPECT_GE(hit.amount, 10.0f);
        EXPECT_LE(hit.amount, 20.0f);
        amounts.insert(hit.amount);
        fraction = fraction || hit.amount != std::floor(hit.amount);
    }
    EXPECT_EQ(amounts.size(), 6u);
    EXPECT_TRUE(fraction);
}

TEST_F(ProjectileScene, ChangeFunctionsWorkOnTheOutgoingCopyAndTheShooterIsNamed) {
    // Needs both bases: as a Component it can sit on a scene object, and as an IEnemyController it
    // can be passed to Fire.
    struct Shooter : Engine::Component, Units::IEnemyController {};
    Engine::SceneObject* archer = Engine::SceneObject::Create("Archer");
    auto* shooter = archer->AddComponent<Shooter>();
    const Units::IEnemyController* named = nullptr;
    HealthController* hero = Unit("hero", 5.0f);
    // Joins the listener that Unit has already registered. It keeps the controller found in the
    // change, to be compared with the shooter after the hit.
    hero->RegisterReceiveDamageAction(
        HealthController::ReceiveDamageAction([&named](Engine::Vector3, Engine::Vector3, const ChangeHPInfo& change) {
            named = change.EnemyController.Get();
        }));
    Units::ChangeHPFuncList functions;
    // Triples the outgoing amount: 10 becomes 30, and the hero drops from 1000 to 970.
    functions.Register([](ChangeHPInfo& r) -> ChangeHPInfo& {
        r.ChangeHP *= 3.0f;
        return r;
    });
    Projectile* arrow = Spawn();
    // Never fired. It shows that the shooter is written to the fired arrow's record and not to one
    // shared by the copies.
    Projectile* other = Spawn();
    arrow->SetChangeAttackFunc(functions);
    arrow->Fire({0.0f, 0.0f, 0.0f}, kRight, shooter);
    ASSERT_TRUE(Halvo::Testing::DrainUntil([&] { return !Flying(*arrow); }, Within(30)));
    EXPECT_EQ(hero->GetCurrentHealthPoint(), 970.0f);
    EXPECT_EQ(named, shooter);
    EXPECT_EQ(arrow->GetDamageInfo()->ChangeHP, 10.0f) << "the base record is left as it was";
    EXPECT_EQ(other->GetDamageInfo()->EnemyController, nullptr) << "copies of one template keep their own records";
    EXPECT_EQ(proto->GetDamageInfo()->EnemyController, nullptr);
}

TEST_F(ProjectileScene, LaunchesAimAlongTheirDirectionWithTheNegativeRightAxisForward) {
    const Engine::Vector3 directions[] = {
        {1.0f, 0.0f, 0.0f}, {-3.0f, 4.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, -2.0f, 0.0f}};
    for (const Engine::Vector3& dir : directions) {
        SCOPED_TRACE(testing::Message() << dir.x << ", " << dir.y);
        Projectile* arrow = Spawn();
        // No frame runs in this test, so position, rotation and velocity are read just as Fire
        // left them.
        arrow->Fire({1.0f, 2.0f, 0.0f}, dir);
        // The length of the direction must not change the speed: (-3, 4) becomes (-0.6, 0.8),
        // which gives a velocity of (-24, 32).
        const Engine::Vector3 heading = dir.normalized();
        EXPECT_EQ(arrow->transform().position(), Engine::Vector3(1.0f, 2.0f, 0.0f));
        // The projectile's local -x axis is its front, so a shot to the right is turned by half a
        // circle.
        EXPECT_EQ((arrow->transform().rotation() * Engine::Vector3{-1.0f, 0.0f, 0.0f}), heading);
        EXPECT_EQ(arrow->GetComponent<Engine::Physics2D::Rigidbody2D>()->velocity(),
                  Engine::Vector2(heading.x, heading.y) * 40.0f);
    }
    Projectile* still = Spawn();
    // A direction this short counts as none, so the projectile gets no speed instead of a
    // full-speed launch along a meaningless heading.
    still->Fire({0.0f, 0.0f, 0.0f}, {0.000001f, 0.0f, 0.0f});
    EXPECT_EQ(still->GetComponent<Engine::Physics2D::Rigidbody2D>()->velocity(), Engine::Vector2::zero());

    Engine::SceneObject* spout = Engine::SceneObject::Create("Spout");
    spout->transform().SetPosition(Engine::Vector2{4.0f, 4.0f});
    // A quarter turn carries the front axis (-1, 0) to (0, -1), so the shot leaves straight down
    // at 40 units a second.
    spout->transform().SetEulerAngles({0.0f, 0.0f, 90.0f});
    Projectile* trapShot = Spawn();
    trapShot->Fire(spout->transform());
    EXPECT_EQ(trapShot->transform().position(), Engine::Vector3(4.0f, 4.0f, 0.0f));
    EXPECT_EQ(trapShot->transform().rotation(), spout->transform().rotation());
    EXPECT_EQ(trapShot->GetComponent<Engine::Physics2D::Rigidbody2D>()->velocity(), Engine::Vector2(0.0f, -40.0f));
}

TEST_F(ProjectileScene, AFallingFireKeepsItsTemplatesLayerAndItsOwnLifetime) {
    // The layer is set on the template before the spawn, so the copy starts with it. The last
    // check, after the whole flight, finds it unchanged.
    proto->sceneObject().SetLayer(PhysicsUtils::GetLayer(GameLayer::Traps));
    Projectile* fire = Spawn();
    ASSERT_EQ(fire->sceneObject().layer(), PhysicsUtils::GetLayer(GameLayer::Traps));
    fire->Fire({0.0f, 0.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 0.5f);
    ASSERT_TRUE(Halvo::Testing::DrainUntil([&] { return Pooled(*fire); }, Within(60)));
    EXPECT_NEAR(Engine::Time::time(), 0.5, 0.05);
    EXPECT_EQ(fire->sceneObject().layer(), PhysicsUtils::GetLayer(GameLayer::Traps));
}

// The first renderer goes from 5 to 100, and the same shift of 95 moves 7 to 102 and 3 to 98,
// which keeps the parts in their order. The hidden one stays at 50 because its object is inactive.
TEST_F(ProjectileScene, SetSortingOrderRebasesTheActiveRenderersOnTheFirst) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Spear");
    object->AddComponent<Engine::Render::SpriteRenderer>()->SetSortingOrder(5);
    Engine::SceneObject* shaft = Engine::SceneObject::Create("Shaft", object);
    shaft->AddComponent<Engine::Render::SpriteRenderer>()->SetSortingOrder(7);
    Engine::SceneObject* tip = Engine::SceneObject::Create("Tip", object);
    tip->AddComponent<Engine::Render::SpriteRenderer>()->SetSortingOrder(3);
    Engine::SceneObject* hidden = Engine::SceneObject::Create("Hidden", object);
    hidden->AddComponent<Engine::Render::SpriteRenderer>()->SetSortingOrder(50);
    hidden->SetActive(false);
    auto* spear = object->AddComponent<Projectile>();

    spear->SetSortingOrder(100);
    EXPECT_EQ(object->GetComponent<Engine::Render::Renderer>()->sortingOrder(), 100);
    EXPECT_EQ(shaft->GetComponent<Engine::Render::Renderer>()->sortingOrder(), 102);
    EXPECT_EQ(tip->GetComponent<Engine::Render::Renderer>()->sortingOrder(), 98);
    EXPECT_EQ(hidden->GetComponent<Engine::Render::Renderer>()->sortingOrder(), 50);
}

} // namespace
} // namespace Game::Projectiles::Testing
