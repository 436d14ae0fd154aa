/*
 * Plays a bunny's jump attack through its phases and checks what it changes and gives back. The
 * jump starts with the animator's Phase_1 event, rises for a second, falls armed for another and
 * lands; tests move time with Seconds and sample the weapon, marks, dust and collision settings.
 * Two kinds of setting are involved: a layer-wide one shared by all bunnies, and one between a
 * single bunny and the hero. The shared one has to last until the last jumper is down, so the
 * final test ends one of two overlapping jumps early in several ways.
 */
#include "data/tables/EnemyData.h"
#include "game/shared/GameModifiers.h"
#include "game/sources/utilites/PhysicsUtils.h"
#include "game/units/HealthController.h"
#include "game/units/enemies/BunnySuperAttackController.h"
#include "game/units/enemies/EnemySettings.h"
#include "game/units/enemies/ISuperAttackHelper.h"
#include "game/units/enemies/Registration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Game::Units::Enemies::SuperAttack {
namespace {

using Assets::Sources::Game::Utilites::GameLayer;
using Assets::Sources::Game::Utilites::PhysicsUtils;

// The enemy's side of a super attack: the hero's collider the test hands it, or none.
class TargetDouble : public Engine::Component, public ISuperAttackHelper {
public:
    // An empty reference gives null, which stands for an enemy without a target.
    Engine::Physics2D::Collider2D* GetTargetCollider() override { return target.Get(); }
    Engine::ObjectRef<Engine::Physics2D::Collider2D> target;
};

// A bunny as a spawn point leaves it: the enemy's body (collider, health, the enemy's super-attack side) with the
// skeleton under it at (0, -1), which carries the settings and the super attack with its weapon, marks, carrot
// (2 up) and landing dust.
constexpr const char* BunnyJson = R"({"objects": [{"name": "Bunny", "layer": 6, "components": [
    {"type": "BoxCollider2D", "fields": {"size": [1, 2]}},
    {"type": "HealthController"},
    {"type": "Test.TargetDouble"}],
  "children": [{"name": "Skeleton", "id": 10, "transform": {"localPosition": [0, -1]}, "components": [
      {"type": "EnemySettings", "fields": {"SkeletonPosition": [0, -1]}},
      {"type": "BunnySuperAttackController", "fields": {
        "_root": {"ref": 10}, "_weapon": {"ref": 21}, "_rootAimMarker": {"ref": 30}, "_aimMarker": {"ref": 31},
        "_landingEffect": {"ref": 41}, "_currot": {"ref": 51}}}],
    "children": [
      {"name": "SuperWeapon", "layer": 10, "components": [
        {"type": "BoxCollider2D", "fields": {"isTrigger": true}}, {"type": "WeaponDamager", "id": 21}]},
      {"name": "AimRoot", "id": 30, "children": [{"name": "Aim", "id": 31, "children": [
        {"name": "Ring", "components": [{"type": "SpriteRenderer"}]},
        {"name": "Cross", "components": [{"type": "SpriteRenderer"}]}]}]},
      {"name": "Landing", "components": [{"type": "ParticleSystem", "id": 41}]},
      {"name": "Carrot", "transform": {"localPosition": [0, 2]}, "components": [
        {"type": "SpriteRenderer", "id": 51}]}]}]}]})";

// Seconds per frame, so 50 frames make a second.
constexpr double Frame = 0.02;

// Pointers into one instance, gathered for the checks. None of them may be used once the object is
// destroyed.
struct Bunny {
    Engine::SceneObject* object = nullptr;
    HealthController* health = nullptr;
    BunnySuperAttackController* attack = nullptr;
    EnemySettings* settings = nullptr;
    Engine::Physics2D::Collider2D* collider = nullptr;
    Weapons::WeaponDamager* weapon = nullptr;
    Engine::Transform* skeleton = nullptr;

    Engine::Render::SpriteRenderer* Sprite(const std::string& name) const {
        // Searches inactive objects too, because the marks are switched off before the jump and a
        // test wants to look at them then.
        for (auto* sprite : object->GetComponentsInChildren<Engine::Render::SpriteRenderer>(true))
            if (sprite->sceneObject().name() == name)
                return sprite;
        return nullptr;
    }
};

