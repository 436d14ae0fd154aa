/*
 * Tests a lever from the hero's approach to the gate it switches. The hero's body enters the
 * lever's trigger, the lever puts itself on the hero's list of usable objects, and using that list
 * flips the lever, plays its animation and switches the gate's animation and colliders. Build
 * loads lever and gate from a JSON template, MoveHero shifts the hero and runs a frame so that
 * physics notices, and Playing and GateColliders read the outcome.
 */
#include "game/player/IUsedObjectsRegistry.h"
#include "game/sources/utilites/PhysicsUtils.h"
#include "game/switching/Registration.h"
#include "game/switching/SwitchedController.h"
#include "game/switching/SwitcherController.h"

#include "platform/engine/Object.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/runtime/Log.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Game::Switching {
namespace {

using Assets::Sources::Game::Utilites::GameLayer;
using Assets::Sources::Game::Utilites::PhysicsUtils;
using Engine::SceneObject;
using Engine::Physics2D::BoxCollider2D;

// The hero's list of operable objects, as the hero keeps it: weak handles, each object once.
class HeroDouble : public Engine::Component, public Player::IUsedObjectsRegistry {
public:
    void RegisterUsedObject(Player::IUsedObject& usedObject) override {
        // Counts repeated calls too. The list below drops duplicates, so the count is what reveals
        // a lever that registers again while the hero stays.
        ++registrations;
        if (std::find(usedObjects.begin(), usedObjects.end(), &usedObject) == usedObjects.end())
            usedObjects.emplace_back(&usedObject);
    }
    void UnregisterUsedObject(Player::IUsedObject& usedObject) override {
        // Compares handles by the object they refer to; an object that is not listed changes
        // nothing.
        std::erase(usedObjects, Engine::ObjectRef<Player::IUsedObject>(&usedObject));
    }
    void UseObjects() {
        // The handles are weak, so one whose lever has been destroyed reads as null and is
        // skipped.
        for (const auto& usedObject : usedObjects)
            if (usedObject)
                usedObject->Use();
    }

    std::vector<Engine::ObjectRef<Player::IUsedObject>> usedObjects;
    int registrations = 0;
};

// A lever at the origin whose trigger reaches 1 unit out, switching a gate with a solid collider (on) and a
// trigger (authored off). `state` is the lever's authored state.
std::string LeverTemplate(int state) {
    // The ids tie the text together: 2 and 12 are the animations of lever and gate, 11 is the
    // controller that the lever switches, and 13 and 14 are the gate's colliders. The gate stands
    // 10 units away, clear of the hero's path.
    return R"({"objects": [{"name": "Lever", "components": [
      {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [2, 2]}},
      {"type": "SkeletonAnimation", "id": 2},
      {"type": "SwitcherController", "fields": {"_skeletonAnimation": {"ref": 2}, "_switchedControllers": [{"ref": 11}],
         "_stateSwitcher": )" +
           std::to_string(state) + R"(, "_animationOnName": "lever_on", "_animationOffName": "lever_off"}}],
      "children": [{"name": "Gate", "transform": {"localPosition": [10, 0]}, "components": [
        {"type": "SkeletonAnimation", "id": 12},
        {"type": "BoxCollider2D", "id": 13, "fields": {"size": [1, 3]}},
        {"type": "BoxCollider2D", "id": 14, "enabled": false, "fields": {"isTrigger": true}},
        {"type": "SwitchedController", "id": 11, "fields": {"_skeletonAnimation": {"ref": 12},
           "_animationOnName": "gate_open", "_animationOffName": "gate_close", "_colliders": [{"ref": 13}, {"ref": 14}]}}]}]}]})";
}

// One skeleton serves both lever and gate, so it holds the animations of both, under the names
// that the templates use.
constexpr const char* kSkeletonJson = R"({"bones": [{"name": "root"}], "animations": [
  {"name": "lever_on", "duration": 0.5}, {"name": "lever_off", "duration": 0.5},
  {"name": "gate_open", "duration": 1.0}, {"name": "gate_close", "duration": 1.0}]})";

