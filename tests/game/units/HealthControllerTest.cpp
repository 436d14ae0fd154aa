/*
 * Drives a health controller through its damage intake, ReciveChangerHP, and checks the returned
 * result, the remaining health and what the listeners hear. A hit meets the block first, then the
 * ignore, then the change functions; after that health changes, the change listeners are told, and
 * the side effect and the death call follow. Block and ignore are counted, and god mode and the
 * wait after a resurrection also hold damage off, so several tests check that raises and releases
 * balance out. One fixture builds its unit in code, the other reads a boss from JSON to cover
 * listed parts, and the last test ends registrations through scoped subscriptions.
 */
#include "game/units/HealthController.h"
#include "game/sources/utilites/PhysicsUtils.h"
#include "game/units/Registration.h"
#include "platform/engine/RealClock.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Registration.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Game::Units {
namespace {

using Assets::Sources::Game::Utilites::GameLayer;
using Assets::Sources::Game::Utilites::PhysicsUtils;

// A unit with one body collider and a journal of what its listeners hear.
class HealthControllerTest : public ::testing::Test {
protected:
    HealthControllerTest() {
        RegisterTypes();
        unit = Engine::SceneObject::Create("Unit");
        body = unit->AddComponent<Engine::Physics2D::BoxCollider2D>();
        health = unit->AddComponent<HealthController>();
        // Two kinds of listener share this method name, one taking the whole record and one taking
        // the health fraction. Wrapping each lambda in its action type states which is meant.
        health->RegisterReceiveDamageAction(HealthController::ReceiveDamageAction(
            [this](Engine::Vector3 position, Engine::Vector3 direction, const ChangeHPInfo& record) {
                journal.push_back("change");
                lastPosition = position;
                lastDirection = direction;
                lastSide = record.SideType;
            }));
        health->RegisterReceiveDamageAction(
            HealthController::HealthFractionAction([this](float fraction) { fractions.push_back(fraction); }));
        health->RegisterDeadAction([this] { journal.push_back("dead"); });
    }

    // Uses the fixed constructor with a factor of 1, so the amount is exact and the expected
    // health can be worked out by hand.
    static ChangeHPInfo Record(float amount, TypeChangeHP type = TypeChangeHP::Decrease,
                               ReasonChangeHP reason = ReasonChangeHP::Enemy,
                               FlyDamageSideType side = FlyDamageSideType::Back,
                               std::shared_ptr<SideEffectDamage> sideEffect = nullptr) {
        return ChangeHPInfo(std::move(sideEffect), reason, type, amount, 1.0f, side);
    }

    RecieveDamageType Hit(float amount, TypeChangeHP type = TypeChangeHP::Decrease) {
        // The intake takes a non-const reference and may write to the record, so it needs a named
        // object and not a temporary.
        ChangeHPInfo record = Record(amount, type);
        return health->ReciveChangerHP(record, body);
    }

    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }

    // Declared first so that the world and the clock exist before the constructor body creates the
    // unit.
    Halvo::Testing::TestWorld world;
    Engine::RealClock::Manual clock;
    Engine::SceneObject* unit = nullptr;
    Engine::Physics2D::BoxCollider2D* body = nullptr;
    HealthController* health = nullptr;
    std::vector<std::string> journal;
    std::vector<float> fractions;
    // No test expects 9, so a listener that was not called cannot pass for one that reported a
    // real position or direction.
    Engine::Vector3 lastPosition{9.0f, 9.0f, 9.0f};
    Engine::Vector3 lastDirection{9.0f, 9.0f, 9.0f};
    FlyDamageSideType lastSide = FlyDamageSideType::Back;
};