class BunnyJumpTest : public ::testing::Test {
protected:
    BunnyJumpTest() {
        RegisterTypes();
        // The template names the double by this string, so it is registered before the template is
        // read.
        Engine::ComponentRegistry::Register<TargetDouble>("Test.TargetDouble");
        auto read = Engine::Template::Read(BunnyJson, "Bunny.prefab.json");
        EXPECT_TRUE(read.Ok()) << read.message();
        bunnyTemplate = std::move(read.value());
        // The hero is just a collider on the Player layer, with no health: these tests look at
        // collision settings, not at damage to it.
        Engine::SceneObject* heroObject = Engine::SceneObject::Create("Hero");
        heroObject->SetLayer(PhysicsUtils::GetLayer(GameLayer::Player));
        hero = heroObject->AddComponent<Engine::Physics2D::BoxCollider2D>();
    }

    Bunny MakeBunny(float x, bool withTarget = true) {
        Bunny bunny;
        bunny.object = Engine::Object::Instantiate(bunnyTemplate.get());
        // Moves the body; the skeleton is its child and keeps its local position of (0, -1), which
        // the height checks rely on.
        bunny.object->transform().SetPosition({x, 0.0f, 0.0f});
        bunny.health = bunny.object->GetComponent<HealthController>();
        bunny.health->SetHealthPoints(100.0f);
        bunny.collider = bunny.object->GetComponent<Engine::Physics2D::Collider2D>();
        if (withTarget)
            bunny.object->GetComponent<TargetDouble>()->target = hero;
        // The attack, the settings and the weapon sit on the skeleton or below it, while the
        // health and the collider are on the body.
        bunny.attack = bunny.object->GetComponentInChildren<BunnySuperAttackController>();
        bunny.settings = bunny.object->GetComponentInChildren<EnemySettings>();
        bunny.weapon = bunny.object->GetComponentInChildren<Weapons::WeaponDamager>();
        // The settings share an object with the skeleton, so their transform is the one the jump
        // lifts.
        bunny.skeleton = &bunny.settings->transform();
        return bunny;
    }

    static bool WeaponsPassThroughEnemies() {
        // This setting holds for two whole layers and so is shared by every bunny in the air. A
        // bunny that clears it on its own would affect the others.
        return Engine::Physics2D::GetIgnoreLayerCollision(PhysicsUtils::GetLayer(GameLayer::PlayerWeapon),
                                                          PhysicsUtils::GetLayer(GameLayer::Enemies));
    }
    bool PassesThroughHero(const Bunny& bunny) const {
        // Unlike the layer setting, this one concerns a single pair of colliders, so each bunny
        // can drop it alone.
        return Engine::Physics2D::GetIgnoreCollision(*bunny.collider, *hero);
    }
    // Adding 0.5 rounds to the nearest frame, so 0.9 s gives 45 frames even if the division comes
    // out slightly low.
    void Seconds(double seconds) { world.Tick(Frame, static_cast<int>(seconds / Frame + 0.5)); }

    Halvo::Testing::TestWorld world;
    std::unique_ptr<Engine::Template> bunnyTemplate;
    Engine::Physics2D::BoxCollider2D* hero = nullptr;
};

