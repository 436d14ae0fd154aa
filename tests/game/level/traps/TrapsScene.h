#pragma once

#include "core/patterns/Services.h"
#include "core/patterns/ServicesInstaller.h"
#include "game/level/traps/Registration.h"
#include "game/shared/IObjectCollecter.h"
#include "game/sources/utilites/GameLayer.h"
#include "game/sources/utilites/PhysicsUtils.h"
#include "game/units/HealthController.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game::Traps::Testing {

using Assets::Sources::Game::Utilites::GameLayer;
using Assets::Sources::Game::Utilites::PhysicsUtils;

// Stands in for the mission controller as the level objects find it in the scene's services.
class CollecterDouble : public Halvo::Game::Patterns::ServicesInstaller, public IObjectCollecter {
public:
    void AddObjectToGameController(ILevelObjectInfo* obj) override { announced.push_back(obj); }
    std::vector<ILevelObjectInfo*> announced;

protected:
    void Install(Halvo::Game::Patterns::IServiceBinder& container) override { container.Bind<IObjectCollecter>(this); }
};

// A unit that traps hurt: a solid box on a kinematic body, with its health, and the game times of its hits.
struct Victim {
    Engine::SceneObject* object = nullptr;
    Units::HealthController* health = nullptr;
    std::vector<double> hits;

    void MoveTo(float x) const { object->transform().SetPosition(Engine::Vector2{x, 0.0f}); }
};

// A bare world stepping 0.02 s a frame, one fixed step each, with boxes placed by hand.
class TrapsScene : public ::testing::Test {
protected:
    static constexpr double kStep = 0.02;

    TrapsScene() {
        RegisterTypes();
        Engine::Time::SetFixedDeltaTime(kStep);
    }

    void Step(int frames = 1) { world.Tick(kStep, frames); }
    // Steps until `seconds` more of game time have passed.
    void Run(double seconds) {
        const double end = Engine::Time::time() + seconds - kStep / 2;
        while (Engine::Time::time() < end)
            Step();
    }

    static Engine::SceneObject* Box(const std::string& name, Engine::Vector2 at, GameLayer layer, bool trigger,
                                    Engine::SceneObject* parent = nullptr) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
        object->transform().SetPosition(at);
        object->SetLayer(PhysicsUtils::GetLayer(layer));
        object->AddComponent<Engine::Physics2D::BoxCollider2D>()->SetIsTrigger(trigger);
        return object;
    }

    // Far from everything until moved.
    Victim MakeVictim(const std::string& name, GameLayer layer = GameLayer::Player, float healthPoints = 1000.0f) {
        Victim victim;
        victim.object = Box(name, {100.0f, 0.0f}, layer, false);
        victim.object->AddComponent<Engine::Physics2D::Rigidbody2D>()->SetBodyType(
            Engine::Physics2D::RigidbodyType2D::Kinematic);
        victim.health = victim.object->AddComponent<Units::HealthController>();
        victim.health->SetHealthPoints(healthPoints);
        return victim;
    }

    // Records the victim's hits in `victim.hits` from now on; `victim` must stay where it is.
    static void RecordHits(Victim& victim) {
        victim.health->RegisterReceiveDamageAction(Units::HealthController::HealthFractionAction(
            [&victim](float) { victim.hits.push_back(Engine::Time::time()); }));
    }

    // A copy of the one-object template `text` at `x`; its objects wake together, as a scene's do.
    static Engine::SceneObject* Instantiate(const std::string& text, float x = 0.0f) {
        auto read = Engine::Template::Read(text, "Traps.prefab.json");
        EXPECT_TRUE(read.Ok()) << read.message();
        if (!read.Ok())
            return nullptr;
        Engine::SceneObject* object = Engine::Object::Instantiate(read.value().get());
        if (object)
            object->transform().SetPosition(Engine::Vector2{x, 0.0f});
        return object;
    }

    // Publishes a collecter double in the scene's services.
    CollecterDouble* PublishCollecter() {
        Engine::SceneObject* root = Engine::SceneObject::Create("Services");
        auto* collecter = root->AddComponent<CollecterDouble>();
        root->AddComponent<Halvo::Game::Patterns::Services>(
            std::vector<Halvo::Game::Patterns::ServicesInstaller*>{collecter});
        return collecter;
    }

    Halvo::Testing::TestWorld world;
};

} // namespace Game::Traps::Testing