TEST_F(HealthControllerTest, TheIntakeTakesItsStepsInOrder) {
    // The counts in changes and deaths cover the whole case, including what setUp sets off. The
    // record is made by a factory so that it is built fresh after setUp has run.
    struct Case {
        const char* name;
        std::function<void(HealthController&)> setUp;
        std::function<ChangeHPInfo()> record;
        RecieveDamageType result;
        float health;
        bool receivedDamage;
        int changes;
        int deaths;
    };
    // The inner lambda runs later, when the arguments of this one are gone, so it must capture
    // them by value.
    const auto trap = [](std::shared_ptr<SideEffectDamage> sideEffect, TypeChangeHP type = TypeChangeHP::Decrease) {
        return [sideEffect, type] {
            return Record(10.0f, type, ReasonChangeHP::Trap, FlyDamageSideType::Back, sideEffect);
        };
    };
    const auto damage = [](float amount, TypeChangeHP type = TypeChangeHP::Decrease) {
        return [amount, type] { return Record(amount, type); };
    };
    const auto none = [](HealthController&) {};
    // Held by shared pointer because a change function returns a reference to this record, which
    // has to stay alive while the intake uses it.
    auto doubled = std::make_shared<ChangeHPInfo>();
    const Case cases[] = {
        {"block wins over ignore",
         [](HealthController& h) {
             h.SetDamageBlock(true);
             h.SetDamageIgnore(true);
         },
         damage(10.0f), RecieveDamageType::Block, 100.0f, false, 0, 0},
        {"ignore", [](HealthController& h) { h.SetDamageIgnore(true); }, damage(10.0f), RecieveDamageType::Ignore,
         100.0f, false, 0, 0},
        {"ignore comes before the change functions",
         [](HealthController& h) {
             h.SetDamageIgnore(true);
             // Throwing makes a call to this function fail the test; a harmless function could be
             // called without anyone noticing.
             h.RegisterChangeDamageFunc([](ChangeHPInfo&) -> ChangeHPInfo& { throw std::logic_error("not asked"); });
         },
         damage(10.0f), RecieveDamageType::Ignore, 100.0f, false, 0, 0},
        {"change functions decide the amount",
         [](HealthController& h) {
             // Works on the caller's record in place: 10 becomes 20, and 100 - 20 leaves 80.
             h.RegisterChangeDamageFunc([](ChangeHPInfo& r) -> ChangeHPInfo& {
                 r.ChangeHP *= 2.0f;
                 return r;
             });
         },
         damage(10.0f), RecieveDamageType::Recieve, 80.0f, false, 1, 0},
        {"a change function's own record is used",
         [doubled](HealthController& h) {
             // This record still has UseRandom at true and an empty range, yet 35 is taken off and
             // 65 is left. The intake therefore uses ChangeHP as the functions leave it and draws
             // no amount afterwards.
             doubled->ChangeHP = 35.0f;
             h.RegisterChangeDamageFunc([doubled](ChangeHPInfo&) -> ChangeHPInfo& { return *doubled; });
         },
         damage(10.0f), RecieveDamageType::Recieve, 65.0f, false, 1, 0},
        {"super-attack damage subtracts", none, damage(30.0f, TypeChangeHP::SuperAttackDecrease),
         RecieveDamageType::Recieve, 70.0f, false, 1, 0},
        {"heals stop at the maximum", [](HealthController& h) { h.Kill(); }, damage(130.0f, TypeChangeHP::Increase),
         RecieveDamageType::Recieve, 100.0f, false, 2, 1},
        {"a unit that can heal stops at 1", [](HealthController& h) { h.RegisterHasHealingFunc([] { return true; }); },
         damage(500.0f), RecieveDamageType::Recieve, 1.0f, false, 1, 0},
        {"the last has-healing answer counts",
         [](HealthController& h) {
             // The answers are not combined. With true and then false the second one wins, so a
             // hit of 500 ends at 0 and the unit dies, while the single true of the case above
             // stops the same hit at 1.
             h.RegisterHasHealingFunc([] { return true; });
             h.RegisterHasHealingFunc([] { return false; });
         },
         damage(500.0f), RecieveDamageType::Recieve, 0.0f, false, 1, 1},
        {"a trap without a side effect", none, trap(nullptr), RecieveDamageType::Recieve, 90.0f, true, 1, 0},
        {"a trap heal", none, trap(nullptr, TypeChangeHP::Increase), RecieveDamageType::Recieve, 100.0f, true, 1, 0},
        {"a trap with a None side effect", none,
         trap(std::make_shared<SideEffectDamage>(SideEffectDamageType::None, nullptr)), RecieveDamageType::Recieve,
         90.0f, true, 1, 0},
        {"a trap with poison", none, trap(std::make_shared<SideEffectDamage>(SideEffectDamageType::Poison, nullptr)),
         RecieveDamageType::Recieve, 90.0f, false, 1, 0},
        {"death", none, damage(100.0f), RecieveDamageType::Recieve, 0.0f, false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own controller on the shared unit, so counters and change functions
        // do not leak from one case into the next.
        HealthController* fresh = unit->AddComponent<HealthController>();
        std::vector<std::string> seen;
        fresh->RegisterReceiveDamageAction(HealthController::ReceiveDamageAction(
            [&seen](Engine::Vector3, Engine::Vector3, const ChangeHPInfo&) { seen.push_back("change"); }));
        fresh->RegisterDeadAction([&seen] { seen.push_back("dead"); });
        c.setUp(*fresh);
        ChangeHPInfo record = c.record();
        // The intake accepts a null collider, and the hit still counts in full.
        EXPECT_EQ(fresh->ReciveChangerHP(record, nullptr), c.result);
        EXPECT_EQ(fresh->GetCurrentHealthPoint(), c.health);
        // Expected only for a trap whose side effect is missing or of type None, and then even for
        // a heal. A trap with poison leaves it false.
        EXPECT_EQ(fresh->IsReceivedDamage(), c.receivedDamage);
        // The "heals stop at the maximum" case expects two changes and one death because its setUp
        // kills through the same intake: 100 goes to 0, then a heal of 130 is held at 100.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), "change"), c.changes);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), "dead"), c.deaths);
        // Destroyed before seen goes out of scope, since the listeners hold a reference to it.
        Engine::Object::DestroyImmediate(fresh);
    }
}

TEST_F(HealthControllerTest, ListenersRunInOrderWithTheSideEffectBeforeDeath) {
    // Health equals the coming hit, so one blow sets off the change, the side effect and the
    // death. Clearing the list makes sure that only this blow's fraction is compared.
    health->SetHealthPoints(40.0f);
    fractions.clear();
    // The callback is handed the controller that was hit, so a side effect does not have to know
    // its receiver beforehand.
    auto stun = std::make_shared<SideEffectDamage>(SideEffectDamageType::Stun, [this](HealthController& receiver) {
        EXPECT_EQ(&receiver, health);
        journal.push_back("stun");
    });
    ChangeHPInfo record = Record(40.0f, TypeChangeHP::Decrease, ReasonChangeHP::Enemy, FlyDamageSideType::Left, stun);
    EXPECT_EQ(health->ReciveChangerHP(record, body), RecieveDamageType::Recieve);
    EXPECT_EQ(journal, (std::vector<std::string>{"change", "stun", "dead"}));
    EXPECT_EQ(fractions, std::vector<float>{0.0f});
    EXPECT_EQ(health->GetLastAttackLeftSide(), FlyDamageSideType::Left);
    EXPECT_TRUE(health->IsDead());
}

TEST_F(HealthControllerTest, DeathIsToldOncePerDeath) {
    // Death is told on the step down to 0. The two changes after it start at 0, so they bring the
    // change count to 3 but add no death.
    Hit(100.0f);
    Hit(10.0f);
    health->Kill();
    EXPECT_EQ(Count("dead"), 1) << "changes at 0 are not new deaths";
    EXPECT_EQ(Count("change"), 3);

    Hit(30.0f, TypeChangeHP::Increase);
    EXPECT_FALSE(health->IsDead()) << "a heal brings a dead unit back without a death call";
    EXPECT_EQ(Count("dead"), 1);
    // The heal brought health to 30, so this hit goes down to 0 once more and counts as a second
    // death.
    Hit(30.0f);
    EXPECT_EQ(Count("dead"), 2);

    // Half of 100 gives 50, which makes the hit of 60 deadly. The tick lets the wait, though it is
    // 0 long, come to its end before that hit.
    health->Resurrect(0.0f, 0.5f);
    world.Tick();
    Hit(60.0f);
    EXPECT_EQ(Count("dead"), 3) << "a resurrected unit can die again";
}

TEST_F(HealthControllerTest, FeedbackComesFromTheProfileTransformOrTheHitPart) {
    Engine::SceneObject* profile = Engine::SceneObject::Create("Profile", unit);
    profile->transform().SetPosition(Engine::Vector3{2.0f, 3.0f, 0.0f});
    // A quarter turn sends the profile's right axis to +y, so a direction taken from the world's
    // own x axis would show up as wrong.
    profile->transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});

    // The resolved side is what Back turns into: Left at a positive x scale and Right at a
    // negative one. A side that already is Left or Right is kept, whatever the scale.
    struct Case {
        float scaleX;
        FlyDamageSideType side;
        FlyDamageSideType resolved;
        Engine::Vector3 direction;
    };
    const Case cases[] = {
        {1.0f, FlyDamageSideType::Back, FlyDamageSideType::Left, {0.0f, 1.0f, 0.0f}},
        {-1.0f, FlyDamageSideType::Back, FlyDamageSideType::Right, {0.0f, 1.0f, 0.0f}},
        {-1.0f, FlyDamageSideType::Left, FlyDamageSideType::Left, {0.0f, 1.0f, 0.0f}},
        {1.0f, FlyDamageSideType::Right, FlyDamageSideType::Right, {0.0f, 1.0f, 0.0f}},
    };
    health->SetProfileTransform(&profile->transform());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scaleX << " side " << Runtime::EnumName(c.side));
        profile->transform().SetLocalScale({c.scaleX, 1.0f, 1.0f});
        ChangeHPInfo record = Record(1.0f, TypeChangeHP::Decrease, ReasonChangeHP::Enemy, c.side);
        // The profile is enough to place the feedback, so no collider is needed. Four hits of 1
        // leave 96 of 100, and no death mixes into the cases.
        health->ReciveChangerHP(record, nullptr);
        EXPECT_EQ(record.SideType, c.resolved) << "resolved in the caller's record";
        EXPECT_EQ(lastSide, c.resolved);
        EXPECT_EQ(health->GetLastAttackLeftSide(), c.resolved);
        EXPECT_EQ(lastPosition, Engine::Vector3(2.0f, 3.0f, 0.0f));
        // The right axis turned a quarter is +y whatever the scale: a flipped profile negates it.
        const Engine::Vector3 expected = c.scaleX < 0.0f ? Engine::Vector3{0.0f, -1.0f, 0.0f} : c.direction;
        EXPECT_EQ(lastDirection, expected);
    }
}