class LeverTest : public ::testing::Test {
protected:
    LeverTest() {
        // The component types must be registered before a template that names them is built.
        RegisterTypes();
        std::string error;
        skeletonData = Engine::Skeleton::SkeletonData::FromJson(kSkeletonJson, error);
        EXPECT_NE(skeletonData, nullptr) << error;
        // The hero's body is a child of the object that holds the hero, as on the hero template.
        hero = SceneObject::Create("Hero");
        // The lever's trigger spans -1 to 1, so at x = -5 the hero starts well outside it.
        hero->transform().SetPosition(Engine::Vector2{-5.0f, 0.0f});
        heroDouble = hero->AddComponent<HeroDouble>();
        SceneObject* body = SceneObject::Create("Body", hero);
        body->SetLayer(PhysicsUtils::GetLayer(GameLayer::Player));
        // Gravity and contacts do not move a kinematic body, so the hero stays where MoveHero puts
        // it.
        body->AddComponent<Engine::Physics2D::Rigidbody2D>()->SetBodyType(
            Engine::Physics2D::RigidbodyType2D::Kinematic);
        body->AddComponent<BoxCollider2D>()->SetSize({0.5f, 1.0f});
    }

    // The ASSERT macros leave only this helper, so after a failure here the calling test still
    // goes on.
    void Build(int state = 0) {
        auto read = Engine::Template::Read(LeverTemplate(state), "Lever.prefab.json");
        ASSERT_TRUE(read.Ok()) << read.message();
        lever = Engine::Object::Instantiate(read.value().get());
        ASSERT_NE(lever, nullptr) << ::testing::PrintToString(log.Messages());
        Engine::Transform* gateTransform = lever->transform().Find("Gate");
        ASSERT_NE(gateTransform, nullptr);
        gate = &gateTransform->sceneObject();
        // The template text carries no skeleton data, so both animations are given it here, before
        // the first frame runs.
        for (SceneObject* object : {lever, gate})
            ASSERT_TRUE(object->GetComponent<Engine::Skeleton::SkeletonAnimation>()->Initialize(*skeletonData));
        world.Tick();
    }

    // Moves the parent, and the body with its collider follows. The frame is needed because
    // entering or leaving the trigger is noticed in a physics step.
    void MoveHero(float x) {
        hero->transform().SetPosition(Engine::Vector2{x, 0.0f});
        world.Tick();
    }

    // Marks a looping animation in the text, so comparing with a bare name also checks that the
    // animation plays once.
    static std::string Playing(SceneObject* object) {
        const auto* entry = object->GetComponent<Engine::Skeleton::SkeletonAnimation>()->state()->GetCurrent(0);
        return entry ? entry->animationName() + (entry->loop() ? " looping" : "") : "nothing";
    }
    // Lists the states in the order of the template: first the solid collider, then the trigger.
    std::vector<bool> GateColliders() const {
        std::vector<bool> enabled;
        for (const BoxCollider2D* collider : gate->GetComponents<BoxCollider2D>())
            enabled.push_back(collider->enabled());
        return enabled;
    }

    Halvo::Testing::TestWorld world;
    Runtime::LogCapture log;
    std::unique_ptr<Engine::Skeleton::SkeletonData> skeletonData;
    SceneObject* hero = nullptr;
    HeroDouble* heroDouble = nullptr;
    SceneObject* lever = nullptr;
    SceneObject* gate = nullptr;
};

TEST_F(LeverTest, TheHeroHasTheLeverInReachOnlyWhileItsBodyIsInTheTrigger) {
    Build();
    EXPECT_TRUE(heroDouble->usedObjects.empty());

    // The body is 0.5 wide and now spans 0.25 to 0.75, inside the trigger.
    MoveHero(0.5f);
    ASSERT_EQ(heroDouble->usedObjects.size(), 1u);
    // The handle holds the interface, so the component is cast to that same base before the
    // pointers are compared.
    EXPECT_EQ(heroDouble->usedObjects[0].Get(),
              static_cast<Player::IUsedObject*>(lever->GetComponent<SwitcherController>()));
    world.Tick(0.02, 5);
    EXPECT_EQ(heroDouble->registrations, 1) << "staying in the trigger registers once";

    MoveHero(-5.0f);
    EXPECT_TRUE(heroDouble->usedObjects.empty());
}

