/*
 * Shoots arrows from a bow through the level's projectile pools and checks their heading, the
 * cases in which nothing is fired, and the damage and shooter an arrow carries. The fixture builds
 * a prototype arrow, an archer with a bow and a bare target object. Initialize hands the weapon
 * its pools, prototype and base before SpawnProjectile is called, and fired arrows are found as
 * children of the thrown transform.
 */
#include "WeaponScene.h"

#include "game/projectiles/ProjectilePools.h"
#include "game/units/weapons/RangeWeaponDamager.h"
#include "platform/physics2d/CircleCollider2D.h"

#include <gtest/gtest.h>

#include <optional>

namespace Game::Units::Weapons::Testing {
namespace {

using Engine::Behaviour::SharedVariable;
using Engine::Behaviour::TransformRef;

// An archer whose base stands at the origin and whose bow is 1 unit above it, shooting from the level's pools.
class RangeWeaponDamagerTest : public WeaponScene {
protected:
    RangeWeaponDamagerTest() {
        thrown = &Engine::SceneObject::Create("Thrown")->transform();
        // Built here rather than in the member list because the pools need the thrown transform,
        // which is why the member is an optional.
        pools.emplace(thrown);
        Engine::SceneObject* arrow = Engine::SceneObject::Create("Arrow");
        // The prototype is itself an object in the scene with a trigger, so it is kept far below
        // everything the tests place.
        arrow->transform().SetPosition(Engine::Vector2{0.0f, -50.0f});
        // Without gravity an arrow keeps its height, so one shot level from the bow stays at y 1.
        arrow->AddComponent<Engine::Physics2D::Rigidbody2D>()->SetGravityScale(0.0f);
        arrow->AddComponent<Engine::Physics2D::CircleCollider2D>()->SetIsTrigger(true);
        proto = arrow->AddComponent<Projectiles::Projectile>();

        archer = Engine::SceneObject::Create("Archer");
        Engine::SceneObject* bow = Engine::SceneObject::Create("Bow", archer);
        bow->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        range = bow->AddComponent<RangeWeaponDamager>();
        target = Engine::SceneObject::Create("Target");
    }

    // The velocity of the arrow shot at a target standing at `targetAt`, or none when nothing was fired.
    std::optional<Engine::Vector2> Shoot(Engine::Vector3 targetAt, bool flipValue, bool alwaysInChest = false) {
        range->Initialize(&*pools, proto, &archer->transform(), alwaysInChest, 0);
        target->transform().SetPosition(targetAt);
        SharedVariable<TransformRef> targetVariable("Target", TransformRef(&target->transform()));
        SharedVariable<bool> flip("Flip", flipValue);
        // No frame passes between shots, so earlier arrows are still out and each shot must add
        // one child; the last child is then the arrow just fired.
        const auto before = thrown->childCount();
        if (!range->SpawnProjectile(&targetVariable, targetAt, &flip, nullptr))
            return std::nullopt;
        EXPECT_EQ(thrown->childCount(), before + 1);
        auto* fired = thrown->GetChild(thrown->childCount() - 1)->GetComponent<Projectiles::Projectile>();
        return fired->GetComponent<Engine::Physics2D::Rigidbody2D>()->velocity();
    }