// A boss read from a level file: a body, an inactive shield, a trigger sensor and an arm listed as a part with
// its feedback point.
constexpr const char* kBoss = R"({"objects": [{"name": "Boss", "components": [
  {"type": "BoxCollider2D", "id": 1},
  {"type": "BoxCollider2D", "id": 2, "fields": {"isTrigger": true}},
  {"type": "HealthController", "fields": {"_healthPoint": 50,
     "_healthOnbjects": [{"Collider": {"ref": 5}, "ProfileTransform": null}, {"Collider": {"ref": 5}, "ProfileTransform": {"ref": 6}}]}}],
  "children": [
    {"name": "Shield", "active": false, "components": [{"type": "BoxCollider2D", "id": 3}]},
    {"name": "Arm", "components": [{"type": "BoxCollider2D", "id": 5, "fields": {"isTrigger": true}}],
     "children": [{"name": "ArmPoint", "id": 6, "transform": {"localPosition": [5, 1]}}]}]}]})";

// Instantiates the boss anew for each test. A failed read leaves boss and health null, so tests
// check health before they use either.
class HealthControllerSceneTest : public ::testing::Test {
protected:
    HealthControllerSceneTest() {
        RegisterTypes();
        auto read = Engine::Template::Read(kBoss, "Boss.prefab.json");
        // Fatal assertions cannot be used in a constructor, so the failure is recorded with EXPECT
        // and the code returns by hand before it touches value().
        EXPECT_TRUE(read.Ok()) << read.message();
        if (!read.Ok())
            return;
        // The template belongs to read and goes away with it at the end of the constructor; the
        // tests work on the instance.
        boss = Engine::Object::Instantiate(read.value().get());
        health = boss ? boss->GetComponent<HealthController>() : nullptr;
    }

