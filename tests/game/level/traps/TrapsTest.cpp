/*
 * Puts a trap that snaps shut, a trap driven by an event schedule, a projectile thrower and a
 * swinging axe through their cycles in a small physics world. Each test builds its trap from an
 * inline JSON template and steps game time before it reads the outcome; where contact matters,
 * units are moved by hand into and out of the trap's trigger. A trap with a skeleton gets the
 * shared test skeleton on its instance first, since the checks read what track 1 plays. Doubles
 * take the place of the projectile spawner and the object collecter.
 */
#include "tests/game/level/traps/TrapsScene.h"

#include "data/tables/TrapData.h"
#include "game/level/traps/AnimationTrap.h"
#include "game/level/traps/AxeDisableCollider.h"
#include "game/level/traps/KapkanTrap.h"
#include "game/level/traps/SimpleTrap.h"
#include "game/level/traps/ThrowTrap.h"
#include "game/projectiles/IProjectileSpawner.h"
#include "game/projectiles/Projectile.h"
#include "game/utilites/EventSchedule.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"

#include <memory>
#include <string>
#include <vector>

namespace Game::Traps::Testing {
namespace {

// The names must match the animation fields in the templates below, such as `_closeAnimation` and
// `_activeIdleAnimName`, as well as the strings the tests expect from Playing.
constexpr const char* kSkeletonJson = R"({"bones": [{"name": "root"}], "animations": [
  {"name": "close", "duration": 0.5}, {"name": "attack", "duration": 1.0}, {"name": "idle", "duration": 1.0},
  {"name": "active_idle", "duration": 1.0}, {"name": "sleep_idle", "duration": 1.0}]})";

class TrapsTest : public TrapsScene {
protected:
    TrapsTest() {
        std::string error;
        skeletonData = Engine::Skeleton::SkeletonData::FromJson(kSkeletonJson, error);
        EXPECT_NE(skeletonData, nullptr) << error;
    }

    // What track 1 of the object's skeleton plays.
    static std::string Playing(Engine::SceneObject* object) {
        // `state()` is dereferenced unchecked, so the skeleton must have been initialized. The "
        // looping" suffix lets one string comparison check both the clip and its loop flag.
        const auto* entry = object->GetComponent<Engine::Skeleton::SkeletonAnimation>()->state()->GetCurrent(1);
        return entry ? entry->animationName() + (entry->loop() ? " looping" : "") : "nothing";
    }

    // Owned by the fixture, because one set of data initializes the skeleton of every instance a
    // test makes, as in the two cases of the snapping trap.
    std::unique_ptr<Engine::Skeleton::SkeletonData> skeletonData;
};

// Both units start with 1000 health and the trap deals 30, so a single bite leaves 2000 - 970 -
// 1000 = 30 lost in all. A second bite, on either unit, would make it 60.
TEST_F(TrapsTest, ASnappingTrapBitesTheFirstVictimOnceAndStaysShut) {
    struct Case {
        const char* name;
        float secondEntersAfter; // seconds after the first victim
    };
    float x = 0.0f;
    for (const Case& c : {Case{"another unit later", 1.0f}, Case{"another unit in the same step", 0.0f}}) {
        // The cases share one world, so each trap gets its own place, at 50 and then 100. The unit
        // bitten in the first case stays at 50, away from the second trap.
        x += 50.0f;
        Engine::SceneObject* object = Instantiate(R"({"objects": [{"name": "Kapkan", "layer": 7, "components": [
            {"type": "BoxCollider2D", "id": 2, "fields": {"isTrigger": true}},
            {"type": "SkeletonAnimation", "id": 3},
            {"type": "KapkanTrap", "fields": {"_tableTrapID": "Trap_Kapkan", "_skeletonAnimation": {"ref": 3},
              "_closeAnimation": "close"}}]}]})",
                                                  x);
        ASSERT_TRUE(object->GetComponent<Engine::Skeleton::SkeletonAnimation>()->Initialize(*skeletonData));
        auto* kapkan = object->GetComponent<KapkanTrap>();
        kapkan->SetInfo(TrapInfo(30.0f));
        int closeEvents = 0;
        kapkan->closeEvent().AddListener([&closeEvents] { ++closeEvents; });
        Victim first = MakeVictim(std::string("First, ") + c.name);
        Victim second = MakeVictim(std::string("Second, ") + c.name);
        Step();

        first.MoveTo(x);
        // With 1.0 this takes 50 steps of 0.02 s, so the trap is already shut when the second unit
        // arrives. With 0.0 the end time lies half a step in the past and no step is taken, so
        // both moves come before the next physics step.
        Run(c.secondEntersAfter);
        second.MoveTo(x);
        // Long enough for the 0.5 s close animation to end and for a repeated bite or close event
        // to show up.
        Run(3.0);
        const float lost = 2000.0f - first.health->GetCurrentHealthPoint() - second.health->GetCurrentHealthPoint();
        EXPECT_EQ(lost, 30.0f) << c.name << ": one bite in all";
        EXPECT_EQ(first.health->GetCurrentHealthPoint(), 970.0f) << c.name;
        EXPECT_EQ(closeEvents, 1) << c.name;
        EXPECT_TRUE(kapkan->closed()) << c.name;
        // The trap's own trigger is off once it has shut, so units still standing in it make no
        // more contact.
        EXPECT_FALSE(object->GetComponent<Engine::Physics2D::BoxCollider2D>()->enabled()) << c.name;
        // No " looping" here: the clip is played once and is still the current entry of the track
        // long after its 0.5 s.
        EXPECT_EQ(Playing(object), "close") << c.name;
        EXPECT_EQ(kapkan->damageInfo()->ReasonChange, Units::ReasonChangeHP::Trap) << c.name;
    }
}