    Engine::Transform* thrown = nullptr;
    std::optional<Projectiles::ProjectilePools> pools;
    Projectiles::Projectile* proto = nullptr;
    Engine::SceneObject* archer = nullptr;
    RangeWeaponDamager* range = nullptr;
    Engine::SceneObject* target = nullptr;
};

// At the target means from the bow: (3, 5) less (0, 1) is (3, 4), of length 5, hence (0.6, 0.8).
// That case has flip off, which would otherwise send the arrow towards -x, so it also shows that
// flip is ignored there. In the two sideways cases the target stands on the side opposite to the
// shot: 3 units across are mirrored to the side flip names, with a rise of 1.
TEST_F(RangeWeaponDamagerTest, ShotsGoStraightAtFarAboveTargetsAndSidewaysAsFlipSaysOtherwise) {
    struct Case {
        const char* name;
        Engine::Vector3 targetAt;
        bool flip;
        bool alwaysInChest;
        Engine::Vector2 heading;
    };
    // From the bow at (0, 1): speed 40 along the heading.
    const Case cases[] = {
        {"5 above the base: at the target", {3.0f, 5.0f, 0.0f}, false, false, {0.6f, 0.8f}},
        {"4 below the base: at the target", {0.0f, -4.0f, 0.0f}, true, false, {0.0f, -1.0f}},
        {"1 above, flip: towards +x", {-3.0f, 1.0f, 0.0f}, true, false, Engine::Vector2{3.0f, 1.0f}.normalized()},
        {"1 above, no flip: towards -x", {3.0f, 1.0f, 0.0f}, false, false, Engine::Vector2{-3.0f, 1.0f}.normalized()},
        {"always at the chest", {3.0f, 1.0f, 0.0f}, true, true, {1.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto velocity = Shoot(c.targetAt, c.flip, c.alwaysInChest);
        ASSERT_TRUE(velocity);
        // The heading has length 1, so the speed scales it directly: the first case expects (24,
        // 32).
        EXPECT_NEAR(velocity->x, c.heading.x * 40.0f, 1e-3f);
        EXPECT_NEAR(velocity->y, c.heading.y * 40.0f, 1e-3f);
    }
}

TEST_F(RangeWeaponDamagerTest, NoTargetFiresNothing) {
    // The weapon is fully set up, so the missing target is the only reason left for a refusal.
    range->Initialize(&*pools, proto, &archer->transform(), false, 0);
    SharedVariable<TransformRef> empty("Target");
    SharedVariable<bool> flip("Flip", true);
    EXPECT_FALSE(range->SpawnProjectile(nullptr, {}, &flip, nullptr));
    EXPECT_FALSE(range->SpawnProjectile(&empty, {}, &flip, nullptr));
    SharedVariable<TransformRef> gone("Target", TransformRef(&target->transform()));
    // Destroyed at once rather than later in the frame, so the variable refers to a target that is
    // already gone when the shot is tried.
    Engine::Object::DestroyImmediate(target);
    EXPECT_FALSE(range->SpawnProjectile(&gone, {}, &flip, nullptr));
    // A refused shot must not leave an arrow behind under the thrown transform either.
    EXPECT_EQ(thrown->childCount(), 0);
}

TEST_F(RangeWeaponDamagerTest, AShotCarriesTheChangeFunctionsOfItsMomentAndTheShooter) {
    // Has no behaviour of its own; the test only compares its address with the attacker the hero
    // is told of.
    struct Shooter : Engine::Component, IEnemyController {};
    auto* shooter = archer->AddComponent<Shooter>();
    proto->SetDamageInfo(
        std::make_shared<ChangeHPInfo>(nullptr, ReasonChangeHP::Enemy, TypeChangeHP::Decrease, 10.0f, 10.0f, nullptr));
    // Changes the record in place and hands the same one back, so every registration doubles the
    // amount once more.
    const ChangeHPFunc doubled = [](ChangeHPInfo& r) -> ChangeHPInfo& {
        r.ChangeHP *= 2.0f;
        return r;
    };
    range->RegisterChangeAttackFunc(doubled);
    // Aiming at the chest gives a level shot from the bow at (0, 1) to the hero at (6, 1).
    range->Initialize(&*pools, proto, &archer->transform(), true, 0);

    HealthController* hero = Unit("hero", GameLayer::Player);
    const IEnemyController* attacker = nullptr;
    // A journal entry holds only the name and the amount, so the shooter is picked up from the
    // change record itself.
    hero->RegisterReceiveDamageAction(HealthController::ReceiveDamageAction(
        [&attacker](Engine::Vector3, Engine::Vector3, const ChangeHPInfo& change) {
            attacker = change.EnemyController.Get();
        }));
    MoveTo(hero, 6.0f, 1.0f);
    // The target is just a mark to aim at; the hero standing on the same spot takes the blow.
    target->transform().SetPosition(Engine::Vector2{6.0f, 1.0f});
    SharedVariable<TransformRef> targetVariable("Target", TransformRef(&target->transform()));
    SharedVariable<bool> flip("Flip", true);
    ASSERT_TRUE(range->SpawnProjectile(&targetVariable, {6.0f, 1.0f, 0.0f}, &flip, shooter));
    range->RegisterChangeAttackFunc(doubled); // too late for the arrow in the air
    ASSERT_TRUE(Halvo::Testing::DrainUntil([&] { return !journal.empty(); }, Within(50)));
    // One doubling of the prototype's 10 gives 20; 40 would mean that the function registered
    // after the shot had counted too.
    EXPECT_EQ(TakeJournal(), Journal{"hero 20"});
    EXPECT_EQ(attacker, shooter);
}

} // namespace
} // namespace Game::Units::Weapons::Testing
