/*
 * Takes a crumbling platform through its whole cycle: it charges while feet stand on it, breaks,
 * returns first as a ghost and then whole. The fixture places one platform and one hero, counts
 * the break and repair events, and moves the hero between kOn and kAway to start and stop the
 * charge. After each move the tests step time, since the trigger notices the hero through the
 * physics. The parameterized tests cover how a partial charge carries over and which colliders
 * count as feet.
 */
#include "tests/game/level/LevelObjectsScene.h"

#include "game/level/ExplosionPlatform.h"

#include <string>

namespace Game::Level::Testing {
namespace {

using Platforms::ExplosionPlatform;

// A default crumbling platform at the origin: its own trigger, a shaking look, a solid collider and two hidden pieces
// whose bodies gravity leaves alone.
constexpr const char* PlatformJson = R"({"objects": [{"name": "Crumbling", "layer": 5,
    "components": [
     {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [4, 1]}},
     {"type": "ExplosionPlatform", "fields": {"_shakeTransform": {"ref": 10}, "_renderers": [{"ref": 11}],
      "_descructibleColliders": [{"ref": 21}], "_parts": [{"ref": 31}, {"ref": 41}], "_iconTransform": {"ref": 50}}}],
    "children": [
     {"name": "Look", "id": 10, "components": [{"type": "SpriteRenderer", "id": 11}]},
     {"name": "Solid", "components": [{"type": "BoxCollider2D", "id": 21, "fields": {"size": [4, 0.2]}}]},
     {"name": "Piece1", "active": false, "transform": {"localPosition": [-1, 0]},
      "components": [{"type": "SpriteRenderer", "id": 31}, {"type": "Rigidbody2D", "fields": {"gravityScale": 0}}]},
     {"name": "Piece2", "active": false, "transform": {"localPosition": [1, 0]},
      "components": [{"type": "SpriteRenderer", "id": 41}, {"type": "Rigidbody2D", "fields": {"gravityScale": 0}}]},
     {"name": "Icon", "id": 50}]}]})";

// The platform's trigger is 4 wide around the origin and so ends at x = 2, which leaves kAway well
// clear of it.
const Engine::Vector2 kAway{10.0f, 0.0f};
const Engine::Vector2 kOn{0.0f, 0.0f};

class ExplosionPlatformTest : public LevelObjectsScene {
protected:
    ExplosionPlatformTest() {
        platform = Place(PlatformJson, "Crumbling")->GetComponent<ExplosionPlatform>();
        // The listeners are added before the first step, so the counters cover the platform's
        // whole life in a test.
        platform->destroyPlatformEvent().AddListener([this] { ++destroyed; });
        platform->repairPlatformEvent().AddListener([this] { ++repaired; });
        feet = MakeFeet("PlayerFoot", false);
        Step();
    }

    // A kinematic hero away from the platform with one collider as its feet.
    Engine::SceneObject* MakeFeet(const char* layer, bool trigger, const std::string& tag = {}) {
        Engine::SceneObject* hero = Engine::SceneObject::Create("Hero");
        hero->transform().SetPosition(kAway);
        Kinematic(hero);
        // The collider is a child of the moving hero, so Put carries it along. The layer, the
        // trigger flag and the tag belong to this child and not to the hero object.
        Engine::SceneObject* collider = Box("Feet", kAway, layer, trigger, hero);
        collider->SetTag(tag);
        return hero;
    }
    void Put(Engine::SceneObject* hero, Engine::Vector2 at) { hero->transform().SetPosition(at); }
    // Seconds of frames until the platform breaks, at most `limit`.
    double UntilBroken(double limit = 10.0) {
        double seconds = 0.0;
        // Counts whole frames, so the result is a multiple of kStep. A platform that holds out
        // ends the loop at `limit`, and a result near 10 then means that it did not break.
        while (!platform->exploded() && seconds < limit) {
            Step();
            seconds += kStep;
        }
        return seconds;
    }
    Engine::SceneObject& Child(const char* name) { return platform->transform().Find(name)->sceneObject(); }
    bool SolidOn() { return Child("Solid").GetComponent<Engine::Physics2D::Collider2D>()->enabled(); }
    bool TriggerOn() { return platform->GetComponent<Engine::Physics2D::Collider2D>()->enabled(); }

    ExplosionPlatform* platform = nullptr;
    Engine::SceneObject* feet = nullptr;
    int destroyed = 0;
    int repaired = 0;
};

struct ChargeCase {
    const char* name;
    double stand;  // first stay, seconds (0: none)
    double away;   // then away for
    double breaks; // seconds after the (last) entry
};