// An animated trap with a contact trap below it, and a schedule raising one event a second.
std::string AnimatedTrap(bool zone) {
    // The fragment brings its own trailing comma, so the component list it is spliced into is
    // valid JSON with or without the zone.
    const std::string zoneCollider =
        zone ? R"({"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [4, 2]}},)" : "";
    // The contact trap is given no table ID of its own; its damage comes from the animated trap
    // above it. It sits 5 units over the root, while the zone is only 2 high and the units move
    // along y = 0.
    return R"({"objects": [{"name": "Animated", "layer": 7, "components": [)" + zoneCollider + R"(
        {"type": "EventSchedule", "fields": {"_eventSequence": [{"Events": [{"Weight": 1, "Duration": 1}]}]}},
        {"type": "AnimationTrap", "fields": {"_tableTrapID": "Trap_Saw"}}],
      "children": [{"name": "Blade", "layer": 7, "transform": {"localPosition": [0, 5]}, "components": [
        {"type": "BoxCollider2D", "fields": {"isTrigger": true}}, {"type": "SimpleTrap"}]}]}]})";
}

TEST_F(TrapsTest, AnAnimatedTrapWithAZonePlaysItsCyclesWhileTheHeroStandsInIt) {
    Engine::SceneObject* always = Instantiate(AnimatedTrap(false), -50.0f);
    // Checked before any step: instantiating the template is enough to wake the trap and settle
    // whether its schedule runs.
    EXPECT_TRUE(always->GetComponent<Utilites::EventSchedule>()->enabled()) << "without a zone it always plays";

    Engine::SceneObject* object = Instantiate(AnimatedTrap(true));
    auto* schedule = object->GetComponent<Utilites::EventSchedule>();
    EXPECT_FALSE(schedule->enabled());
    int events = 0;
    // Listens to the sequence's only event, so the counter equals the number of cycles begun.
    schedule->eventSequence()[0].Events[0].event().AddListener([&events] { ++events; });

    Victim body = MakeVictim("Body", GameLayer::Player);
    Victim foot = MakeVictim("Foot", GameLayer::PlayerFoot);
    body.MoveTo(0.0f);
    Run(1.0);
    EXPECT_FALSE(schedule->enabled()) << "only the hero's feet start it";

    foot.MoveTo(0.0f);
    Run(2.5);
    // Each cycle raises its event at its start and then lasts 1 s, so 2.5 s in the zone give
    // events at about 0, 1 and 2 s. Raised at the end of the cycle, there would be only two.
    EXPECT_EQ(events, 3);
    foot.MoveTo(50.0f);
    // The feet leave halfway through the third cycle. It runs out about 0.5 s later and the
    // schedule then switches itself off; the rest of the 3 s would reveal a fourth event.
    Run(3.0);
    EXPECT_EQ(events, 3) << "the cycle begun is finished, then no other";
    EXPECT_FALSE(schedule->enabled());

    // The damage is set on the parent and read from the child, which shows that the animated trap
    // hands its info down to the contact trap.
    object->GetComponent<AnimationTrap>()->SetInfo(TrapInfo(12.0f));
    EXPECT_EQ(object->GetComponentInChildren<SimpleTrap>()->damageInfo()->ChangeHP, 12.0f);
}

// Hands out one projectile and keeps the templates it was asked for.
class SpawnerDouble : public Engine::Component, public Projectiles::IProjectileSpawner {
public:
    Projectiles::Projectile* SpawnProjectile(Projectiles::Projectile& projectileProto) override {
        // Keeps the address rather than a copy, so a test can check that the trap asked for the
        // very template its `_projectile` field refers to.
        asked.push_back(&projectileProto);
        return next;
    }
    void DesroyProjectile(Projectiles::Projectile*) override {}

    std::vector<Projectiles::Projectile*> asked;
    // Null until a test sets it, which plays the case of a spawner that has no projectile to give.
    Projectiles::Projectile* next = nullptr;
};