TEST_F(LeverTest, OnlyTheHerosBodyReachesTheLever) {
    Build();
    // A hero-like object on another layer, and a body on the Player layer that belongs to no hero.
    hero->transform().GetChild(0)->sceneObject().SetLayer(PhysicsUtils::GetLayer(GameLayer::Enemies));
    // The stray is never moved, so it stands at the origin, inside the trigger. It has the right
    // layer, but no parent that keeps a list of usable objects.
    SceneObject* stray = SceneObject::Create("Stray");
    stray->SetLayer(PhysicsUtils::GetLayer(GameLayer::Player));
    stray->AddComponent<Engine::Physics2D::Rigidbody2D>()->SetBodyType(Engine::Physics2D::RigidbodyType2D::Kinematic);
    stray->AddComponent<BoxCollider2D>();
    MoveHero(0.5f);
    EXPECT_TRUE(heroDouble->usedObjects.empty());
    EXPECT_EQ(heroDouble->registrations, 0);
}

TEST_F(LeverTest, EachUseFlipsTheLeverAndSwitchesTheGateToTheSameState) {
    struct Case {
        int authoredState;
        std::vector<std::string> lever; // animation after the first and the second use
        std::vector<std::string> gate;
    };
    // A use flips the state first and then plays the animation of the new state. A lever authored
    // as 1 therefore begins with lever_off, and the gate follows with gate_close.
    const Case cases[] = {
        {0, {"lever_on", "lever_off"}, {"gate_open", "gate_close"}},
        {1, {"lever_off", "lever_on"}, {"gate_close", "gate_open"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.authoredState);
        Build(c.authoredState);
        MoveHero(0.5f);
        // Holds for both authored states: loading leaves the colliders as the template has them,
        // and only a use flips them.
        EXPECT_EQ(GateColliders(), (std::vector<bool>{true, false}));

        heroDouble->UseObjects();
        EXPECT_EQ(Playing(lever), c.lever[0]);
        EXPECT_EQ(Playing(gate), c.gate[0]);
        EXPECT_EQ(GateColliders(), (std::vector<bool>{false, true})) << "each collider flips, whatever the state";

        heroDouble->UseObjects();
        EXPECT_EQ(Playing(lever), c.lever[1]);
        EXPECT_EQ(Playing(gate), c.gate[1]);
        EXPECT_EQ(GateColliders(), (std::vector<bool>{true, false})) << "two uses put the gate back";

        // The next round builds its lever in the same place, so this one has to go first. The hero
        // then steps out, so that its next move enters the new trigger.
        Engine::Object::DestroyImmediate(lever);
        MoveHero(-5.0f);
    }
}

TEST_F(LeverTest, ALeverWithoutGatesOnlyAnimatesItself) {
    // The lever has no trigger, no list of gates and no authored state, so Use is called directly.
    // The first use goes to on, as with state 0.
    auto read = Engine::Template::Read(R"({"objects": [{"name": "Lone", "components": [
      {"type": "SkeletonAnimation", "id": 2},
      {"type": "SwitcherController", "fields": {"_skeletonAnimation": {"ref": 2},
         "_animationOnName": "lever_on", "_animationOffName": "lever_off"}}]}]})",
                                       "Lone.prefab.json");
    ASSERT_TRUE(read.Ok()) << read.message();
    SceneObject* lone = Engine::Object::Instantiate(read.value().get());
    ASSERT_NE(lone, nullptr);
    ASSERT_TRUE(lone->GetComponent<Engine::Skeleton::SkeletonAnimation>()->Initialize(*skeletonData));
    auto* switcher = lone->GetComponent<SwitcherController>();
    // No frame has run since the lever was created, so Use has to work before the first tick.
    switcher->Use();
    EXPECT_EQ(Playing(lone), "lever_on");
    switcher->Use();
    EXPECT_EQ(Playing(lone), "lever_off");
}

} // namespace
} // namespace Game::Switching