class ExplosionPlatformChargeTest : public ExplosionPlatformTest, public ::testing::WithParamInterface<ChargeCase> {};

// The charge is kept through the 4 s recovery delay, then drains at the rate it filled.
TEST_P(ExplosionPlatformChargeTest, TheChargeLeftDecidesWhenItBreaks) {
    const ChargeCase& c = GetParam();
    if (c.stand > 0.0) {
        Put(feet, kOn);
        StepSeconds(c.stand);
        ASSERT_FALSE(platform->exploded());
        // GetFillTime is the time still missing from the full charge of 2 s: after 1.5 s of
        // standing it reads about 0.5. The tolerance covers the frames in which the contact is
        // found.
        EXPECT_NEAR(platform->GetFillTime(), 2.0 - c.stand, 2 * kStep);
        Put(feet, kAway);
        StepSeconds(c.away);
    }
    Put(feet, kOn);
    // The time is measured from the last entry, so it shows how much of the earlier charge was
    // left.
    EXPECT_NEAR(UntilBroken(), c.breaks, 3 * kStep);
    EXPECT_EQ(destroyed, 1);
}

// After 1.5 s of charge, 3 s away lies within the 4 s delay and leaves 0.5 s to go. 5 s away
// drains for 1 s, so 0.5 s is kept and 1.5 s is missing. 6 s away could drain 2 s, more than there
// is; the charge stops at zero and the full 2 s are needed again.
INSTANTIATE_TEST_SUITE_P(Timings, ExplosionPlatformChargeTest,
                         ::testing::Values(ChargeCase{"StandingThrough", 0.0, 0.0, 2.0},
                                           ChargeCase{"BackWithinTheDelay", 1.5, 3.0, 0.5},
                                           ChargeCase{"BackAfterOneSecondOfDrain", 1.5, 5.0, 1.5},
                                           ChargeCase{"BackWhenDrained", 1.5, 6.0, 2.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExplosionPlatformTest, TheShakeGrowsToThreeTimesItsStrengthOverTheCharge) {
    Put(feet, kOn);
    StepSeconds(1.0);
    // The scale runs from 1 to 3 over the 2 s charge, so it is 1 plus the seconds stood: 2 after
    // 1.0 s and 2.9 after 1.9 s.
    EXPECT_NEAR(platform->shakeScale(), 2.0f, 0.05f);
    StepSeconds(0.9);
    EXPECT_NEAR(platform->shakeScale(), 2.9f, 0.05f);
    const Engine::Vector3 offset = Child("Look").transform().localPosition();
    // Each of the two axes moves by at most 0.01 x 3 = 0.03, so the diagonal is at most about
    // 0.042, under the bound of 0.045.
    EXPECT_LE(offset.magnitude(), 0.01f * 3.0f * 1.5f) << "strength 0.01 per axis, scaled";
    EXPECT_EQ(offset.z, 0.0f);
    Put(feet, kAway);
    Step(2);
    // The look is back in place two frames after the hero leaves, while the charge itself is still
    // kept.
    EXPECT_EQ(Child("Look").transform().localPosition(), Engine::Vector3::zero()) << "at rest while draining";
}

// After the break: 4 s of flying pieces, then their 0.4 s fade and 4 s from its start, 4 s of ghost, then whole.
TEST_F(ExplosionPlatformTest, ItBreaksFadesShowsAGhostAndComesBack) {
    EXPECT_EQ(platform->partInfos().size(), 2u);
    EXPECT_EQ(platform->ShowTypeObject(), UI::Elements::OnMapObjectViewType::Platform);
    EXPECT_EQ(platform->GetTransform(), &Child("Icon").transform());
    Put(feet, kOn);
    UntilBroken();
    // The hero has to leave before the ghost phase, because its presence there would hold the
    // platform back and shift the last rows.
    Put(feet, kAway);
    ASSERT_TRUE(platform->exploded());
    auto* look = Child("Look").GetComponent<Engine::Render::SpriteRenderer>();

    struct Moment {
        double at;
        bool trigger;
        bool solid;
        bool pieces;
        bool broken;
        float alpha;
    };
    // The pieces are gone by 4.4 s. The ghost starts at 4 + 4 = 8 s, with the trigger on, the
    // solid collider off and the look at half alpha, and the platform is whole at 12 s. Until the
    // ghost appears the look is hidden by its alpha.
    const Moment moments[] = {
        {0.5, false, false, true, true, 0.0f},  {3.9, false, false, true, true, 0.0f},
        {4.6, false, false, false, true, 0.0f}, {7.9, false, false, false, true, 0.0f},
        {8.4, true, false, false, true, 0.5f},  {11.9, true, false, false, true, 0.5f},
        {12.4, true, true, true, false, 1.0f},
    };
    double stepped = 0.0;
    for (const Moment& m : moments) {
        StepSeconds(m.at - stepped);
        stepped = m.at;
        EXPECT_EQ(TriggerOn(), m.trigger) << m.at;
        EXPECT_EQ(SolidOn(), m.solid) << m.at;
        EXPECT_EQ(Child("Piece1").activeSelf() && m.pieces, m.pieces && m.at < 12.0) << m.at;
        EXPECT_EQ(platform->exploded(), m.broken) << m.at;
        EXPECT_NEAR(look->color().a, m.alpha, 1e-3f) << m.at;
    }
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(repaired, 1);
    const Engine::Transform& piece = Child("Piece1").transform();
    EXPECT_EQ(piece.position(), platform->partInfos()[0].pos) << "each piece back where it started";
    // The pieces faded out during the break, so their alpha has to be restored or the next break
    // would throw invisible ones.
    EXPECT_EQ(Child("Piece1").GetComponent<Engine::Render::SpriteRenderer>()->color().a, 1.0f);
    EXPECT_FLOAT_EQ(platform->timer(), 0.0f);
}

// A hero standing in the ghost holds its return; the full respawn time follows the hero's leaving, and coming back
// during it changes nothing.
TEST_F(ExplosionPlatformTest, AHeroInsideTheGhostHoldsItsReturn) {
    Put(feet, kOn);
    UntilBroken();
    // The ghost phase starts 8 s after the break, so this lands half a second into it.
    StepSeconds(8.5);
    ASSERT_TRUE(TriggerOn()) << "the ghost phase began with the hero inside";
    EXPECT_TRUE(platform->respawnPaused());
    // Now 14.5 s after the break, well past the 12 s at which an empty ghost turns whole.
    StepSeconds(6.0);
    EXPECT_TRUE(platform->exploded()) << "held while the hero stays";
    Put(feet, kAway);
    StepSeconds(2.0);
    EXPECT_FALSE(platform->respawnPaused());
    Put(feet, kOn);
    StepSeconds(1.0);
    // The flag follows the hero's presence, but the countdown begun at the first leaving runs on:
    // 2.0 + 1.0 + 1.1 = 4.1 s, just past the 4 s respawn time.
    EXPECT_TRUE(platform->respawnPaused());
    EXPECT_TRUE(platform->exploded());
    StepSeconds(1.1);
    EXPECT_FALSE(platform->exploded()) << "back 4 s after the hero left";
    EXPECT_EQ(repaired, 1);
}

struct ColliderCase {
    const char* name;
    const char* layer;
    bool trigger;
    const char* tag;
    bool charges;
};

class ExplosionPlatformColliderTest : public ExplosionPlatformTest,
                                      public ::testing::WithParamInterface<ColliderCase> {};

TEST_P(ExplosionPlatformColliderTest, OnlyFeetAndHangSensorsCharge) {
    const ColliderCase& c = GetParam();
    Engine::SceneObject* other = MakeFeet(c.layer, c.trigger, c.tag);
    Step();
    Put(other, kOn);
    StepSeconds(0.5);
    // The fixture's own feet are still away, so a charge here can come from the collider under
    // test alone.
    EXPECT_EQ(platform->timer() > 0.0f, c.charges);
    Put(feet, kOn);
    StepSeconds(0.5);
    Put(other, kAway);
    StepSeconds(0.5);
    // A collider that charges adds 0.5 s alone, then 0.5 s together with the feet, and the feet
    // add 0.5 s more: 1.5 of 2 s, so 0.5 is missing. Two at once do not charge faster, and one
    // leaving does not stop the other. A collider that does not count leaves the feet's 1.0 s.
    EXPECT_NEAR(platform->GetFillTime(), c.charges ? 0.5f : 1.0f, 2 * kStep) << "the feet keep charging it";
}

// On the foot layer a solid collider charges and a trigger does not. On the hang layer it is the
// reverse, except that a trigger tagged Player is ignored. The names become test names, so they
// must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Colliders, ExplosionPlatformColliderTest,
                         ::testing::Values(ColliderCase{"SolidFeet", "PlayerFoot", false, "", true},
                                           ColliderCase{"TriggerFeet", "PlayerFoot", true, "", false},
                                           ColliderCase{"HangSensor", "PlayerHang", true, "", true},
                                           ColliderCase{"PlayerTaggedHangTrigger", "PlayerHang", true, "Player", false},
                                           ColliderCase{"SolidOnHangLayer", "PlayerHang", false, "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Game::Level::Testing
