#pragma once

#include "game/sources/utilites/PhysicsUtils.h"
#include "game/utilites/Registration.h"

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/runtime/Log.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace Game::Utilites::Testing {

using Assets::Sources::Game::Utilites::GameLayer;
using Assets::Sources::Game::Utilites::PhysicsUtils;

// A level with the physics and this library's components registered; objects come from template text, as a
// level file would hold them, and movers are kinematic boxes placed by hand.
class LevelScene : public ::testing::Test {
protected:
    LevelScene() { RegisterTypes(); }

    // The one root object of a template's text, cloned at `x`.
    Engine::SceneObject* Place(const std::string& text, float x = 0.0f) {
        auto read = Engine::Template::Read(text, "Level.prefab.json");
        EXPECT_TRUE(read.Ok()) << read.message();
        if (!read.Ok())
            return nullptr;
        Engine::SceneObject* object = Engine::Object::Instantiate(read.value().get());
        EXPECT_NE(object, nullptr) << ::testing::PrintToString(log.Messages());
        if (object)
            object->transform().SetPosition(Engine::Vector2{x, 0.0f});
        return object;
    }

    // A kinematic box far from everything, on a game layer, solid or a trigger.
    Engine::SceneObject* Mover(const std::string& name, GameLayer layer, bool trigger = false,
                               Engine::SceneObject* parent = nullptr) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
        object->SetLayer(PhysicsUtils::GetLayer(layer));
        object->transform().SetPosition(Engine::Vector2{-100.0f, 0.0f});
        object->AddComponent<Engine::Physics2D::Rigidbody2D>()->SetBodyType(
            Engine::Physics2D::RigidbodyType2D::Kinematic);
        auto* box = object->AddComponent<Engine::Physics2D::BoxCollider2D>();
        box->SetSize({0.5f, 0.5f});
        box->SetIsTrigger(trigger);
        return object;
    }

    // Moves an object and runs a frame, so that the physics step sees it there.
    void MoveTo(Engine::SceneObject* object, float x, double dt = 0.02) {
        object->transform().SetPosition(Engine::Vector2{x, 0.0f});
        world.Tick(dt);
    }

    Halvo::Testing::TestWorld world;
    Runtime::LogCapture log;
};

} // namespace Game::Utilites::Testing
