#pragma once

#include "game/sources/utilites/PhysicsUtils.h"
#include "game/units/HealthController.h"
#include "game/units/weapons/Registration.h"
#include "game/units/weapons/WeaponDamager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/runtime/Log.h"
#include "tests/common/DrainUntil.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Game::Units::Weapons::Testing {

using Assets::Sources::Game::Utilites::GameLayer;
using Assets::Sources::Game::Utilites::PhysicsUtils;

// A sword (a 4 x 4 trigger) held by a hero at the origin, and units that walk into it: kinematic boxes with their
// health, parked far away until moved. Every applied change is written to the journal as "<unit> <amount>".
using Journal = std::vector<std::string>;

// Frames of the default length, at most `limit` of them.
inline Halvo::Testing::Frames Within(int limit) {
    Halvo::Testing::Frames frames;
    frames.limit = limit;
    return frames;
}

class WeaponScene : public ::testing::Test {
protected:
    WeaponScene() {
        Weapons::RegisterTypes();
        record = std::make_shared<ChangeHPInfo>(nullptr, ReasonChangeHP::Player, TypeChangeHP::Decrease, 10.0f, 10.0f,
                                                nullptr);
        MakeWeapon("{}");
    }

    // Replaces the hero with one whose sword has these authored fields (and more components after the weapon);
    // {"ref": 3} is the hero's side checker.
    void MakeWeapon(const std::string& fields, const std::string& moreComponents = "") {
        if (hero)
            Engine::Object::DestroyImmediate(hero);
        const std::string text = R"({"objects": [{"name": "Hero", "children": [
          {"name": "Sword", "transform": {"localPosition": [0.5, 0]}, "components": [
            {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [4, 4]}},
            {"type": "WeaponDamager", "fields": )" +
                                 fields + "}" + moreComponents + R"(]},
          {"name": "Checker", "id": 3}]}]})";
        auto read = Engine::Template::Read(text, "Hero.prefab.json");
        ASSERT_TRUE(read.Ok()) << read.message();
        hero = Engine::Object::Instantiate(read.value().get());
        ASSERT_NE(hero, nullptr);
        weapon = hero->GetComponentInChildren<WeaponDamager>();
        checker = hero->transform().Find("Checker");
        weapon->SetDamageInfo(record);
    }

    HealthController* Unit(const std::string& name, GameLayer layer = GameLayer::Enemies) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->SetLayer(PhysicsUtils::GetLayer(layer));
        object->transform().SetPosition(Engine::Vector2{-100.0f, 0.0f});
        object->AddComponent<Engine::Physics2D::Rigidbody2D>()->SetBodyType(
            Engine::Physics2D::RigidbodyType2D::Kinematic);
        object->AddComponent<Engine::Physics2D::BoxCollider2D>()->SetSize({0.5f, 0.5f});
        auto* health = object->AddComponent<HealthController>();
        health->RegisterReceiveDamageAction(HealthController::ReceiveDamageAction(
            [this, name](Engine::Vector3, Engine::Vector3, const ChangeHPInfo& change) {
                journal.push_back(name + " " + std::to_string(static_cast<int>(change.ChangeHP)));
            }));
        return health;
    }

    // Moves a unit and runs a frame, so that the physics step sees it there.
    void MoveTo(HealthController* unit, float x, float y = 0.0f) {
        unit->transform().SetPosition(Engine::Vector2{x, y});
        world.Tick();
    }

    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    Halvo::Testing::TestWorld world;
    Runtime::LogCapture log;
    Engine::SceneObject* hero = nullptr;
    Engine::Transform* checker = nullptr;
    WeaponDamager* weapon = nullptr;
    std::shared_ptr<ChangeHPInfo> record;
    std::vector<std::string> journal;
};

} // namespace Game::Units::Weapons::Testing