// Covers activation by contact, then damage taken from the table, then firing. The parts build on
// one another: the thrower is the same instance throughout, and its projectile template carries
// the table's damage by the time it fires.
TEST_F(TrapsTest, AThrowerIsActiveWhileASolidBodyIsInItsAreaAndShootsFromItsSpawnPoint) {
    // Never passed to the thrower, which has to find the spawner in the scene by itself.
    auto* spawner = Engine::SceneObject::Create("Mission")->AddComponent<SpawnerDouble>();
    // The inactive Arrow child serves as the projectile template. Its authored ChangeHP of 1 and
    // UseRandom of true differ from what the table gives, so the later checks can tell that both
    // were overwritten.
    Engine::SceneObject* object = Instantiate(R"({"objects": [{"name": "Thrower", "layer": 8, "components": [
        {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [6, 2]}},
        {"type": "SkeletonAnimation", "id": 2},
        {"type": "SpriteRenderer", "fields": {"sortingOrder": 7}},
        {"type": "EventSchedule", "id": 3, "fields": {"_eventSequence": [{"Events": [{"Weight": 1, "Duration": 1}]}]}},
        {"type": "ThrowTrap", "fields": {"_tableTrapID": "Trap_Arrows", "_skeletonAnimation": {"ref": 2},
          "_eventSchedule": {"ref": 3}, "_spawnPoint": {"ref": 11}, "_projectile": {"ref": 21},
          "_activeIdleAnimName": "active_idle", "_deactiveIdleAnimName": "sleep_idle"}}],
      "children": [
        {"name": "Muzzle", "id": 11, "transform": {"localPosition": [-1, 0.5]}},
        {"name": "Arrow", "active": false, "components": [{"type": "Rigidbody2D"},
          {"type": "CircleCollider2D", "fields": {"isTrigger": true}},
          {"type": "Projectile", "id": 21, "fields": {"_damageInfo": {"ReasonChange": 3, "ChangeHP": 1, "UseRandom": true}}}]}]}]})");
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(object->GetComponent<Engine::Skeleton::SkeletonAnimation>()->Initialize(*skeletonData));
    auto* thrower = object->GetComponent<ThrowTrap>();
    auto* schedule = object->GetComponent<Utilites::EventSchedule>();
    Step();
    EXPECT_FALSE(thrower->active());
    EXPECT_FALSE(schedule->enabled());
    EXPECT_EQ(Playing(object), "sleep_idle looping");

    // The weapon's box is left in the area after its turn, so the hero's case also shows that a
    // trigger still inside neither blocks the activation nor keeps the thrower awake once the body
    // has gone.
    struct Move {
        const char* name;
        GameLayer layer;
        bool trigger;
        bool active;
    };
    for (const Move& m : {Move{"a weapon's trigger", GameLayer::PlayerWeapon, true, false},
                          Move{"the hero's body", GameLayer::Player, false, true}}) {
        Engine::SceneObject* unit = Box(m.name, {0.0f, 0.0f}, m.layer, m.trigger);
        unit->AddComponent<Engine::Physics2D::Rigidbody2D>()->SetBodyType(
            Engine::Physics2D::RigidbodyType2D::Kinematic);
        Step(2);
        EXPECT_EQ(thrower->active(), m.active) << m.name;
        EXPECT_EQ(schedule->enabled(), m.active) << m.name;
        EXPECT_EQ(Playing(object), m.active ? "active_idle looping" : "sleep_idle looping") << m.name;
        if (m.active) {
            // The area is 6 wide around x = 0, so 50 is well outside it.
            unit->transform().SetPosition(Engine::Vector2{50.0f, 0.0f});
            Step(2);
            EXPECT_FALSE(thrower->active()) << m.name << " left";
            EXPECT_FALSE(schedule->enabled()) << m.name << " left";
            EXPECT_EQ(Playing(object), "sleep_idle looping") << m.name << " left";
        }
    }

    auto* proto = object->transform().Find("Arrow")->GetComponent<Projectiles::Projectile>();
    Metagame::MetagameTablesData::TrapData arrows;
    arrows.SetPrefabID("Trap_Arrows");
    arrows.SetDamage(20.0f);
    // The row is matched to the trap by its prefab ID, and its damage is scaled by the second
    // argument: 20 * 0.5 = 10. The reason of the damage is left as the template has it.
    SetTrapsInfo({arrows}, 0.5f);
    EXPECT_EQ(proto->GetDamageInfo()->ChangeHP, 10.0f);
    EXPECT_FALSE(proto->GetDamageInfo()->UseRandom);
    EXPECT_EQ(proto->GetDamageInfo()->ReasonChange, Units::ReasonChangeHP::Enemy) << "as authored";

    // `next` is still null here: the request reaches the spawner, and the thrower must cope with
    // getting nothing back.
    thrower->SpawnProjectile();
    EXPECT_EQ(spawner->asked, std::vector<Projectiles::Projectile*>{proto}) << "none to fire: nothing else happens";

    Engine::SceneObject* shot = Engine::SceneObject::Create("Shot");
    shot->AddComponent<Engine::Physics2D::Rigidbody2D>()->SetGravityScale(0.0f);
    shot->AddComponent<Engine::Physics2D::CircleCollider2D>()->SetIsTrigger(true);
    auto* renderer = shot->AddComponent<Engine::Render::SpriteRenderer>();
    spawner->next = shot->AddComponent<Projectiles::Projectile>();
    // No step follows before the checks, so the position is the exact one the thrower set, before
    // physics can move the shot.
    thrower->SpawnProjectile();
    // The thrower's renderer has order 7 and the increment is 5, which draws the shot in front of
    // it.
    EXPECT_EQ(renderer->sortingOrder(), 12) << "the thrower's order and the increment";
    const Engine::Vector3 muzzle = object->transform().Find("Muzzle")->position();
    EXPECT_EQ(shot->transform().position(), muzzle);
    EXPECT_LT(shot->GetComponent<Engine::Physics2D::Rigidbody2D>()->velocity().x, 0.0f) << "along the muzzle's left";
}

