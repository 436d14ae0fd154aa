#pragma once

#include "game/level/Registration.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace Game::Level::Testing {

// A bare world stepping 0.02 s a frame, one fixed step each, with boxes placed by hand.
class LevelObjectsScene : public ::testing::Test {
protected:
    static constexpr double kStep = 0.02;

    LevelObjectsScene() {
        RegisterTypes();
        Engine::Time::SetFixedDeltaTime(kStep);
    }

    void Step(int frames = 1) { world.Tick(kStep, frames); }

    static Engine::SceneObject* Box(const std::string& name, Engine::Vector2 at, const char* layer, bool trigger,
                                    Engine::SceneObject* parent = nullptr) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
        object->transform().SetPosition(at);
        object->SetLayer(Engine::Physics2D::LayerMask::NameToLayer(layer));
        auto* box = object->AddComponent<Engine::Physics2D::BoxCollider2D>();
        box->SetIsTrigger(trigger);
        return object;
    }

    static Engine::Physics2D::Rigidbody2D* Kinematic(Engine::SceneObject* object) {
        auto* body = object->AddComponent<Engine::Physics2D::Rigidbody2D>();
        body->SetBodyType(Engine::Physics2D::RigidbodyType2D::Kinematic);
        return body;
    }

    Halvo::Testing::TestWorld world;
};

} // namespace Game::Level::Testing