    // A null path means the boss itself; any other path must name an existing child. The index
    // follows the component order, so on the boss 0 is the solid body and 1 the trigger, and at()
    // throws when the index is out of range.
    Engine::Physics2D::Collider2D* ColliderOf(const char* path, int index = 0) const {
        Engine::SceneObject& object = path ? boss->transform().Find(path)->sceneObject() : *boss;
        return object.GetComponents<Engine::Physics2D::Collider2D>().at(static_cast<std::size_t>(index));
    }

    Halvo::Testing::TestWorld world;
    Engine::SceneObject* boss = nullptr;
    HealthController* health = nullptr;
};

TEST_F(HealthControllerSceneTest, HittableCollidersAreTheActiveSolidOnesAndTheListedParts) {
    ASSERT_NE(health, nullptr);
    EXPECT_EQ(health->GetCurrentHealthPoint(), 50.0f) << "current health starts at the authored maximum";
    EXPECT_TRUE(health->IsValidate(ColliderOf(nullptr, 0)));
    EXPECT_FALSE(health->IsValidate(ColliderOf(nullptr, 1))) << "a trigger is no body";
    EXPECT_FALSE(health->IsValidate(ColliderOf("Shield"))) << "inactive when the unit was created";
    EXPECT_TRUE(health->IsValidate(ColliderOf("Arm"))) << "a listed part counts, trigger or not";
    EXPECT_FALSE(health->IsValidate(nullptr));

    // The layer reaches the objects whose colliders count as hittable: the boss and the arm
    // change, while the inactive shield stays on layer 0.
    health->SetCollidersLayer(GameLayer::Enemies);
    EXPECT_EQ(boss->layer(), PhysicsUtils::GetLayer(GameLayer::Enemies));
    EXPECT_EQ(boss->transform().Find("Arm")->sceneObject().layer(), PhysicsUtils::GetLayer(GameLayer::Enemies));
    EXPECT_EQ(boss->transform().Find("Shield")->sceneObject().layer(), 0);
}