// The template sets a hit time of 2 s and a charge time of 3 s, and starts with the collider
// disabled. The collecter is published before the axe is created, so the axe finds it in the
// services when it announces itself.
TEST_F(TrapsTest, AChainAxeIsLiveForItsHitTimeFromEachSwingThenCharges) {
    CollecterDouble* collecter = PublishCollecter();
    Engine::SceneObject* object = Instantiate(R"({"objects": [{"name": "Axe", "layer": 7, "components": [
        {"type": "BoxCollider2D", "id": 2, "enabled": false, "fields": {"isTrigger": true}},
        {"type": "AxeDisableCollider", "fields": {"_collider": {"ref": 2}, "_profileTransform": {"ref": 11},
          "_timerCharge": 3, "_timerHit": 2}}],
      "children": [{"name": "Profile", "id": 11, "transform": {"localPosition": [0, 4]}}]}]})",
                                              10.0f);
    auto* axe = object->GetComponent<AxeDisableCollider>();
    auto* collider = object->GetComponent<Engine::Physics2D::BoxCollider2D>();
    Step();
    ASSERT_EQ(collecter->announced.size(), 1u);
    EXPECT_EQ(collecter->announced[0], static_cast<ILevelObjectInfo*>(axe));
    EXPECT_EQ(axe->GetLevelObjectType(), LevelObjectType::ChainAxe);
    // The position reported is that of `_profileTransform`, 4 above the axe, and not the axe's
    // own.
    EXPECT_EQ(axe->GetPosition(), (Engine::Vector3{10.0f, 4.0f, 0.0f}));
    EXPECT_EQ(axe->GetRechareableActionType(), RechareableActionType::Unknown);

    struct Phase {
        double after; // seconds since the swing
        bool live;
        RechareableActionType type;
    };
    axe->EnableCollider();
    const double swing = Engine::Time::time();
    for (const Phase& p :
         {Phase{1.9, true, RechareableActionType::Hit}, Phase{2.1, false, RechareableActionType::Charge},
          Phase{6.0, false, RechareableActionType::Charge}}) {
        // Runs up to a moment counted from the swing, not from the previous phase: the waits are
        // 1.9, then 0.2, then 3.9 s. The last phase lies past the 2 + 3 s of hit and charge, and
        // the type is still Charge.
        Run(swing + p.after - Engine::Time::time());
        EXPECT_EQ(collider->enabled(), p.live) << p.after;
        EXPECT_EQ(axe->GetRechareableActionType(), p.type) << p.after;
    }

    // A swing during a swing starts the window again.
    axe->EnableCollider();
    Run(1.5);
    axe->EnableCollider();
    // This is 3.0 s after the first of the two swings, whose window would have closed at 2.0 s,
    // but only 1.5 s after the second, so the collider must still be live.
    Run(1.5);
    EXPECT_TRUE(collider->enabled());
    EXPECT_EQ(axe->GetRechareableActionType(), RechareableActionType::Hit);

    EXPECT_EQ(axe->GetActionDuration(RechareableActionType::Hit), 2.0f);
    // Hit alone has the hit time; the other types asked for here, Unknown and Wait included, give
    // the charge time.
    for (RechareableActionType other :
         {RechareableActionType::Charge, RechareableActionType::Unknown, RechareableActionType::Wait})
        EXPECT_EQ(axe->GetActionDuration(other), 3.0f);
}

} // namespace
} // namespace Game::Traps::Testing