TEST_F(BunnyJumpTest, RisesDriftingThenFallsArmedAndLands) {
    Bunny bunny = MakeBunny(0.0f);
    world.Tick(Frame);
    EXPECT_FALSE(bunny.attack->IsSuperAttackActive());
    // An attack request alone leaves the bunny on the ground, and so does a Phase_2 event; the
    // jump waits for Phase_1.
    bunny.attack->Attack();
    EXPECT_FALSE(bunny.attack->IsSuperAttackActive()) << "only the animator starts the jump";
    bunny.attack->ApplyEvent(EnemyAnimationEventType::Phase_2);
    EXPECT_FALSE(bunny.attack->IsSuperAttackActive());

    Engine::Render::SpriteRenderer* ring = bunny.Sprite("Ring");
    ASSERT_NE(ring, nullptr);
    EXPECT_FALSE(ring->sceneObject().activeInHierarchy());
    EXPECT_EQ(ring->color().a, 0.0f);

    bunny.attack->ApplyEvent(EnemyAnimationEventType::Phase_1);
    world.Tick(Frame);
    EXPECT_TRUE(bunny.attack->IsSuperAttackActive());
    EXPECT_TRUE(bunny.attack->CanMove());
    EXPECT_TRUE(ring->sceneObject().activeInHierarchy());
    // The collision settings change at takeoff, a full second before the weapon is armed.
    EXPECT_FALSE(bunny.weapon->IsEnabled());
    EXPECT_TRUE(WeaponsPassThroughEnemies());
    EXPECT_TRUE(PassesThroughHero(bunny));

    // Risen for a second: up, unarmed, still drifting.
    Seconds(0.9);
    // At 0.92 s the rise is nearly over. The limit of 0.3 above the starting -1 is loose, so the
    // exact height and curve of the jump are left open.
    EXPECT_GT(bunny.skeleton->localPosition().y, -1.0f + 0.3f);
    EXPECT_TRUE(bunny.attack->CanMove());
    EXPECT_FALSE(bunny.weapon->IsEnabled());
    // A second Phase_1 in the air does not start the jump over.
    bunny.attack->ApplyEvent(EnemyAnimationEventType::Phase_1);
    // Falling: armed at once, the drift stops as the carrot starts to drop half a second in.
    Seconds(0.2);
    // Time is now 1.12 s, just after the top at 1 s. The drift goes on for the first half second
    // of the fall.
    EXPECT_TRUE(bunny.weapon->IsEnabled());
    EXPECT_TRUE(bunny.attack->CanMove());
    Seconds(0.5);
    // At 1.62 s the drift has ended, its limit being 1.5 s, but the bunny is still in the air.
    EXPECT_FALSE(bunny.attack->CanMove());
    EXPECT_TRUE(bunny.attack->IsSuperAttackActive());
    EXPECT_EQ(ring->color().a, 1.0f);

    // Landed: back on its feet, unarmed, the layers given back, the dust shown for three seconds.
    Seconds(0.5);
    // At 2.12 s the jump is over. Had the second Phase_1 at 0.92 s restarted it, the bunny would
    // be in the air until 2.92 s and this would fail.
    EXPECT_FALSE(bunny.attack->IsSuperAttackActive());
    EXPECT_FALSE(bunny.weapon->IsEnabled());
    // Landing has to restore the starting height exactly, or the skeleton would creep away from
    // the body jump by jump.
    EXPECT_FLOAT_EQ(bunny.skeleton->localPosition().y, -1.0f);
    EXPECT_FALSE(WeaponsPassThroughEnemies());
    EXPECT_FALSE(PassesThroughHero(bunny));
    Engine::SceneObject& dust =
        bunny.object->GetComponentInChildren<Engine::Render::ParticleSystem>(true)->sceneObject();
    EXPECT_TRUE(dust.activeSelf());
    // The marks are still there at landing and fade afterwards, so they are checked at 2.52 s.
    Seconds(0.4);
    EXPECT_EQ(ring->color().a, 0.0f);
    EXPECT_FALSE(ring->sceneObject().activeInHierarchy()) << "the marks go once faded";
    // Reaches 5.22 s, past the dust's end at 2 + 3 = 5 s.
    Seconds(2.7);
    EXPECT_FALSE(dust.activeSelf());
}

TEST_F(BunnyJumpTest, WithoutATargetTheJumpChangesNoCollisions) {
    Bunny bunny = MakeBunny(0.0f, false);
    bunny.attack->ApplyEvent(EnemyAnimationEventType::Phase_1);
    world.Tick(Frame);
    EXPECT_TRUE(bunny.attack->IsSuperAttackActive());
    // With no hero collider to pass through, the layer setting is left alone as well, though the
    // jump itself runs as usual.
    EXPECT_FALSE(WeaponsPassThroughEnemies());
    Seconds(2.1);
    EXPECT_FALSE(bunny.attack->IsSuperAttackActive());
    EXPECT_FALSE(WeaponsPassThroughEnemies());
}

