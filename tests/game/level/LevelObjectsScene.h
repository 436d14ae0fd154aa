#pragma once

#include "core/adapters/SoundManager.h"
#include "game/level/Registration.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Game::Level::Testing {

// The scene's sound manager: keeps every request, and hands out a source of its own for each looped one.
class SoundManagerDouble : public Engine::Component, public Sound::SoundManager {
public:
    struct Request {
        const Sound::SoundModel* model = nullptr;
        Engine::Vector3 position;
        bool looped = false;
    };

    SoundManagerDouble() { SetInstance(this); }
    Engine::Audio::AudioSource* PlaySound(Engine::Vector3 pos, const Sound::SoundModel* soundModel,
                                          bool looped) override {
        played.push_back({soundModel, pos, looped});
        if (!soundModel || !looped)
            return nullptr;
        return Engine::SceneObject::Create("Looped", &sceneObject())->AddComponent<Engine::Audio::AudioSource>();
    }
    void Release(Engine::Audio::AudioSource* audioSource) override { released.push_back(audioSource); }

    // The models asked for, in order, by their names.
    std::vector<std::string> PlayedNames() const {
        std::vector<std::string> names;
        for (const Request& request : played)
            names.push_back(request.model ? request.model->name() : "none");
        return names;
    }

    std::vector<Request> played;
    std::vector<Engine::Audio::AudioSource*> released;
};

// A bare world stepping 0.02 s a frame, one fixed step each, with boxes placed by hand and level objects made from
// templates written in the test.
class LevelObjectsScene : public ::testing::Test {
protected:
    static constexpr double kStep = 0.02;

    LevelObjectsScene() {
        RegisterTypes();
        Engine::Time::SetFixedDeltaTime(kStep);
    }

    void Step(int frames = 1) { world.Tick(kStep, frames); }
    // Whole frames covering the seconds.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds / kStep + 0.5)); }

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

    // Moves the object to `at` for a frame, then back where it was for another.
    void Visit(Engine::SceneObject& object, Engine::Vector2 at) {
        const Engine::Vector3 from = object.transform().position();
        object.transform().SetPosition(at);
        Step();
        object.transform().SetPosition(from);
        Step();
    }

    // A template read from the text, kept for the test.
    Engine::Template* ReadTemplate(const std::string& json, const std::string& name) {
        auto read = Engine::Template::Read(json, name + ".prefab.json");
        EXPECT_TRUE(read.Ok()) << read.message();
        if (!read.Ok())
            return nullptr;
        templates.push_back(std::move(read).value());
        templates.back()->SetName(name);
        return templates.back().get();
    }

    // The template's copy, at the place given.
    Engine::SceneObject* Place(const std::string& json, const std::string& name, Engine::Vector2 at = {}) {
        Engine::Template* made = ReadTemplate(json, name);
        if (!made)
            return nullptr;
        return Engine::Object::Instantiate(made, Engine::Vector3{at.x, at.y, 0.0f}, Engine::Quaternion::identity());
    }

    Halvo::Testing::TestWorld world;
    std::vector<std::unique_ptr<Engine::Template>> templates;
};

} // namespace Game::Level::Testing