TEST_F(HealthControllerSceneTest, WithoutAProfileTheFirstCompletePartOfTheHitColliderPlacesTheFeedback) {
    ASSERT_NE(health, nullptr);
    // Several cases expect zero vectors, so starting from zero would let them pass even if the
    // listener were not called.
    Engine::Vector3 position{9.0f, 9.0f, 9.0f};
    Engine::Vector3 direction{9.0f, 9.0f, 9.0f};
    health->RegisterReceiveDamageAction(
        HealthController::ReceiveDamageAction([&](Engine::Vector3 p, Engine::Vector3 d, const ChangeHPInfo&) {
            position = p;
            direction = d;
        }));
    struct Case {
        FlyDamageSideType side;
        Engine::Physics2D::Collider2D* collider;
        Engine::Vector3 position;
        Engine::Vector3 direction;
    };
    // The arm is listed twice. Its first entry has no profile transform and is passed over, so the
    // second places the feedback at ArmPoint, (5, 1). Left and Right point half a unit to their
    // side and half a unit up, and Back gives no direction. The boss's own collider can be hit but
    // is no listed part, so it yields zeros just as null does.
    const Case cases[] = {
        {FlyDamageSideType::Left, ColliderOf("Arm"), {5.0f, 1.0f, 0.0f}, {-0.5f, 0.5f, 0.0f}},
        {FlyDamageSideType::Right, ColliderOf("Arm"), {5.0f, 1.0f, 0.0f}, {0.5f, 0.5f, 0.0f}},
        {FlyDamageSideType::Back, ColliderOf("Arm"), {5.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {FlyDamageSideType::Left, ColliderOf(nullptr), {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {FlyDamageSideType::Left, nullptr, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << Runtime::EnumName(c.side) << (c.collider ? " on a collider" : " on none"));
        ChangeHPInfo record(nullptr, ReasonChangeHP::Enemy, TypeChangeHP::Decrease, 1.0f, 1.0f, c.side);
        health->ReciveChangerHP(record, c.collider);
        EXPECT_EQ(position, c.position);
        EXPECT_EQ(direction, c.direction);
        EXPECT_EQ(record.SideType, c.side) << "only a profile transform resolves the side";
    }
}

TEST_F(HealthControllerTest, AUnitWithoutHealthPointsShowsAnEmptyFraction) {
    // With no health points a plain division would be 0 / 0, which is NaN in floating point. NaN
    // equals nothing, so the comparison with 0 would catch it.
    health->SetHealthPoints(0.0f);
    fractions.clear();
    Hit(1.0f);
    EXPECT_EQ(fractions, std::vector<float>{0.0f});
}

TEST_F(HealthControllerTest, ResurrectionIgnoresDamageForItsRealTimeWaitThenLetsItThrough) {
    Hit(100.0f);
    fractions.clear();
    journal.clear();
    // Game time stands still from here on, so only the manual real clock can bring the wait to its
    // end.
    Engine::Time::SetTimeScale(0.0);
    // Half of 100 gives 50, and the fraction listener is told 0.5 although no hit took place.
    health->Resurrect(3.0f, 0.5f);
    EXPECT_EQ(health->GetCurrentHealthPoint(), 50.0f);
    EXPECT_EQ(fractions, std::vector<float>{0.5f});
    EXPECT_TRUE(journal.empty()) << "the change listeners are not told";
    EXPECT_EQ(Hit(10.0f), RecieveDamageType::Ignore);

    // Just short of the 3 seconds. The next advance makes 3.1, past the end and not exactly on it,
    // so rounding cannot decide the result.
    clock.Advance(2.9);
    world.Tick();
    EXPECT_EQ(Hit(10.0f), RecieveDamageType::Ignore);
    clock.Advance(0.2);
    world.Tick();
    EXPECT_EQ(Hit(10.0f), RecieveDamageType::Recieve) << "a frozen game clock does not hold the wait";
}

TEST_F(HealthControllerTest, AResurrectionOrGodModeDuringTheWaitNeverLeavesTheIgnoreRaised) {
    // The during step runs 2 seconds into a 3 second wait. The after step, where there is one,
    // lets go of what still holds damage off once the wait is over.
    struct Case {
        const char* name;
        std::function<void(HealthController&)> during;
        std::function<void(HealthController&)> after;
    };
    const Case cases[] = {
        {"a second resurrection", [](HealthController& h) { h.Resurrect(3.0f, 1.0f); }, nullptr},
        {"god mode on, later off", [](HealthController& h) { h.SwitchGodMode(true); },
         [](HealthController& h) { h.SwitchGodMode(false); }},
        {"god mode off", [](HealthController& h) { h.SwitchGodMode(false); }, nullptr},
        {"the unit deactivated and back",
         [](HealthController& h) {
             // Deactivation may interrupt a wait that is under way, and the ignore raised for it
             // must be released all the same.
             h.sceneObject().SetActive(false);
             h.sceneObject().SetActive(true);
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one controller, so an ignore left raised by one of them would make the
        // next fail too.
        health->SetHealthPoints(100.0f);
        health->Resurrect(3.0f, 1.0f);
        clock.Advance(2.0);
        world.Tick();
        c.during(*health);
        // Long enough for the first wait, which ends at 3 seconds, and for one started anew at 2
        // seconds, which ends at 5.
        clock.Advance(10.0);
        world.Tick(0.02, 2);
        // An empty function tests as false, so only the case that turns god mode on comes in here.
        // Its wait has run out, yet hits stay ignored until god mode is switched off.
        if (c.after) {
            EXPECT_EQ(Hit(1.0f), RecieveDamageType::Ignore) << "god mode holds its own ignore";
            c.after(*health);
        }
        EXPECT_EQ(Hit(1.0f), RecieveDamageType::Recieve);
    }
}

TEST_F(HealthControllerTest, KillsGoThroughTheIntake) {
    // A kill has no way around the ignore, so a caller has to look at the result before taking the
    // unit for dead.
    health->SetDamageIgnore(true);
    EXPECT_EQ(health->Kill(), RecieveDamageType::Ignore);
    EXPECT_FALSE(health->IsDead());
    health->SetDamageIgnore(false);

    health->SetHealthPoints(1.0f);
    // PreKill brings health down to 1. Starting at 1 that is a change of 0, which is still
    // received and told to the listeners; starting at 30, as below, it takes off 29.
    EXPECT_EQ(health->PreKill(), RecieveDamageType::Recieve);
    EXPECT_EQ(health->GetCurrentHealthPoint(), 1.0f) << "a change of 0";
    EXPECT_EQ(Count("change"), 1);
    health->SetHealthPoints(30.0f);
    health->PreKill();
    EXPECT_EQ(health->GetCurrentHealthPoint(), 1.0f);
    EXPECT_EQ(health->Kill(), RecieveDamageType::Recieve);
    EXPECT_TRUE(health->IsDead());
    EXPECT_EQ(health->GetLastAttackLeftSide(), FlyDamageSideType::Back);
}

TEST_F(HealthControllerTest, CountersNeverGoBelowZero) {
    // Releases with nothing raised must be dropped. If they counted down to -3, the single raise
    // below would only reach -2 and the hit would not be blocked.
    for (int i = 0; i < 3; ++i) {
        health->SetDamageBlock(false);
        health->SetDamageIgnore(false);
    }
    EXPECT_EQ(Hit(1.0f), RecieveDamageType::Recieve);
    health->SetDamageBlock(true);
    EXPECT_EQ(Hit(1.0f), RecieveDamageType::Block);
    // The second raise makes 2 and one release leaves 1, so the block lasts until the last holder
    // lets go.
    health->SetDamageBlock(true);
    health->SetDamageBlock(false);
    EXPECT_EQ(Hit(1.0f), RecieveDamageType::Block) << "one holder is left";
    health->SetDamageBlock(false);
    EXPECT_EQ(Hit(1.0f), RecieveDamageType::Recieve);
}

TEST_F(HealthControllerTest, IsFinishKillComparesTheAmountWithCurrentHealthUnlessDamageIsHeldOff) {
    struct Case {
        float current;
        float amount;
        bool ignore;
        bool block;
        bool finish;
    };
    // The amount has to reach current health: 50 against 50 finishes, 49 does not, and 0 against 0
    // does. A raised ignore or block makes the answer false even when the amount is enough.
    const Case cases[] = {
        {50.0f, 50.0f, false, false, true}, {50.0f, 49.0f, false, false, false}, {50.0f, 50.0f, true, false, false},
        {50.0f, 50.0f, false, true, false}, {0.0f, 0.0f, false, false, true},
    };
    // If this function were asked, the amount of 50 would turn into 0 and the first case would
    // come out false.
    health->RegisterChangeDamageFunc([](ChangeHPInfo& r) -> ChangeHPInfo& {
        r.ChangeHP = 0.0f;
        return r;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " vs " << c.amount << (c.ignore ? " ignored" : "")
                                        << (c.block ? " blocked" : ""));
        health->SetHealthPoints(c.current);
        health->SetDamageIgnore(c.ignore);
        health->SetDamageBlock(c.block);
        const ChangeHPInfo heal = Record(c.amount, TypeChangeHP::Increase);
        EXPECT_EQ(health->IsFinishKill(heal), c.finish) << "neither type nor change functions count";
        // Lets go of what the case may have raised, so the next one starts from zero; where
        // nothing was raised, this has no effect.
        health->SetDamageIgnore(false);
        health->SetDamageBlock(false);
    }
}

TEST_F(HealthControllerTest, DebuffListenersHearEveryUpdateAndTheHeldOneOnRegistration) {
    std::vector<std::string> heard;
    // Both listeners are kept as named objects so that the one registered here can be handed to
    // UnregisterDebuffAction later.
    const HealthController::DebuffAction first = [&heard](const DebuffInfo& info) {
        heard.push_back("first " + std::string(Runtime::EnumName(info.DebuffType)));
    };
    const HealthController::DebuffAction second = [&heard](const DebuffInfo& info) {
        heard.push_back("second " + std::string(Runtime::EnumName(info.DebuffType)));
    };
    health->RegisterDebuffAction(first);
    EXPECT_TRUE(heard.empty()) << "nothing held yet";
    EXPECT_FALSE(health->ShowBuffs());

    health->UpdateDebuff(DebuffInfo(DebuffState::Work, DebuffType::Poison));
    EXPECT_TRUE(health->ShowBuffs());
    // Registering replays the held debuff to the whole list and not just to the newcomer: first
    // hears Poison again before second hears it. Listeners must therefore cope with being told the
    // same state twice.
    health->RegisterDebuffAction(second);
    EXPECT_EQ(heard, (std::vector<std::string>{"first Poison", "first Poison", "second Poison"}));

    heard.clear();
    health->UnregisterDebuffAction(first);
    health->UpdateDebuff(DebuffInfo(DebuffState::NotWork, DebuffType::Poison));
    EXPECT_EQ(heard, std::vector<std::string>{"second Poison"});
    EXPECT_FALSE(health->ShowBuffs());
    // ShowBuffs needs a state of Work and a type other than None. The update before this one
    // failed on the state, and this one fails on the type.
    health->UpdateDebuff(DebuffInfo(DebuffState::Work, DebuffType::None));
    EXPECT_FALSE(health->ShowBuffs());
}

TEST(HealthControllerScopedTest, EachScopedRegistrationLastsAsLongAsItsSubscriptionAndOutlivesTheController) {
    Halvo::Testing::TestWorld world;
    Engine::Physics2D::RegisterTypes();
    struct Case {
        const char* name;
        // The listener keeps a reference to the counter, so the counter must outlive the
        // registration.
        std::function<Runtime::ScopedSubscription(HealthController&, int&)> subscribe;
    };
    const std::vector<Case> cases{
        {"damage",
         [](HealthController& h, int& calls) {
             return h.RegisterReceiveDamageActionScoped(HealthController::ReceiveDamageAction(
                 [&calls](Engine::Vector3, Engine::Vector3, const ChangeHPInfo&) { ++calls; }));
         }},
        {"fraction",
         [](HealthController& h, int& calls) {
             return h.RegisterReceiveDamageActionScoped(
                 HealthController::HealthFractionAction([&calls](float) { ++calls; }));
         }},
        {"death", [](HealthController& h, int& calls) { return h.RegisterDeadActionScoped([&calls] { ++calls; }); }},
        {"healing",
         [](HealthController& h, int& calls) {
             // Answers false so that the unit may still die from the hit.
             return h.RegisterHasHealingFuncScoped([&calls] {
                 ++calls;
                 return false;
             });
         }},
        {"change",
         [](HealthController& h, int& calls) {
             return h.RegisterChangeDamageFuncScoped([&calls](ChangeHPInfo& r) -> ChangeHPInfo& {
                 ++calls;
                 return r;
             });
         }},
        {"debuff", [](HealthController& h,
                      int& calls) { return h.RegisterDebuffActionScoped([&calls](const DebuffInfo&) { ++calls; }); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* unit = Engine::SceneObject::Create(c.name);
        auto* body = unit->AddComponent<Engine::Physics2D::BoxCollider2D>();
        auto* health = unit->AddComponent<HealthController>();
        // A deadly hit and a debuff: every listener kind hears one of them once.
        const auto strike = [&] {
            // The strike before left health at 0, and a death is told only on the way down, so
            // health has to be restored first. Setting it must not reach the fraction listener, or
            // that case would count 2.
            health->SetHealthPoints(10.0f);
            ChangeHPInfo record(nullptr, ReasonChangeHP::Enemy, TypeChangeHP::Decrease, 100.0f, 1.0f,
                                FlyDamageSideType::Back);
            health->ReciveChangerHP(record, body);
            health->UpdateDebuff(DebuffInfo(DebuffState::Work, DebuffType::Poison));
        };
        int calls = 0;
        Runtime::ScopedSubscription subscription = c.subscribe(*health, calls);
        strike();
        EXPECT_EQ(calls, 1);
        subscription.Reset();
        strike();
        EXPECT_EQ(calls, 1) << "heard after its subscription ended";

        // In the debuff case this registration replays the Poison still held from the last strike,
        // so calls may grow here and is not compared again.
        Runtime::ScopedSubscription outlived = c.subscribe(*health, calls);
        Engine::Object::DestroyImmediate(unit);
        outlived.Reset(); // the controller went first: nothing to withdraw
    }
}

} // namespace
} // namespace Game::Units