TEST_F(BunnyJumpTest, TheSuperHitIsTheRowsRangeTimesTheMultiplier) {
    // Each new hit of the enemy reaches the super-attack weapon.
    Metagame::MetagameTablesData::EnemyData row;
    row.SetMinDamage(10.0f);
    row.SetMaxDamage(20.0f);
    Bunny bunny = MakeBunny(0.0f);
    // No frame is run after this call, so the weapon has its new hit as soon as the data is set.
    bunny.settings->SetEnemyData(row, Game::GameModifiers{});
    const auto& hit = bunny.weapon->GetDamageInfo();
    ASSERT_NE(hit, nullptr);
    // The multiplier is 1.2: 10 becomes 12 and 20 becomes 24.
    EXPECT_FLOAT_EQ(hit->MinChangeHP, 12.0f);
    EXPECT_FLOAT_EQ(hit->MaxChangeHP, 24.0f);
    // The weapon needs a hit object of its own. Scaling the shared one would turn this 10 into 12
    // and strengthen the enemy's ordinary hits too.
    EXPECT_FLOAT_EQ(bunny.settings->damageInfo()->MinChangeHP, 10.0f) << "the enemy's own hit is left as it is";
}

// How the second of two jumping bunnies stops before landing.
enum class Ending { Killed, Disabled, Destroyed };

TEST_F(BunnyJumpTest, TheLastBunnyInTheAirGivesThePassThroughBack) {
    // The rounds share one world, so a collision setting left over from one ending would show up
    // in the next.
    for (Ending ending : {Ending::Killed, Ending::Disabled, Ending::Destroyed}) {
        SCOPED_TRACE(static_cast<int>(ending));
        // Six units apart with the hero at 0, so neither bunny starts out touching the other or
        // the hero.
        Bunny first = MakeBunny(-3.0f);
        Bunny second = MakeBunny(3.0f);
        first.attack->ApplyEvent(EnemyAnimationEventType::Phase_1);
        // The jumps are staggered: the first would land at 2.0 s and the second at 2.5 s. The
        // early ending comes at 1.0 s, with both in the air.
        Seconds(0.5);
        second.attack->ApplyEvent(EnemyAnimationEventType::Phase_1);
        Seconds(0.5);
        ASSERT_TRUE(first.attack->IsSuperAttackActive());
        ASSERT_TRUE(second.attack->IsSuperAttackActive());

        switch (ending) {
        case Ending::Killed:
            // The checks follow without a frame in between, so death has to end the jump within
            // the call itself.
            second.health->Kill();
            EXPECT_FALSE(second.attack->IsSuperAttackActive());
            EXPECT_FALSE(second.weapon->IsEnabled());
            EXPECT_FALSE(PassesThroughHero(second));
            break;
        case Ending::Disabled:
            second.attack->SetEnabled(false);
            EXPECT_FALSE(PassesThroughHero(second));
            break;
        case Ending::Destroyed:
            // After this the pointers in `second` are not to be used, so the checks below look at
            // the first bunny and the shared layers.
            Engine::Object::Destroy(second.object);
            break;
        }
        // Lets a frame pass before the shared check, so that work left to the next frame has been
        // done.
        world.Tick(Frame);
        EXPECT_TRUE(WeaponsPassThroughEnemies()) << "the first bunny is still in the air";
        EXPECT_TRUE(PassesThroughHero(first));

        // The first lands two seconds after its jump; the second never gives the layers back a second time.
        Seconds(1.1);
        // At 2.12 s the first bunny has landed, and with the second out of the air nobody needs
        // the layers any more.
        EXPECT_FALSE(first.attack->IsSuperAttackActive());
        EXPECT_FALSE(WeaponsPassThroughEnemies());
        EXPECT_FALSE(PassesThroughHero(first));
        // Runs well past 2.5 s, when the second bunny would have landed, to show that nothing from
        // its broken-off jump changes the layers late.
        Seconds(2.0);
        EXPECT_FALSE(WeaponsPassThroughEnemies());

        // A later jump takes the layers again and gives them back when it lands.
        first.attack->ApplyEvent(EnemyAnimationEventType::Phase_1);
        world.Tick(Frame);
        // A release counted twice or missed in the steps above would upset this new jump: the
        // layers would not be taken, or not given back at landing.
        EXPECT_TRUE(WeaponsPassThroughEnemies());
        Seconds(2.1);
        EXPECT_FALSE(WeaponsPassThroughEnemies());

        Engine::Object::Destroy(first.object);
        // In the Destroyed round the second bunny is gone already.
        if (ending != Ending::Destroyed)
            Engine::Object::Destroy(second.object);
        world.Tick(Frame);
    }
}

} // namespace
} // namespace Game::Units::Enemies::SuperAttack
